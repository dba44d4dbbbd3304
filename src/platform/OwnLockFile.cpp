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

namespace {

// Another user's ZORMEK must be able to read whether this one still runs, whatever umask
// this one was started with; only this program writes it.
constexpr mode_t LockMode = 0644;

}  // namespace

int OwnLockFile::Make(const QString& path, std::unique_ptr<OwnLockFile>& made)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = CurrentFileCalls().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, LockMode);
    if (fd < 0)
        return errno;
    // Taken before a line is written: whoever finds the file empty on this computer sees it
    // taken. A file system without flock() still has the file itself as the lock.
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct stat madeInfo;
    if (::fstat(fd, &madeInfo) != 0) {
        const int error = errno;
        CurrentFileCalls().unlink(name.constData());
        ::close(fd);
        return error;
    }
    // The umask may have taken the others' read right away.
    ::fchmod(fd, LockMode);
    std::unique_ptr<OwnLockFile> lock(new OwnLockFile(path, fd, LinesOfNewLock(), {madeInfo.st_dev, madeInfo.st_ino}));
    // Synced, so that another computer on a shared folder reads who holds it rather than an
    // empty file, which it takes over once it has stayed empty for a while.
    if (!WriteAndSync(fd, lock->bytes_))
        return errno;  // the lock's end removes the file while it is still this one
    // A program on another computer (whose flock() does not reach this one) that watched the
    // file stay empty while this one stalled has removed it and made its own: the name is
    // that program's lock now.
    if (!lock->HoldsOurBytes(path)) {
        lock->maker_ = 0;  // its end removes nothing: the name is no longer this lock
        return EEXIST;
    }
    made = std::move(lock);
    return 0;
}

OwnLockFile::OwnLockFile(const QString& path, int fd, const LockLines& lines, FileIdentity identity)
    : path_(path), fd_(fd), maker_(::getpid()), lines_(lines), bytes_(LockFileBytes(lines)), identity_(identity)
{
}

OwnLockFile::~OwnLockFile()
{
    // A lock removed by hand and made anew by another ZORMEK is that one's.
    if (::getpid() == maker_ && IsAt(path_))
        CurrentFileCalls().unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

bool OwnLockFile::IsAt(const QString& path)
{
    if (IdentityOfName(path) == identity_)
        return true;
    if (!HoldsOurBytes(path))
        return false;
    // The same bytes under another number: this lock under another name, or a copy of it
    // (a folder copied while the program runs). Without a way to tell, it counts as this
    // lock, as it did before: taking it for a copy would remove the open tournament's lock.
    return !Renumber() || HoldsOurBytes(path);
}

bool OwnLockFile::HoldsOurBytes(const QString& path) const
{
    QFile file;
    if (!OpenOwnFileForReading(file, path, QString()))
        return false;
    // A file system that numbers one file once per name (exFAT through FUSE) keeps what was
    // read under the other name cached apart from what was written under this one: what is
    // cached is dropped, so that the file itself is read.
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    return ReadLockBytes(file.handle()) == bytes_;
}

bool OwnLockFile::Renumber()
{
    LockLines renumbered = lines_;
    renumbered.lockId = NewLockId();
    const QByteArray bytes = LockFileBytes(renumbered);
    // Only the number changes, in place and at its own length: whoever reads the lock
    // meanwhile reads the same first lines.
    const qsizetype at = bytes.size() - renumbered.lockId.size() - 1;
    if (bytes.size() != bytes_.size() || bytes_.left(at) != bytes.left(at))
        return false;
    const qsizetype count = renumbered.lockId.size();
    if (::pwrite(fd_, bytes.constData() + at, size_t(count), off_t(at)) != count)
        return false;
    // Through a file system that caches writes (FUSE), so that the other name reads it.
    ::fdatasync(fd_);
    lines_ = renumbered;
    bytes_ = bytes;
    return true;
}

}  // namespace platform
