#pragma once
// The filled cells of a sheet as a workbook reader gives them. Only filled cells take room:
// a sheet costs what its filled cells cost, whatever range they span (one cell in column IV
// of each of 65536 rows costs what one cell in column A of each does).
#include <QString>
#include <vector>

namespace platform {

// Rows of cell texts, sheet row 1 first; a row may be shorter than the widest row. The form
// in which a table of texts is written as a workbook (export/SheetWorkbook.h).
using SheetTexts = std::vector<std::vector<QString>>;

// One filled cell: row 0 is sheet row 1, column 0 is column A.
struct SheetCell {
    int row = 0;
    int column = 0;
    QString text;
    bool operator==(const SheetCell&) const = default;
};

class SheetCells {
public:
    SheetCells() = default;
    // The cells as they were put, in any order: a later cell at the same place replaces an
    // earlier one, and an empty text leaves its place empty.
    explicit SheetCells(std::vector<SheetCell> cells);
    // The filled cells of `rows` (row 0 is sheet row 1).
    static SheetCells FromRows(const SheetTexts& rows);
    // Brings cells as they were put into the order of a sheet, as the constructor does: row
    // by row, each place once with its last text, empty places left out.
    static void PutInOrder(std::vector<SheetCell>& cells);

    // The rows and columns up to the last that holds a filled cell; the empty ones between
    // count, so that sheet row n stays row n-1.
    int RowCount() const { return cells_.empty() ? 0 : cells_.back().row + 1; }
    int ColumnCount() const { return columns_; }
    // The text of a cell; empty for an empty cell and for one outside the sheet.
    QString Cell(int row, int column) const;
    // The filled cells, row by row and in a row column by column.
    const std::vector<SheetCell>& Cells() const { return cells_; }

    bool operator==(const SheetCells&) const = default;

private:
    std::vector<SheetCell> cells_;
    int columns_ = 0;
};

}  // namespace platform
