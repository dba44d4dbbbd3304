/*
 * Collects Archers indexes group by group and place by place; with the Occupied filter, each
 * tested place's status is updated as it goes.
 */
#include "data/PlaceWalk.h"

#include "data/Globals.h"
#include "data/PlaceTests.h"

#include <algorithm>

std::vector<int> WalkPlaces(int firstGroup, int lastGroup, PlaceRange range, PlaceFilter filter)
{
    std::vector<int> places;
    for (int g = std::max(firstGroup, 1); g <= std::min(lastGroup, MaxGroups); ++g) {
        // InUse clamps the stored count to 0..SlotsPerGroup, so a bad GroupArcherCount cannot run
        // past the group.
        const int last =
            range == PlaceRange::Whole ? SlotsPerGroup : std::clamp<int>(GroupArcherCount[g - 1], 0, SlotsPerGroup);
        for (int slot = 1; slot <= last; ++slot) {
            const bool taken = filter == PlaceFilter::Occupied ? IsSlotOccupied(slot, g) != 0
                                                               : Archers[ArcherIndex(g, slot)].Status > 0;
            if (taken)
                places.push_back(ArcherIndex(g, slot));
        }
    }
    return places;
}

std::vector<int> WalkAllGroups(PlaceRange range, PlaceFilter filter)
{
    return WalkPlaces(1, GroupCount, range, filter);
}
