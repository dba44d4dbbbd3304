#pragma once
// A tournament lock file (LockLines.h) that is already there when a lock is to be
// made: whether the ZORMEK that made it still runs, and removing it when it does not.
//
// A lock counts as held while its ZORMEK may still run: a lock made on another computer, one
// that cannot be read, one that names no owner yet while its maker may still be writing it.
// It was left by an ended ZORMEK when it was made on this computer (by any user account) and
// this computer has been restarted since, or its process is gone, or its process number now
// belongs to another program or to this very process (which knows its own lock before it
// judges one: a lock naming it otherwise is a copy, or one of an ended process of the same
// number). A running ZORMEK holds an exclusive flock() on its lock file: a lock whose flock
// is taken counts as held whatever it names; one whose flock is free while the ZORMEK it
// names runs and holds the flock of its lock at the path the lock names is a copy of that
// lock (a folder copied while it runs), and no lock of this file.
//
// A lock that names no owner is watched until its lines come, for a few seconds by this
// computer's own clock, and counts as left by a crash when it stays empty that long. Judging
// it by its time stamp would compare the clock of the file server with this computer's.
//
// A lock judged as left over is taken away in one step that only one program can win, and
// only while it still holds what was judged (LockRemoval.h): a share may show another
// computer's new lock as empty for a while, and numbers files by their path.
//
// A lock is this computer's only when it names this computer's host name and, where it
// names a machine id, this computer's machine id too. Neither alone tells computers apart:
// two computers made from one installation image share their machine id, and two networks
// may each have a computer of the same name.
//
// Nothing beside the lock (the "<lock>.rmlock" of Qt's QLockFile) is read or needed here.
#include "platform/LockLines.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace platform {

enum class FoundLock {
    Gone,              // no lock there (any more): the lock can be made now
    Held,              // a ZORMEK of this computer that may still run holds it
    HeldOnOtherComputer,  // made on another computer, whose ZORMEK may still run there
    Unreadable,        // this account may not read it: whether its ZORMEK runs cannot be told
    LeftUnremovable,   // left by an ended ZORMEK, but this account may not remove it (another
                       // user's file in a folder where only a file's owner removes it)
    NotAFile,          // something other than a plain file stands at the lock's name (a link,
                       // a folder, a FIFO, a socket): no lock can be made or judged there
    NoLockPossible,    // the folder takes no changes (read-only)
};

// The computer a lock of another computer names, as a warning shows it.
struct LockingComputer {
    QString hostName;               // empty when the lock names none; control characters
                                    // replaced, at most the length of a host name
    bool namedLikeThisOne = false;  // another computer with this computer's host name
};

// Whether `lines` were written on this computer.
bool MadeOnThisComputer(const LockLines& lines);

// The computer `lines` name, as a warning may show it.
LockingComputer ComputerOfLock(const LockLines& lines);

// Looks at the lock file at `lockPath` and removes it when its ZORMEK has ended. With
// HeldOnOtherComputer, `otherComputer` gets the computer the lock names. Waits only while an
// empty lock is watched (above); `watching` is called at each look meanwhile, so that the
// window can show that it waits.
FoundLock ClearLockOfEndedProgram(const QString& lockPath, LockingComputer& otherComputer,
                                  const std::function<void()>& watching = {});

// The clock an empty lock is watched by: this computer's steady clock, and a pause between
// two looks. Tests replace it (and restore DefaultLockWatchClock() after) to let the watch
// pass quickly.
struct LockWatchClock {
    qint64 (*elapsedMs)();
    void (*sleepMs)(int ms);
};
LockWatchClock DefaultLockWatchClock();
LockWatchClock& CurrentLockWatchClock();

}  // namespace platform
