#pragma once
// The values of the tournament file's field list as a whole, for the tests of what sets them
// (the resets, the start values): a value added to the list is changed and checked too.
#include <cstddef>

namespace testsupport {

// The byte ChangeEveryFileValue leaves in every value: no default has it.
constexpr unsigned char ChangedByte = 0x5A;

// Every value of the list changed in each of its bytes, so that a value a reset leaves out
// keeps a byte no default has.
void ChangeEveryFileValue();

// True when each of the `size` bytes at `value` is `byte`.
bool EveryByteIs(const void* value, size_t size, unsigned char byte);

}  // namespace testsupport
