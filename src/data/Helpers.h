#pragma once
// Helpers that the whole program shares: texts, sums, the descending Shell sort of every
// ranking, start labels, class lookup, the place tests and the clearing routines.
#include "data/Globals.h"

#include <QString>
#include <string>
#include <type_traits>
#include <utility>

// Texts and numbers.
QString IntToText(int value);
int SumOverRounds(const int32_t values[4]);
void FillBlanks(char16_t* text, int n);
int TrimmedLength(const char16_t* text);
void CopyTrimmed(char16_t* dst, const char16_t* src);
int CopySubstring(char16_t* dst, const char16_t* src, int start, int n);
void SplitArcherName(char16_t* turned, char16_t* firstName, char16_t* surname, const char16_t* name);
int TargetLabelToSlot(const char16_t* label);
int TargetLabelToSlot(const QString& label);
int ClassIndexOfCode(int classCode);

// Sorts n keys into descending order of their UTF-16 code units (a text that is the
// beginning of a longer one sorts below it), moving `index` along. The gap sequence
// n/2, n/4, ..., 1 and the exact moves decide the order of equal keys; rankings rely on it.
template <typename Text>
void ShellSortDescending(Text keys[], int index[], int n)
{
    // Keys are compared as texts; pointers would compare addresses.
    static_assert(!std::is_pointer_v<Text>, "ShellSortDescending needs text values as keys");
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < n; ++i) {
            for (int j = i - gap; j >= 0 && keys[j] < keys[j + gap]; j -= gap) {
                std::swap(keys[j], keys[j + gap]);
                std::swap(index[j], index[j + gap]);
            }
        }
    }
}

// Place tests; they bring ArcherRecord.Status in line with the place's contents.
int IsSlotOccupied(int slot, int group);
int CountGroupArchers(int group);
int TargetInUse(int slot, int warn);

// Clearing.
void ClearTournamentData();
void ClearArcher(int slot, int group);
void ClearArcherScores(int slot, int group);
void ClearTeam(int teamIndex);
void FreeClassNames();
void CopyListHeader(ListHeader* dst, const ListHeader* src, int mode);

// Label "%2d%c" of a place: " 1a" for place 1, "99d" for place 396.
QString SlotLabel(int slot);

// Messages. ShowWarning beeps and shows a "Warnung" box; FatalError shows a "Fehler" box
// and asks the program to end once the current user action has been handled.
int ShowWarning(const QString& text);
void FatalError(const QString& text);
