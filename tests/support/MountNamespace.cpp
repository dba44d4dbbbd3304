#include "support/MountNamespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool WriteProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return written;
}

}  // namespace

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

QString SystemError(const char* call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

OwnMount::~OwnMount()
{
    if (Ready())
        ::umount2(QFile::encodeName(at_).constData(), MNT_DETACH);
}

SecondMount::SecondMount(const QString& folder, const QString& at) : OwnMount(at)
{
    whyNot_ = OwnMountNamespace();
    if (!whyNot_.isEmpty())
        return;
    QDir().mkpath(at_);
    if (::mount(QFile::encodeName(folder).constData(), QFile::encodeName(at_).constData(), nullptr, MS_BIND, nullptr)
        != 0)
        whyNot_ = SystemError("mount --bind");
}

}  // namespace testsupport
