/*
 * Overwrites every global of the TOURNAMENT_FILE_FIELDS list with ChangedByte, byte by byte, so
 * that a test can find values a reset left untouched.
 */
#include "support/FileValues.h"

#include "data/TournamentFile.h"

#include <algorithm>
#include <cstring>

namespace testsupport {

void ChangeEveryFileValue()
{
// Only the global argument of each entry is used; the memset also fills any padding.
#define CHANGE_VALUE(where, how, byDefault, newTournament, global) std::memset(&global, ChangedByte, sizeof global);
    TOURNAMENT_FILE_FIELDS(CHANGE_VALUE)
#undef CHANGE_VALUE
}

bool EveryByteIs(const void* value, size_t size, unsigned char byte)
{
    const auto* bytes = static_cast<const unsigned char*>(value);
    return std::all_of(bytes, bytes + size, [byte](unsigned char b) { return b == byte; });
}

}  // namespace testsupport
