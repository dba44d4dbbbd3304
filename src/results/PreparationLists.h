#pragma once
// What the dialog "Vorbereitungslisten" does, apart from its widgets: the group choice that
// each list forces, and the lists its OK button produces.
#include "results/ResultLists.h"

#include <functional>

// The lists of the dialog, by the index of its list choice.
enum PreparationList {
    PrepTargets = 0,      // "Scheibeneinteilung"
    PrepTeams = 1,        // "Mannschaftsliste"
    PrepClubs = 2,        // "Vereinsliste"
    PrepNames = 3,        // "Namensliste"
    PrepClasses = 4,      // "Klassenliste"
    PrepFeesAll = 5,      // "Startgeldliste gesamt"
    PrepFeeInvoices = 6,  // "Startgeld pro Verein"
    PrepOverview = 7,     // "Übersichtsliste"
};

// The group choice after choosing `list` with `groupCount` groups, starting from the shown
// `index`. With one group the choice stays disabled and ListAllGroups keeps its value. With
// several, list 0 forces "Aktuelle Gruppe", lists 1, 5, 6 and 7 "Alle Gruppen" (disabled,
// and ListAllGroups set at once); lists 2, 3 and 4 leave the choice to the user.
GroupChoice ForcePreparationGroupChoice(int list, int groupCount, int index);

// Produces the list on OutputMedium, from the open of the output to its close; nothing when
// the user cancels the print or save dialog. For the invoices `chooseClubs` first asks which
// clubs get one (false: cancelled, nothing is produced).
void PrintPreparationList(int list, const std::function<bool()>& chooseClubs);
