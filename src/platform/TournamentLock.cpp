#include "platform/TournamentLock.h"

#include "platform/EndedLock.h"
#include "platform/FileIdentity.h"
#include "platform/OwnLockFile.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

struct OpenTournamentLock {
    QString path;
    std::unique_ptr<OwnLockFile> file;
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
    std::unique_ptr<OwnLockFile> file;  // set when Held
};

// A lock file that another ZORMEK removes and makes anew between two looks is looked at
// again, but not for ever: it is held by someone, then.
constexpr int MostLooks = 3;

// Takes the lock at `path` when it is free or its ZORMEK has ended.
Taken TakeLock(const QString& path)
{
    bool lockSeen = false;
    for (int look = 0; look < MostLooks; ++look) {
        std::unique_ptr<OwnLockFile> made;
        const int error = OwnLockFile::Make(path, made);
        if (made)
            return {{TournamentLockState::Held, {}}, std::move(made)};
        // Whatever stands at the name now is judged as a lock, whatever the create reported:
        // where two programs create one file at once over a network share, the one that loses
        // may hear EPERM rather than EEXIST.
        switch (WhatIsAt(path)) {
        case AtPath::SomethingElse:
            // Nothing that is no plain file is read as a lock (a FIFO would keep the open
            // waiting for ever, a folder would pass for a lock never given up).
            return {{TournamentLockState::Unavailable, {}}, nullptr};
        case AtPath::PlainFile: {
            lockSeen = true;
            LockingComputer otherComputer;
            switch (ClearLockOfEndedProgram(path, otherComputer)) {
            case FoundLock::Gone: continue;
            case FoundLock::Held: return {{TournamentLockState::HeldElsewhere, {}}, nullptr};
            case FoundLock::HeldOnOtherComputer:
                return {{TournamentLockState::HeldOnOtherComputer, otherComputer}, nullptr};
            case FoundLock::Unreadable: return {{TournamentLockState::Unreadable, {}}, nullptr};
            case FoundLock::LeftUnremovable: return {{TournamentLockState::LeftUnremovable, {}}, nullptr};
            case FoundLock::NoLockPossible: return {{TournamentLockState::Unavailable, {}}, nullptr};
            }
            continue;
        }
        case AtPath::Nothing:
            // EEXIST: given up by its program since. Any other error is tried again, even
            // one that says no file can be made here (EROFS, EACCES, ENOSPC): over a share,
            // a create that meets another computer's lock at the wrong moment may say so too.
            if (error == EEXIST)
                lockSeen = true;
            continue;
        }
    }
    // A create that fails again and again with no lock ever standing there: a folder or
    // medium that takes no file (read-only, full).
    return {{lockSeen ? TournamentLockState::HeldElsewhere : TournamentLockState::Unavailable, {}}, nullptr};
}

// Whether the lock this program holds for its open tournament is the one at `path`: the same
// name, or another name of the same file (its folder reached by another path, the name
// spelt otherwise on a file system that folds case).
bool HoldsOpenLockAt(const QString& path)
{
    OpenTournamentLock& held = Held();
    return held.file && (held.path == path || held.file->IsAt(path));
}

}  // namespace

QString TournamentLockPath(const QString& tournamentFile)
{
    // The lock lies beside the file the name leads to, in its folder as the file system names
    // it: one tournament reached through a link or by two paths is one lock.
    return FileBehindLinks(tournamentFile) + QStringLiteral(".lock");
}

TournamentLockResult LockOpenTournament(const QString& tournamentFile)
{
    const QString path = TournamentLockPath(tournamentFile);
    if (HoldsOpenLockAt(path))
        return {TournamentLockState::Held, {}};
    OpenTournamentLock& held = Held();
    Taken taken = TakeLock(path);
    switch (taken.result.state) {
    case TournamentLockState::Held: held = {path, std::move(taken.file)}; break;
    case TournamentLockState::Unavailable: held = {}; break;
    case TournamentLockState::HeldElsewhere:
    case TournamentLockState::HeldOnOtherComputer:
    case TournamentLockState::Unreadable:
    case TournamentLockState::LeftUnremovable: break;
    }
    return taken.result;
}

void UnlockOpenTournament() { Held() = {}; }

bool IsLockOfOpenTournament(const QString& tournamentFile) { return HoldsOpenLockAt(TournamentLockPath(tournamentFile)); }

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
