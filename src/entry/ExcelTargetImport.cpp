/*
 * Turns the range dialog's sheet row numbers into table rows. It then copies rows of a loaded
 * sheet into the places of CurrentGroup named by the label column, collecting rows whose label
 * names no place. BadLabelMessage turns that list into the warning text.
 */
#include "entry/ExcelTargetImport.h"

#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/TargetGridCommands.h"

#include <QStringList>
#include <algorithm>

namespace {

// Drops trailing blanks only, so leading blanks of a cell stay in the stored text.
QString TrimmedRight(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

}  // namespace

bool TargetImportRange(const QString& firstRow, const QString& lastRow, int tableRows, int& first, int& last)
{
    // Typed numbers saturate; the 64-bit difference cannot wrap around.
    const long long a = static_cast<long long>(LeadingInt(firstRow)) - 1;
    const long long b = static_cast<long long>(LeadingInt(lastRow)) - 1;
    // a < 1 rejects sheet row 1, the titles, and below: typing 2 and 5 gives first 1 and last 4.
    if (a > b || a < 1)
        return false;
    first = static_cast<int>(a);
    // Cut to the last table row; with tableRows 0, last becomes 0, below first, so nothing is
    // imported.
    last = static_cast<int>(std::min<long long>(b, std::max(0, tableRows - 1)));
    return true;
}

TargetImportResult ImportTargetRows(const platform::SheetCells& table, int first, int last)
{
    TargetImportResult result;
    // Set before the group check, so an import that writes nothing still marks the data modified.
    DataModified = 1;
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return result;
    // Clipped again to the table, so a range reaching past the sheet reads no missing rows.
    const int end = std::min(last, table.RowCount() - 1);
    for (int r = std::max(first, 0); r <= end; ++r) {
        const QString label = table.Cell(r, 4);
        if (label.isEmpty())
            continue;
        const int slot = TargetLabelToSlot(label);
        if (!IsPlaceNumber(slot)) {
            // The sheet row is the table row plus one.
            result.badLabelRows.push_back(r + 1);
            continue;
        }
        const QString surname = table.Cell(r, 1);
        const QString firstName = table.Cell(r, 2);
        ImportedPlace place;
        place.slot = slot;
        if (!surname.isEmpty() || !firstName.isEmpty())
            place.name = (surname + QStringLiteral(", ") + firstName).left(40);
        place.club = table.Cell(r, 0).left(35);
        // A class number has at most 3 characters, as the target grid takes it.
        place.classText = table.Cell(r, 3).left(3);

        ArcherRecord& x = Archers[ArcherIndex(CurrentGroup, slot)];
        // The record gets trimmed texts while the result keeps them untrimmed, as the target grid
        // shows them.
        SetText(x.Name, TrimmedRight(place.name));
        SetText(x.Club, TrimmedRight(place.club));
        SetText(x.ClassText, TrimmedRight(place.classText));
        result.places.push_back(place);
    }
    return result;
}

QString BadLabelMessage(const std::vector<int>& sheetRows)
{
    if (sheetRows.empty())
        return {};
    QStringList rows;
    // At most ten rows are listed; more add "...".
    for (size_t i = 0; i < sheetRows.size() && i < 10; ++i)
        rows << IntToText(sheetRows[i]);
    if (sheetRows.size() > 10)
        rows << QStringLiteral("...");
    return QStringLiteral("Keine gültige Startnummer, nicht eingelesen: Zeile ") + rows.join(QStringLiteral(", "));
}
