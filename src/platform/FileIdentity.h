#pragma once
// Which file a name leads to. One file may be reached under several names: through another
// path to its folder (a link, a second mount of a network share), under another spelling on
// a file system that folds case (FAT and exFAT sticks), or as a hard link. Comparing names
// cannot tell those apart; the file system's own numbers of the file can.
#include <QString>
#include <optional>
#include <sys/types.h>

namespace platform {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file that `path` names itself: a link at `path` is that link, not what it points to.
// Nothing when nothing stands there.
std::optional<FileIdentity> IdentityOfName(const QString& path);

// The file that `path` leads to, links followed. Nothing when nothing is there.
std::optional<FileIdentity> IdentityOf(const QString& path);

// The path of the file that `path` leads to: a symbolic link at the name followed to what it
// names, link after link, and the folder as the file system names it. A link that leads
// nowhere yet gives the name its target would have (a save through it makes that file, as
// an editor saving through a link does); a loop of links, or one that cannot be read, gives
// the absolute `path`, and sets `loop` when it is a loop.
QString FileBehindLinks(const QString& path, bool* loop = nullptr);

// Whether `a` and `b` both lead to one existing file (links followed).
bool SameExistingFile(const QString& a, const QString& b);

}  // namespace platform
