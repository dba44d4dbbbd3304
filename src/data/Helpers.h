#pragma once
// Helpers that the whole program shares: texts, sums, start labels, class lookup, the place
// tests and the clearing routines.
#include "data/Globals.h"

#include <QString>
#include <cstdint>
#include <string>

// Texts and numbers.
QString IntToText(int value);
// The sum of the four per-round values of one field (scores, hits or a count), exact.
int64_t SumOverRounds(const int32_t values[4]);
// A sum put into an int field or an int column: held at the int range, never wrapped round.
int ClampedToInt(int64_t value);
void FillBlanks(char16_t* text, int n);
int TrimmedLength(const char16_t* text);
void CopyTrimmed(char16_t* dst, const char16_t* src);
int CopySubstring(char16_t* dst, const char16_t* src, int start, int n);
void SplitArcherName(char16_t* turned, char16_t* firstName, char16_t* surname, const char16_t* name);
int TargetLabelToSlot(const char16_t* label);
int TargetLabelToSlot(const QString& label);
int ClassIndexOfCode(int classCode);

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
