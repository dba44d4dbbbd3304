#pragma once
// How the program ends from inside a handler. After a fatal error the program ends once the
// current user action has been handled: the request is remembered and the main window
// closes from the event loop. The change of type ends the process at once; tests replace
// that hook to see it happen.
#include <functional>

namespace platform {

void RequestProgramEnd();
bool ProgramEndRequested();
void ClearProgramEndRequest();
// Called once at the first request; the main window installs one that closes it later.
void SetProgramEndHandler(std::function<void()> handler);

// Ends the process at once with exit code 0 (replaceable for tests), giving up the open
// tournament's lock first.
void ExitProcessNow();
void SetExitProcessHook(std::function<void()> hook);

}  // namespace platform
