#pragma once
// The table editor's files: one tournament type of a set with the set's three base tables
// (loaded for editing, written back through "zormturn.tmp" and "zormturn.bak"), and the base
// tables themselves as rows of the editor's grids.
//
// The type file is replaced only after the new one has been written and closed; a write,
// delete or rename that fails leaves the type file as it was. A base table is written to a
// temporary file and takes the place of the old one only when complete.
#include "data/Globals.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

constexpr int EditTypeNameLength = 34;
constexpr int MaxEditorClasses = 199;
// The editor lets a type hold this many team classes; a tournament made from it takes the
// first MaxTeamClassCount.
constexpr int MaxEditorTeamClasses = 99;
constexpr int BaseTableSize = ClassTableSize;

// The set chosen on the editor's first page, and its copy for the type being edited.
extern QString EditorTableSetCode;
extern char16_t EditTableSetCode[4];

// The type being edited: the header values of its record and its three number lists.
extern int32_t EditTypeNo;
extern char16_t EditTypeName[EditTypeNameLength + 1];
extern int32_t EditRoundCount;
extern int32_t EditArrowsPerRound;
extern int32_t EditClassCount;
extern int32_t EditTeamClassCount;
extern int32_t EditTeamSize;
extern int32_t EditTeamScoredCount;
extern int32_t EditMaxArrowValue;
extern char16_t EditExtraScoringChar;
extern int32_t EditClassCode[ClassTableSize];
extern int32_t EditClassDistanceCode[ClassTableSize];
extern int32_t EditTeamClassCode[ClassTableSize];

// The editor's copies of the set's base tables.
extern int32_t BaseDistanceCount;
extern int32_t BaseDistanceCode[BaseTableSize];
extern char16_t BaseDistanceText[BaseTableSize][DistanceTextSize];
extern int32_t BaseClassCount;
extern int32_t BaseClassCode[BaseTableSize];
extern char16_t BaseClassName[BaseTableSize][ClassNameSize];
extern int32_t BaseTeamClassCount;
extern int32_t BaseTeamClassCode[BaseTableSize];
extern char16_t BaseTeamClassName[BaseTableSize][ClassNameSize];
extern int32_t BaseTablesAllocated;

// The items of the radio groups "Maximaler Pfeilwert" and "Zusatzwertung", in order.
extern const int32_t MaxArrowValueChoices[7];
extern const char16_t ExtraScoringChoices[8];  // "X96DJ7N"

// Set when the user changed cells of the base-table grids; cleared when the editor is shown.
extern int32_t EklGridModified;
extern int32_t MklGridModified;
extern int32_t DistGridModified;

// Puts every value above back to its state at program start; tests use it.
void ResetTableEditor();

// Loads type `typeNo` of EditTableSetCode (defaults of a new type when the file has no such
// record) and the set's three base tables. False after FatalError (a file is missing).
bool LoadTypeForEditing(int typeNo);
// Releases the editor's copies of the base tables.
void FreeBaseTables();
// The name of the first base class / team class with that number; empty when none.
QString BaseClassNameOf(int code);
QString BaseTeamClassNameOf(int code);
// Whether a distance-set number is one of the set's.
bool IsBaseDistanceCode(int code);

// The cells of the type's grids, row by row: class numbers with their distance-set numbers,
// and team-class numbers.
struct EditedTypeLists {
    QStringList classNumbers;
    QStringList classDistances;
    QStringList teamClassNumbers;
};
enum WriteTypeResult { TypeWritten = 0, WrongDistanceNo = 1, TypeFileNotWritten = 2 };
// Writes the type under `typeNo` from the Edit* header values and the grid cells: a record
// of that number is replaced in place, otherwise the record is appended. WrongDistanceNo:
// a class names a distance set the set does not have, nothing written. TypeFileNotWritten:
// the type file is missing (FatalError) or the new file could not be written and put in
// place (a warning was shown); the type file is as it was.
int WriteTournamentType(int typeNo, const EditedTypeLists& lists);

// A number typed in an edit that must hold a whole number: leading blanks, an optional sign
// and digits, nothing else; saturated at the int range. False for any other text.
bool ParseWholeNumber(const QString& text, int& value);

// ------------------------------------------------------------------ base tables

enum class BaseTable { Classes, TeamClasses, Distances };
QString BaseTableFileName(BaseTable table);
// A grid row: the number and the name, or the number and the four distances.
using BaseTableRows = std::vector<QStringList>;
// Reads the set's table as grid rows, sorted by number; at least one (empty) row. False
// after FatalError (missing file or a set code that is no plain code).
bool ReadBaseTableRows(BaseTable table, const QString& code, BaseTableRows& rows);
// Stable sort by the numeric value of the "Nr" cell.
void SortRowsByNumber(BaseTableRows& rows);
// Sorts the rows, right-aligns the distances to three characters (the rows get the padded
// texts back) and writes the file, replacing the old one only when the new one is complete.
// Class rows with an empty name are left out. False after FatalError.
bool WriteBaseTableRows(BaseTable table, const QString& code, BaseTableRows& rows);
