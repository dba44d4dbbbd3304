/*
 * Forks a child for each step k that runs the writer on the file-call double and ends it at its
 * k-th call, then lets the test check the disk in its own process.
 */
#include "support/StopAtEveryStep.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

namespace testsupport {

int StopAtEveryStep(const StoppedWrite& run)
{
    // Far more than any writer makes: a writer that never gets through fails the test.
    constexpr int MostSteps = 500;
    for (int step = 1; step <= MostSteps; ++step) {
        run.prepare();
        const int result = RunInChildProcess([&] {
            FileCallsDouble calls;
            run.fileSystem.PlayOn(FileCallsDouble::state);
            FileCallsDouble::state.endAtCall = step;
            run.write();
            return 0;
        });
        // Any exit code other than 0 or the double's ending code means the child ended some other
        // way.
        if (result != 0 && result != EndedAtCallExitCode) {
            ADD_FAILURE() << "the writer's process ended with " << result << " at step " << step;
            return -1;
        }
        const bool finished = result == 0;
        run.check(step, finished);
        // The child that gets through ran at one past its last call: a writer of 3 calls gets
        // through at step 4, which returns 3.
        if (finished)
            return step - 1;
    }
    ADD_FAILURE() << "the writer did not get through in " << MostSteps << " steps";
    return -1;
}

}  // namespace testsupport
