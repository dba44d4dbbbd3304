/*
 * Sets up a folder on which writes fail in one of three ways: fsync refused through the file-call
 * double, a full disk, or a read-only disk. For a full or read-only disk, the constructor moves
 * the folder onto a 1 MB tmpfs in a mount namespace of the test's own and copies the files the
 * folder held onto it. Arm brings the fault on and Disarm takes it back, each only once in turn.
 * The destructor disarms and detaches the mount. Names lists the folder without the filler file.
 */
#include "support/DiskFaults.h"

#include "support/MountNamespace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

const QString FillerName = QStringLiteral("zz-filler");

}  // namespace

FaultyDisk::FaultyDisk(DiskFault fault, const QString& folder) : fault_(fault), folder_(folder)
{
    QDir().mkpath(folder_);
    // A refused sync needs no mount, only the file-call double that Arm sets up.
    if (fault_ == DiskFault::SyncRefused)
        return;
    whyNot_ = OwnMountNamespace();
    if (!whyNot_.isEmpty())
        return;
    // The files are read before the mount, because the tmpfs hides what the folder held before.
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
    // MNT_DETACH lets the unmount go through even while something in the folder is still open.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void FaultyDisk::Arm()
{
    // Arming twice, or when Ready() is false, does nothing.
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
            // Writes 4096-byte blocks until one comes back short, then single bytes until none
            // fit, so no room is left on the 1 MB tmpfs.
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
    // The filler belongs to the fault, so it is left out of the names a test compares.
    names.removeAll(FillerName);
    return names;
}

}  // namespace testsupport
