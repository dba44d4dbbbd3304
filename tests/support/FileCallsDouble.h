#pragma once
// Plays the file system under platform::CurrentFileCalls() for a test: passes each call on
// to the system, records it, and fails the kinds of call a test asks for with the errno it
// names (0 = pass on). Restores the system calls when it goes.
#include "platform/Files.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// errno for each kind of call; 0 lets it through to the system.
struct FileCallsState {
    int renameNoReplace = 0, link = 0, rename = 0, fsyncFile = 0, fsyncFolder = 0;
    // "noreplace a b", "link a b", "rename a b", "fsync a" or "fsync folder", with file
    // names only.
    QStringList calls;
};

class FileCallsDouble {
public:
    FileCallsDouble()
    {
        state = State();
        platform::CurrentFileCalls() = {RenameNoReplace, Link, Rename, Fsync};
    }
    ~FileCallsDouble() { platform::CurrentFileCalls() = platform::DefaultFileCalls(); }

    using State = FileCallsState;
    static inline State state;

private:
    static QString Name(const char* path) { return QFileInfo(QString::fromLocal8Bit(path)).fileName(); }
    static int Fail(int error)
    {
        errno = error;
        return -1;
    }
    static int RenameNoReplace(const char* from, const char* to)
    {
        state.calls << QStringLiteral("noreplace %1 %2").arg(Name(from), Name(to));
        return state.renameNoReplace ? Fail(state.renameNoReplace)
                                     : platform::DefaultFileCalls().renameNoReplace(from, to);
    }
    static int Link(const char* from, const char* to)
    {
        state.calls << QStringLiteral("link %1 %2").arg(Name(from), Name(to));
        return state.link ? Fail(state.link) : platform::DefaultFileCalls().link(from, to);
    }
    static int Rename(const char* from, const char* to)
    {
        state.calls << QStringLiteral("rename %1 %2").arg(Name(from), Name(to));
        return state.rename ? Fail(state.rename) : platform::DefaultFileCalls().rename(from, to);
    }
    static int Fsync(int fd)
    {
        struct stat st;
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        char target[4096];
        const ssize_t n =
            ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target - 1);
        target[n > 0 ? n : 0] = 0;
        state.calls << QStringLiteral("fsync %1").arg(folder ? QStringLiteral("folder") : Name(target));
        const int error = folder ? state.fsyncFolder : state.fsyncFile;
        return error ? Fail(error) : platform::DefaultFileCalls().fsync(fd);
    }
};

}  // namespace testsupport
