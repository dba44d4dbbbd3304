// The walk through the groups' places: how far it goes and which places it takes.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/Text.h"
#include "support/TestSupport.h"

#include <vector>

namespace {

TEST(PlaceWalk, RangeAndFilterChooseThePlaces)
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    GroupCount = 2;
    GroupArcherCount[0] = 4;
    GroupArcherCount[1] = 0;
    ArcherRecord& registered = Archers[ArcherIndex(1, 2)];
    SetText(registered.Name, u"Meier, Hans");
    registered.Status = StatusRegistered;
    ArcherRecord& stale = Archers[ArcherIndex(1, 3)];  // status left over, only a country
    SetText(stale.Country, u"D");
    stale.Status = StatusRegistered;
    ArcherRecord& beyond = Archers[ArcherIndex(1, 7)];  // past the group's count, status not yet set
    SetText(beyond.Club, u"SV");
    ArcherRecord& secondGroup = Archers[ArcherIndex(2, 396)];
    SetText(secondGroup.ClassText, u"3");
    ArcherRecord& notListed = Archers[ArcherIndex(3, 1)];  // group 3 is not in the tournament
    SetText(notListed.Name, u"X");
    notListed.Status = StatusRegistered;

    EXPECT_EQ(WalkAllGroups(PlaceRange::InUse, PlaceFilter::Registered),
              (std::vector<int>{ArcherIndex(1, 2), ArcherIndex(1, 3)}));
    EXPECT_EQ(WalkAllGroups(PlaceRange::Whole, PlaceFilter::Registered),
              (std::vector<int>{ArcherIndex(1, 2), ArcherIndex(1, 3)}));

    // The occupied walk tests every place and brings its status in line.
    EXPECT_EQ(WalkAllGroups(PlaceRange::Whole, PlaceFilter::Occupied),
              (std::vector<int>{ArcherIndex(1, 2), ArcherIndex(1, 7), ArcherIndex(2, 396)}));
    EXPECT_EQ(stale.Status, StatusEmpty);
    EXPECT_EQ(beyond.Status, StatusRegistered);
    EXPECT_EQ(WalkAllGroups(PlaceRange::Whole, PlaceFilter::Registered),
              (std::vector<int>{ArcherIndex(1, 2), ArcherIndex(1, 7), ArcherIndex(2, 396)}));

    // Groups outside 1..6 are cut off.
    EXPECT_EQ(WalkPlaces(3, 9, PlaceRange::Whole, PlaceFilter::Registered), (std::vector<int>{ArcherIndex(3, 1)}));
    EXPECT_TRUE(WalkPlaces(-1, 0, PlaceRange::Whole, PlaceFilter::Registered).empty());
}

}  // namespace
