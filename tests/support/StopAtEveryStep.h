#pragma once
// A writer stopped at every one of its steps, the way a kill or a power cut stops it: for
// k = 1, 2, ... a child process (a fork of the test) runs the writer and ends at its k-th
// file call (FileCallsDouble), until one child gets through; after each child the test looks
// at what the disk holds, in its own process.
#include "support/FileCallsDouble.h"

#include <functional>

namespace testsupport {

struct StoppedWrite {
    // In the test's process before each child: puts the files as they were before the write.
    std::function<void()> prepare;
    // The file system the child plays on the double.
    FileSystemKind fileSystem = FileSystemKinds[0];
    // The writer, in the child.
    std::function<void()> write;
    // In the test's process after each child: `step` is the call the child ended at, or one
    // past the last call when it got through (`finished`).
    std::function<void(int step, bool finished)> check;
};

// Runs `write` stopped at each of its steps, then once whole. Returns the number of file
// calls of the whole write, or -1 (and a test failure) when a child ended any other way.
int StopAtEveryStep(const StoppedWrite& run);

}  // namespace testsupport
