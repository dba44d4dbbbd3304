#pragma once
// The lock that keeps a tournament open in one ZORMEK at a time: a lock file beside the
// tournament file ("Kreis.td8" -> "Kreis.td8.lock"), which names the process, program,
// host and boot of the ZORMEK that has the tournament open (LockLines.h, OwnLockFile.h). The program holds the lock of
// the tournament it has open, and besides it only for as long as it writes another
// tournament file (a copy, the change of type).
//
// A lock whose ZORMEK no longer runs is taken over without a question, whichever user
// account on this computer it was made by: when its process is gone or the computer has been
// restarted since (EndedLock.h). A lock made on another computer (two computers on a shared
// folder) counts as held for as long as it is there: from here nobody can tell whether that
// ZORMEK still runs. Its own computer takes it over once its ZORMEK has ended there; a lock
// whose computer never comes back is deleted by hand.
//
// Of any number of programs that make the lock at one moment, exactly one gets it: the lock
// file is made with an exclusive create, a create that fails finds the other's lock and
// judges it, and a lock judged as left over is taken away in one step that only one of them
// wins (LockRemoval.h).
//
// The program holds its lock for as long as the lock's own random number is read back at the
// lock's name (OwnLockFile.h): the open tournament reached under another spelling (a stick
// that folds case), another path or a link is still the open one, a copy of its lock (a folder
// copied while it runs) is not its own, and another computer's lock made at the same name
// after this one was deleted by hand is that computer's, whatever number the share gives it.
// The maker of a lock confirms that the name still holds it once it has written it: a maker
// that stalled so long that another computer took the empty file for one left by a crash
// finds that computer's lock there and is refused. Before it writes the tournament's files,
// the program checks that it still holds the lock (LockLostFor).
#include "platform/EndedLock.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class OwnLockFile;

enum class TournamentLockState {
    Held,                 // this program holds the lock of the file now (or held it already)
    HeldElsewhere,        // another ZORMEK of this computer that still runs holds it
    HeldOnOtherComputer,  // a ZORMEK of another computer holds it, or held it until it ended
                          // there without giving it up
    Unreadable,           // this account may not read the lock file (another user's, made
                          // readable only to that user): nobody here can tell whether its
                          // ZORMEK still runs
    LeftUnremovable,      // an ended ZORMEK of another user left it, in a folder where only
                          // that user may remove it (the sticky bit): nobody can take it until
                          // it is deleted by hand
    NotALockFile,         // something other than a plain file stands at the lock's name (a
                          // link, a folder, a FIFO, a socket): it must be removed by hand
    Unavailable,          // no lock can be made beside the file (a read-only folder or medium,
                          // a full disk)
};

// What came of taking a tournament's lock.
struct TournamentLockResult {
    TournamentLockState state = TournamentLockState::Unavailable;
    LockingComputer otherComputer;  // HeldOnOtherComputer: the computer the lock names
};

// The lock file of a tournament file: beside the file its name leads to (FileBehindLinks),
// that file's name with ".lock" added. A link at the lock's own name is never followed.
QString TournamentLockPath(const QString& tournamentFile);

// Takes the lock of `tournamentFile` as that of the tournament this program has open.
//  Held:            the lock held before, when it was another file's, is given up.
//  HeldElsewhere,
//  HeldOnOtherComputer,
//  Unreadable,
//  LeftUnremovable: nothing changes; the lock held before stays held.
//  Unavailable:     the lock held before is given up; the program holds none now.
//  NotALockFile:    as HeldElsewhere.
// Waits only for a lock still being written (EndedLock.h): a lock held elsewhere is reported
// at once.
TournamentLockResult LockOpenTournament(const QString& tournamentFile);

// Called while a lock that is still being written is watched (up to a few seconds), with the
// lock file's path, and once more with an empty path when the watch is over: the window shows
// meanwhile that it waits. Nothing by default.
void SetLockWatchNotice(std::function<void(const QString& lockPath)> notice);

// Gives up the lock this program holds (the program ends); nothing when it holds none.
void UnlockOpenTournament();

// Whether the lock of `tournamentFile` is the one this program holds for its open tournament
// and still holds its number: `tournamentFile` is then the open tournament's file, under
// whatever name.
bool IsLockOfOpenTournament(const QString& tournamentFile);

// Whether the open tournament's lock still holds this program's number, read at its name.
enum class OwnLockState {
    Kept,      // it does
    Lost,      // it does not: deleted by hand, or taken over by another ZORMEK since
    NoneHeld,  // this program holds no lock (none open, or opened where none can be made)
};
struct OwnLockCheck {
    OwnLockState state = OwnLockState::NoneHeld;
    bool namesAnotherComputer = false;  // Lost: the lock there now names another computer
    LockingComputer holder;             // that computer
};
OwnLockCheck CheckOpenTournamentLock();

// Whether `tournamentFile` is the file whose lock this program holds for its open tournament,
// as it names it, and that lock has been lost (CheckOpenTournamentLock): its files must not be
// written then. False for any other file, and where the program holds no lock. One read of
// the lock file.
bool LockLostFor(const QString& tournamentFile, OwnLockCheck& check);

// The lock of a tournament file that this program writes without opening it: held from
// its construction to its destruction, so that no other ZORMEK opens the file while it is
// written, and refused when another one has it open. The open tournament's own lock is no
// second lock: its state is Held and it stays held (the caller tells the open tournament under
// another name apart first, with IsLockOfOpenTournament). Waits as LockOpenTournament does.
class TournamentWriteLock {
public:
    explicit TournamentWriteLock(const QString& tournamentFile);
    ~TournamentWriteLock();
    TournamentWriteLock(const TournamentWriteLock&) = delete;
    TournamentWriteLock& operator=(const TournamentWriteLock&) = delete;

    // Held: the file may be written. Unavailable: it may be written without a lock, as a
    // tournament opens without one there. The others: it must not be written.
    const TournamentLockResult& Result() const { return result_; }

private:
    TournamentLockResult result_;
    std::unique_ptr<OwnLockFile> lock_;
};

}  // namespace platform
