#pragma once
// A sheet's filled cells as rows of texts, to compare with a table written out: every row up
// to the last that holds a filled cell, each up to its last filled cell.
#include "platform/SheetCells.h"

namespace testsupport {

inline platform::SheetTexts Rows(const platform::SheetCells& sheet)
{
    platform::SheetTexts rows(static_cast<size_t>(sheet.RowCount()));
    for (const platform::SheetCell& cell : sheet.Cells()) {
        auto& row = rows[static_cast<size_t>(cell.row)];
        row.resize(static_cast<size_t>(cell.column) + 1);
        row.back() = cell.text;
    }
    return rows;
}

}  // namespace testsupport
