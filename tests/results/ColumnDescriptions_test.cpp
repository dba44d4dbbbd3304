// What the column descriptions promise beyond the lines the golden files hold and the pages
// the paper tests print, read from the lists' own layouts: the class results in Courier stand
// a blank apart for every field at its full width, whatever the names and numbers.
#include "results/ClassResults.h"

#include <gtest/gtest.h>
#include <utility>

// Courier's characters are all 0.6 of its size wide, so where a field at its full length
// stands follows from its column alone.
TEST(ColumnDescriptions, CourierClassResultsKeepABlankBetweenFullFields)
{
    const ListLayout& layout = ClassResultCourierLayout;
    ASSERT_EQ(layout.FontIndex, 0);  // "COURIER NEW"
    const double pitch = 0.6 * layout.FontSize * 25.4 / 72;
    auto printed = [&](int c) {
        const double text = layout.ColumnLength[c] * pitch;
        const double free = layout.ColumnWidth[c] - text;
        const double offset = layout.ColumnAlign[c] == L'r' ? free : layout.ColumnAlign[c] == L'c' ? free / 2 : 0;
        const double left = layout.ColumnX[c] + offset;
        return std::pair(left, left + text);
    };
    for (int c = 1; c < layout.ColumnCount; ++c)
        EXPECT_GE(printed(c).first - printed(c - 1).second, pitch - 1e-9) << "column " << c + 1;
}
