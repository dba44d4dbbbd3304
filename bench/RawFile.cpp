#include "RawFile.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

bool RawWriteRename(const std::string& target, const char* data, size_t size, bool sync)
{
    const std::string temp = target + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
    if (sync)
        ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (sync) {
        const int folder = ::open(std::filesystem::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        ok = folder >= 0 && ::fsync(folder) == 0 && ok;
        if (folder >= 0)
            ::close(folder);
    }
    return ok;
}

bool RawRead(const std::string& path, std::vector<char>& in)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const bool ok = f && std::fread(in.data(), 1, in.size(), f) == in.size();
    if (f)
        std::fclose(f);
    return ok;
}

bool RawAppendSynced(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size) == static_cast<ssize_t>(size) && ::fdatasync(fd) == 0;
}
