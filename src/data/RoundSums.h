#pragma once
// The sum of an archer's four per-round values, the one total of every list and file.
#include <cstdint>

// The sum of the four per-round values of one field (scores, hits or a count), exact.
int64_t SumOverRounds(const int32_t values[4]);
// A sum put into an int field or an int column: held at the int range, never wrapped round.
int ClampedToInt(int64_t value);
