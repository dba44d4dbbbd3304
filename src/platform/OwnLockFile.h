#pragma once
// A lock file this program makes and holds: made with an exclusive create that follows no
// link, readable by every account whatever the umask, flock()ed at once (EndedLock.h: a lock
// whose flock is taken is held, whatever it names), its lines (LockLines.h) written and
// synced, and kept open until it is given up. Nothing but this program's own judgement of a
// lock (EndedLock.h) ever reads, takes over or removes a lock that is already there: the
// create never replaces one.
#include "platform/FileIdentity.h"
#include "platform/LockLines.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <sys/types.h>

namespace platform {

class OwnLockFile {
public:
    // Makes the lock file at `path`. Returns 0 and sets `made`, or the errno of the create,
    // the write or the sync (EEXIST: something stands at the name); nothing of this lock is
    // left at `path` then. A lock that another program removed and replaced while this one
    // was still writing it (it took the empty file for one left by a crash) is no longer
    // this program's: EEXIST, and whatever stands at the name is that program's.
    static int Make(const QString& path, std::unique_ptr<OwnLockFile>& made);

    // Gives the lock up: removes the file when it is still this lock, and closes it. A child
    // process that inherited the lock never removes it.
    ~OwnLockFile();
    OwnLockFile(const OwnLockFile&) = delete;
    OwnLockFile& operator=(const OwnLockFile&) = delete;

    // Whether the file at `path` is this lock, under this or another name. A file system may
    // number one file once per name it is reached by (exFAT through FUSE), so a file of
    // another number that holds this lock's bytes is put to a test that no copy passes: the
    // lock's own random number is changed through the open lock, and only the lock itself
    // shows the new one under the other name.
    bool IsAt(const QString& path);

private:
    OwnLockFile(const QString& path, int fd, const LockLines& lines, FileIdentity identity);

    // Whether the file at `path` holds exactly the bytes this lock holds now.
    bool HoldsOurBytes(const QString& path) const;
    // Gives the lock a new random number through its open file. False when it cannot.
    bool Renumber();

    QString path_;
    int fd_;
    pid_t maker_;
    LockLines lines_;
    QByteArray bytes_;  // the file's bytes: lines_ as written
    FileIdentity identity_;
};

}  // namespace platform
