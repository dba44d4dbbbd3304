/*
 * Plain C and POSIX file calls that the benchmarks time as baselines: a write to target + ".tmp"
 * renamed over the target (optionally synced), a variant that also keeps the replaced file as a
 * ".bak" hard link, a read into a presized buffer, and a synced append.
 */
#include "RawFile.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

bool SyncFolderOf(const std::string& path)
{
    // The parent folder is opened itself so that fsync makes the rename or link in it durable; a
    // bare file name has an empty parent, and the open fails.
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    const bool ok = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return ok;
}

// Writes `size` bytes to the new file `temp`, with `sync` on the disk before it is closed.
bool WriteTemp(const std::string& temp, const char* data, size_t size, bool sync)
{
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
    if (sync)
        ok = ::fsync(fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool RawWriteRename(const std::string& target, const char* data, size_t size, bool sync)
{
    const std::string temp = target + ".tmp";
    bool ok = WriteTemp(temp, data, size, sync);
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (sync)
        ok = SyncFolderOf(target) && ok;
    return ok;
}

bool RawWriteRenameKeepingPrevious(const std::string& target, const char* data, size_t size)
{
    const std::string temp = target + ".tmp";
    const std::string previous = target + ".bak";
    bool ok = WriteTemp(temp, data, size, true);
    ::unlink(previous.c_str());
    // The link needs an existing target; without one, ok turns false and the rename below is
    // skipped.
    ok = ok && ::link(target.c_str(), previous.c_str()) == 0 && SyncFolderOf(target);
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0 && SyncFolderOf(target);
    return ok;
}

bool RawRead(const std::string& path, std::vector<char>& in)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // Exactly in.size() bytes are asked for, so a longer file still counts as read.
    const bool ok = f && std::fread(in.data(), 1, in.size(), f) == in.size();
    if (f)
        std::fclose(f);
    return ok;
}

bool RawAppendSynced(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size) == static_cast<ssize_t>(size) && ::fdatasync(fd) == 0;
}
