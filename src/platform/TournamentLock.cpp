#include "platform/TournamentLock.h"

#include "platform/EndedLock.h"
#include "platform/FileIdentity.h"
#include "platform/LockRemoval.h"
#include "platform/OwnLockFile.h"

#include <QFile>
#include <cerrno>
#include <optional>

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

std::function<void(const QString&)>& WatchNotice()
{
    static std::function<void(const QString&)> notice;
    return notice;
}

// The watch of a lock still being written, as the window shows it: begun at the first look,
// ended when the lock has been judged.
class WatchShown {
public:
    explicit WatchShown(const QString& lockPath) : lockPath_(lockPath) {}
    ~WatchShown()
    {
        if (shown_ && WatchNotice())
            WatchNotice()(QString());
    }
    WatchShown(const WatchShown&) = delete;
    WatchShown& operator=(const WatchShown&) = delete;
    void Look()
    {
        shown_ = true;
        if (WatchNotice())
            WatchNotice()(lockPath_);
    }

private:
    QString lockPath_;
    bool shown_ = false;
};

// Gives the open tournament's lock up. One that has been lost (deleted by hand, and made
// anew by another ZORMEK since) is left alone: its name is not even taken away for a moment,
// in which a third program could make its own.
void GiveUp(OpenTournamentLock& held)
{
    if (held.file && !held.file->Kept())
        held.file->Abandon();
    held = {};
}

struct Taken {
    TournamentLockResult result;
    std::unique_ptr<OwnLockFile> file;  // set when Held
};

TournamentLockResult Judged(FoundLock found, const LockingComputer& otherComputer)
{
    switch (found) {
    case FoundLock::Held: return {TournamentLockState::HeldElsewhere, {}};
    case FoundLock::HeldOnOtherComputer: return {TournamentLockState::HeldOnOtherComputer, otherComputer};
    case FoundLock::Unreadable: return {TournamentLockState::Unreadable, {}};
    case FoundLock::LeftUnremovable: return {TournamentLockState::LeftUnremovable, {}};
    case FoundLock::NotAFile: return {TournamentLockState::NotALockFile, {}};
    case FoundLock::NoLockPossible:
    case FoundLock::Gone: break;
    }
    return {TournamentLockState::Unavailable, {}};
}

// A lock file that other programs remove and make anew between two looks is looked at again,
// but not for ever: it is held by someone, then. A share may show a new lock late, so that a
// create is refused while the name still looks free: it is looked at again a little later.
constexpr int MostLooks = 12;
constexpr int PauseBeforeLookingAgainMs = 100;

// Takes the lock at `path` when it is free or its ZORMEK has ended.
Taken TakeLock(const QString& path)
{
    bool lockSeen = false;
    WatchShown watch(path);
    for (int look = 0; look < MostLooks; ++look) {
        std::unique_ptr<OwnLockFile> made;
        const int error = OwnLockFile::Make(path, made);
        if (made)
            return {{TournamentLockState::Held, {}}, std::move(made)};
        // Whatever stands at the name now is judged as a lock, whatever the create reported:
        // where two programs create one file at once over a network share, the one that loses
        // may hear EPERM rather than EEXIST. Nothing that is no plain file is read as a lock
        // (a FIFO would keep the open waiting for ever, a folder would pass for a lock never
        // given up).
        LockingComputer otherComputer;
        const FoundLock found = ClearLockOfEndedProgram(path, otherComputer, [&watch] { watch.Look(); });
        switch (found) {
        case FoundLock::Gone:
            // EEXIST: given up by its program since, or made by another computer and not yet
            // shown here. Any other error is tried again, even one that says no file can be
            // made here (EROFS, EACCES, ENOSPC): over a share, a create that meets another
            // computer's lock at the wrong moment may say so too.
            if (error == EEXIST) {
                lockSeen = true;
                CurrentLockWatchClock().sleepMs(PauseBeforeLookingAgainMs);
            }
            continue;
        case FoundLock::NoLockPossible:  // a folder that takes no changes: Unavailable
        case FoundLock::Held:
        case FoundLock::HeldOnOtherComputer:
        case FoundLock::Unreadable:
        case FoundLock::LeftUnremovable:
        case FoundLock::NotAFile: return {Judged(found, otherComputer), nullptr};
        }
    }
    // A create that fails again and again with no lock ever standing there: a folder or
    // medium that takes no file (read-only, full). One that met a lock it never got to see:
    // another computer's, made and removed again and again, or shown late by a share.
    return {{lockSeen ? TournamentLockState::HeldOnOtherComputer : TournamentLockState::Unavailable, {}}, nullptr};
}

// Whether the lock this program holds for its open tournament is the one at `path` and still
// holds its number: the same name, or another name of the same file (its folder reached by
// another path, the name spelt otherwise on a file system that folds case).
bool HoldsOpenLockAt(const QString& path)
{
    OpenTournamentLock& held = Held();
    return held.file && held.file->IsAt(path);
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
    case TournamentLockState::Held:
        GiveUp(held);
        held = {path, std::move(taken.file)};
        break;
    case TournamentLockState::Unavailable: GiveUp(held); break;
    case TournamentLockState::HeldElsewhere:
    case TournamentLockState::HeldOnOtherComputer:
    case TournamentLockState::Unreadable:
    case TournamentLockState::LeftUnremovable:
    case TournamentLockState::NotALockFile: break;
    }
    return taken.result;
}

void UnlockOpenTournament() { GiveUp(Held()); }

bool IsLockOfOpenTournament(const QString& tournamentFile) { return HoldsOpenLockAt(TournamentLockPath(tournamentFile)); }

void SetLockWatchNotice(std::function<void(const QString&)> notice) { WatchNotice() = std::move(notice); }

OwnLockCheck CheckOpenTournamentLock()
{
    OwnLockCheck check;
    const OpenTournamentLock& held = Held();
    if (!held.file)
        return check;
    // One read tells whether it is kept and, when not, whom it names now.
    const std::optional<QByteArray> bytes = ReadLockFileAt(held.path);
    if (held.file->HoldsItsBytes(bytes)) {
        check.state = OwnLockState::Kept;
        return check;
    }
    check.state = OwnLockState::Lost;
    LockLines lines;
    if (bytes && ReadLockLines(*bytes, lines) && !MadeOnThisComputer(lines)) {
        check.namesAnotherComputer = true;
        check.holder = ComputerOfLock(lines);
    }
    return check;
}

bool LockLostFor(const QString& tournamentFile, OwnLockCheck& check)
{
    // The lock was taken at the tournament file's name as the program named it then: a plain
    // comparison of names, so that the check costs one read of the lock and nothing more.
    const OpenTournamentLock& held = Held();
    if (!held.file || held.path != tournamentFile + QStringLiteral(".lock"))
        return false;
    check = CheckOpenTournamentLock();
    return check.state == OwnLockState::Lost;
}

TournamentWriteLock::TournamentWriteLock(const QString& tournamentFile)
{
    // The open tournament under another name has been told apart by the caller (with
    // IsLockOfOpenTournament): by its own name, it needs no look at the file system.
    const QString path = TournamentLockPath(tournamentFile);
    if (Held().file && Held().path == path) {
        result_ = {TournamentLockState::Held, {}};
        return;
    }
    Taken taken = TakeLock(path);
    result_ = taken.result;
    lock_ = std::move(taken.file);
}

TournamentWriteLock::~TournamentWriteLock() = default;

}  // namespace platform
