// Feeds arbitrary bytes as an Excel workbook (.xls) to the workbook reader (libgsf for the
// compound file, our own for the BIFF records), then uses the sheet as the name list and as
// the Excel target table do.
//
// What must hold: a workbook that cannot be read gives a reason and no cells; one that is
// read gives filled cells within the sheet's limits, row by row, each place once. The name list
// keeps one row per sheet row through sorting, and what the name-list editor saves reads
// back as it was shown. The target import writes only name, club and class of places of
// the current group, each text inside its field; nothing else of the tournament changes.
#include "FuzzSupport.h"

#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "entry/ExcelTargetImport.h"
#include "entry/NameList.h"
#include "export/SheetWorkbook.h"
#include "platform/ExcelWorkbook.h"

using fuzz::Check;

namespace {

constexpr int CurrentGroupOfImport = 2;

void MakeTournament()
{
    ResetAllGlobals();
    GroupCount = 3;
    CurrentGroup = CurrentGroupOfImport;
    for (int g = 1; g <= GroupCount; ++g) {
        for (int slot = 1; slot <= 12; ++slot) {
            ArcherRecord& a = Archers[ArcherIndex(g, slot)];
            SetText(a.Name, QStringLiteral("Alt, Anna"));
            SetText(a.Club, QStringLiteral("Verein"));
            SetText(a.ClassText, QStringLiteral("10"));
            SetText(a.Country, QStringLiteral("DE"));
            a.RoundScore[0] = 250;
        }
        CountGroupArchers(g);
    }
}

// Latin-1 as the writer stores it: a character above U+00FF becomes '?'.
QString AsWritten(const QString& text) { return QString::fromLatin1(ToLatin1Strict(text)); }

void CheckSheet(const platform::SheetCells& sheet)
{
    const std::vector<platform::SheetCell>& cells = sheet.Cells();
    Check(sheet.RowCount() <= 65536 && sheet.ColumnCount() <= 256, "more rows or columns than a sheet has");
    Check(cells.empty() || sheet.RowCount() == cells.back().row + 1, "the rows do not end at the last cell");
    int columns = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const platform::SheetCell& cell = cells[i];
        Check(cell.row >= 0 && cell.column >= 0 && cell.column < 256, "a cell outside the sheet");
        Check(!cell.text.isEmpty() && !cell.text.contains(QChar(u'\0')), "an empty cell kept, or a text past its NUL");
        Check(i == 0 || std::pair(cells[i - 1].row, cells[i - 1].column) < std::pair(cell.row, cell.column),
              "cells out of order or twice at one place");
        Check(sheet.Cell(cell.row, cell.column) == cell.text, "a cell not found at its place");
        columns = std::max(columns, cell.column + 1);
    }
    Check(sheet.ColumnCount() == columns, "the columns do not end at the last filled one");
}

void CheckNameList(const platform::SheetCells& sheet)
{
    NameRows rows = NameRowsFromSheet(sheet);
    const auto sheetRows = static_cast<size_t>(sheet.RowCount());
    Check(rows.size() == sheetRows, "the name list lost or gained rows");
    for (int column = 0; column < 3; ++column) {
        for (bool descending : {false, true}) {
            SortNameRows(rows, column, descending);
            Check(rows.size() == sheetRows, "sorting lost or gained rows");
        }
    }
    RemoveDuplicateNames(rows);
    if (rows.empty())
        return;

    // The name-list editor saves the rows it shows; opening the file again shows them.
    const QString path = fuzz::ScratchDir() + QStringLiteral("/gespeichert.xls");
    Check(WriteSheetTexts(path, SheetFromNameRows(rows)), "the name list cannot be saved");
    platform::SheetCells back;
    QString error;
    Check(platform::XlsReader().ReadFirstSheet(path, back, error), "a saved name list cannot be read");
    NameRows shown = NameRowsFromSheet(back);
    for (NameRow& row : rows)
        for (QString& text : row)
            text = AsWritten(text);
    while (!rows.empty() && rows.back() == NameRow{})
        rows.pop_back();
    Check(shown == rows, "a saved name list reads back otherwise");
}

void CheckTargetImport(const platform::SheetCells& sheet)
{
    const fuzz::Snapshot before;
    int first = 0;
    int last = 0;
    if (!TargetImportRange(QStringLiteral("2"), QStringLiteral("99999"), sheet.RowCount(), first, last))
        return;
    const TargetImportResult result = ImportTargetRows(sheet, first, last);
    Check(result.places.size() + result.badLabelRows.size() <= static_cast<size_t>(sheet.RowCount()),
          "more rows imported than given");
    for (const ImportedPlace& p : result.places) {
        Check(p.slot >= 1 && p.slot <= SlotsPerGroup, "a row imported outside the group's places");
        Check(p.name.size() <= 40 && p.club.size() <= 35 && p.classText.size() <= 3, "an imported cell too long");
    }
    const fuzz::Snapshot after;
    for (int i = 0; i < ArcherTableSize; ++i) {
        ArcherRecord expected = before.data->Archers[i];
        const ArcherRecord& now = after.data->Archers[i];
        Check(fuzz::Terminated(now.Name) && fuzz::Terminated(now.Club) && fuzz::Terminated(now.ClassText),
              "an imported text runs past its field");
        if (i > ArcherIndex(CurrentGroupOfImport, 0) && i <= ArcherIndex(CurrentGroupOfImport, SlotsPerGroup)) {
            std::memcpy(expected.Name, now.Name, sizeof expected.Name);
            std::memcpy(expected.Club, now.Club, sizeof expected.Club);
            std::memcpy(expected.ClassText, now.ClassText, sizeof expected.ClassText);
        }
        Check(std::memcmp(&expected, &now, sizeof(ArcherRecord)) == 0,
              "the import changed more than name, club and class of the group's places");
    }
    fuzz::DataBlock rest;
    std::memcpy(rest.get(), after.data.get(), sizeof(TournamentFileData));
    std::memcpy(rest->Archers, before.data->Archers, sizeof rest->Archers);
    Check(std::memcmp(rest.get(), before.data.get(), sizeof(TournamentFileData)) == 0,
          "the import changed something besides the places");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Snapshot& loaded = fuzz::PreparedTournament(MakeTournament);
    CommitTournamentData(*loaded.data);
    CurrentGroup = CurrentGroupOfImport;
    fuzz::StartRun();
    const QString path = fuzz::ScratchDir() + QStringLiteral("/exceltab.xls");
    fuzz::WriteFile(path, fuzz::Bytes(data, size));

    platform::SheetCells sheet = platform::SheetCells::FromRows({{QStringLiteral("alt")}});
    QString error;
    if (!platform::XlsReader().ReadFirstSheet(path, sheet, error)) {
        Check(sheet.Cells().empty() && !error.isEmpty(), "a refused workbook left cells or gave no reason");
        Check(loaded == fuzz::Snapshot(), "a refused workbook changed the tournament");
        return 0;
    }
    CheckSheet(sheet);
    CheckNameList(sheet);
    CheckTargetImport(sheet);
    return 0;
}
