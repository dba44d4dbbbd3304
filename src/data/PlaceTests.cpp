/*
 * Tests whether places hold an archer by their name, club and class texts, and updates each tested
 * place's status; the group count and the target test build on that test.
 */
#include "data/PlaceTests.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/RoundSums.h"
#include "data/TextFields.h"

int IsSlotOccupied(int slot, int group)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    if (TrimmedLength(a.Name) + TrimmedLength(a.Club) + TrimmedLength(a.ClassText) > 0) {
        if (a.Status == StatusEmpty)
            a.Status = StatusRegistered;
        if (SumOverRounds(a.RoundScore) > 0)
            a.Status = StatusPresent;
        return 1;
    }
    a.Status = StatusEmpty;
    return 0;
}

int CountGroupArchers(int group)
{
    int last = 0;
    for (int slot = SlotsPerGroup; slot >= 1; --slot) {
        if (IsSlotOccupied(slot, group)) {
            last = slot;
            break;
        }
    }
    // Rounds up to whole targets of four: a last place of 5 gives 8, and none gives 0.
    const int count = (last + 3) / 4 * 4;
    GroupArcherCount[group - 1] = count;
    CurrentGroupArcherCount = count;
    for (int slot = count; slot >= 1; --slot)
        IsSlotOccupied(slot, group);
    return count;
}

int TargetInUse(int slot, int warn)
{
    const int first = (slot - 1) / 4 * 4 + 1;
    for (int k = 0; k < 4; ++k) {
        if (IsSlotOccupied(first + k, CurrentGroup)) {
            if (warn == 1)
                ShowWarning(QStringLiteral("Scheibe ist nicht leer!"));
            // For place 7 the target starts at 5; with 5 empty and 6 occupied, k is 1, giving 3.
            return 4 - k;
        }
    }
    return 0;
}
