#pragma once
// Watches one file for being opened or read (inotify), so that a test can show that drawing a
// text loaded nothing from the disk: a name like "<img src=b.png>" read as markup would load
// the image it names.
#include <QString>

namespace testsupport {

class FileAccessWatch {
public:
    explicit FileAccessWatch(const QString& path);
    ~FileAccessWatch();
    FileAccessWatch(const FileAccessWatch&) = delete;
    FileAccessWatch& operator=(const FileAccessWatch&) = delete;

    // False when the file could not be watched (then Touched() says nothing).
    bool IsWatching() const { return watch_ >= 0; }
    // Whether the file has been opened or read since the watch began or this was last asked.
    bool Touched();

private:
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace testsupport
