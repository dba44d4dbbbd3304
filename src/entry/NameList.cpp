/*
 * Keeps the name list's run state, turns sheet cells into rows of club, surname and first name and
 * back, and does the editor's sorting and duplicate removal on those rows. ParticipantRows builds
 * such rows from the records of every group. PastePickedName goes the other way: it writes a
 * picked row into a place of CurrentGroup and clears NamePicked, the mark that a row is waiting to
 * be pasted.
 */
#include "entry/NameList.h"

#include "data/ArcherName.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/PlaceTests.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "entry/TargetGridCommands.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

bool NamePicked = false;
int32_t ExcelTableLoaded = 0;
QString NameListPath;
int32_t NameListModified = 0;

// Gives the four run values the values they start with.
void ResetNameListState()
{
    NamePicked = false;
    ExcelTableLoaded = 0;
    NameListPath.clear();
    NameListModified = 0;
}

QString TableFolder() { return ProgramDir + QStringLiteral("/TABEL"); }

NameRows NameRowsFromSheet(const platform::SheetCells& sheet)
{
    // There is one row per sheet row, so empty sheet rows stay as rows of three empty texts. Each
    // cell's row is used directly as an index and must lie below RowCount().
    NameRows rows(static_cast<size_t>(sheet.RowCount()));
    for (const platform::SheetCell& cell : sheet.Cells())
        if (cell.column < static_cast<int>(std::tuple_size_v<NameRow>))
            rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = cell.text;
    return rows;
}

platform::SheetTexts SheetFromNameRows(const NameRows& rows)
{
    platform::SheetTexts sheet;
    sheet.reserve(rows.size());
    for (const NameRow& row : rows)
        sheet.emplace_back(row.begin(), row.end());
    return sheet;
}

namespace {

// In German alphabetical order without regard to case, so that "Müller" sorts among the M
// and "de Vries" beside "De Vries"; texts that are equal there are then ordered exactly,
// which keeps equal rows next to each other.
int CompareTexts(const QString& a, const QString& b)
{
    static const QCollator german = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Example: "ab" and "Ab" are equal for the collator, so the exact comparison decides, and "Ab"
    // comes first because 'A' is below 'a'.
    if (const int c = german.compare(a, b); c != 0)
        return c;
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

void SortNameRows(NameRows& rows, int column, bool descending)
{
    if (rows.size() < 3 || column < 0 || column > 2)
        return;
    const auto less = [column, descending](const NameRow& x, const NameRow& y) {
        int c = CompareTexts(x[column], y[column]);
        // Only the main column is reversed. The tie-breaks below stay ascending, so equal surnames
        // sorted descending still put first name "A" before "B".
        if (descending)
            c = -c;
        if (c == 0 && column == NameColSurname) {
            c = CompareTexts(x[NameColFirstName], y[NameColFirstName]);
            if (c == 0)
                c = CompareTexts(x[NameColClub], y[NameColClub]);
        }
        return c < 0;
    };
    // Starting at the second row keeps the title row first. The size check above guarantees that
    // this row exists.
    std::stable_sort(rows.begin() + 1, rows.end(), less);
}

int RemoveDuplicateNames(NameRows& rows)
{
    // In one pass: a sheet may hold 65536 rows, nearly all of them equal (empty).
    const auto kept = std::unique(rows.begin(), rows.end());
    // std::unique compares neighbours only: rows A, A, B, A become A, B, A and 1 is returned.
    // Equal rows that stand apart both stay.
    const int removed = static_cast<int>(rows.end() - kept);
    rows.erase(kept, rows.end());
    return removed;
}

NameRows ParticipantRows()
{
    NameRows rows;
    // The clamp stops a GroupCount outside 0..MaxGroups from walking past the groups' places.
    const int groups = std::clamp<int>(GroupCount, 0, MaxGroups);
    for (int i = 1; i <= groups * SlotsPerGroup; ++i) {
        const ArcherRecord& a = Archers[i];
        if (a.Status <= 0)
            continue;
        char16_t turned[41];
        char16_t first[41];
        char16_t surname[41];
        SplitArcherName(turned, first, surname, a.Name);
        rows.push_back({ToQString(a.Club), ToQString(surname), ToQString(first)});
    }
    return rows;
}

PastedCells PickedNameCells(const NameRow& picked)
{
    PastedCells cells;
    // The parts are joined first and cut afterwards, so a 38-character surname plus its ", " fills
    // all 40 characters and the first name is dropped.
    cells.name = (picked[NameColSurname] + QStringLiteral(", ") + picked[NameColFirstName]).left(40);
    cells.club = picked[NameColClub].left(35);
    return cells;
}

bool PastePickedName(int slot, const NameRow& picked, PastedCells& cells)
{
    if (!IsPlaceNumber(slot) || CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return false;
    cells = PickedNameCells(picked);
    ArcherRecord& x = Archers[ArcherIndex(CurrentGroup, slot)];
    SetText(x.Name, cells.name);
    CopyTrimmed(x.Name, x.Name);
    SetText(x.Club, cells.club);
    CopyTrimmed(x.Club, x.Club);
    NamePicked = false;

    const QString name = ToQString(x.Name);
    const QString club = ToQString(x.Club);
    for (int i = 1; i <= SlotsPerGroup; ++i) {
        if (i == slot || !IsSlotOccupied(i, CurrentGroup))
            continue;
        const ArcherRecord& other = Archers[ArcherIndex(CurrentGroup, i)];
        // Compares the trimmed texts just written. Unlike a typed club cell, a match only warns,
        // and the paste stays.
        if (ToQString(other.Name) == name && ToQString(other.Club) == club)
            ShowWarning(QStringLiteral("Teilnehmer schon vorhanden auf ") + SlotLabel(i));
    }
    DataModified = 1;
    return true;
}
