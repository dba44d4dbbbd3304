#pragma once
// A USB stick as an organiser carries a tournament on one, a file image mounted through FUSE
// in the test process's own mount namespace. Both kinds fold case ("KREIS.td8" is
// "Kreis.td8"), and FUSE gives one file a number of its own for each name it was looked up
// by, so that a flock() under one name does not reach the other:
//  - exFAT through mount.exfat-fuse (needs a loop device; exfatprogs, exfat-fuse);
//  - FAT32 through fusefat (dosfstools, fusefat), which puts a write into the middle of a
//    file at a wrong place: a file is sound here only as written from its start.
// Needs root.
#include "support/MountNamespace.h"

#include <QString>

namespace testsupport {

enum class StickFormat { Exfat, Fat32 };

class UsbStick : public OwnMount {
public:
    // Makes an empty stick at `image` and mounts it at `at` (made when missing).
    UsbStick(StickFormat format, const QString& image, const QString& at);
};

}  // namespace testsupport
