// Every reset of the tournament file's values follows the field list: each value of the list,
// one added to it later too, is reset by the tests' reset, the start values give it its
// default, and the emptying of a tournament and the reset for a new one give it its default
// or keep it as the list marks it.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TournamentFile.h"
#include "support/FileValues.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using enum NewTournament;
using testsupport::ChangeEveryFileValue;
using testsupport::EveryByteIs;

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
        EXPECT_TRUE(EveryByteIs(&global, sizeof global, testsupport::ChangedByte)) << #global " is not kept";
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

TEST_F(FileValueResets, EmptyingANewTournamentAndTheStartResetWhatTheListMarks)
{
    ChangeEveryFileValue();
    ClearTournamentData();
    ExpectDefaultsOnlyWhereMarked({Cleared});

    ChangeEveryFileValue();
    SetDefaultsOfValuesMarked(Reset);
    ExpectDefaultsOnlyWhereMarked({Reset});

    ChangeEveryFileValue();
    SetDefaultsOfAllValues();
    ExpectDefaultsOnlyWhereMarked({Kept, Cleared, Reset});
}

}  // namespace
