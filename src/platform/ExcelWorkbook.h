#pragma once
// Reading the first sheet of an Excel workbook (.xls) as a table of texts, through a
// replaceable reader (FreeXL in the program, a double in tests). Writing a sheet of texts
// is export/SheetWorkbook.h.
#include <QString>
#include <map>
#include <vector>

namespace platform {

// Rows of cell texts, sheet row 1 first; a row may be shorter than the widest row.
using SheetTexts = std::vector<std::vector<QString>>;

class ExcelReader {
public:
    virtual ~ExcelReader() = default;
    // Reads the cells of the first sheet. Returns false and a German reason when the file
    // cannot be read; `cells` is then empty.
    virtual bool ReadFirstSheet(const QString& path, SheetTexts& cells, QString& error) = 0;
};

ExcelReader& Excel();
// nullptr restores the FreeXL reader.
void SetExcelReader(ExcelReader* reader);

// The FreeXL reader: numbers as decimal texts (whole numbers without ".0"), dates and times
// as FreeXL gives them, empty cells as empty texts.
class FreeXlReader : public ExcelReader {
public:
    bool ReadFirstSheet(const QString& path, SheetTexts& cells, QString& error) override;
};

// Answers from a table of paths; a path it does not know cannot be read.
class RecordingExcelReader : public ExcelReader {
public:
    bool ReadFirstSheet(const QString& path, SheetTexts& cells, QString& error) override;
    std::map<QString, SheetTexts> sheets;
    std::vector<QString> paths;  // every path asked for, in order
};

}  // namespace platform
