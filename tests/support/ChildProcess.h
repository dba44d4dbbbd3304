#pragma once
// A piece of a test run in a process of its own: a fork of the test process, for what must
// not touch the test's own process (ending it, giving up rights, limits).
#include <functional>

namespace testsupport {

// Runs `child` in a forked child process and returns its result as the child's exit code
// (0 to 255), or -1 when it did not exit (a crash). The child never returns into the test.
int RunInChildProcess(const std::function<int()>& child);

}  // namespace testsupport
