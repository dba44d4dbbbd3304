// A second ZORMEK for the tests of the tournament lock. It takes the lock of the tournament
// file named on its command line the way the program does, writes what came of it ("Held",
// "HeldElsewhere", "HeldOnOtherComputer", "LeftUnremovable" or "Unavailable") as a line on
// its standard output, and holds the lock until a line on its standard input ends it:
//   "end"  returns from main (the process ends the ordinary way),
//   "exit" ends the process at once the way the change of type does.
// The end of its input ends it too, so that it never outlives the test that started it. A
// test plays a ZORMEK that crashed by killing it (SIGKILL).
// With "--on-go" before the file, it first writes "ready" and takes the lock only once the
// line "go" comes: several of them then take one lock at one moment.
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"

#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const bool onGo = argc == 3 && std::string(argv[1]) == "--on-go";
    if (argc != 2 && !onGo)
        return 2;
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
              : state == State::LeftUnremovable     ? "LeftUnremovable"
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
