/*
 * Makes a process another user and, in a forked child that becomes that user, checks whether it
 * may reach a path, so the test process keeps its own rights.
 */
#include "support/Accounts.h"

#include "support/ChildProcess.h"

#include <QFile>
#include <grp.h>
#include <unistd.h>

namespace testsupport {

bool BecomeUser(int userId)
{
    // Groups go first, then gid, then uid, because once setuid gives up root the other two calls
    // would fail.
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid_t(userId)) == 0 && ::setuid(uid_t(userId)) == 0;
}

bool UserMay(int userId, const QString& path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    return RunInChildProcess([&] { return BecomeUser(userId) && ::access(name.constData(), mode) == 0 ? 0 : 1; })
           == 0;
}

}  // namespace testsupport
