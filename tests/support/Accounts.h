#pragma once
// Other user accounts of this computer, for tests run as root: a forked child of the test, or
// a program it starts, becomes another user.
#include <QString>

namespace testsupport {

constexpr int NobodyUser = 65534;

// Makes this process user `userId`, with the group of the same number and no other groups.
// True when it worked (the process must be root).
bool BecomeUser(int userId);

// Whether user `userId` may use `path` for `mode` (as access(2): F_OK, R_OK, W_OK, X_OK),
// every folder on the way to it included. A checkout below a folder that only its owner may
// enter (root's home folder) is out of another user's reach. False also when this process
// cannot become that user (it is not root).
bool UserMay(int userId, const QString& path, int mode);

}  // namespace testsupport
