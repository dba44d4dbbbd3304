#pragma once
// Taking a lock file away from its name, for a lock that has been judged as no longer held
// (left empty by a crash, left by an ended program) and for the program's own lock when it is
// given up. A share may number files by their path and show another computer's writes seconds
// late, so neither "the same file as before" nor "still empty" can be told by looking at the
// name. The file is therefore first renamed to a name of this program's own: of several
// programs only one rename of it succeeds, and whatever lies at that new name is read afresh.
// Only when it still holds what was judged is it removed; a file that has changed meanwhile (a
// maker that was writing it, another computer's lock at the same name) goes back to its name,
// unless a lock has been made there meanwhile: that one is the lock now.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

enum class LockRemoval {
    Removed,     // it held what was judged and is gone
    Changed,     // it held something else (`found`) and was put back, or lost its name to a
                 // lock made there meanwhile
    Gone,        // nothing at the name: someone else took it away first
    NotAllowed,  // another user's file in a folder where only a file's owner may remove it
    NotPossible, // the folder takes no changes (read-only, a share that refuses)
};

// Takes the lock file at `lockPath` away when what it holds, read at a name of its own,
// passes `asJudged`. `found` gets what it held.
LockRemoval RemoveLockIfUnchanged(const QString& lockPath, const std::function<bool(const QByteArray&)>& asJudged,
                                  QByteArray& found);

// What the regular file at `path` holds, read afresh (what a file system cached of it is
// dropped first); a link at `path` is not followed. Nothing when no regular file can be read
// there.
std::optional<QByteArray> ReadLockFileAt(const QString& path);

}  // namespace platform
