#pragma once
// The walk through the places of the groups that lists and exports take their archers from:
// group by group, place by place.
#include <vector>

// How far into each group the walk goes.
enum class PlaceRange {
    InUse,  // places 1 to the group's GroupArcherCount
    Whole,  // all 396 places
};

// Which places the walk takes.
enum class PlaceFilter {
    Registered,  // status above 0
    Occupied,    // name, club or class not blank, tested by IsSlotOccupied, which also brings
                 // each tested place's status in line with its contents
};

// The Archers indexes of the places that the walk takes in groups first to last (cut to
// 1..6), in group and place order.
std::vector<int> WalkPlaces(int firstGroup, int lastGroup, PlaceRange range, PlaceFilter filter);
// The same over groups 1 to GroupCount.
std::vector<int> WalkAllGroups(PlaceRange range, PlaceFilter filter);
