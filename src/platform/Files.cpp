#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int SystemRenameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SystemLink(const char* from, const char* to) { return ::link(from, to); }

int SystemRename(const char* from, const char* to) { return std::rename(from, to); }

int SystemFsync(int fd) { return ::fsync(fd); }

// A file system that has no way to sync a file or folder (EINVAL, ENOTSUP) leaves nothing
// more to do; an error of the disk (EIO, ENOSPC, ...) means the bytes may not be there.
bool Synced(int result)
{
    return result == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EROFS;
}

}  // namespace

FileCalls DefaultFileCalls() { return {SystemRenameNoReplace, SystemLink, SystemRename, SystemFsync}; }

FileCalls& CurrentFileCalls()
{
    static FileCalls calls = DefaultFileCalls();
    return calls;
}

bool RenameNoReplace(const QString& from, const QString& to)
{
    const FileCalls& calls = CurrentFileCalls();
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (calls.renameNoReplace(f.constData(), t.constData()) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name too.
    if (calls.link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
    }
    if (errno == EEXIST || errno == ENOENT)
        return false;
    // No hard links either: check, then rename. Only another program creating `to` in
    // between could be replaced; the save itself never is.
    struct stat st;
    if (::lstat(t.constData(), &st) == 0 || errno != ENOENT)
        return false;
    return calls.rename(f.constData(), t.constData()) == 0;
}

bool RenameReplacing(const QString& from, const QString& to)
{
    return CurrentFileCalls().rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool SyncFile(QFileDevice& file)
{
    if (!file.flush())
        return false;
    const int fd = file.handle();
    return fd >= 0 && Synced(CurrentFileCalls().fsync(fd));
}

bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = Synced(CurrentFileCalls().fsync(fd));
    ::close(fd);
    return synced;
}

bool CommitDurably(QSaveFile& file)
{
    if (!SyncFile(file)) {
        file.cancelWriting();
        file.commit();  // removes the new bytes; the file it would replace stays
        return false;
    }
    return file.commit() && SyncFolderOf(file.fileName());
}

bool NoFileAt(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isDir();
}

namespace {

// Opens with O_NONBLOCK, so that the open returns at once for a FIFO, then takes the file
// only when the opened descriptor is a regular file (a file swapped in between cannot slip
// by) and makes it blocking again for the ordinary reads and writes.
bool OpenRegularFile(QFile& file, const QString& path, int flags, QIODevice::OpenMode mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0
        || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace

bool OpenRegularFileForReading(QFile& file, const QString& path)
{
    return OpenRegularFile(file, path, O_RDONLY, QIODevice::ReadOnly);
}

bool OpenRegularFileForAppending(QFile& file, const QString& path)
{
    // A FIFO without a reader refuses O_NONBLOCK writers at once (ENXIO).
    return OpenRegularFile(file, path, O_WRONLY | O_APPEND | O_CREAT, QIODevice::WriteOnly | QIODevice::Append);
}

}  // namespace platform
