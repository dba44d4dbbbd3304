/*
 * Keeps a sheet's non-empty cells sorted by row, then column, so that Cell finds one by binary
 * search. The constructor orders and thins the given cells and sets the column count to one past
 * the highest column index.
 */
#include "platform/SheetCells.h"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

bool Before(const SheetCell& a, const SheetCell& b) { return std::tie(a.row, a.column) < std::tie(b.row, b.column); }

}  // namespace

void SheetCells::PutInOrder(std::vector<SheetCell>& cells)
{
    // A workbook writes its cells in order; sorting is for the few that do not.
    if (!std::is_sorted(cells.begin(), cells.end(), Before))
        std::stable_sort(cells.begin(), cells.end(), Before);
    // A stable sort keeps cells at the same position in their given order, so a cell followed by
    // one at its position is dropped and the last one wins. Empty texts are dropped too; for
    // example, (0,1,"a") then (0,1,"b") keeps "b".
    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool replaced = i + 1 < cells.size() && !Before(cells[i], cells[i + 1]);
        if (replaced || cells[i].text.isEmpty())
            continue;
        if (kept != i)
            cells[kept] = std::move(cells[i]);
        ++kept;
    }
    cells.resize(kept);
}

SheetCells::SheetCells(std::vector<SheetCell> cells)
{
    PutInOrder(cells);
    cells.shrink_to_fit();
    for (const SheetCell& cell : cells)
        columns_ = std::max(columns_, cell.column + 1);
    cells_ = std::move(cells);
}

SheetCells SheetCells::FromRows(const SheetTexts& rows)
{
    std::vector<SheetCell> cells;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                cells.push_back({static_cast<int>(r), static_cast<int>(c), rows[r][c]});
    return SheetCells(std::move(cells));
}

QString SheetCells::Cell(int row, int column) const
{
    const SheetCell wanted{row, column, {}};
    // This relies on cells_ being sorted and free of duplicate positions, as the constructor
    // leaves it; a position with no cell gives an empty QString.
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), wanted, Before);
    return it != cells_.end() && it->row == row && it->column == column ? it->text : QString();
}

}  // namespace platform
