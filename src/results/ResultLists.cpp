/*
 * Carries out the results dialog: it forces the group choice for each list and prints the chosen
 * list. Each list opens the output, with a header or, for the teams, without one. It then prints
 * class, team, club, target or country results through their own functions, and the output is
 * closed only when the open succeeded.
 */
#include "results/ResultLists.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "results/ClassResults.h"
#include "results/ClubCountryResults.h"
#include "results/ListText.h"
#include "results/TargetList.h"
#include "results/TeamResults.h"

#include <algorithm>

namespace {

void PrintAllClassResults()
{
    // One ClassPlacesIndex is built for the whole pass and shared by the calls for every class.
    const ClassPlacesIndex places;
    // Clamping keeps a negative or oversized ClassCount from reading past the class tables.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int i = 0; i < classes; ++i) {
        const std::wstring name = ToWide(ClassName[i]);
        const std::wstring distances = ToWide(ClassDistanceText[i]);
        PrintClassResults(name.c_str(), ClassCode[i], distances.c_str(), L' ', places);
        // With out-of-competition scoring each class is printed twice in a row, first with the
        // marker ' ' and then with '*'.
        if (OutOfCompetitionScoring)
            PrintClassResults(name.c_str(), ClassCode[i], distances.c_str(), L'*', places);
    }
}

void PrintTeamClasses(bool selectedOnly)
{
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    for (int k = 0; k < teamClasses; ++k) {
        // A zero entry in TeamClassSelected skips a class only for "Mannschaften"; "Gesamtliste"
        // prints every team class.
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
    case ResultListTeams: ListAllGroups = 1; return {false, 1};
    case ResultListTargets: ListAllGroups = 0; return {false, 0};
    default: return {true, index};
    }
}

bool ResultListNeedsTeamClassChoice(int list) { return list == ResultListTeams && CountTeamsInUse() > 0; }

void PrintResultList(int list)
{
    switch (list) {
    case ResultListAll:
        if (!OpenListWithHeader(&TournamentHeader))
            return;
        PrintAllClassResults();
        if (CountTeamsInUse() > 0) {
            // The team classes start on a new page, and only when some team is in use.
            ListOutput(L"", 0, ListOpPageBreak);
            PrintTeamClasses(false);
        }
        break;
    case ResultListClasses:
        if (!OpenListWithHeader(ListHeaderByGroupChoice()))
            return;
        PrintAllClassResults();
        break;
    case ResultListTeams:
        if (CountTeamsInUse() == 0)
            return;
        // The team output opens without a list header, and a cancelled open returns without the
        // close.
        ListOutput(L"", 0, ListOpOpen);
        if (OutputCancelled)
            return;
        PrintTeamClasses(true);
        break;
    case ResultListClubs:
        if (!OpenListWithHeader(ListHeaderByGroupChoice()))
            return;
        PrintClubResults();
        break;
    case ResultListTargets:
        if (!OpenListWithHeader(CurrentGroupListHeader()))
            return;
        PrintTargetList(1);
        break;
    case ResultListCountries:
        if (!CountryScoring)
            return;
        if (!OpenListWithHeader(ListHeaderByGroupChoice()))
            return;
        PrintCountryResults();
        break;
    default: return;
    }
    ListOutput(L"", 0, ListOpClose);
}
