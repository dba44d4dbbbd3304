#pragma once
// Things at a file's path that are no regular file, for the tests that show that every
// reader refuses them at once: a FIFO without a writer (a plain open waits for a writer for
// ever), a socket, a device and a folder.
//
// A test must never open such a FIFO the plain way itself (ReadBytes would hang).
#include <QString>
#include <functional>

namespace testsupport {

enum class SpecialFileKind { Fifo, Socket, Device, Folder };

struct SpecialFile {
    SpecialFileKind kind;
    const char* name;  // for the trace of a failed case
};

inline constexpr SpecialFile SpecialFiles[] = {
    {SpecialFileKind::Fifo, "FIFO"},
    {SpecialFileKind::Socket, "socket"},
    {SpecialFileKind::Device, "device"},
    {SpecialFileKind::Folder, "folder"},
};

// Puts a thing of that kind at `path` (the device is a link to /dev/null). False when it
// could not be made.
bool MakeSpecialFile(SpecialFileKind kind, const QString& path);
// Removes what MakeSpecialFile put at `path`.
void RemoveSpecialFile(const QString& path);

// Runs `read`. Should it block in opening the FIFO at `path` for longer than a moment, a
// watchdog opens the FIFO for writing and closes it again, which lets the reader's open
// return (it then reads an empty file): the test fails instead of hanging. True when `read`
// never had to be freed so. For anything at `path` other than a FIFO it just runs `read`.
bool RunsWithoutBlocking(const QString& path, const std::function<void()>& read);

}  // namespace testsupport
