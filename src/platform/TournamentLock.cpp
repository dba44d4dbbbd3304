#include "platform/TournamentLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

struct OpenTournamentLock {
    QString path;
    std::unique_ptr<QLockFile> file;
};

// The lock of the open tournament. It is given up when another tournament is opened or the
// program ends (at the latest when the process ends, in the destructor of this static).
OpenTournamentLock& Held()
{
    static OpenTournamentLock held;
    return held;
}

// Whether something other than a plain file lies at `path`. QLockFile reads a lock it finds
// to see whether its owner still runs: a FIFO there would keep it waiting for a writer for
// ever, and a folder would pass for a lock that is never given up.
bool SomethingElseAt(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

// A lock file that names no process was left by a ZORMEK ended between making the file and
// writing it: the owner writes it at once, so after this long nobody is still writing it.
constexpr qint64 LockWrittenWithinMs = 5000;

bool NamesNoOwnerSinceAWhile(const QLockFile& lock, const QString& path)
{
    if (lock.getLockInfo(nullptr, nullptr, nullptr))
        return false;
    const QDateTime made = QFileInfo(path).lastModified();
    return made.isValid() && qAbs(made.msecsTo(QDateTime::currentDateTime())) > LockWrittenWithinMs;
}

}  // namespace

QString TournamentLockPath(const QString& tournamentFile)
{
    const QFileInfo file(tournamentFile);
    // The folder as the file system names it: one tournament reached by two paths is one
    // lock in this program too.
    const QString canonical = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QDir folder(canonical.isEmpty() ? file.absolutePath() : canonical);
    return folder.filePath(file.fileName() + QStringLiteral(".lock"));
}

TournamentLockState LockOpenTournament(const QString& tournamentFile)
{
    OpenTournamentLock& held = Held();
    const QString path = TournamentLockPath(tournamentFile);
    if (held.file && held.path == path)
        return TournamentLockState::Held;

    // While it removes a lock whose owner has ended, QLockFile holds a second lock named so.
    if (SomethingElseAt(path) || SomethingElseAt(path + QStringLiteral(".rmlock"))) {
        held = {};
        return TournamentLockState::Unavailable;
    }
    auto lock = std::make_unique<QLockFile>(path);
    // A tournament stays open for a whole day: the age of its lock says nothing about
    // whether its ZORMEK still runs. Only an owner that is known to have ended gives it up.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError) {
        if (!NamesNoOwnerSinceAWhile(*lock, path))
            return TournamentLockState::HeldElsewhere;
        taken = lock->removeStaleLockFile() && lock->tryLock(0);
        if (!taken && lock->error() == QLockFile::LockFailedError)
            return TournamentLockState::HeldElsewhere;
    }
    if (!taken) {
        held = {};
        return TournamentLockState::Unavailable;
    }
    held = {path, std::move(lock)};
    return TournamentLockState::Held;
}

void UnlockOpenTournament() { Held() = {}; }

}  // namespace platform
