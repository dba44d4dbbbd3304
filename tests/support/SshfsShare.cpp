#include "support/SshfsShare.h"

#include "support/MountNamespace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr int StartMs = 10000;

// A system program, also where the search path holds no sbin folder. The sshd must be
// started by its whole path: it runs itself anew for each connection.
QString SystemProgram(const QString& name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                            : onPath;
}

// The processes of the share end with the test process, also when it is killed: nothing of
// the share outlives it (its mounts go with the mount namespace once they have ended).
void EndWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QString LogOf(const QString& path)
{
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).trimmed() : QString();
}

// Runs `program` to its end; empty when it succeeded, else what went wrong.
QString Run(const QString& program, const QStringList& arguments)
{
    const QString path = SystemProgram(program);
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed (openssh-server, sshfs)");
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(StartMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {};
}

// A port of 127.0.0.1 that nobody listens on now.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool Listening(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

bool Mounted(const QString& at)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // Each line: id, parent, device, root, mount point, ...
    for (const QByteArray& line : mounts.readAll().split('\n'))
        if (line.split(' ').value(4) == QFile::encodeName(at))
            return true;
    return false;
}

}  // namespace

QString SshfsShare::WhyMachineCannot()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root: the sshd logs root in, and FUSE mounts");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return SystemError("/dev/fuse");
    return OwnMountNamespace();
}

SshfsShare::SshfsShare(const QString& folder)
    : folder_(folder),
      served_(folder + QStringLiteral("/share")),
      mountA_(folder + QStringLiteral("/a")),
      mountB_(folder + QStringLiteral("/b"))
{
    whyNot_ = WhyMachineCannot();
    if (!whyNot_.isEmpty())
        return;
    for (const QString& made : {served_, mountA_, mountB_})
        QDir().mkpath(made);
    // A port found free may be taken before the sshd listens on it: another is tried then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = FreePort();
        whyNot_ = port < 0 ? SystemError("a free port") : MakeKeysAndConfig(port);
        if (whyNot_.isEmpty())
            whyNot_ = StartServer(port);
        if (whyNot_.isEmpty()) {
            whyNot_ = MountAt(sshfsA_, mountA_, port, {});
            if (whyNot_.isEmpty())
                whyNot_ = MountAt(sshfsB_, mountB_, port, QStringLiteral(",cache=no"));
            return;
        }
        if (sshd_.state() != QProcess::NotRunning) {
            sshd_.kill();
            sshd_.waitForFinished(StartMs);
        }
    }
}

QString SshfsShare::MakeKeysAndConfig(int port)
{
    for (const char* key : {"host_key", "user_key"}) {
        const QString path = folder_ + u'/' + QLatin1String(key);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".pub"));
        const QString failed = Run(QStringLiteral("ssh-keygen"),
                                   {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                    QStringLiteral("-N"), QString(), QStringLiteral("-f"), path});
        if (!failed.isEmpty())
            return failed;
    }
    QFile::remove(folder_ + QStringLiteral("/authorized_keys"));
    if (!QFile::copy(folder_ + QStringLiteral("/user_key.pub"), folder_ + QStringLiteral("/authorized_keys")))
        return QStringLiteral("cannot copy the user key");
    QFile config(folder_ + QStringLiteral("/sshd_config"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write ") + config.fileName();
    // The test's folder lies in /tmp, which the strict modes would refuse for the keys.
    config.write(QStringLiteral("Port %1\n"
                                "ListenAddress 127.0.0.1\n"
                                "HostKey %2/host_key\n"
                                "AuthorizedKeysFile %2/authorized_keys\n"
                                "PidFile none\n"
                                "UsePAM no\n"
                                "PermitRootLogin prohibit-password\n"
                                "PubkeyAuthentication yes\n"
                                "PasswordAuthentication no\n"
                                "KbdInteractiveAuthentication no\n"
                                "StrictModes no\n"
                                "PrintMotd no\n"
                                "LogLevel ERROR\n"
                                "Subsystem sftp internal-sftp\n")
                     .arg(port)
                     .arg(folder_)
                     .toLocal8Bit());
    return config.error() == QFileDevice::NoError ? QString() : QStringLiteral("cannot write ") + config.fileName();
}

QString SshfsShare::StartServer(int port)
{
    const QString sshd = SystemProgram(QStringLiteral("sshd"));
    if (sshd.isEmpty())
        return QStringLiteral("sshd is not installed (openssh-server)");
    // Its folder for the unprivileged part of each connection, which a service manager would
    // make at boot.
    if (!QDir().mkpath(QStringLiteral("/run/sshd")))
        return QStringLiteral("cannot make /run/sshd");
    const QString log = folder_ + QStringLiteral("/sshd.log");
    sshd_.setStandardInputFile(QProcess::nullDevice());
    sshd_.setStandardOutputFile(QProcess::nullDevice());
    sshd_.setStandardErrorFile(log);
    EndWithParent(sshd_);
    sshd_.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                       folder_ + QStringLiteral("/sshd_config")});
    if (!sshd_.waitForStarted(StartMs))
        return QStringLiteral("sshd does not start: ") + sshd_.errorString();
    QElapsedTimer waited;
    waited.start();
    while (!Listening(port)) {
        if (sshd_.state() == QProcess::NotRunning || waited.elapsed() > StartMs)
            return QStringLiteral("sshd does not listen on port %1: %2").arg(port).arg(LogOf(log));
        ::usleep(10000);
    }
    return {};
}

QString SshfsShare::MountAt(QProcess& sshfs, const QString& at, int port, const QString& extraOptions)
{
    const QString program = SystemProgram(QStringLiteral("sshfs"));
    if (program.isEmpty())
        return QStringLiteral("sshfs is not installed");
    const QString log = at + QStringLiteral(".log");
    sshfs.setStandardInputFile(QProcess::nullDevice());
    sshfs.setStandardOutputFile(QProcess::nullDevice());
    sshfs.setStandardErrorFile(log);
    EndWithParent(sshfs);
    // In the foreground, so that it stays a child of the test and ends with it. No ssh
    // config of the machine's, no host key to ask about, no password to ask for.
    const QString options = QStringLiteral("IdentityFile=%1/user_key,IdentitiesOnly=yes,BatchMode=yes,"
                                           "StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,LogLevel=ERROR,"
                                           "port=%2")
                                .arg(folder_)
                                .arg(port)
                            + extraOptions;
    sshfs.start(program, {QStringLiteral("-f"), QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                          options, QStringLiteral("root@127.0.0.1:") + served_, at});
    if (!sshfs.waitForStarted(StartMs))
        return QStringLiteral("sshfs does not start: ") + sshfs.errorString();
    QElapsedTimer waited;
    waited.start();
    while (!Mounted(at)) {
        if (sshfs.state() == QProcess::NotRunning || waited.elapsed() > StartMs)
            return QStringLiteral("sshfs does not mount %1: %2").arg(at, LogOf(log));
        ::usleep(10000);
    }
    return {};
}

SshfsShare::~SshfsShare()
{
    for (const QString& at : {mountA_, mountB_})
        if (Mounted(at))
            ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
    // sshfs ends once its mount is gone; the sshd's connections end with their sshfs.
    for (QProcess* process : {&sshfsA_, &sshfsB_, &sshd_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(StartMs)) {
            process->kill();
            process->waitForFinished(StartMs);
        }
    }
}

}  // namespace testsupport
