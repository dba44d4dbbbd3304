#pragma once
// Things at a file's path that are no regular file, for the tests that show that every
// reader refuses them at once: a FIFO without a writer (a plain open waits for a writer for
// ever), a socket, a device and a folder.
//
// A test must never open such a FIFO the plain way itself (ReadBytes would hang).
#include <QString>
#include <functional>

namespace testsupport {

enum class NonRegularFileKind { Fifo, Socket, Device, Folder };

struct NonRegularFile {
    NonRegularFileKind kind;
    const char* name;  // for the trace of a failed case
};

inline constexpr NonRegularFile NonRegularFiles[] = {
    {NonRegularFileKind::Fifo, "FIFO"},
    {NonRegularFileKind::Socket, "socket"},
    {NonRegularFileKind::Device, "device"},
    {NonRegularFileKind::Folder, "folder"},
};

// Puts a thing of that kind at `path` (the device is a link to /dev/null). False when it
// could not be made.
bool MakeNonRegularFile(NonRegularFileKind kind, const QString& path);
// Removes what MakeNonRegularFile put at `path`.
void RemoveNonRegularFile(const QString& path);

// Runs `run`. Should it block in opening the FIFO at `path` for longer than a moment (for
// reading or for writing), a watchdog opens the FIFO from the other end, which lets the open
// return: the test fails instead of hanging. True when `run` never had to be freed so. For
// anything at `path` other than a FIFO it just runs `run`.
bool RunsWithoutBlocking(const QString& path, const std::function<void()>& run);

}  // namespace testsupport
