#include "platform/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

namespace {

std::optional<FileIdentity> Look(const QString& path, int (*look)(const char*, struct stat*))
{
    struct stat info;
    if (look(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace

std::optional<FileIdentity> IdentityOfName(const QString& path) { return Look(path, ::lstat); }

std::optional<FileIdentity> IdentityOf(const QString& path) { return Look(path, ::stat); }

bool SameExistingFile(const QString& a, const QString& b)
{
    const std::optional<FileIdentity> first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

}  // namespace platform
