#pragma once
// Plays the file system under platform::CurrentFileCalls() for a test: passes each call on
// to the system, records it, and fails the kinds of call a test asks for with the errno it
// names (0 = pass on). It can also end the process at the k-th call, as a kill or a power
// cut would (for a child process, see StopAtEveryStep.h). Restores the system calls when it
// goes.
#include "platform/Files.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// The exit code of a process that FileCallsDouble ended at a call.
inline constexpr int EndedAtCallExitCode = 86;

// errno for each kind of call; 0 lets it through to the system. fsyncFile covers fdatasync
// too: both sync a file's bytes.
struct FileCallsState {
    int open = 0, write = 0, renameNoReplace = 0, link = 0, rename = 0, unlink = 0, fsyncFile = 0, fsyncFolder = 0;
    // When not 0: the process ends (_exit) at this call, counted from 1, before the call is
    // made. A write there is torn: its first half reaches the file, then the process ends.
    int endAtCall = 0;
    // "open a", "write a", "noreplace a b", "link a b", "rename a b", "unlink a",
    // "fsync a", "fdatasync a" or "fsync folder", with file names only.
    QStringList calls;
    // The whole path of each folder synced, in order (for a test that must tell which).
    QStringList foldersSynced;
    // When set: runs at each call, once it is recorded and before it is made, so that a test
    // can look at what the program shows at that moment.
    std::function<void(const QString& call)> atCall;
};

// The file systems a save meets: a local one, one without RENAME_NOREPLACE (hard links
// instead), and one with neither (some network and FUSE file systems). PlayOn makes the
// double refuse what that file system lacks.
struct FileSystemKind {
    const char* name;
    int renameNoReplaceError;
    int linkError;
    void PlayOn(FileCallsState& state) const
    {
        state.renameNoReplace = renameNoReplaceError;
        state.link = linkError;
    }
};
inline constexpr FileSystemKind FileSystemKinds[] = {
    {"local", 0, 0},
    {"without RENAME_NOREPLACE", EINVAL, 0},
    {"without RENAME_NOREPLACE and hard links", EINVAL, EPERM},
};

class FileCallsDouble {
public:
    FileCallsDouble()
    {
        state = State();
        platform::CurrentFileCalls() = {Open, Write, RenameNoReplace, Link, Rename, Unlink, Fsync, Fdatasync};
    }
    ~FileCallsDouble()
    {
        platform::CurrentFileCalls() = platform::DefaultFileCalls();
        state.atCall = nullptr;  // it may refer to the test's locals
    }

    using State = FileCallsState;
    static inline State state;

private:
    static QString Name(const char* path) { return QFileInfo(QString::fromLocal8Bit(path)).fileName(); }
    static QString PathOf(int fd)
    {
        char target[4096];
        const ssize_t n =
            ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target - 1);
        target[n > 0 ? n : 0] = 0;
        return QString::fromLocal8Bit(target);
    }
    static QString NameOf(int fd) { return QFileInfo(PathOf(fd)).fileName(); }
    static int Fail(int error)
    {
        errno = error;
        return -1;
    }
    // Records the call; ends the process when it is the one to end at.
    static void Record(const QString& call)
    {
        state.calls << call;
        if (state.endAtCall == state.calls.size())
            ::_exit(EndedAtCallExitCode);
        if (state.atCall)
            state.atCall(call);
    }
    static int Open(const char* path, int flags, mode_t mode)
    {
        Record(QStringLiteral("open %1").arg(Name(path)));
        return state.open ? Fail(state.open) : platform::DefaultFileCalls().open(path, flags, mode);
    }
    static ssize_t Write(int fd, const void* bytes, size_t count)
    {
        if (state.endAtCall == state.calls.size() + 1) {
            platform::DefaultFileCalls().write(fd, bytes, count / 2);
            ::fsync(fd);
        }
        Record(QStringLiteral("write %1").arg(NameOf(fd)));
        return state.write ? Fail(state.write) : platform::DefaultFileCalls().write(fd, bytes, count);
    }
    static int RenameNoReplace(const char* from, const char* to)
    {
        Record(QStringLiteral("noreplace %1 %2").arg(Name(from), Name(to)));
        return state.renameNoReplace ? Fail(state.renameNoReplace)
                                     : platform::DefaultFileCalls().renameNoReplace(from, to);
    }
    static int Link(const char* from, const char* to)
    {
        Record(QStringLiteral("link %1 %2").arg(Name(from), Name(to)));
        return state.link ? Fail(state.link) : platform::DefaultFileCalls().link(from, to);
    }
    static int Rename(const char* from, const char* to)
    {
        Record(QStringLiteral("rename %1 %2").arg(Name(from), Name(to)));
        return state.rename ? Fail(state.rename) : platform::DefaultFileCalls().rename(from, to);
    }
    static int Unlink(const char* path)
    {
        Record(QStringLiteral("unlink %1").arg(Name(path)));
        return state.unlink ? Fail(state.unlink) : platform::DefaultFileCalls().unlink(path);
    }
    static int Fsync(int fd)
    {
        struct stat st;
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        if (folder)
            state.foldersSynced << PathOf(fd);
        Record(QStringLiteral("fsync %1").arg(folder ? QStringLiteral("folder") : NameOf(fd)));
        const int error = folder ? state.fsyncFolder : state.fsyncFile;
        return error ? Fail(error) : platform::DefaultFileCalls().fsync(fd);
    }
    static int Fdatasync(int fd)
    {
        Record(QStringLiteral("fdatasync %1").arg(NameOf(fd)));
        return state.fsyncFile ? Fail(state.fsyncFile) : platform::DefaultFileCalls().fdatasync(fd);
    }
};

}  // namespace testsupport
