#include "support/UsbStick.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace testsupport {

namespace {

// FAT32 needs at least 65525 clusters: 33 MiB with clusters of 512 bytes.
qint64 StickBytes(StickFormat format) { return format == StickFormat::Fat32 ? 40 * 1024 * 1024 : 8 * 1024 * 1024; }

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

// An empty image of `bytes` at `image`; empty when it worked, else why not.
QString EmptyImage(const QString& image, qint64 bytes)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
        return QStringLiteral("cannot make the image ") + image;
    return {};
}

// Empty when every program is there, else which is not.
QString Missing(const QStringList& programs, const QString& packages)
{
    for (const QString& program : programs)
        if (SystemProgram(program).isEmpty())
            return program + QStringLiteral(" is not installed (") + packages + u')';
    return {};
}

QString MountExfat(const QString& image, const QString& at)
{
    if (QString missing = Missing({QStringLiteral("mkfs.exfat"), QStringLiteral("mount.exfat-fuse"), QStringLiteral("losetup")},
                                  QStringLiteral("exfatprogs, exfat-fuse"));
        !missing.isEmpty())
        return missing;
    QString loopDevice;
    QString whyNot = Run(QStringLiteral("mkfs.exfat"), {image});
    if (whyNot.isEmpty())
        whyNot = Run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image}, &loopDevice);
    if (!whyNot.isEmpty())
        return whyNot;
    whyNot = Run(QStringLiteral("mount.exfat-fuse"), {loopDevice, at});
    // Detached at once: the device goes by itself once the stick is unmounted.
    Run(QStringLiteral("losetup"), {QStringLiteral("--detach"), loopDevice});
    return whyNot;
}

QString MountFat32(const QString& image, const QString& at)
{
    if (QString missing = Missing({QStringLiteral("mkfs.vfat"), QStringLiteral("fusefat")}, QStringLiteral("dosfstools, fusefat"));
        !missing.isEmpty())
        return missing;
    QString whyNot = Run(QStringLiteral("mkfs.vfat"), {QStringLiteral("-F"), QStringLiteral("32"), image});
    if (whyNot.isEmpty())
        whyNot = Run(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, at});
    return whyNot;
}

}  // namespace

UsbStick::UsbStick(StickFormat format, const QString& image, const QString& at) : OwnMount(at)
{
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("needs root for a loop device and a FUSE mount");
        return;
    }
    whyNot_ = OwnMountNamespace();
    if (whyNot_.isEmpty())
        whyNot_ = EmptyImage(image, StickBytes(format));
    if (!whyNot_.isEmpty())
        return;
    QDir().mkpath(at_);
    whyNot_ = format == StickFormat::Exfat ? MountExfat(image, at_) : MountFat32(image, at_);
}

}  // namespace testsupport
