#include "platform/TournamentLock.h"

#include "platform/EndedLock.h"
#include "platform/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <sys/stat.h>

namespace platform {

namespace {

struct OpenTournamentLock {
    QString path;
    std::unique_ptr<QLockFile> file;
    std::optional<FileIdentity> identity;  // of the lock file, once it was made
};

// The lock of the open tournament. It is given up when another tournament is opened or the
// program ends (at the latest when the process ends, in the destructor of this static).
OpenTournamentLock& Held()
{
    static OpenTournamentLock held;
    return held;
}

enum class AtPath { Nothing, PlainFile, SomethingElse };

AtPath WhatIsAt(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return AtPath::Nothing;
    return S_ISREG(info.st_mode) ? AtPath::PlainFile : AtPath::SomethingElse;
}

struct Taken {
    TournamentLockResult result;
    std::unique_ptr<QLockFile> file;  // set when Held
};

// A lock file that another ZORMEK removes and makes anew between two looks is looked at
// again, but not for ever: it is held by someone, then.
constexpr int MostLooks = 3;

// Takes the lock at `path` when it is free or its ZORMEK has ended.
Taken TakeLock(const QString& path)
{
    for (int look = 0; look < MostLooks; ++look) {
        switch (WhatIsAt(path)) {
        case AtPath::SomethingElse:
            // Nothing that is no plain file is read as a lock (a FIFO would keep the open
            // waiting for ever, a folder would pass for a lock never given up).
            return {{TournamentLockState::Unavailable, {}}, nullptr};
        case AtPath::PlainFile: {
            QString otherComputer;
            switch (ClearLockOfEndedProgram(path, otherComputer)) {
            case FoundLock::Gone: continue;
            case FoundLock::Held: return {{TournamentLockState::HeldElsewhere, {}}, nullptr};
            case FoundLock::HeldOnOtherComputer:
                return {{TournamentLockState::HeldOnOtherComputer, otherComputer}, nullptr};
            case FoundLock::LeftUnremovable: return {{TournamentLockState::LeftUnremovable, {}}, nullptr};
            case FoundLock::NoLockPossible: return {{TournamentLockState::Unavailable, {}}, nullptr};
            }
            continue;
        }
        case AtPath::Nothing: break;
        }
        // QLockFile only makes the lock here: an ended owner's lock is no longer there, so
        // Qt's own removal of stale locks (and its "<lock>.rmlock") is never used. A
        // tournament stays open for a whole day: the age of a lock says nothing.
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return {{TournamentLockState::Held, {}}, std::move(lock)};
        if (lock->error() != QLockFile::LockFailedError)
            return {{TournamentLockState::Unavailable, {}}, nullptr};
        // Made by another ZORMEK since the look above: look at it.
    }
    return {{TournamentLockState::HeldElsewhere, {}}, nullptr};
}

// Whether the lock this program holds for its open tournament is the one at `path`: the same
// name, or another name of the same file (its folder reached by another path, the name
// spelt otherwise on a file system that folds case). The lock file stays open while it is
// held, so its numbers cannot pass to another file meanwhile.
bool HoldsOpenLockAt(const QString& path)
{
    const OpenTournamentLock& held = Held();
    if (!held.file)
        return false;
    return held.path == path || (held.identity && held.identity == IdentityOfName(path));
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

TournamentLockResult LockOpenTournament(const QString& tournamentFile)
{
    const QString path = TournamentLockPath(tournamentFile);
    if (HoldsOpenLockAt(path))
        return {TournamentLockState::Held, {}};
    OpenTournamentLock& held = Held();
    Taken taken = TakeLock(path);
    switch (taken.result.state) {
    case TournamentLockState::Held: held = {path, std::move(taken.file), IdentityOfName(path)}; break;
    case TournamentLockState::Unavailable: held = {}; break;
    case TournamentLockState::HeldElsewhere:
    case TournamentLockState::HeldOnOtherComputer:
    case TournamentLockState::LeftUnremovable: break;
    }
    return taken.result;
}

void UnlockOpenTournament() { Held() = {}; }

TournamentWriteLock::TournamentWriteLock(const QString& tournamentFile)
{
    const QString path = TournamentLockPath(tournamentFile);
    if (HoldsOpenLockAt(path)) {
        result_ = {TournamentLockState::Held, {}};
        return;
    }
    Taken taken = TakeLock(path);
    result_ = taken.result;
    lock_ = std::move(taken.file);
}

TournamentWriteLock::~TournamentWriteLock() = default;

}  // namespace platform
