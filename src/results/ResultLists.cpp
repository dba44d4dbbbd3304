#include "results/ResultLists.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "results/ClassResults.h"
#include "results/ClubCountryResults.h"
#include "results/TargetList.h"
#include "results/TeamResults.h"

#include <algorithm>

namespace {
// The list header by the group choice: the tournament's for all groups, else the current
// group's.
ListHeader* HeaderByGroupChoice()
{
    if (ListAllGroups == 1 || CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return &TournamentHeader;
    return &GroupHeaders[CurrentGroup - 1];
}

ListHeader* CurrentGroupHeader()
{
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return &TournamentHeader;
    return &GroupHeaders[CurrentGroup - 1];
}

// Opens the output and prints the header; false when the user cancelled.
bool OpenWithHeader(ListHeader* header)
{
    EditedListHeader = header;
    ListOutput(L"", 0, ListOpOpen);
    if (OutputCancelled)
        return false;
    if (header)
        PrintListHeader(1, EditedListHeader);
    return true;
}

void PrintAllClassResults()
{
    const ClassPlacesIndex places;
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int i = 0; i < classes; ++i) {
        const std::wstring name = ToWide(ClassName[i]);
        const std::wstring distances = ToWide(ClassDistanceText[i]);
        PrintClassResults(name.c_str(), ClassCode[i], distances.c_str(), L' ');
        if (OutOfCompetitionScoring)
            PrintClassResults(name.c_str(), ClassCode[i], distances.c_str(), L'*');
    }
}

void PrintTeamClasses(bool selectedOnly)
{
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    for (int k = 0; k < teamClasses; ++k) {
        if (selectedOnly && TeamClassSelected[k] == 0)
            continue;
        const std::wstring name = ToWide(TeamClassName[k]);
        PrintTeamClassResults(name.c_str(), TeamClassCode[k], TeamDetailCount);
    }
}
}  // namespace

GroupChoice ForceGroupChoice(int list, int groupCount, int index)
{
    if (groupCount <= 1)
        return {false, index};
    switch (list) {
    case ResultListAll:
    case ResultListTeams:
        ListAllGroups = 1;
        return {false, 1};
    case ResultListTargets:
        ListAllGroups = 0;
        return {false, 0};
    default:
        return {true, index};
    }
}

bool ResultListNeedsTeamClassChoice(int list)
{
    return list == ResultListTeams && CountTeamsInUse() > 0;
}

void PrintResultList(int list)
{
    switch (list) {
    case ResultListAll:
        if (!OpenWithHeader(&TournamentHeader))
            return;
        PrintAllClassResults();
        if (CountTeamsInUse() > 0) {
            ListOutput(L"", 0, ListOpPageBreak);
            PrintTeamClasses(false);
        }
        break;
    case ResultListClasses:
        if (!OpenWithHeader(HeaderByGroupChoice()))
            return;
        PrintAllClassResults();
        break;
    case ResultListTeams:
        if (CountTeamsInUse() == 0)
            return;
        ListOutput(L"", 0, ListOpOpen);
        if (OutputCancelled)
            return;
        PrintTeamClasses(true);
        break;
    case ResultListClubs:
        if (!OpenWithHeader(HeaderByGroupChoice()))
            return;
        PrintClubResults();
        break;
    case ResultListTargets:
        if (!OpenWithHeader(CurrentGroupHeader()))
            return;
        PrintTargetList(1);
        break;
    case ResultListCountries:
        if (!CountryScoring)
            return;
        if (!OpenWithHeader(HeaderByGroupChoice()))
            return;
        PrintCountryResults();
        break;
    default:
        return;
    }
    ListOutput(L"", 0, ListOpClose);
}
