#pragma once
// The rules of the table editor's three type pages, apart from their widgets: which of the
// set's base classes a type may still take, how classes move between the type's list and
// the list of available ones (199 classes, 99 team classes), what the radio groups show for
// the loaded header values and which values their positions stand for, and the save.
//
// Rows are the data rows of the editor's grids, cell by cell, without the heading row; a
// row index is 0-based and -1 means "no row".
#include "tables/TableEditor.h"

#include <QString>
#include <QStringList>
#include <vector>

using TypeRows = std::vector<QStringList>;

// The rows of the type pages after LoadTypeForEditing.
struct TypePageRows {
    TypeRows distances;             // number, text: every base distance set
    TypeRows availableClasses;      // number, name: base classes the type does not use
    TypeRows classes;               // number, name, distance-set number: the type's classes
    TypeRows availableTeamClasses;  // number, name: base team classes the type does not use
    TypeRows teamClasses;           // number, name: the type's team classes
};
TypePageRows LoadedTypeRows();

// Radio-group positions. NoChoice: no item is chosen. KeepChoice (only what the editor shows
// for the extra scoring): the group keeps the choice it had.
constexpr int NoChoice = -1;
constexpr int KeepChoice = -2;
struct TypeChoices {
    int rounds = NoChoice;         // "Durchgänge/Runden": 1 to 4
    int extraScoring = NoChoice;   // "Zusatzwertung": ExtraScoringChoices
    int teamSize = NoChoice;       // "Schützen pro Mannschaft": 3 to 5
    int teamScored = NoChoice;     // "Gewertete Schützen/Mannschaft": 3 to 5
    int maxArrowValue = NoChoice;  // "Maximaler Pfeilwert": MaxArrowValueChoices
};
// The positions that show the loaded header values. A value below a group's first item
// chooses none, one beyond its last the last; a highest arrow value that is none of the
// seven chooses the last ("  5   IFAA"); an extra-scoring code that is none of the seven
// keeps the group's choice.
TypeChoices LoadedTypeChoices();

// The two lists of a type and what limits them.
struct TypeListKind {
    int limit;             // how many rows the type's list may hold
    QString limitWarning;  // shown when it is full
    int typeColumns;       // cells of a row in the type's list
};
extern const TypeListKind TypeClassList;      // 199, with the "Dist" column
extern const TypeListKind TypeTeamClassList;  // 99

// "<": moves row `row` of `available` to the end of the type's list (its "Dist" cell
// empty). No row: nothing. A full list: the warning, nothing moves. True when it moved.
bool IncludeClassRow(const TypeListKind& kind, TypeRows& available, TypeRows& type, int row);
// "<<": moves the available rows in their order while the type's list has room; when it
// is full, the warning, and the rest stays available.
void IncludeAllClassRows(const TypeListKind& kind, TypeRows& available, TypeRows& type);
// ">": moves row `row` of the type's list to the end of `available` (its distance-set
// number dropped). No row: nothing. True when it moved.
bool ExcludeClassRow(TypeRows& type, TypeRows& available, int row);
// ">>": every row of the type's list goes to the end of `available`, in order.
void ExcludeAllClassRows(TypeRows& type, TypeRows& available);
// Up (step -1) or down (step 1): the first of the `selected` rows that can move that way
// swaps with its neighbour. The row's new index, or -1 when nothing moved.
int MoveClassRow(TypeRows& rows, const std::vector<int>& selected, int step);

// What the user typed and chose on the page "Allgem. Angaben".
struct TypedTypeValues {
    QString typeNo;  // "Nr."
    QString name;    // "Bezeichnung des Turniers"
    QString arrows;  // "Pfeile pro Runde"
    TypeChoices choices;
};

enum class SaveTypeResult {
    Saved,             // the type file was rewritten
    TypeNoNotANumber,  // "Nr." is no whole number: nothing taken, nothing written
    ArrowsNotANumber,  // "Pfeile pro Runde" is no whole number: the same
    TypeNoOutOfRange,  // "Nr." outside 1 to 99: warned, nothing taken, nothing written
    WrongDistanceNo,   // a class names no distance set of the set: warned, nothing written
    NotWritten,        // the type file could not be rewritten (reported); it is as it was
};
// "Speichern": takes the typed values into the Edit* values (a radio group without a
// chosen item keeps the loaded highest arrow value and extra-scoring code) and writes the
// type with the classes and team classes of the grids.
SaveTypeResult SaveEditedType(const TypedTypeValues& typed, const TypeRows& classes, const TypeRows& teamClasses);

// Why "Nr." is refused: the readers find a type by two digits only, so a larger number
// would be written and then read back as another type.
extern const QString TypeNoRangeWarning;
