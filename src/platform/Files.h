#pragma once
// File operations with the guarantees the saves rely on: a rename that never replaces a
// file (the backup rotations), and bytes and renames that have reached the disk before a
// save reports success (a power cut then leaves the old file or the new one, never a
// half-written or empty one).
#include <QByteArray>
#include <QString>
#include <sys/types.h>

class QFile;
class QFileDevice;
class QSaveFile;

namespace platform {

// Renames `from` to `to` only when `to` does not exist; never replaces a file.
// Returns true when the rename happened. On a file system that refuses RENAME_NOREPLACE it
// takes a hard link and removes the old name; where hard links are refused too (some
// network and FUSE file systems), it renames when `to` does not exist at that moment.
bool RenameNoReplace(const QString& from, const QString& to);

// Renames `from` to `to`, replacing a file at `to`. Returns true when the rename happened.
bool RenameReplacing(const QString& from, const QString& to);

// Writes what `file` holds in its buffers and makes it reach the disk. False when the file
// system reports that it could not; a file system that cannot sync at all counts as done.
bool SyncFile(QFileDevice& file);

// Makes the names in the folder that holds `path` (renames, new and removed files) reach
// the disk. Same results as SyncFile.
bool SyncFolderOf(const QString& path);

// Writes all of `bytes` to the file open at `fd` and makes them reach the disk (fsync); a
// file system that cannot sync at all counts as done. False, with errno set, when not.
bool WriteAndSync(int fd, const QByteArray& bytes);

// How WriteNewFile went.
enum class NewFileResult { Written, NotCreated, NotWritten };

// Writes `bytes` into a new file for a writer that then puts it in place under its final
// name with one rename, and makes them reach the disk. The file is made at `preferredPath`
// when that name is free or holds a regular file (one left there by a writer that was
// stopped: it is removed first). Anything else standing there (a FIFO, a socket, a device,
// a link, a folder) is left alone: it never receives the bytes and nothing waits on it; the
// file is then made under a free name of its own beside it (`preferredPath` and a suffix).
// `madePath` gets the name the file was made under. NotCreated: no file could be made.
// NotWritten: the bytes could not all be written, synced and closed; the file is removed.
NewFileResult WriteNewFile(const QString& preferredPath, const QByteArray& bytes, QString& madePath);

// How KeepUnderSecondName went.
enum class SecondName { Given, NameTaken, Failed };

// Gives the file at `path` the name `other` as well, without taking it away from `path`: a
// hard link, or where the file system refuses hard links, a copy whose bytes reach the disk
// before it takes the name (written as WriteNewFile writes, beside `other`). Never replaces
// what stands at `other` (NameTaken). Failed: nothing was made at `other`.
SecondName KeepUnderSecondName(const QString& path, const QString& other);

// Removes the name `path` (never a folder). True when it is gone, also when nothing was there.
bool RemoveFile(const QString& path);

// QSaveFile::commit() with the new bytes on the disk before the rename and the rename on
// the disk before it returns true. When the bytes cannot be synced, nothing is replaced.
// At a symbolic link QSaveFile replaces the file the link leads to (the link stays), so the
// folder synced is that file's.
bool CommitDurably(QSaveFile& file);

// Whether the readers take `path` as "no file": nothing stands there, or a folder does.
// Anything else is opened with OpenRegularFileForReading, which refuses a FIFO, socket or
// device the way it refuses a file that cannot be read.
bool NoFileAt(const QString& path);

// Opens `path` for reading only when it names a regular file. A FIFO, socket, device or
// folder is refused without waiting: a FIFO opened the plain way blocks until somebody
// writes to it, and the program would stop answering. Returns false (and leaves `file`
// closed) when the path is missing, unreadable or not a regular file.
bool OpenRegularFileForReading(QFile& file, const QString& path);

// Whether nothing at all stands at `path`, not even a symbolic link (one that leads nowhere
// included). For a name the program keeps for itself, where a link is something standing
// there that it will not use, not "no file".
bool NothingAt(const QString& path);

// Whether a symbolic link stands at `path` (one that leads nowhere included).
bool SymbolicLinkAt(const QString& path);

// Opens a file the program keeps for itself at `path` (the check-in journal beside its
// tournament, a lock file it made) for reading, as OpenRegularFileForReading does, but
// refuses a symbolic link at `path` instead of following it, and refuses the file
// `notSameAs` names (followed, as it is opened) when `path` is a second hard link of it:
// whoever can write to the folder could otherwise make the program read any file, or its own
// tournament, as that file. Files the user picks go through OpenRegularFileForReading, which
// follows a link the user made.
bool OpenOwnFileForReading(QFile& file, const QString& path, const QString& notSameAs);

// Appends `bytes` to the regular file at `path` (created when missing) and returns true only
// once they are on the disk (fdatasync); with `syncFolder` the folder's entry of the file as
// well, which a file just made needs before a power cut can no longer take it away. It
// refuses anything but a regular file without waiting: a FIFO opened the plain way for
// writing blocks until somebody reads it. As OpenOwnFileForReading, it refuses a symbolic
// link at `path` (to a file or leading nowhere: nothing is written or made through it) and
// the file `notSameAs` under a second name.
// False when the file could not be opened, written, synced or closed, or was refused: the
// bytes may then be missing after a power cut.
bool AppendDurably(const QString& path, const QByteArray& bytes, bool syncFolder, const QString& notSameAs);

// The system calls behind the functions above that change what lies on the disk. Tests
// replace them (and restore DefaultFileCalls() after) to play a file system that refuses
// RENAME_NOREPLACE or hard links, a disk that fails, or a program stopped at any of them, or
// to see in which order the calls come. Each returns what the system call returns (-1 with
// errno set on failure).
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*fsync)(int fd);
    int (*fdatasync)(int fd);
};
FileCalls DefaultFileCalls();
FileCalls& CurrentFileCalls();

}  // namespace platform
