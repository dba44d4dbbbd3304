#pragma once
// What the results dialog "Ergebnislisten" does, apart from its widgets: the group choice
// that each list forces, and the lists its OK button produces.

// The lists of the dialog, by the index of its list choice.
enum ResultList {
    ResultListAll = 0,        // "Gesamtliste"
    ResultListClasses = 1,    // "Alle Klassen Einzel"
    ResultListTeams = 2,      // "Mannschaften"
    ResultListClubs = 3,      // "Vereinsliste"
    ResultListTargets = 4,    // "Scheibenliste mit Ringen"
    ResultListCountries = 5,  // "Länderwertung"
};

// The state of the group choice ("Aktuelle Gruppe" 0, "Alle Gruppen" 1).
struct GroupChoice {
    bool enabled;
    int index;
};

// The group choice after the list choice `list` with `groupCount` groups, starting from the
// shown `index`. With one group the choice is disabled and left alone. With several, lists
// 0 and 2 force "Alle Gruppen" and list 4 "Aktuelle Gruppe" (both disabled) and set
// ListAllGroups at once; the others leave it enabled as it is.
GroupChoice ForceGroupChoice(int list, int groupCount, int index);

// Whether OK on `list` first asks for the team classes: "Mannschaften" with teams in use.
bool ResultListNeedsTeamClassChoice(int list);

// Produces the list on OutputMedium, from the open of the output to its close; nothing when
// the user cancels the print or save dialog. "Mannschaften" prints the team classes chosen
// in TeamClassSelected (the caller has asked for them); it and "Länderwertung" do nothing
// without teams or without country scoring.
void PrintResultList(int list);
