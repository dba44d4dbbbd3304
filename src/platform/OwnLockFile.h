#pragma once
// A lock file this program makes and holds: made with an exclusive create that follows no
// link, flock()ed at once (EndedLock.h: a lock whose flock is taken is held, whatever it
// names), its lines (LockLines.h) written and synced, and kept open until it is given up.
// Nothing but this program's own judgement of a lock (EndedLock.h) ever reads, takes over or
// removes a lock that is already there: the create never replaces one.
#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <sys/types.h>

namespace platform {

class OwnLockFile {
public:
    // Makes the lock file at `path`. Returns 0 and sets `made`, or the errno of the create,
    // the write or the sync (EEXIST: something stands at the name); nothing is left at
    // `path` then.
    static int Make(const QString& path, std::unique_ptr<OwnLockFile>& made);

    // Gives the lock up: removes the file when it is still this lock, and closes it. A child
    // process that inherited the lock never removes it.
    ~OwnLockFile();
    OwnLockFile(const OwnLockFile&) = delete;
    OwnLockFile& operator=(const OwnLockFile&) = delete;

    // Whether the file at `path` is this lock: the same file under this or another name, or
    // a file that holds this very lock's lines (a file system that numbers one file once per
    // name it is reached by, as exFAT through FUSE does, cannot tell it by its number).
    bool IsAt(const QString& path) const;

private:
    OwnLockFile(const QString& path, int fd, const QByteArray& bytes, FileIdentity identity);

    QString path_;
    int fd_;
    pid_t maker_;
    QByteArray bytes_;
    FileIdentity identity_;
};

}  // namespace platform
