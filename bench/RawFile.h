#pragma once
// The baseline the file benchmarks compare with: plain C, no program code.
#include <cstddef>
#include <string>

// The plainest write of `size` bytes to `target`: a file beside it (target + ".tmp"), then
// renamed over it. With `sync` the bytes reach the disk before the rename (fsync of the
// file) and the rename after it (fsync of the folder), as the program's saves do.
bool RawWriteRename(const std::string& target, const char* data, size_t size, bool sync);
