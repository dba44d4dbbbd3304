#pragma once
// Emptying the tournament's places and teams.
#include "data/Records.h"

// Gives every value that the tournament file's list marks Cleared its default: every place
// of the six groups is empty (as ClearArcher leaves it), the teams and the tournament header
// too. The group headers, GroupArcherCount and every other value stay.
void ClearTournamentData();
// One place: its group and start label set, its texts emptied, the marker one blank, status 0
// and its scores cleared.
void ClearArcher(int slot, int group);
// The same for a record that is not (yet) in Archers: `record` as place `slot` of `group`.
void ClearArcherRecord(ArcherRecord& record, int slot, int group);
// The 17 score values of one place; its status stays.
void ClearArcherScores(int slot, int group);
// One team entry (0 to 98): name and class emptied, no members.
void ClearTeam(int teamIndex);
