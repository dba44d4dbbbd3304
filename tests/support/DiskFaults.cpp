#include "support/DiskFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

const QString FillerName = QStringLiteral("zz-filler");

QString SystemError(const char* call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return written;
}

// Moves this process into a mount namespace of its own, once; mounts made after it are seen
// by nobody else. Empty when it worked, else why not.
QString OwnMountNamespace()
{
    static const QString whyNot = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0) {
            // Without the right to mount (not root, or root without CAP_SYS_ADMIN as in many
            // containers): in a user namespace of its own this user is root and may mount a
            // tmpfs. Only a process of one thread may enter one.
            const QByteArray uid = QByteArray::number(::geteuid());
            const QByteArray gid = QByteArray::number(::getegid());
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return SystemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            if (!WriteProcFile("/proc/self/setgroups", "deny")
                || !WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1")
                || !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
                return SystemError("user namespace map");
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return SystemError("mount --make-rprivate /");
        return QString();
    }();
    return whyNot;
}

}  // namespace

FaultyDisk::FaultyDisk(DiskFault fault, const QString& folder) : fault_(fault), folder_(folder)
{
    QDir().mkpath(folder_);
    if (fault_ == DiskFault::SyncRefused)
        return;
    whyNot_ = OwnMountNamespace();
    if (!whyNot_.isEmpty())
        return;
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QFileInfo& info : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.emplace_back(info.fileName(), file.readAll());
    }
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=1m,mode=0777") != 0) {
        whyNot_ = SystemError("mount -t tmpfs");
        return;
    }
    mounted_ = true;
    for (const auto& [name, bytes] : files) {
        QFile file(QDir(folder_).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

FaultyDisk::~FaultyDisk()
{
    Disarm();
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void FaultyDisk::Arm()
{
    if (armed_ || !Ready())
        return;
    armed_ = true;
    switch (fault_) {
    case DiskFault::SyncRefused:
        seam_.emplace();
        FileCallsDouble::state.fsyncFile = ENOSPC;
        break;
    case DiskFault::Full: {
        QFile filler(QDir(folder_).filePath(FillerName));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            // A last page may still take a few bytes.
            while (filler.write("x", 1) == 1) {
            }
        }
        break;
    }
    case DiskFault::ReadOnly:
        ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m");
        break;
    }
}

void FaultyDisk::Disarm()
{
    if (!armed_)
        return;
    armed_ = false;
    switch (fault_) {
    case DiskFault::SyncRefused: seam_.reset(); break;
    case DiskFault::Full: QFile::remove(QDir(folder_).filePath(FillerName)); break;
    case DiskFault::ReadOnly:
        ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT, "size=1m");
        break;
    }
}

QStringList FaultyDisk::Names() const
{
    QStringList names =
        QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(FillerName);
    return names;
}

}  // namespace testsupport
