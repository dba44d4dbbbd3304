#include "support/ExfatStick.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr qint64 StickBytes = 8 * 1024 * 1024;

// A system program, also where the search path holds no sbin folder.
QString SystemProgram(const QString& name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                            : onPath;
}

// Runs `program` to its end; empty when it succeeded, else what went wrong. `output` gets
// what it wrote on its standard output.
QString Run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    const QString path = SystemProgram(program);
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed");
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return {};
}

}  // namespace

ExfatStick::ExfatStick(const QString& image, const QString& at) : OwnMount(at)
{
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("needs root for a loop device and a FUSE mount");
        return;
    }
    for (const char* program : {"mkfs.exfat", "mount.exfat-fuse", "losetup"}) {
        if (SystemProgram(QString::fromLatin1(program)).isEmpty()) {
            whyNot_ = QString::fromLatin1(program) + QStringLiteral(" is not installed (exfatprogs, exfat-fuse)");
            return;
        }
    }
    whyNot_ = OwnMountNamespace();
    if (!whyNot_.isEmpty())
        return;
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(StickBytes)) {
        whyNot_ = QStringLiteral("cannot make the image ") + image;
        return;
    }
    file.close();
    QDir().mkpath(at_);
    QString loopDevice;
    whyNot_ = Run(QStringLiteral("mkfs.exfat"), {image});
    if (whyNot_.isEmpty())
        whyNot_ = Run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image}, &loopDevice);
    if (!whyNot_.isEmpty())
        return;
    whyNot_ = Run(QStringLiteral("mount.exfat-fuse"), {loopDevice, at_});
    // Detached at once: the device goes by itself once the stick is unmounted.
    Run(QStringLiteral("losetup"), {QStringLiteral("--detach"), loopDevice});
}

}  // namespace testsupport
