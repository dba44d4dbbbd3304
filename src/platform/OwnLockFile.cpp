#include "platform/OwnLockFile.h"

#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/LockRemoval.h"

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

// Whether the holder's flock is taken on the file at `path`: by the open lock of this program
// or of another one on this computer. False when it is free or cannot be told.
bool FlockTakenAt(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool taken = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return taken;
}

// Whether the umask takes some of the lock's rights away, so that they must be given back:
// read once (Linux shows it in /proc/self/status), and assumed where it cannot be read.
bool UmaskNarrowsLocks()
{
    static const bool narrows = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return true;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                return !ok || (mask & LockMode) != 0;
            }
        }
        return true;
    }();
    return narrows;
}

}  // namespace

int OwnLockFile::Make(const QString& path, std::unique_ptr<OwnLockFile>& made)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = CurrentFileCalls().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, LockMode);
    if (fd < 0)
        return errno;
    // Taken before a line is written: whoever finds the file empty on this computer sees it
    // taken. A file system without flock() still has the file itself as the lock.
    TakeHoldersFlock(fd);
    // The umask may have taken the others' read right away (a change of the file's rights is
    // a round trip on a share: only then).
    if (UmaskNarrowsLocks())
        ::fchmod(fd, LockMode);
    std::unique_ptr<OwnLockFile> lock(new OwnLockFile(path, fd, LinesOfNewLock(path)));
    // Synced, so that another computer on a shared folder reads who holds it rather than an
    // empty file, which it takes over once it has stayed empty for a while.
    if (!WriteAndSync(fd, lock->bytes_)) {
        const int error = errno;
        // What this lock left at the name goes, while it is still this lock's beginning.
        const QByteArray written = lock->bytes_;
        QByteArray found;
        RemoveLockIfUnchanged(path, [&written](const QByteArray& bytes) { return written.startsWith(bytes); }, found);
        lock->Abandon();
        return error;
    }
    // A program on another computer (whose flock() does not reach this one) that watched the
    // file stay empty while this one stalled has taken it away and made its own: the name is
    // that program's lock now, or nobody's for a moment.
    if (!lock->Kept()) {
        lock->Abandon();  // the name is no longer this lock
        return EEXIST;
    }
    made = std::move(lock);
    return 0;
}

OwnLockFile::OwnLockFile(const QString& path, int fd, const LockLines& lines)
    : path_(path), fd_(fd), maker_(::getpid()), bytes_(LockFileBytes(lines))
{
}

OwnLockFile::~OwnLockFile()
{
    // A lock removed by hand and made anew by another ZORMEK is that one's: only a file that
    // still holds this lock's bytes is removed.
    if (::getpid() == maker_) {
        QByteArray found;
        const QByteArray ours = bytes_;
        RemoveLockIfUnchanged(path_, [&ours](const QByteArray& bytes) { return bytes == ours; }, found);
    }
    ::close(fd_);
}

bool OwnLockFile::Kept() const { return HoldsOurBytes(path_); }

bool OwnLockFile::IsAt(const QString& path) const
{
    if (!HoldsOurBytes(path))
        return false;
    if (path == path_)
        return true;
    // The same bytes under another name: this lock, or a copy of it (a folder copied while
    // the program runs). Only this lock is flocked, and is the same file there where the file
    // system keeps one number for it.
    const std::optional<FileIdentity> own = IdentityOfName(path_);
    if ((own && own == IdentityOfName(path)) || FlockTakenAt(path))
        return true;
    return path.compare(path_, Qt::CaseInsensitive) == 0;
}

bool OwnLockFile::HoldsOurBytes(const QString& path) const { return HoldsItsBytes(ReadLockFileAt(path)); }

}  // namespace platform
