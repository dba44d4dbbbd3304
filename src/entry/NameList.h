#pragma once
// The name list of known archers (club, surname, first name) shown beside the target window,
// the pasting of a picked name into a place, and the name-list editor's work on its rows.
// Row 0 of a name table is its title row, as the sheet's row 1.
#include "platform/SheetCells.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// State for the program run (not saved).
extern bool NamePicked;           // a name-list row was right-clicked and not yet pasted
extern int32_t ExcelTableLoaded;  // the Excel target table window loaded a workbook last time
extern QString NameListPath;      // the name list last opened or written in the editor
extern int32_t NameListModified;  // the editor's name list changed since it was loaded
void ResetNameListState();

enum NameColumn { NameColClub = 0, NameColSurname = 1, NameColFirstName = 2 };
using NameRow = std::array<QString, 3>;
using NameRows = std::vector<NameRow>;

// The default file names, in ProgramDir + "/TABEL".
inline const QString NameListFileName = QStringLiteral("namen.xls");
inline const QString NameListFilter = QStringLiteral("Namenslisten (*.xls)|*.xls|Alle Dateien (*.*)|*.*");
QString TableFolder();

// Rows of a sheet as name rows, one for each sheet row up to the last that holds a filled
// cell: columns A, B and C; cells beyond are not shown.
NameRows NameRowsFromSheet(const platform::SheetCells& sheet);
platform::SheetTexts SheetFromNameRows(const NameRows& rows);

// Sorts the rows below the title row after a click on the title of `column`: the surname
// column by surname in the given direction, then first name and club ascending; another
// column by that column alone. Equal rows keep their order.
void SortNameRows(NameRows& rows, int column, bool descending);

// Removes every row equal (all three texts) to the row above it, the title row included.
// Returns how many rows it removed.
int RemoveDuplicateNames(NameRows& rows);

// The participants of the tournament: for every place of every group whose status is above
// 0, in the order of groups and places, club, surname and first name. No title row.
NameRows ParticipantRows();

// What a paste writes into the target grid's name and club cells.
struct PastedCells {
    QString name;  // at most 40 characters
    QString club;  // at most 35 characters
};
// The cells for a picked row: "surname, first name" cut to 40, the club cut to 35.
PastedCells PickedNameCells(const NameRow& picked);

// Pastes `picked` into place `slot` of CurrentGroup: its name and club become the cells'
// texts without trailing blanks; class, country, marker, status and scores stay. Warns for
// every other occupied place of the group with the same name and club, clears NamePicked
// and sets DataModified. Does nothing (and returns false) for a slot outside 1..396 or
// without a current group.
bool PastePickedName(int slot, const NameRow& picked, PastedCells& cells);
