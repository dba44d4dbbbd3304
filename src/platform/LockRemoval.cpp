#include "platform/LockRemoval.h"

#include "platform/Files.h"
#include "platform/LockLines.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether a refused rename of `lockPath` is the sticky bit's doing: another user's file in a
// folder where only a file's owner may remove it. Anything else that refuses (a read-only
// medium, a share that answers EPERM for a folder it does not let this account change) is a
// folder where no lock can be made either.
bool RefusedBySticky(const QByteArray& lockPath)
{
    struct stat folder, file;
    const QByteArray folderPath = QFile::encodeName(QFileInfo(QFile::decodeName(lockPath)).absolutePath());
    if (::stat(folderPath.constData(), &folder) != 0 || ::lstat(lockPath.constData(), &file) != 0)
        return false;
    return (folder.st_mode & S_ISVTX) && file.st_uid != ::geteuid() && folder.st_uid != ::geteuid();
}

}  // namespace

std::optional<QByteArray> ReadLockFileAt(const QString& path)
{
    // Read only: another user's lock (mode 0644) is read without being opened for writing.
    // Neither a FIFO nor a link is followed or waited for.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // What a file system that caches pages by name (FUSE) kept of an earlier file at this
        // name is dropped, so that the file itself is read.
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        bytes = ReadLockBytes(fd);
    }
    ::close(fd);
    return bytes;
}

LockRemoval RemoveLockIfUnchanged(const QString& lockPath, const std::function<bool(const QByteArray&)>& asJudged,
                                  QByteArray& found)
{
    const QByteArray name = QFile::encodeName(lockPath);
    // A name nobody else makes: the lock's name with a random number of this program's.
    const QString aside = lockPath + QStringLiteral(".") + QString::fromLatin1(NewLockId()) + QStringLiteral(".weg");
    const QByteArray asideName = QFile::encodeName(aside);
    if (CurrentFileCalls().rename(name.constData(), asideName.constData()) != 0) {
        if (errno == ENOENT)
            return LockRemoval::Gone;
        if (errno == EPERM && RefusedBySticky(name))
            return LockRemoval::NotAllowed;
        return LockRemoval::NotPossible;
    }
    const std::optional<QByteArray> taken = ReadLockFileAt(aside);
    found = taken.value_or(QByteArray());
    if (taken && asJudged(*taken)) {
        CurrentFileCalls().unlink(asideName.constData());
        return LockRemoval::Removed;
    }
    // Written meanwhile: it is somebody's lock, and goes back to its name. Where a lock has
    // been made at the name meanwhile, that one counts: whoever made the lock taken away here
    // finds, at the latest before it next writes, that its number is no longer at the name.
    if (!RenameNoReplace(aside, lockPath))
        CurrentFileCalls().unlink(asideName.constData());
    return LockRemoval::Changed;
}

}  // namespace platform
