/*
 * Empties places and teams in the global tables. A place gets its group and start label back,
 * empty texts, a one-blank marker and zero scores. The whole tournament is cleared through the
 * tournament file's list of values marked Cleared.
 */
#include "data/Clearing.h"

#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "data/TournamentFile.h"

namespace {

void ClearScores(ArcherRecord& a)
{
    for (int r = 0; r < 4; ++r) {
        a.RoundScore[r] = 0;
        a.RoundHits[r] = 0;
        a.RoundCountA[r] = 0;
        a.RoundCountB[r] = 0;
    }
    a.EnteredTotal = 0;
}

}  // namespace

void ClearArcherScores(int slot, int group) { ClearScores(Archers[ArcherIndex(group, slot)]); }

void ClearArcherRecord(ArcherRecord& a, int slot, int group)
{
    a.Group = group;
    // The label is rebuilt from the slot, so a cleared place keeps its start label.
    SetText(a.TargetLabel, SlotLabel(slot));
    a.Name[0] = 0;
    a.Club[0] = 0;
    a.ClassText[0] = 0;
    a.Country[0] = 0;
    FillBlanks(a.Marker, 2);
    a.Status = StatusEmpty;
    ClearScores(a);
}

void ClearArcher(int slot, int group) { ClearArcherRecord(Archers[ArcherIndex(group, slot)], slot, group); }

void ClearTeam(int teamIndex)
{
    TeamRecord& t = Teams[teamIndex];
    t.Name[0] = 0;
    t.ClassText[0] = 0;
    for (int m = 0; m < 5; ++m) {
        t.MemberSlot[m] = 0;
        t.MemberGroup[m] = 0;
    }
}

void ClearTournamentData() { SetDefaultsOfValuesMarked(NewTournament::Cleared); }
