// Emptying the places, teams and the tournament header.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "support/TestSupport.h"

namespace {

class Clearing : public ::testing::Test {
protected:
    // The places, headers and counts are global, so each test starts from the reset program state.
    void SetUp() override { testsupport::ResetProgramState(); }
};

TEST_F(Clearing, ClearingKeepsGroupHeadersAndCounts)
{
    SetText(GroupHeaders[0].Title, u"Gruppe");
    GroupArcherCount[3] = 12;
    SetText(TournamentHeader.Title, u"Turnier");
    ClearTournamentData();
    EXPECT_EQ(ToQString(GroupHeaders[0].Title), QStringLiteral("Gruppe"));
    EXPECT_EQ(GroupArcherCount[3], 12);
    EXPECT_EQ(TrimmedLength(TournamentHeader.Title), 0);
    // Clearing gives every place the label of its slot, four places to a target: slot 396 is
    // "99d", and slot 5 is target 2, place a, printed " 2a".
    EXPECT_EQ(ToQString(Archers[ArcherIndex(6, 396)].TargetLabel), QStringLiteral("99d"));
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 5)].TargetLabel), QStringLiteral(" 2a"));
    EXPECT_EQ(ToQString(Archers[ArcherIndex(2, 1)].Marker), QStringLiteral(" "));
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].Group, 2);
}

}  // namespace
