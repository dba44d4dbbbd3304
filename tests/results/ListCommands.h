/*
 * RunListCommand turns a ListCommand number into one call of the matching result, preparation,
 * double-round or final-bracket printer, with fixed answers in place of the dialog's choices. The
 * double round gets choice 0 and no classes, and the bracket gets eight places and class 1. The
 * club row selection is set only around the invoice list. Numbers outside the enum,
 * ListCommandCount included, do nothing.
 */
#pragma once
// The printing commands of the list dialogs ("Ergebnislisten", "Vorbereitungslisten",
// "Doppelrunde", "Finalliste") as their OK buttons run them on OutputMedium: each opens its
// output, prints and closes it. The invoices go to the first club of the choice.
#include "output/ListOutput.h"
#include "results/ClubNameFeeLists.h"
#include "results/DoubleRound.h"
#include "results/FinalBracket.h"
#include "results/PreparationLists.h"
#include "results/ResultLists.h"

// The enumerators run from 0 without gaps, so ListCommandCount is the number of commands, and a
// loop over every command stops before it.
enum ListCommand {
    ResultsAll,
    ResultsClasses,
    ResultsTeams,
    ResultsClubs,
    ResultsTargets,
    ResultsCountries,
    PrepTargetsList,
    PrepTeamsList,
    PrepClubsList,
    PrepNamesList,
    PrepClassesList,
    PrepFeesAllList,
    PrepInvoicesList,
    PrepOverviewList,
    DoubleRoundLists,
    FinalBracketList,
    ListCommandCount
};

inline void RunListCommand(int command)
{
    switch (command) {
    case ResultsAll: PrintResultList(ResultListAll); break;
    case ResultsClasses: PrintResultList(ResultListClasses); break;
    case ResultsTeams: PrintResultList(ResultListTeams); break;
    case ResultsClubs: PrintResultList(ResultListClubs); break;
    case ResultsTargets: PrintResultList(ResultListTargets); break;
    case ResultsCountries: PrintResultList(ResultListCountries); break;
    case PrepTargetsList: PrintPreparationList(PrepTargets, nullptr); break;
    case PrepTeamsList: PrintPreparationList(PrepTeams, nullptr); break;
    case PrepClubsList: PrintPreparationList(PrepClubs, nullptr); break;
    case PrepNamesList: PrintPreparationList(PrepNames, nullptr); break;
    case PrepClassesList: PrintPreparationList(PrepClasses, nullptr); break;
    case PrepFeesAllList: PrintPreparationList(PrepFeesAll, nullptr); break;
    case PrepInvoicesList:
        // Only club row 1 passes the filter, and the second callback does nothing.
        SetClubRowSelection([](int row) { return row == 1; }, [] {});
        // This is the only preparation list given a callback instead of nullptr; the callback
        // always returns true.
        PrintPreparationList(PrepFeeInvoices, [] { return true; });
        // The selection is cleared right after, so lists run later print for all clubs again.
        SetClubRowSelection(nullptr, nullptr);
        break;
    case PrepOverviewList: PrintPreparationList(PrepOverview, nullptr); break;
    // With choice 0 the standard class lists are printed, and the class codes passed do not count.
    case DoubleRoundLists: PrintDoubleRoundResults(0, {}); break;
    case FinalBracketList:
        // The bracket does not open its own output, so it is opened here first.
        ListOutput(L"", 0, ListOpOpen);
        // OutputOpen is checked because a cancelled save dialog sets only OutputCancelled and
        // leaves OutputOpen as it was.
        if (OutputOpen)
            PrintFinalBracket(8, OutputMedium, {1});
        break;
    default: break;
    }
}
