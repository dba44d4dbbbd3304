#include "platform/EndedLock.h"

#include "platform/LockLines.h"
#include "platform/LockRemoval.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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

// Whether the lock at `lockPath`, whose ZORMEK runs but whose flock is free, is a copy of that
// ZORMEK's live lock: the lock lies at the path it names, holds the same bytes and is flocked
// there. A lock reached under the spelling it was made with but for case may be that very
// file on a file system that folds case and numbers a file by its name (exFAT through FUSE),
// where a flock under one name does not reach the other: it is no copy.
bool IsCopyOfLiveLock(const QString& lockPath, const QByteArray& bytes, const LockLines& lines)
{
    if (lines.lockPath.isEmpty())
        return false;
    const QString original = QFile::decodeName(lines.lockPath);
    if (original.compare(lockPath, Qt::CaseInsensitive) == 0)
        return false;
    // Whoever can write to the folder can write a lock: the path it names is looked at only
    // where it names a lock file, and opened only where a plain file stands there (opening a
    // device may do something of its own).
    struct stat named;
    if (!QDir::isAbsolutePath(original) || !original.endsWith(QStringLiteral(".lock"))
        || ::lstat(lines.lockPath.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const Descriptor fd(::open(lines.lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
    return ReadLockBytes(fd.get()) == bytes && HoldersFlockTaken(fd.get());
}

FoundLock Removed(LockRemoval removal)
{
    switch (removal) {
    case LockRemoval::Removed:
    case LockRemoval::Gone: return FoundLock::Gone;
    case LockRemoval::NotAllowed: return FoundLock::LeftUnremovable;
    case LockRemoval::NotPossible: return FoundLock::NoLockPossible;
    case LockRemoval::Changed: break;
    }
    return FoundLock::Held;
}

std::optional<FoundLock> RemoveAsJudged(const QString& lockPath, const QByteArray& judged,
                                        LockingComputer& otherComputer);

// Judges the lines of a lock that names its process. `fd` is the lock open as it was read,
// or -1 where it has been read at another name.
std::optional<FoundLock> JudgeNamedLock(const QString& lockPath, int fd, const QByteArray& bytes,
                                        const LockLines& contents, LockingComputer& otherComputer)
{
    if (!MadeOnThisComputer(contents)) {
        // Whether its ZORMEK still runs can only be told there.
        otherComputer = ComputerOfLock(contents);
        return FoundLock::HeldOnOtherComputer;
    }
    if (fd < 0)
        return std::nullopt;  // looked at again where it lies
    if (HoldersFlockTaken(fd))
        return FoundLock::Held;
    if (OwnerMayRun(contents) && !IsCopyOfLiveLock(lockPath, bytes, contents))
        return FoundLock::Held;
    return RemoveAsJudged(lockPath, bytes, otherComputer);
}

// Takes the lock at `lockPath` away while it holds `judged`, the bytes of a lock left over.
// One that has been written anew meanwhile (or only now shows the lines a share showed late)
// is judged by what was read at its name of this program's own; nothing when it must be
// looked at again where it lies.
std::optional<FoundLock> RemoveAsJudged(const QString& lockPath, const QByteArray& judged, LockingComputer& otherComputer)
{
    QByteArray found;
    const LockRemoval removal =
        RemoveLockIfUnchanged(lockPath, [&judged](const QByteArray& now) { return now == judged; }, found);
    if (removal != LockRemoval::Changed)
        return Removed(removal);
    LockLines now;
    if (ReadLockLines(found, now))
        return JudgeNamedLock(lockPath, -1, found, now, otherComputer);
    return std::nullopt;
}

}  // namespace

bool MadeOnThisComputer(const LockLines& lock)
{
    // The host name alone would take the lock of a computer of the same name for ours, the
    // machine id alone that of a computer cloned from the same installation image.
    if (lock.host != QSysInfo::machineHostName().toUtf8())
        return false;
    return lock.hostId.isEmpty() || lock.hostId == QSysInfo::machineUniqueId();
}

LockingComputer ComputerOfLock(const LockLines& lines)
{
    LockingComputer computer;
    computer.hostName = ShownHostName(lines.host);
    // A computer that kept an installer's default name, as this one did.
    computer.namedLikeThisOne = lines.host == QSysInfo::machineHostName().toUtf8();
    return computer;
}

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

FoundLock ClearLockOfEndedProgram(const QString& lockPath, LockingComputer& otherComputer,
                                  const std::function<void()>& watching)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const LockWatchClock& clock = CurrentLockWatchClock();
    qint64 emptySince = 0;
    std::optional<QByteArray> empty;  // what the name has shown since then, without a process
    // A lock that is made anew again and again while it is judged is held by someone.
    constexpr int MostRejudgements = 10;
    for (int rejudged = 0; rejudged < MostRejudgements;) {
        // Read only: another user's lock (mode 0644) can be examined and removed without
        // being opened for writing. Neither a FIFO nor a link is followed or waited for.
        const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno == ENOENT)
                return FoundLock::Gone;
            if (errno == EACCES)
                return FoundLock::Unreadable;
            // A link (ELOOP), a socket (ENXIO): no lock, whatever the open reported.
            struct stat standing;
            if (::lstat(name.constData(), &standing) == 0 && !S_ISREG(standing.st_mode))
                return FoundLock::NotAFile;
            return FoundLock::NoLockPossible;
        }
        struct stat examined;
        if (::fstat(fd.get(), &examined) != 0)
            return FoundLock::NoLockPossible;
        if (!S_ISREG(examined.st_mode))
            return FoundLock::NotAFile;
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
        const QByteArray bytes = ReadLockBytes(fd.get());
        LockLines contents;
        if (ReadLockLines(bytes, contents)) {
            if (const std::optional<FoundLock> found = JudgeNamedLock(lockPath, fd.get(), bytes, contents, otherComputer))
                return *found;
            empty.reset();
            ++rejudged;
            continue;
        }

        // Empty (or not yet whole): being written by a ZORMEK that has just made it, or left
        // by one that ended before it wrote a line. A maker on this computer holds its flock
        // from the start.
        if (HoldersFlockTaken(fd.get()))
            return FoundLock::Held;
        const qint64 now = clock.elapsedMs();
        if (!empty || *empty != bytes) {
            empty = bytes;
            emptySince = now;
        } else if (now - emptySince >= LockWrittenWithinMs) {
            if (const std::optional<FoundLock> judgement = RemoveAsJudged(lockPath, bytes, otherComputer))
                return *judgement;
            empty.reset();
            ++rejudged;
        }
        if (watching)
            watching();
        clock.sleepMs(WatchStepMs);
    }
    return FoundLock::Held;
}

}  // namespace platform
