#pragma once
// The commands of the target grid's popup menu, apart from the menu and its grid: move an
// archer to a free place, swap two archers, delete one, insert or remove a whole target, and
// move an archer to a typed start label, also into another group. An archer's data travel
// with the archer, the group and the start label stay with the place, and every team keeps
// its references to its members in step.
//
// Every command acts on place ClickedRow of CurrentGroup and returns the places of
// CurrentGroup whose grid row is to show the place's contents again.
#include "data/Records.h"

#include <cstdint>
#include <functional>
#include <vector>

// State of the commands for the program run (not saved).
extern int32_t ClickedRow;       // the place last right-clicked in the target grid
extern int32_t SourceSlot;       // the place remembered by "Umsetzen"/"Tauschen mit..."; 0 = none
extern int32_t SourceGroup;      // its group, for "Tauschen mit..." and "Neue Nr,Gruppe"
extern int32_t MoveTargetGroup;  // the group typed for "Neue Nr,Gruppe"
// The characters typed into the start-number field of "Neue Nr,Gruppe", at most 9.
constexpr int MaxStartNumberKeys = 9;
extern char16_t NewStartNumberKeys[MaxStartNumberKeys + 1];

// Empties the state above, as it is at program start; tests use it.
void ResetTargetGridCommandState();

// Copies the archer's data (name, club, class, country, marker, status, all scores and the
// entered total) from src into dst; dst keeps its group and start label. src is a copy, so
// both may name the same record.
void CopyArcherData(ArcherRecord* dst, ArcherRecord src);

// A place of a group: 1..396.
bool IsPlaceNumber(int slot);

using ChangedRows = std::vector<int>;

// "Umsetzen" and "Tauschen mit...": remembers the archer of place `p` in ClipboardArcher.
void RememberArcher(int p);
// "Einfuegen": puts the remembered archer on place `p` and clears its old place. False when
// the place is occupied ("Platz ist belegt"); the command then stays available.
bool InsertRememberedArcher(int p, ChangedRows& rows);
// "Loeschen": asks, then clears place `p`; team entries of the archer become empty.
void DeleteArcher(int p, ChangedRows& rows);
// "Scheibe rein": asks, then inserts an empty target before the target of place `p`.
void InsertTarget(int p, ChangedRows& rows);
// "Scheibe raus": asks, then removes the empty target of place `p`.
void RemoveTarget(int p, ChangedRows& rows);
// "Tauschpartner": swaps the remembered archer with the archer of place `p`.
void SwapWithRemembered(int p, ChangedRows& rows);

// "Neue Nr,Gruppe": `showDialog` shows the dialog that fills NewStartNumberKeys and
// MoveTargetGroup and returns false on Cancel; it is shown again after every refused entry.
// True when the archer has moved.
bool MoveArcherToStartNumber(int p, const std::function<bool()>& showDialog, ChangedRows& rows);
