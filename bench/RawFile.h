#pragma once
// The baseline the file benchmarks compare with: plain C, no program code.
#include <cstddef>
#include <string>
#include <vector>

// The plainest write of `size` bytes to `target`: a file beside it (target + ".tmp"), then
// renamed over it. With `sync` the bytes reach the disk before the rename (fsync of the
// file) and the rename after it (fsync of the folder), as the program's saves do.
bool RawWriteRename(const std::string& target, const char* data, size_t size, bool sync);

// The same synced write that also keeps the file it replaces under target + ".bak" (a hard
// link, the earlier ".bak" removed first), with the folder synced once that name is made and
// before the rename: the plainest save whose previous version survives a power cut however
// the disk orders the folder's changes.
bool RawWriteRenameKeepingPrevious(const std::string& target, const char* data, size_t size);

// The plainest read of `path` into `in`, which is already as large as the file. False when
// the file could not be opened or gave fewer bytes.
bool RawRead(const std::string& path, std::vector<char>& in);

// The plainest acknowledged append: `size` bytes written to the open file `fd` (opened for
// appending) and fdatasync. False when either failed.
bool RawAppendSynced(int fd, const char* data, size_t size);
