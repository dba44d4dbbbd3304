#pragma once
// Small helpers that the participant and result lists share: wide printf into a line,
// bounded look-ups of class names and archers, the country column.
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"

#include <cstdint>
#include <string>

// The line made by swprintf from a wide format (%ls for texts, %lc for characters).
std::wstring ListLine(const wchar_t* format, ...);

// The decimal value of a record's class text (a blank text reads as 0).
int ClassNumberOf(const char16_t* classText, size_t capacity = 4);

// The class name of a class number: the ClassName entry of its index, the blank entry
// after the last class when the number is in no class.
std::wstring ClassNameOfNumber(int classNumber);

// The country of a place when country scoring is on, else two blanks.
std::wstring CountryColumn(const ArcherRecord& archer);

// The groups a list covers: the current group, or groups 1 to GroupCount when `allGroups`;
// cut to 1..MaxGroups (first > last when there is none).
void ListedGroups(bool allGroups, int& first, int& last);

// Whether the lines go to the printer (some lists choose other operations there).
bool OutputIsPrinter();

// The places 1..n of a group that a list may read: n cut to 0..396.
int ClampedSlotCount(int count);

// Printer only: whether `lines` more lines of the active layout still fit on the page
// before the output layer would change it (it keeps three line heights free at the foot).
bool PrinterRoomFor(int lines);

// The title line of a ranked list. On the printer it stands alone in `titleLayout` with the
// title's own length as its one column, an empty line follows, and `listLayout` becomes the
// active layout again; elsewhere it is a plain line.
void PrintRankedListTitle(const std::wstring& title, const ListLayout& titleLayout, const ListLayout& listLayout);

// Makes `layout` the active layout in the result-list font that ListFont chooses: 2 "TIMES"
// 9 pt, 3 "ARIAL NARROW" 10 pt, any other value "ARIAL" 8 pt.
void UseResultListFont(const ListLayout& layout);

// Under a list's column headings: on the printer a rule under the columns, on the screen and
// in a file the line of dashes `dashes`.
void RuleOrDashes(const std::wstring& dashes);

// The list header of the current group; the tournament's when no group is current.
ListHeader* CurrentGroupListHeader();
// The list header by the group choice: the tournament's for all groups, else the current
// group's.
ListHeader* ListHeaderByGroupChoice();
// Makes `header` the list header to print, opens the output and prints the header at the head
// of the list (nothing for a null header). False when the user cancelled the open.
bool OpenListWithHeader(ListHeader* header);
