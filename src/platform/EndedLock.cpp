#include "platform/EndedLock.h"

#include "platform/LockLines.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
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

// Whether `c` would change how the text around it is shown rather than show as a character:
// a control character (a NUL that ends the text early, a line break), a format character (a
// mark that turns the text after it backwards) or a separator other than the plain space (a
// line or paragraph separator that starts a sentence of its own).
bool ChangesTheText(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Separator_Space: return c != u' ';
    default: return false;
    }
}

// The host name a lock names, as a warning may show it: anyone who can write to a shared
// folder can write a lock, so whatever would change the text around it is shown as the
// replacement character.
QString ShownHostName(const QByteArray& host)
{
    // Character by character, also those beyond the first 65536 (the tag characters are
    // format characters too).
    QList<uint> shown = QString::fromUtf8(host).left(MostHostNameChars).toUcs4();
    for (uint& c : shown)
        if (ChangesTheText(char32_t(c)))
            c = QChar::ReplacementCharacter;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(shown.constData()), shown.size());
}

// A lock file that stays empty this long, by this computer's own clock, was left by a
// ZORMEK that ended between making it and writing it: its owner writes it at once. A maker
// that stalls longer finds its lock taken over when it has written it, and gives it up
// (OwnLockFile.h). The file's time stamp is never compared with this computer's clock: on a
// shared folder it is the file server's, which may be set otherwise.
constexpr qint64 LockWrittenWithinMs = 5000;
// How often an empty lock is looked at again meanwhile.
constexpr int WatchStepMs = 20;

// Whether the ZORMEK of this computer that the lock names may still run. What cannot be told
// from here counts as running, except a process of another user whose program this account
// cannot see: the flock() on the file tells that one apart.
bool OwnerMayRun(const LockLines& lock)
{
    // A lock that names this very process is not the one it holds (that one is known before
    // a lock is judged): a copy of it, or one that an ended process of this number left.
    if (lock.pid == ::getpid())
        return false;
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

// Removes the lock file open at `fd` (`examined`) when nobody holds it: its owner, or another
// ZORMEK removing it just now, holds its flock.
FoundLock RemoveLockNobodyHolds(const QByteArray& name, int fd, const struct stat& examined)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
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

// Judges a lock whose lines name its process.
FoundLock JudgeNamedLock(const QByteArray& name, int fd, const struct stat& examined, const LockLines& contents,
                         LockingComputer& otherComputer)
{
    if (!MadeOnThisComputer(contents)) {
        // Whether its ZORMEK still runs can only be told there.
        otherComputer.hostName = ShownHostName(contents.host);
        // A computer that kept an installer's default name, as this one did.
        otherComputer.namedLikeThisOne = contents.host == QSysInfo::machineHostName().toUtf8();
        return FoundLock::HeldOnOtherComputer;
    }
    if (OwnerMayRun(contents))
        return FoundLock::Held;
    return RemoveLockNobodyHolds(name, fd, examined);
}

}  // namespace

LockWatchClock DefaultLockWatchClock()
{
    return {[] { return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count()); },
            [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}

LockWatchClock& CurrentLockWatchClock()
{
    static LockWatchClock clock = DefaultLockWatchClock();
    return clock;
}

FoundLock ClearLockOfEndedProgram(const QString& lockPath, LockingComputer& otherComputer)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const LockWatchClock& clock = CurrentLockWatchClock();
    qint64 emptySince = 0;
    std::optional<struct stat> empty;  // the file seen empty since then
    for (;;) {
        // Read only: another user's lock (mode 0644) can be examined and removed without
        // being opened for writing. Neither a FIFO nor a link is followed or waited for.
        const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno == ENOENT)
                return FoundLock::Gone;
            return errno == EACCES ? FoundLock::Unreadable : FoundLock::NoLockPossible;
        }
        struct stat examined;
        if (::fstat(fd.get(), &examined) != 0 || !S_ISREG(examined.st_mode))
            return FoundLock::NoLockPossible;
        LockLines contents;
        if (ReadLockLines(fd.get(), contents))
            return JudgeNamedLock(name, fd.get(), examined, contents, otherComputer);

        // Empty (or not yet whole): being written by a ZORMEK that has just made it, or left
        // by one that ended before it wrote a line. A maker on this computer holds its flock
        // from the start.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            return FoundLock::Held;
        ::flock(fd.get(), LOCK_UN);
        const qint64 now = clock.elapsedMs();
        if (!empty || !SameFile(*empty, examined)) {
            empty = examined;
            emptySince = now;
        } else if (now - emptySince >= LockWrittenWithinMs) {
            return RemoveLockNobodyHolds(name, fd.get(), examined);
        }
        clock.sleepMs(WatchStepMs);
    }
}

}  // namespace platform
