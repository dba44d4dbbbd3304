#include "platform/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

QString FileBehindLinks(const QString& path, bool* loop)
{
    if (loop)
        *loop = false;
    // The kernel follows at most this many links for one name, too.
    constexpr int MostLinks = 40;
    if (path.isEmpty())
        return path;
    // Made absolute without tidying ".." away by its spelling: after a link to a folder,
    // ".." leads to the parent of the link's target, as the kernel takes it when the file is
    // opened by this name; the step below resolves it so.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QStringLiteral("/") + path;
    QByteArray current = QFile::encodeName(absolute);
    for (int hop = 0; hop <= MostLinks; ++hop) {
        // Each step from the folder as the file system names it: ".." in a link's target
        // then goes up from the folder the link really lies in, as the kernel takes it.
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? current.left(slash) : QByteArray("/");
        if (char* real = ::realpath(folder.constData(), nullptr)) {
            const QByteArray canonical(real);
            ::free(real);
            current = (canonical == "/" ? QByteArray() : canonical) + current.mid(slash);
        }
        struct stat link;
        if (::lstat(current.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return QFile::decodeName(current);
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return absolute;
        target.truncate(length);
        current = target.startsWith('/') ? target : current.left(current.lastIndexOf('/') + 1) + target;
    }
    if (loop)
        *loop = true;
    return absolute;
}

}  // namespace platform
