/*
 * These are the type-page rules, kept apart from the widgets. The wizard copies the rows out of
 * its grids as vectors of QStringList, passes them here and shows the results again.
 * LoadedTypeRows and LoadedTypeChoices turn the Edit* values that LoadTypeForEditing left,
 * together with the base tables, into grid rows and radio positions. The include, exclude and move
 * functions change only the vectors they get. SaveEditedType checks the typed text before it
 * changes any Edit* value, and then hands the class numbers and the typed distance cells to
 * WriteTournamentType.
 */
#include "tables/TournamentTypeEdit.h"

#include "data/Messages.h"
#include "data/Text.h"

#include <algorithm>
#include <utility>

const TypeListKind TypeClassList{MaxEditorClasses, QStringLiteral("Maximalzahl 199 Klassen pro Turnier erreicht"), 3};
const TypeListKind TypeTeamClassList{
    MaxEditorTeamClasses, QStringLiteral("Maximalzahl 99 Klassen pro Turnier erreicht"), 2};
const QString TypeNoRangeWarning = QString::fromUtf8("Die Nr. der Turnierart muss zwischen 1 und 99 liegen");

namespace {

// Rows of the available lists hold only number and name, so Moved drops the type's "Dist" cell
// when a class goes back.
constexpr int AvailableColumns = 2;
constexpr int MinTypeNo = 1;
constexpr int MaxTypeNo = 99;

bool InType(const int32_t* codes, int count, int code)
{
    // A linear search. Each base class is checked against every class of the type, and count 0
    // never finds anything.
    return std::find(codes, codes + count, code) != codes + count;
}

// A row keeps its number and name on the way between the lists; the type's "Dist" cell
// starts empty and is dropped on the way back.
QStringList Moved(const QStringList& row, int columns)
{
    QStringList cells{row.value(0), row.value(1)};
    while (cells.size() < columns)
        cells << QString();
    return cells;
}

// The position of `value` in a group whose items stand for first, first + 1, ...; the value
// comes from the type file and may be as small as an int holds.
int Position(int32_t value, int32_t first, int count)
{
    // Checking value < first before subtracting keeps value - first from overflowing when value is
    // near INT_MIN. Example: rounds 3 with first 1 and count 4 gives position 2, the item "3"; a
    // team size of 9 with first 3 gives min(6, 2) = 2, the item "5".
    return value < first ? NoChoice : std::min(value - first, count - 1);
}

}  // namespace

TypePageRows LoadedTypeRows()
{
    TypePageRows rows;
    for (int i = 0; i < BaseDistanceCount; ++i)
        rows.distances.push_back({QString::number(BaseDistanceCode[i]), ToQString(BaseDistanceText[i])});
    // A base class already in the type is left out of the available rows, so the same class cannot
    // be added twice through "<" or "<<".
    for (int i = 0; i < BaseClassCount; ++i) {
        if (!InType(EditClassCode, EditClassCount, BaseClassCode[i]))
            rows.availableClasses.push_back({QString::number(BaseClassCode[i]), ToQString(BaseClassName[i])});
    }
    for (int i = 0; i < EditClassCount; ++i)
        rows.classes.push_back({QString::number(EditClassCode[i]),
                                BaseClassNameOf(EditClassCode[i]),
                                QString::number(EditClassDistanceCode[i])});
    for (int i = 0; i < BaseTeamClassCount; ++i) {
        if (!InType(EditTeamClassCode, EditTeamClassCount, BaseTeamClassCode[i]))
            rows.availableTeamClasses.push_back(
                {QString::number(BaseTeamClassCode[i]), ToQString(BaseTeamClassName[i])});
    }
    for (int i = 0; i < EditTeamClassCount; ++i)
        rows.teamClasses.push_back({QString::number(EditTeamClassCode[i]), BaseTeamClassNameOf(EditTeamClassCode[i])});
    return rows;
}

TypeChoices LoadedTypeChoices()
{
    TypeChoices c;
    c.rounds = Position(EditRoundCount, 1, 4);
    c.teamSize = Position(EditTeamSize, 3, 3);
    c.teamScored = Position(EditTeamScoredCount, 3, 3);
    c.extraScoring = KeepChoice;
    // There is no break here, so if a code appears twice among the seven choices, the later
    // position wins.
    for (int i = 0; i < 7; ++i) {
        if (ExtraScoringChoices[i] == EditExtraScoringChar)
            c.extraScoring = i;
    }
    // 6 is the last of the seven items, shown when the loaded value matches none of them.
    c.maxArrowValue = 6;
    for (int i = 0; i < 7; ++i) {
        if (MaxArrowValueChoices[i] == EditMaxArrowValue) {
            c.maxArrowValue = i;
            break;
        }
    }
    return c;
}

bool IncludeClassRow(const TypeListKind& kind, TypeRows& available, TypeRows& type, int row)
{
    // A row of -1 (nothing selected) or past the end leaves both lists untouched and shows no
    // warning.
    if (row < 0 || row >= static_cast<int>(available.size()))
        return false;
    // The limit is checked before anything moves, so a full list gets the warning and keeps its
    // size.
    if (static_cast<int>(type.size()) >= kind.limit) {
        ShowWarning(kind.limitWarning);
        return false;
    }
    type.push_back(Moved(available[row], kind.typeColumns));
    available.erase(available.begin() + row);
    return true;
}

void IncludeAllClassRows(const TypeListKind& kind, TypeRows& available, TypeRows& type)
{
    // Rows are copied from the front while there is room. They are erased together afterwards, so
    // indices stay valid during the loop. Example: limit 199, 197 in the type and 5 available
    // moves 2, warns once, and leaves 3 available.
    size_t moved = 0;
    for (; moved < available.size(); ++moved) {
        if (static_cast<int>(type.size()) >= kind.limit) {
            ShowWarning(kind.limitWarning);
            break;
        }
        type.push_back(Moved(available[moved], kind.typeColumns));
    }
    available.erase(available.begin(), available.begin() + static_cast<std::ptrdiff_t>(moved));
}

bool ExcludeClassRow(TypeRows& type, TypeRows& available, int row)
{
    if (row < 0 || row >= static_cast<int>(type.size()))
        return false;
    available.push_back(Moved(type[row], AvailableColumns));
    type.erase(type.begin() + row);
    return true;
}

void ExcludeAllClassRows(TypeRows& type, TypeRows& available)
{
    for (const QStringList& row : type)
        available.push_back(Moved(row, AvailableColumns));
    type.clear();
}

int MoveClassRow(TypeRows& rows, const std::vector<int>& selected, int step)
{
    const int count = static_cast<int>(rows.size());
    for (int row : selected) {
        const int other = row + step;
        // Selected indices may be -1 (the heading row shifted down) or out of range; these are
        // skipped. Example: 3 rows, selected {0, 2}, step 1 swaps rows 0 and 1 and returns 1;
        // selected {0} with step -1 returns -1.
        if (row >= 0 && row < count && other >= 0 && other < count) {
            std::swap(rows[row], rows[other]);
            return other;
        }
    }
    return -1;
}

SaveTypeResult SaveEditedType(const TypedTypeValues& typed, const TypeRows& classes, const TypeRows& teamClasses)
{
    int typeNo = 0;
    // Both numbers are parsed, then the range is checked, before any Edit* value is written. So
    // each refused save leaves the loaded type values as they were.
    if (!ParseWholeNumber(typed.typeNo, typeNo))
        return SaveTypeResult::TypeNoNotANumber;
    int arrows = 0;
    if (!ParseWholeNumber(typed.arrows, arrows))
        return SaveTypeResult::ArrowsNotANumber;
    if (typeNo < MinTypeNo || typeNo > MaxTypeNo) {
        ShowWarning(TypeNoRangeWarning);
        return SaveTypeResult::TypeNoOutOfRange;
    }

    const TypeChoices& c = typed.choices;
    EditTypeNo = typeNo;
    // The name is cut to EditTypeNameLength characters, the same limit the name field sets.
    SetText(EditTypeName, typed.name.left(EditTypeNameLength));
    EditArrowsPerRound = arrows;
    // Positions become values by their group's first item: rounds position 2 becomes 3 rounds, and
    // team-size position 0 becomes 3 shooters.
    EditRoundCount = c.rounds + 1;
    EditTeamSize = c.teamSize + 3;
    EditTeamScoredCount = c.teamScored + 3;
    // A group with no item chosen keeps the value the type was loaded with.
    if (c.maxArrowValue >= 0 && c.maxArrowValue < 7)
        EditMaxArrowValue = MaxArrowValueChoices[c.maxArrowValue];
    if (c.extraScoring >= 0 && c.extraScoring < 7)
        EditExtraScoringChar = ExtraScoringChoices[c.extraScoring];

    // Each class gives its number cell and its "Dist" cell as typed. Team classes give their
    // number only.
    EditedTypeLists lists;
    for (const QStringList& row : classes) {
        lists.classNumbers << row.value(0);
        lists.classDistances << row.value(2);
    }
    for (const QStringList& row : teamClasses)
        lists.teamClassNumbers << row.value(0);
    switch (WriteTournamentType(EditTypeNo, lists)) {
    case TypeWritten: return SaveTypeResult::Saved;
    case WrongDistanceNo:
        ShowWarning(QStringLiteral("Bei den Einzelklassen ist mindestens eine falsche Distanz-Nr. eingetragen"));
        return SaveTypeResult::WrongDistanceNo;
    default: return SaveTypeResult::NotWritten;
    }
}
