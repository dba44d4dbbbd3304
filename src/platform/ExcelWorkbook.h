#pragma once
// Reading the first worksheet of an Excel workbook (.xls) as its filled cells' texts, through a
// replaceable reader (our own in the program, a double in tests). Writing a sheet of texts
// is export/SheetWorkbook.h.
#include "platform/SheetCells.h"

#include <QString>
#include <map>
#include <vector>

namespace platform {

class ExcelReader {
public:
    virtual ~ExcelReader() = default;
    // Reads the filled cells of the first worksheet. Returns false and a German reason when
    // the file cannot be read or holds no worksheet; `cells` is then empty.
    virtual bool ReadFirstSheet(const QString& path, SheetCells& cells, QString& error) = 0;
};

ExcelReader& Excel();
// nullptr restores the workbook reader.
void SetExcelReader(ExcelReader* reader);

// The reader of Excel 97-2003 (BIFF8) and Excel 5/95 (BIFF5/7) workbooks: the workbook
// stream of the compound file, then its first worksheet (platform/BiffSheet.h). Numbers as
// decimal texts (whole numbers without ".0"), numbers formatted as dates or times as
// "YYYY-MM-DD" and "HH:MM:SS", formulas by their saved results; empty cells are left out.
// Anything else (Excel 2 to 4, .xlsx, a text file, a damaged or encrypted workbook, a path
// that names no regular file) is refused with "Die Datei <path> kann nicht gelesen werden
// (keine Excel-Arbeitsmappe?)", a missing file with "Die Datei <path> ist nicht vorhanden", a
// workbook of charts, macro sheets, dialog sheets or modules only with "Die Arbeitsmappe
// <path> enthält kein Tabellenblatt.".
class XlsReader : public ExcelReader {
public:
    bool ReadFirstSheet(const QString& path, SheetCells& cells, QString& error) override;
};

// Answers from a table of paths, each sheet given as its rows; a path it does not know
// cannot be read.
class RecordingExcelReader : public ExcelReader {
public:
    bool ReadFirstSheet(const QString& path, SheetCells& cells, QString& error) override;
    std::map<QString, SheetTexts> sheets;
    std::vector<QString> paths;  // every path asked for, in order
};

}  // namespace platform
