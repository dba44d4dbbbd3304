#pragma once
// A USB stick formatted exFAT, as an organiser carries a tournament on one: a file image
// mounted through FUSE (mount.exfat-fuse) in the test process's own mount namespace. Such a
// stick folds case ("KREIS.td8" is "Kreis.td8"), and FUSE gives one file a number of its own
// for each name it was looked up by. Needs root (a loop device, a FUSE mount) and the
// programs of exfatprogs and exfat-fuse.
#include "support/MountNamespace.h"

#include <QString>

namespace testsupport {

class ExfatStick : public OwnMount {
public:
    // Makes an empty stick of a few MiB at `image` and mounts it at `at` (made when missing).
    ExfatStick(const QString& image, const QString& at);
};

}  // namespace testsupport
