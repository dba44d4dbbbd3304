#pragma once
// Ranked result list of one individual class.
#include "data/Records.h"
#include "output/ListOutput.h"
#include "results/Rankings.h"

#include <string>
#include <unordered_map>
#include <vector>

extern const ListLayout ClassResultLayout;
extern const ListLayout ClassResultCourierLayout;
extern const ListLayout ClassResultTitleLayout;

// The three parts above the hits, count A / count B and total columns.
std::wstring ClassCountsHeading();

// The scored places of the listed groups (by the group choice), by class number, so that a
// run over all classes reads each place once. Made from the tournament data and group choice
// as they are when it is made.
class ClassPlacesIndex {
public:
    ClassPlacesIndex();
    // The scored places with this class number, in group and place order.
    const std::vector<int>& Places(int classCode) const;

private:
    std::unordered_map<int, std::vector<int>> byClass;
};

// Writes the list of the class `classCode` into an output the caller has opened (and put
// the list header into), taking the class's archers from `places`. marker is ' ' or '*'.
// Always returns 0.
int PrintClassResults(const wchar_t* className, int classCode, const wchar_t* distanceText, wchar_t marker,
                      const ClassPlacesIndex& places);
// The same for one list on its own, the places read afresh. A run over all classes (the
// result lists) shares one index through the overload above.
int PrintClassResults(const wchar_t* className, int classCode, const wchar_t* distanceText, wchar_t marker);
