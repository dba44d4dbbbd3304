#include "platform/Files.h"

#include "platform/FileIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t SystemWrite(int fd, const void* bytes, size_t count) { return ::write(fd, bytes, count); }

int SystemRenameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SystemLink(const char* from, const char* to) { return ::link(from, to); }

int SystemRename(const char* from, const char* to) { return std::rename(from, to); }

int SystemUnlink(const char* path) { return ::unlink(path); }

int SystemFsync(int fd) { return ::fsync(fd); }

int SystemFdatasync(int fd) { return ::fdatasync(fd); }

// A file system that has no way to sync a file or folder (EINVAL, ENOTSUP) leaves nothing
// more to do; an error of the disk (EIO, ENOSPC, ...) means the bytes may not be there.
bool Synced(int result)
{
    return result == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EROFS;
}

}  // namespace

FileCalls DefaultFileCalls()
{
    return {SystemOpen,
            SystemWrite,
            SystemRenameNoReplace,
            SystemLink,
            SystemRename,
            SystemUnlink,
            SystemFsync,
            SystemFdatasync};
}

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
        calls.unlink(f.constData());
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

namespace {

constexpr int NewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

// A name beside `preferred` that nothing stands at yet, for when something else occupies it.
QString FreeNameBeside(const QString& preferred)
{
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix(6, u'x');
    for (QChar& c : suffix)
        c = QLatin1Char(digits[QRandomGenerator::global()->bounded(static_cast<int>(sizeof digits - 1))]);
    return preferred + u'.' + suffix;
}

// Makes a new file at `preferred` (removing a regular file left there) or under a free name
// beside it; the descriptor, or -1.
int CreateNewFile(const QString& preferred, QString& madePath)
{
    const FileCalls& calls = CurrentFileCalls();
    const QByteArray name = QFile::encodeName(preferred);
    int fd = calls.open(name.constData(), NewFileFlags, 0666);
    if (fd < 0 && errno == EEXIST) {
        struct stat info;
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && calls.unlink(name.constData()) == 0)
            fd = calls.open(name.constData(), NewFileFlags, 0666);
    }
    if (fd >= 0) {
        madePath = preferred;
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString other = FreeNameBeside(preferred);
        fd = calls.open(QFile::encodeName(other).constData(), NewFileFlags, 0666);
        if (fd >= 0) {
            madePath = other;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = CurrentFileCalls().write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Whether `error` of a hard link means the file system has none (rather than a name taken,
// a file missing or a disk that fails).
bool NoHardLinks(int error)
{
    return error == EPERM || error == EMLINK || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

}  // namespace

bool WriteAndSync(int fd, const QByteArray& bytes) { return WriteAll(fd, bytes) && Synced(CurrentFileCalls().fsync(fd)); }

NewFileResult WriteNewFile(const QString& preferredPath, const QByteArray& bytes, QString& madePath)
{
    madePath.clear();
    QString made;
    const int fd = CreateNewFile(preferredPath, made);
    if (fd < 0)
        return NewFileResult::NotCreated;
    const bool written = WriteAndSync(fd, bytes);
    if (::close(fd) != 0 || !written) {
        RemoveFile(made);
        return NewFileResult::NotWritten;
    }
    madePath = made;
    return NewFileResult::Written;
}

SecondName KeepUnderSecondName(const QString& path, const QString& other)
{
    const FileCalls& calls = CurrentFileCalls();
    if (calls.link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0)
        return SecondName::Given;
    if (errno == EEXIST)
        return SecondName::NameTaken;
    if (!NoHardLinks(errno))
        return SecondName::Failed;
    // A copy, whole and on the disk before it takes the name, so that the name never holds
    // part of it. (Made also when the name is taken: a copy left by a stopped writer then
    // goes as well.)
    QFile source;
    if (!OpenRegularFileForReading(source, path))
        return SecondName::Failed;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return SecondName::Failed;
    source.close();
    QString copy;
    if (WriteNewFile(other + QStringLiteral(".tmp"), bytes, copy) != NewFileResult::Written)
        return SecondName::Failed;
    if (RenameNoReplace(copy, other))
        return SecondName::Given;
    RemoveFile(copy);
    return QFileInfo::exists(other) ? SecondName::NameTaken : SecondName::Failed;
}

bool RemoveFile(const QString& path)
{
    return CurrentFileCalls().unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

namespace {

// The name QSaveFile puts its new file under: at a symbolic link the file at the end of the
// links (named or not yet made), given up as QSaveFile gives it up after 127 links.
QString SaveFileTarget(const QString& name)
{
    QFileInfo at(name);
    int depth = 128;
    while (--depth > 0 && at.isSymLink())
        at.setFile(at.symLinkTarget());
    return depth > 0 ? at.filePath() : name;
}

}  // namespace

bool CommitDurably(QSaveFile& file)
{
    if (!SyncFile(file)) {
        file.cancelWriting();
        file.commit();  // removes the new bytes; the file it would replace stays
        return false;
    }
    // The rename happens in the folder of the file the name leads to, not of a link to it.
    const QString target = SaveFileTarget(file.fileName());
    return file.commit() && SyncFolderOf(target);
}

bool NoFileAt(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isDir();
}

bool NothingAt(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool SymbolicLinkAt(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

namespace {

// Whether the open file `info` describes is the file at `other` (an empty `other` is none).
bool IsFileAt(const struct stat& info, const QString& other)
{
    return !other.isEmpty() && IdentityOf(other) == FileIdentity{info.st_dev, info.st_ino};
}

// Opens `path` with `flags` through `open` and returns the descriptor, or -1. Opens with
// O_NONBLOCK, so that the open returns at once for a FIFO, then keeps the descriptor only
// when it is a regular file other than the one at `notSameAs` (a file swapped in between
// cannot slip by) and makes it blocking again for the ordinary reads and writes.
int OpenRegularDescriptor(const QString& path, int flags, int (*open)(const char*, int, mode_t),
                          const QString& notSameAs)
{
    const int fd = open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || IsFileAt(info, notSameAs)) {
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool OpenRegularFile(QFile& file, const QString& path, int flags, QIODevice::OpenMode mode, const QString& notSameAs)
{
    const int fd = OpenRegularDescriptor(path, flags, SystemOpen, notSameAs);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace

bool OpenRegularFileForReading(QFile& file, const QString& path)
{
    return OpenRegularFile(file, path, O_RDONLY, QIODevice::ReadOnly, QString());
}

bool OpenOwnFileForReading(QFile& file, const QString& path, const QString& notSameAs)
{
    return OpenRegularFile(file, path, O_RDONLY | O_NOFOLLOW, QIODevice::ReadOnly, notSameAs);
}

bool AppendDurably(const QString& path, const QByteArray& bytes, bool syncFolder, const QString& notSameAs)
{
    const FileCalls& calls = CurrentFileCalls();
    // A FIFO without a reader refuses O_NONBLOCK writers at once (ENXIO). O_NOFOLLOW: a link
    // at `path`, even one leading nowhere, fails the open (ELOOP) before O_CREAT makes anything.
    const int fd = OpenRegularDescriptor(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, calls.open, notSameAs);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes) && Synced(calls.fdatasync(fd));
    if (::close(fd) != 0 || !written)
        return false;
    return !syncFolder || SyncFolderOf(path);
}

}  // namespace platform
