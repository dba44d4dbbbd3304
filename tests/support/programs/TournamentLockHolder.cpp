// A second ZORMEK for the tests of the tournament lock. It takes the lock of the tournament
// file named on its command line the way the program does, writes what came of it ("Held",
// "HeldElsewhere", "HeldOnOtherComputer", "Unreadable", "LeftUnremovable", "NotALockFile" or "Unavailable") as a line on
// its standard output, and holds the lock until a line on its standard input ends it:
//   "end"  returns from main (the process ends the ordinary way),
//   "exit" ends the process at once the way the change of type does.
// Other lines ask it something, each answered by a line:
//   "check"  what platform::CheckOpenTournamentLock() says now: "Kept", "Lost" or "NoneHeld";
//   "save"   saves a small tournament of its own over the file the way the program saves the
//            open tournament: "Saved", or "NotSaved" (also when it has not opened the
//            tournament: its lock was refused);
//   "computer" the computer its refusal names (HeldOnOtherComputer), as the warning shows it;
//   "calls"  the file calls its lock take made (platform::CurrentFileCalls()), in order, as
//            words: "create" (an open that makes a file), "open", "write", "rename",
//            "noreplace", "link", "unlink", "fsync", "fdatasync".
// The end of its input ends it too, so that it never outlives the test that started it. A
// test plays a ZORMEK that crashed by killing it (SIGKILL).
// Options before the file:
//   "--on-go": it first writes "ready" and takes the lock only once the line "go" comes:
//              several of them then take one lock at one moment.
//   "--stall-after-create=MS": it stalls for MS milliseconds between making its lock file
//              and writing it (a suspended laptop, a share that stalls).
//   "--stall-at-call=K:MS": it stalls for MS milliseconds right after the K-th file call of
//              its lock take (counted from 1), having written "paused" first.
//   "--stop-at-call=K": it writes "paused" right after the K-th file call of its lock take
//              and stops itself there (SIGSTOP) until the test lets it go on (SIGCONT): a
//              laptop that sleeps.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"

#include <QSysInfo>
#include <QString>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Where the lock take pauses, and how.
int stallAfterCreateMs = 0;
int pauseAtCall = 0;  // 0: nowhere
int pauseMs = 0;      // 0 at pauseAtCall: stops itself
// The file calls of the lock take; counted only while it runs.
bool taking = false;
std::vector<std::string> calls;

void Say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

// Counts a call of the lock take, once made, and pauses where it was asked to.
template <typename Result> Result Counted(const char* kind, Result result)
{
    if (!taking)
        return result;
    const int saved = errno;
    calls.emplace_back(kind);
    if (int(calls.size()) == pauseAtCall) {
        Say("paused");
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        else
            ::raise(SIGSTOP);
    }
    errno = saved;
    return result;
}

const platform::FileCalls real = platform::DefaultFileCalls();

int Open(const char* path, int flags, mode_t mode)
{
    const int fd = Counted((flags & O_CREAT) ? "create" : "open", real.open(path, flags, mode));
    if (taking && stallAfterCreateMs > 0 && fd >= 0 && (flags & O_EXCL) && std::string(path).ends_with(".lock"))
        std::this_thread::sleep_for(std::chrono::milliseconds(stallAfterCreateMs));
    return fd;
}
ssize_t Write(int fd, const void* bytes, size_t count) { return Counted("write", real.write(fd, bytes, count)); }
int RenameNoReplace(const char* from, const char* to) { return Counted("noreplace", real.renameNoReplace(from, to)); }
int Link(const char* from, const char* to) { return Counted("link", real.link(from, to)); }
int Rename(const char* from, const char* to) { return Counted("rename", real.rename(from, to)); }
int Unlink(const char* path) { return Counted("unlink", real.unlink(path)); }
int Fsync(int fd) { return Counted("fsync", real.fsync(fd)); }
int Fdatasync(int fd) { return Counted("fdatasync", real.fdatasync(fd)); }

const char* StateName(platform::TournamentLockState state)
{
    using State = platform::TournamentLockState;
    switch (state) {
    case State::Held: return "Held";
    case State::HeldElsewhere: return "HeldElsewhere";
    case State::HeldOnOtherComputer: return "HeldOnOtherComputer";
    case State::Unreadable: return "Unreadable";
    case State::LeftUnremovable: return "LeftUnremovable";
    case State::NotALockFile: return "NotALockFile";
    case State::Unavailable: return "Unavailable";
    }
    return "Unavailable";
}

const char* CheckName(platform::OwnLockState state)
{
    switch (state) {
    case platform::OwnLockState::Kept: return "Kept";
    case platform::OwnLockState::Lost: return "Lost";
    case platform::OwnLockState::NoneHeld: return "NoneHeld";
    }
    return "NoneHeld";
}

// The program's save of its open tournament `path`, with a change of this computer's own:
// one archer named after it, so that a test can tell whose save the file holds.
bool Save(const QString& path)
{
    SetDefaultsOfAllValues();
    TournamentFilePath = path;
    TournamentBasePath = path.endsWith(QStringLiteral(".td8")) ? path.chopped(4) : path;
    GroupCount = 1;
    GroupArcherCount[0] = 4;
    SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Gespeichert auf ") + QSysInfo::machineHostName());
    DataModified = 1;
    return SaveTournamentFile(path) == 0 && DataModified == 0;
}

// "K" or "K:MS" of a pause option.
bool ReadPause(const std::string& value, bool withMs)
{
    const auto colon = value.find(':');
    if (withMs != (colon != std::string::npos))
        return false;
    pauseAtCall = std::stoi(value.substr(0, colon));
    pauseMs = withMs ? std::stoi(value.substr(colon + 1)) : 0;
    return pauseAtCall > 0 && (!withMs || pauseMs > 0);
}

}  // namespace

int main(int argc, char** argv)
{
    bool onGo = false;
    int arg = 1;
    for (; arg < argc - 1; ++arg) {
        const std::string option = argv[arg];
        const std::string stallAfterCreate = "--stall-after-create=", stallAt = "--stall-at-call=",
                          stopAt = "--stop-at-call=";
        if (option == "--on-go")
            onGo = true;
        else if (option.starts_with(stallAfterCreate))
            stallAfterCreateMs = std::stoi(option.substr(stallAfterCreate.size()));
        else if (option.starts_with(stallAt) && ReadPause(option.substr(stallAt.size()), true))
            continue;
        else if (option.starts_with(stopAt) && ReadPause(option.substr(stopAt.size()), false))
            continue;
        else
            return 2;
    }
    if (arg != argc - 1)
        return 2;
    // A box the program would show (a save refused) is recorded, never waited on.
    platform::SetMessages(&platform::RecordingDouble());
    platform::CurrentFileCalls() = {Open, Write, RenameNoReplace, Link, Rename, Unlink, Fsync, Fdatasync};
    std::string line;
    if (onGo) {
        Say("ready");
        if (!std::getline(std::cin, line) || line != "go")
            return 0;
    }
    const QString file = QString::fromLocal8Bit(argv[argc - 1]);
    taking = true;
    const platform::TournamentLockResult result = platform::LockOpenTournament(file);
    const platform::TournamentLockState state = result.state;
    taking = false;
    Say(StateName(state));
    // The program has the tournament open with its lock, or where none can be made.
    const bool opened =
        state == platform::TournamentLockState::Held || state == platform::TournamentLockState::Unavailable;
    while (std::getline(std::cin, line)) {
        if (line == "end")
            return 0;
        if (line == "exit")
            platform::ExitProcessNow();
        if (line == "check")
            Say(CheckName(platform::CheckOpenTournamentLock().state));
        if (line == "save")
            Say(opened && Save(file) ? "Saved" : "NotSaved");
        if (line == "computer")
            Say(result.otherComputer.hostName.toLocal8Bit().constData());
        if (line == "calls") {
            std::string words;
            for (const std::string& call : calls)
                words += (words.empty() ? "" : " ") + call;
            Say(words.c_str());
        }
    }
    return 0;
}
