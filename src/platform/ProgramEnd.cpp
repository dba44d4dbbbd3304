/*
 * Holds the end request as a file-level flag, with the handler and the exit hook as file-level
 * functions. The handler runs only for the first request, and ClearProgramEndRequest resets that
 * flag.
 */
#include "platform/ProgramEnd.h"

#include "platform/TournamentLock.h"

#include <cstdlib>

namespace platform {

namespace {
bool requested = false;
std::function<void()> endHandler;
std::function<void()> exitHook;
}  // namespace

void RequestProgramEnd()
{
    const bool first = !requested;
    requested = true;
    if (first && endHandler)
        endHandler();
}

bool ProgramEndRequested() { return requested; }

void ClearProgramEndRequest() { requested = false; }

void SetProgramEndHandler(std::function<void()> handler) { endHandler = std::move(handler); }

void ExitProcessNow()
{
    // The process ends: other programs may open the tournament from now on.
    UnlockOpenTournament();
    // When a hook is installed, it replaces std::exit(0), and the tournament is unlocked either
    // way.
    if (exitHook)
        exitHook();
    else
        std::exit(0);
}

void SetExitProcessHook(std::function<void()> hook) { exitHook = std::move(hook); }

}  // namespace platform
