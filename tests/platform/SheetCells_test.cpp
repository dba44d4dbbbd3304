// The filled cells of a sheet: cells put in any order come out row by row, a later cell at
// the same place replaces the earlier one, an empty text empties its place, and the rows and
// columns reach to the last filled cell.
#include "platform/SheetCells.h"

#include <gtest/gtest.h>

using platform::SheetCell;
using platform::SheetCells;

TEST(SheetCells, CellsComeRowByRowAndTheLastPutAtAPlaceHoldsIt)
{
    const SheetCells sheet({{2, 1, "c"}, {0, 0, "a"}, {2, 1, "d"}, {0, 3, "b"}, {0, 0, ""}, {1, 5, ""}, {4, 0, "e"}});
    const std::vector<SheetCell> filled = {{0, 3, "b"}, {2, 1, "d"}, {4, 0, "e"}};
    EXPECT_EQ(sheet.Cells(), filled);
    EXPECT_EQ(sheet.RowCount(), 5);
    EXPECT_EQ(sheet.ColumnCount(), 4);
    EXPECT_EQ(sheet.Cell(2, 1), QStringLiteral("d"));
    EXPECT_EQ(sheet.Cell(4, 0), QStringLiteral("e"));
    for (const auto& [row, column] : {std::pair{0, 0}, {1, 5}, {2, 0}, {3, 1}, {5, 0}, {-1, 3}, {0, -1}})
        EXPECT_TRUE(sheet.Cell(row, column).isEmpty()) << row << ", " << column;

    EXPECT_EQ(SheetCells::FromRows({{"", "x"}, {}, {"y"}}), SheetCells({{0, 1, "x"}, {2, 0, "y"}}));
    const SheetCells none = SheetCells::FromRows({{""}, {}});
    EXPECT_TRUE(none.Cells().empty());
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.ColumnCount(), 0);
}
