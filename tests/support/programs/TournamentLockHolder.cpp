// A second ZORMEK for the tests of the tournament lock. It takes the lock of the tournament
// file named on its command line the way the program does, writes what came of it ("Held",
// "HeldElsewhere", "HeldOnOtherComputer", "Unreadable", "LeftUnremovable", "NotALockFile" or "Unavailable") as a line on
// its standard output, and holds the lock until a line on its standard input ends it:
//   "end"  returns from main (the process ends the ordinary way),
//   "exit" ends the process at once the way the change of type does.
// The end of its input ends it too, so that it never outlives the test that started it. A
// test plays a ZORMEK that crashed by killing it (SIGKILL).
// Options before the file:
//   "--on-go": it first writes "ready" and takes the lock only once the line "go" comes:
//              several of them then take one lock at one moment.
//   "--stall-after-create=MS": it stalls for MS milliseconds between making its lock file
//              and writing it (a suspended laptop, a share that stalls).
#include "platform/Files.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"

#include <QString>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <thread>

namespace {

int stallMs = 0;

int OpenThenStall(const char* path, int flags, mode_t mode)
{
    const int fd = platform::DefaultFileCalls().open(path, flags, mode);
    if (fd >= 0 && (flags & O_EXCL) && std::string(path).ends_with(".lock"))
        std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
    return fd;
}

}  // namespace

int main(int argc, char** argv)
{
    bool onGo = false;
    int arg = 1;
    for (; arg < argc - 1; ++arg) {
        const std::string option = argv[arg];
        const std::string stall = "--stall-after-create=";
        if (option == "--on-go")
            onGo = true;
        else if (option.starts_with(stall))
            stallMs = std::stoi(option.substr(stall.size()));
        else
            return 2;
    }
    if (arg != argc - 1)
        return 2;
    if (stallMs > 0)
        platform::CurrentFileCalls().open = OpenThenStall;
    std::string line;
    if (onGo) {
        std::puts("ready");
        std::fflush(stdout);
        if (!std::getline(std::cin, line) || line != "go")
            return 0;
    }
    using State = platform::TournamentLockState;
    const State state = platform::LockOpenTournament(QString::fromLocal8Bit(argv[argc - 1])).state;
    std::puts(state == State::Held                  ? "Held"
              : state == State::HeldElsewhere       ? "HeldElsewhere"
              : state == State::HeldOnOtherComputer ? "HeldOnOtherComputer"
              : state == State::Unreadable          ? "Unreadable"
              : state == State::LeftUnremovable     ? "LeftUnremovable"
              : state == State::NotALockFile        ? "NotALockFile"
                                                    : "Unavailable");
    std::fflush(stdout);
    while (std::getline(std::cin, line)) {
        if (line == "end")
            return 0;
        if (line == "exit")
            platform::ExitProcessNow();
    }
    return 0;
}
