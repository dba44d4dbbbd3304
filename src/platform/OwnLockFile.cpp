#include "platform/OwnLockFile.h"

#include "platform/Files.h"
#include "platform/LockLines.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OwnLockFile::Make(const QString& path, std::unique_ptr<OwnLockFile>& made)
{
    const QByteArray name = QFile::encodeName(path);
    // Readable by every account (through the umask, as Qt's lock files are): another user's
    // ZORMEK must be able to tell whether this one still runs.
    const int fd = CurrentFileCalls().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // Taken before a line is written: whoever finds the file empty takes it for one being
    // written, whoever finds it written sees it taken. A file system without flock() still
    // has the file itself as the lock.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray bytes = LockFileBytes(LinesOfNewLock());
    struct stat madeInfo;
    // Synced, so that another computer on a shared folder reads who holds it rather than an
    // empty file, which it would take over once it is no longer new.
    if (!WriteAndSync(fd, bytes) || ::fstat(fd, &madeInfo) != 0) {
        const int error = errno;
        CurrentFileCalls().unlink(name.constData());
        ::close(fd);
        return error;
    }
    made.reset(new OwnLockFile(path, fd, bytes, {madeInfo.st_dev, madeInfo.st_ino}));
    return 0;
}

OwnLockFile::OwnLockFile(const QString& path, int fd, const QByteArray& bytes, FileIdentity identity)
    : path_(path), fd_(fd), maker_(::getpid()), bytes_(bytes), identity_(identity)
{
}

OwnLockFile::~OwnLockFile()
{
    // A lock removed by hand and made anew by another ZORMEK is that one's.
    if (::getpid() == maker_ && IsAt(path_))
        CurrentFileCalls().unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

bool OwnLockFile::IsAt(const QString& path) const
{
    if (IdentityOfName(path) == identity_)
        return true;
    QFile file;
    return OpenOwnFileForReading(file, path, QString()) && ReadLockBytes(file.handle()) == bytes_;
}

}  // namespace platform
