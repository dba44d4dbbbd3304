#include "platform/EndedLock.h"

#include "platform/LockLines.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether the lock was made on this computer. The host name alone would take the lock of a
// computer of the same name for ours, the machine id alone that of a computer cloned from
// the same installation image.
bool MadeOnThisComputer(const LockLines& lock)
{
    if (lock.host != QSysInfo::machineHostName().toUtf8())
        return false;
    return lock.hostId.isEmpty() || lock.hostId == QSysInfo::machineUniqueId();
}

// Host names are at most this long; whatever more a lock holds there is shown no further.
constexpr qsizetype MostHostNameChars = 64;

// The host name a lock names, as a warning may show it: anyone who can write to a shared
// folder can write a lock, so a control character there (a NUL that ends the text early, a
// line break that starts a sentence of its own) is shown as the replacement character.
QString ShownHostName(const QByteArray& host)
{
    QString shown = QString::fromUtf8(host).left(MostHostNameChars);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return shown;
}

// Whether the ZORMEK of this computer that the lock names may still run. What cannot be told
// from here counts as running, except a process of another user whose program this account
// cannot see: the flock() on the file tells that one apart.
bool OwnerMayRun(const LockLines& lock)
{
    if (!lock.bootId.isEmpty() && lock.bootId != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(lock.pid), 0) == -1 && errno == ESRCH)
        return false;
    const QString program = ProgramOfProcess(lock.pid);
    if (program.isEmpty())
        return false;
    // The number may have been given to another program since.
    return program == QFileInfo(QString::fromUtf8(lock.program)).fileName();
}

// A lock file that names no process was left by a ZORMEK ended between making the file and
// writing it: the owner writes it at once, so after this long nobody is still writing it.
constexpr qint64 LockWrittenWithinMs = 5000;

bool IsNew(const struct stat& info)
{
    const QDateTime made = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec).addMSecs(info.st_mtim.tv_nsec / 1000000);
    return qAbs(made.msecsTo(QDateTime::currentDateTime())) <= LockWrittenWithinMs;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FoundLock ClearLockOfEndedProgram(const QString& lockPath, LockingComputer& otherComputer)
{
    const QByteArray name = QFile::encodeName(lockPath);
    // Read only: another user's lock (mode 0644) can be examined and removed without being
    // opened for writing. Neither a FIFO nor a link is followed or waited for.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return FoundLock::Gone;
        // A lock this account may not read: its owner cannot be told, so it counts as held.
        return errno == EACCES ? FoundLock::Held : FoundLock::NoLockPossible;
    }
    struct stat examined;
    if (::fstat(fd.get(), &examined) != 0 || !S_ISREG(examined.st_mode))
        return FoundLock::NoLockPossible;

    LockLines contents;
    if (!ReadLockLines(fd.get(), contents)) {
        if (IsNew(examined))
            return FoundLock::Held;
    } else if (!MadeOnThisComputer(contents)) {
        // Whether its ZORMEK still runs can only be told there.
        otherComputer.hostName = ShownHostName(contents.host);
        // A computer that kept an installer's default name, as this one did.
        otherComputer.namedLikeThisOne = contents.host == QSysInfo::machineHostName().toUtf8();
        return FoundLock::HeldOnOtherComputer;
    } else if (OwnerMayRun(contents)) {
        return FoundLock::Held;
    }
    // Its owner, or another ZORMEK removing it just now, holds the file.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return FoundLock::Held;
    // Removed and made anew by someone else since it was opened here: look again.
    struct stat now;
    if (::lstat(name.constData(), &now) != 0 || !SameFile(now, examined))
        return FoundLock::Gone;
    if (::unlink(name.constData()) == 0 || errno == ENOENT)
        return FoundLock::Gone;
    // EPERM: a folder with the sticky bit, and the file is another user's. EACCES, EROFS: a
    // folder that takes no changes at all, where no lock can be made either.
    return errno == EPERM ? FoundLock::LeftUnremovable : FoundLock::NoLockPossible;
}

}  // namespace platform
