#pragma once
// A lock file this program makes and holds: made with an exclusive create that follows no
// link, readable by every account whatever the umask, flock()ed at once (EndedLock.h: a lock
// on this computer whose flock is taken is held), its lines (LockLines.h) written and synced,
// and kept open until it is given up. Nothing but this program's own judgement of a lock
// (EndedLock.h) ever reads, takes over or removes a lock that is already there: the create
// never replaces one.
//
// The lock is this program's for as long as its name holds the lock's bytes, with its own
// random number: read back at the name, on every file system. Neither the file's number (a
// share numbers files by their path, so another computer's lock at the same name has the
// same one) nor a flock (which holds only on the computer that took it) proves that.
#include "platform/LockLines.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace platform {

class OwnLockFile {
public:
    // Makes the lock file at `path`. Returns 0 and sets `made`, or the errno of the create,
    // the write or the sync (EEXIST: something stands at the name); nothing of this lock is
    // left at `path` then. A lock that another program took away while this one was still
    // writing it (it took the empty file for one left by a crash) is no longer this
    // program's: EEXIST, and whatever stands at the name is that program's.
    static int Make(const QString& path, std::unique_ptr<OwnLockFile>& made);

    // Gives the lock up: removes it while its name still holds this lock (LockRemoval.h), and
    // closes it. A child process that inherited the lock never removes it.
    ~OwnLockFile();

    // Gives up no more than the open file: for a lock that is known to be no longer this
    // one's, whose name is not even taken away for a moment.
    void Abandon() { maker_ = 0; }
    OwnLockFile(const OwnLockFile&) = delete;
    OwnLockFile& operator=(const OwnLockFile&) = delete;

    // Whether the lock at its own name still holds this lock's number.
    bool Kept() const;
    // Whether `bytes`, read from a lock file, are exactly this lock's.
    bool HoldsItsBytes(const std::optional<QByteArray>& bytes) const { return bytes && *bytes == bytes_; }

    // Whether the file at `path` is this lock, under this or another name: it holds this
    // lock's bytes, and it is no copy of them. A copy has the bytes but is another file; on
    // a file system that gives one file a number of its own for each name it is reached by
    // (exFAT through FUSE, which folds case) and keeps flocks apart by that number, the other
    // name is told from a copy by its spelling: the same path but for case.
    bool IsAt(const QString& path) const;

    // The path the lock was made at.
    const QString& Path() const { return path_; }

private:
    OwnLockFile(const QString& path, int fd, const LockLines& lines);

    bool HoldsOurBytes(const QString& path) const;

    QString path_;
    int fd_;
    pid_t maker_;
    QByteArray bytes_;  // the file's bytes: its lines as written
};

}  // namespace platform
