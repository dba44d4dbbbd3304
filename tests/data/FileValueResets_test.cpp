// Every reset of the tournament file's values follows the field list: each value of the list,
// one added to it later too, is reset by the tests' reset, and the emptying of a tournament
// and the reset for a new one give it its default or keep it as the list marks it.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TournamentFile.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using enum NewTournament;

constexpr unsigned char Changed = 0x5A;

// Every value of the list changed in each of its bytes, so that a value a reset leaves out
// keeps a byte no default has.
void ChangeEveryFileValue()
{
#define CHANGE_VALUE(where, how, byDefault, newTournament, global) std::memset(&global, Changed, sizeof global);
    TOURNAMENT_FILE_FIELDS(CHANGE_VALUE)
#undef CHANGE_VALUE
}

bool EveryByteIs(const void* value, size_t size, unsigned char byte)
{
    const auto* bytes = static_cast<const unsigned char*>(value);
    return std::all_of(bytes, bytes + size, [byte](unsigned char b) { return b == byte; });
}

// Checks each value of the list: those marked with one of `reset` hold their default, the
// others are as ChangeEveryFileValue left them.
void ExpectDefaultsOnlyWhereMarked(std::initializer_list<NewTournament> reset)
{
    auto defaults = std::make_unique<TournamentFileData>();
    SetTournamentDefaults(*defaults);
#define EXPECT_AS_MARKED(where, how, byDefault, newTournament, global)                                   \
    if (std::find(reset.begin(), reset.end(), newTournament) != reset.end())                             \
        EXPECT_EQ(std::memcmp(&global, &defaults->global, sizeof global), 0) << #global " is not reset"; \
    else                                                                                                 \
        EXPECT_TRUE(EveryByteIs(&global, sizeof global, Changed)) << #global " is not kept";
    TOURNAMENT_FILE_FIELDS(EXPECT_AS_MARKED)
#undef EXPECT_AS_MARKED
}

class FileValueResets : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetProgramState(); }
};

TEST_F(FileValueResets, TheTestsResetZeroesEveryValueOfTheList)
{
    ChangeEveryFileValue();
    ResetAllGlobals();
#define EXPECT_ZERO(where, how, byDefault, newTournament, global) \
    EXPECT_TRUE(EveryByteIs(&global, sizeof global, 0)) << #global " is not reset";
    TOURNAMENT_FILE_FIELDS(EXPECT_ZERO)
#undef EXPECT_ZERO
}

TEST_F(FileValueResets, EmptyingAndANewTournamentResetWhatTheListMarks)
{
    ChangeEveryFileValue();
    ClearTournamentData();
    ExpectDefaultsOnlyWhereMarked({Cleared});

    ChangeEveryFileValue();
    SetDefaultsOfValuesMarked(Reset);
    ExpectDefaultsOnlyWhereMarked({Reset});
}

}  // namespace
