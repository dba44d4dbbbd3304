#include "platform/LockLines.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// Qt's own lock files are a few hundred bytes; ours hold a path as well, of at most PATH_MAX.
constexpr qsizetype MostLockBytes = 8192;

}  // namespace

bool TakeHoldersFlock(int fd)
{
    // Another program's shared flock lasts a moment: it is waited out, but never for long.
    constexpr int MostTries = 100;
    for (int attempt = 0; attempt < MostTries; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        ::usleep(1000);
    }
    return false;
}

bool HoldersFlockTaken(int fd)
{
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return true;
    ::flock(fd, LOCK_UN);
    return false;
}

QString ProgramOfProcess(qint64 pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0)
        return {};
    target.truncate(length);
    // A program replaced on disk while it runs (an update) is still that program.
    const QByteArray deleted = " (deleted)";
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(QFile::decodeName(target)).fileName();
}

LockLines LinesOfNewLock(const QString& lockPath)
{
    LockLines lines;
    lines.pid = ::getpid();
    lines.program = ProgramOfProcess(lines.pid).toUtf8();
    lines.host = QSysInfo::machineHostName().toUtf8();
    lines.hostId = QSysInfo::machineUniqueId();
    lines.bootId = QSysInfo::bootUniqueId();
    lines.lockId = NewLockId();
    // A line break in the path would end the line early: such a path is not written.
    const QByteArray path = QFile::encodeName(lockPath);
    if (!path.contains('\n'))
        lines.lockPath = path;
    return lines;
}

QByteArray NewLockId()
{
    quint64 number[2];
    QRandomGenerator::system()->fillRange(number);
    return QByteArray(reinterpret_cast<const char*>(number), sizeof number).toHex();
}

QByteArray LockFileBytes(const LockLines& lines)
{
    return QByteArray::number(lines.pid) + '\n' + lines.program + '\n' + lines.host + '\n' + lines.hostId + '\n'
           + lines.bootId + '\n' + lines.lockId + '\n' + lines.lockPath + '\n';
}

QByteArray ReadLockBytes(int fd)
{
    QByteArray bytes(MostLockBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + filled, size_t(bytes.size() - filled), off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += got;
        // A regular file reads short only at its end: no second read (a round trip on a
        // share) to hear that.
        if (filled < bytes.size())
            break;
    }
    bytes.truncate(filled);
    return bytes;
}

bool ReadLockLines(const QByteArray& bytes, LockLines& lines)
{
    const QByteArrayList split = bytes.split('\n');
    const auto line = [&split](qsizetype i) { return i < split.size() ? split[i] : QByteArray(); };
    bool ok = false;
    lines.pid = line(0).toLongLong(&ok);
    lines.program = line(1);
    lines.host = line(2);
    lines.hostId = line(3);
    lines.bootId = line(4);
    lines.lockId = line(5);
    lines.lockPath = line(6);
    return ok && lines.pid > 0;
}

}  // namespace platform
