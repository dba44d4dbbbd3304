#pragma once
// What the target window does with the places of the current group, apart from its widgets:
// the check of a typed cell and its writing into the place, and the class check on "OK".
#include <QString>
#include <vector>

// The texts that "#" repeats in the club, class and country columns. They hold the last
// values entered, live for the program run and are never cleared.
extern char16_t LastClub[36];
extern char16_t LastClass[4];
extern char16_t LastCountry[3];
// Empties them, as they are at program start; tests use it.
void ResetTargetGridState();

enum TargetGridColumn { ColStartLabel = 0, ColName = 1, ColClub = 2, ColClass = 3, ColCountry = 4 };
// Longest text per column: the start label and the record fields name, club, class, country.
constexpr int TargetGridFieldLength[5] = {3, 40, 35, 3, 2};

// The "#" that repeats the last club, class or country.
constexpr char16_t RepeatChar = u'#';

struct TargetCellResult {
    bool valid = true;         // the text is taken (else the cell stays in editing)
    bool emptyRow = false;     // the place was emptied: its cells 1..4 are to be emptied
    bool focusCell = false;    // the edited cell is to become the current cell
    bool unmarkClass = false;  // the class cell is to lose its red mark
};

// The text of a cell of place `slot` of CurrentGroup as the grid shows it.
QString TargetCellText(int column, int slot);

// Checks the text typed into column `column` of place `row` of CurrentGroup and writes it
// into that place; `text` becomes what the cell is to show. `nameAndClubCellsEmpty`: the
// name and club cells of the row are exactly empty. Sets DataModified. Warnings go through
// ShowWarning.
TargetCellResult ValidateTargetCell(int column, int row, QString& text, bool nameAndClubCellsEmpty);

// The occupied places 1..n of CurrentGroup whose class number is no class of the tournament.
std::vector<int> UnknownClassPlaces(int n);
