/*
 * Maps the dialog's list index to the group choice it forces and produces the chosen preparation
 * list: it opens the output, prints through the list's own function and closes the output again.
 */
#include "results/PreparationLists.h"

#include "data/Globals.h"
#include "output/ListOutput.h"
#include "results/ClassList.h"
#include "results/ClubNameFeeLists.h"
#include "results/ListText.h"
#include "results/ParticipantOverview.h"
#include "results/TargetList.h"
#include "results/TeamList.h"

GroupChoice ForcePreparationGroupChoice(int list, int groupCount, int index)
{
    if (groupCount <= 1)
        return {false, index};
    switch (list) {
    // ListAllGroups is set as soon as the list is chosen, and the print calls below pass it on as
    // it stands.
    case PrepTargets: ListAllGroups = 0; return {false, 0};
    case PrepTeams:
    case PrepFeesAll:
    case PrepFeeInvoices:
    case PrepOverview: ListAllGroups = 1; return {false, 1};
    default: return {true, index};
    }
}

void PrintPreparationList(int list, const std::function<bool()>& chooseClubs)
{
    if (list == PrepFeeInvoices) {
        EditedListHeader = ListHeaderByGroupChoice();
        // An empty or refused club choice ends the call before the output is opened, so there is
        // nothing to close.
        if (!chooseClubs || !chooseClubs())
            return;
        // Each invoice prints the tournament's header itself; no page numbers.
        ListOutput(L"", -1, ListOpOpen);
        if (OutputCancelled)
            return;
        PrintStartFeeList(ListAllGroups, 0);
        ListOutput(L"", 0, ListOpClose);
        return;
    }

    ListHeader* header = nullptr;
    switch (list) {
    case PrepTargets: header = CurrentGroupListHeader(); break;
    case PrepTeams:
    case PrepOverview: header = &TournamentHeader; break;
    case PrepClubs:
    case PrepNames:
    case PrepClasses:
    case PrepFeesAll: header = ListHeaderByGroupChoice(); break;
    default: return;
    }
    // When the open fails, the function returns without a close, as the cancelled invoice output
    // does above.
    if (!OpenListWithHeader(header))
        return;
    switch (list) {
    case PrepTargets: PrintTargetList(0); break;
    case PrepTeams: PrintTeamList(ListAllGroups); break;
    case PrepClubs: PrintClubParticipantList(ListAllGroups); break;
    case PrepNames: PrintNameList(ListAllGroups); break;
    case PrepClasses: PrintClassList(ListAllGroups); break;
    case PrepFeesAll: PrintStartFeeList(ListAllGroups, 1); break;
    case PrepOverview: PrintParticipantOverview(1); break;
    default: break;
    }
    ListOutput(L"", 0, ListOpClose);
}
