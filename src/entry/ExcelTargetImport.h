#pragma once
// The import of archers from an Excel target table into the places named by their start
// labels. The table is the sheet's filled cells: row 0 is sheet row 1 (the titles), and
// columns 0..4 are sheet columns A..E (club, surname, first name, class number, label).
#include "platform/SheetCells.h"

#include <QString>
#include <vector>

inline const QString TargetTableFileName = QStringLiteral("exceltab.xls");
inline const QString TargetTableFilter = QStringLiteral("ExcelTab (*.xls)|*.xls|Alle Dateien (*.*)|*.*");

// The rows typed into the range dialog as table rows (sheet row n is table row n-1).
// False ("Bereich fehlerhaft") when the first row comes after the last or names the title
// row or no row at all (typed as 0, negative or empty). The last row is cut to the table.
bool TargetImportRange(const QString& firstRow, const QString& lastRow, int tableRows, int& first, int& last);

struct ImportedPlace {
    int slot = 0;
    QString name;  // the target grid's cells as the import wrote them
    QString club;
    QString classText;
};

struct TargetImportResult {
    std::vector<ImportedPlace> places;  // in the order of the rows
    std::vector<int> badLabelRows;      // sheet rows whose label names no place
};

// Imports table rows first..last into the places of CurrentGroup named by their labels:
// name ("surname, first name", empty when both are empty) cut to 40, club to 35, class to 3
// characters; country, marker, status and scores stay. A row without a label is skipped; a
// row whose label names no place writes nowhere and is listed. Sets DataModified.
TargetImportResult ImportTargetRows(const platform::SheetCells& table, int first, int last);

// The warning for rows whose label names no place, or an empty text when there are none.
QString BadLabelMessage(const std::vector<int>& sheetRows);
