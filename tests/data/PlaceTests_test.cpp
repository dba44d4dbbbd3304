// The place tests and the statuses they bring in line.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "support/TestSupport.h"

namespace {

class PlaceTests : public ::testing::Test {
protected:
    // Each test starts from the reset global state, since the places and counts are shared.
    void SetUp() override { testsupport::ResetProgramState(); }
};

TEST_F(PlaceTests, PlaceTestsFollowContents)
{
    GroupCount = 2;
    CurrentGroup = 1;
    ClearTournamentData();
    ArcherRecord& countryOnly = Archers[ArcherIndex(1, 1)];
    SetText(countryOnly.Country, u"D");
    countryOnly.Status = 1;
    // A country alone does not make a place occupied, and the test sets its stale status back to
    // 0. A name does, and status 2 is kept.
    EXPECT_EQ(IsSlotOccupied(1, 1), 0);
    EXPECT_EQ(countryOnly.Status, 0);

    ArcherRecord& checkedIn = Archers[ArcherIndex(1, 2)];
    SetText(checkedIn.Name, u"Meier, Hans");
    checkedIn.Status = 2;
    EXPECT_EQ(IsSlotOccupied(2, 1), 1);
    EXPECT_EQ(checkedIn.Status, 2);

    ArcherRecord& scored = Archers[ArcherIndex(1, 5)];
    SetText(scored.Club, u"SV");
    scored.Status = 1;
    scored.RoundScore[2] = 5;
    // The last occupied place is slot 5, so the count ends at 8, the end of target 2. The call
    // also sets that place's status to 2 and stores the count for group 1.
    EXPECT_EQ(CountGroupArchers(1), 8);
    EXPECT_EQ(scored.Status, 2);
    EXPECT_EQ(GroupArcherCount[0], 8);
    EXPECT_EQ(CurrentGroupArcherCount, 8);
    EXPECT_EQ(CountGroupArchers(2), 0);

    EXPECT_EQ(TargetInUse(7, 0), 4);
    EXPECT_EQ(TargetInUse(12, 1), 0);
    EXPECT_EQ(testsupport::Boxes().shown.size(), 0u);
    EXPECT_EQ(TargetInUse(3, 1), 3);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].text, QStringLiteral("Scheibe ist nicht leer!"));
}

}  // namespace
