#include "data/RoundSums.h"

#include <algorithm>
#include <climits>

int64_t SumOverRounds(const int32_t values[4])
{
    return static_cast<int64_t>(values[0]) + values[1] + values[2] + values[3];
}

int ClampedToInt(int64_t value)
{
    // Values typed or read without checks may be as large as an int holds; a sum of them
    // stops at the int range rather than wrapping around to a wrong total.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
