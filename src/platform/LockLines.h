#pragma once
// The lines of a tournament lock file. Earlier versions of the program made their locks with
// Qt's QLockFile and still read ours the same way, so the first five lines stay Qt's: the
// process number, the file name of its program, the host name, the machine id and the id of
// the machine's current boot, each ended by a newline (older Qt versions wrote only the
// first three). Those readers pass over what follows: a sixth line, a random number of the
// lock itself, which tells the lock from any other file (one that an ended process of the same
// number left, a copy, another computer's lock at the same name), and a seventh, the path
// under which its maker made it, which tells a copy of a live lock from that lock itself.
#include <QByteArray>
#include <QString>

namespace platform {

struct LockLines {
    qint64 pid = 0;
    QByteArray program;  // the file name of the process's executable
    QByteArray host;
    QByteArray hostId;   // the machine's unique id (empty in locks of older Qt versions)
    QByteArray bootId;   // the id of the machine's current boot
    QByteArray lockId;   // the lock's own random number (empty in locks of earlier versions)
    QByteArray lockPath; // the path its maker made it under (empty in locks of earlier versions)
};

// The lines of a new lock of this process on this computer in this boot, made at `lockPath`.
LockLines LinesOfNewLock(const QString& lockPath);

// A new random number of a lock, in hex: always of one length.
QByteArray NewLockId();

// The bytes of a lock file that holds `lines`.
QByteArray LockFileBytes(const LockLines& lines);

// What the lock file open at `fd` holds, from its start: at most a few kilobytes, whatever
// lies beyond is no part of a lock.
QByteArray ReadLockBytes(int fd);

// The lines of a lock file that holds `bytes`. False when it names no process (empty, being
// written, or no lock at all); `lines` then holds whatever could be read.
bool ReadLockLines(const QByteArray& bytes, LockLines& lines);

// A running ZORMEK holds an exclusive flock() on its lock file for as long as it holds the lock:
// on this computer (a flock reaches no other computer) that tells a live lock from one left
// over or copied. Another program only asks for a shared one, for a moment: two of them
// asking at once never take each other for the lock's holder.
// Takes the holder's flock on the lock file open at `fd`; false when the file system has none.
bool TakeHoldersFlock(int fd);
// Whether a holder's flock is taken on the file open at `fd`. One that this file system cannot
// take counts as taken: nothing can be told by it then.
bool HoldersFlockTaken(int fd);

// The file name of the program that process `pid` runs; empty when this account may not
// see it (another user's process) or no such process runs.
QString ProgramOfProcess(qint64 pid);

}  // namespace platform
