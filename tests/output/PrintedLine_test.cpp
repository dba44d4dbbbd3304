// Fields apart on paper, on the recording canvas: 600 dpi, 23.622 pixels a millimetre from a
// left margin of 360; ARIAL 10 pt characters are 41 pixels wide (a blank too), narrower by
// the stretch in percent.
#include "OutputFixture.h"
#include "output/PrintedLine.h"

namespace {

const ColumnGeometry Geometry{360, static_cast<double>(static_cast<float>(600 / 25.4))};

QStringList Set(const ListLayout& layout, const wchar_t* line)
{
    platform::RecordingCanvas canvas;
    canvas.SetFont(QStringLiteral("ARIAL"), 10);
    SetLineInColumns(canvas, QString::fromWCharArray(line), layout, Geometry, 100);
    return canvas.ops;
}

}  // namespace

// A number wider than its column stays whole; where it would come within a blank of the
// field before, it moves right, and pushes the next number along.
TEST(PrintedLine, WideNumbersPushTheFieldsAfterThem)
{
    const ListLayout layout = {3, 1, 10, {1, 4, 9}, {2, 4, 4}, {0, 6, 10}, {4, 3, 3}, L"lrr"};
    // "2600" (164 pixels) right-aligned in 71 pixels would start at 408 and 503.
    EXPECT_EQ(
        Set(layout, L"PL 2600 2600"),
        (QStringList{"text ARIAL 10 360 100 |PL|", "text ARIAL 10 483 100 |2600|", "text ARIAL 10 688 100 |2600|"}));
}

// A text that would run into the next field is set narrower, down to 75 percent, and cut
// at its column's edge when even that is too wide; the next field keeps its place.
TEST(PrintedLine, LongTextIsFittedIntoItsColumn)
{
    // Room for the first column: 360 up to 815, a blank before the next column at 856.
    const ListLayout layout = {2, 1, 10, {1, 22}, {20, 3}, {0, 21}, {20, 10}, L"ll"};
    EXPECT_EQ(Set(layout, L"Bergmann, Max        BSV"),
              (QStringList{"text ARIAL 10 85% 360 100 |Bergmann, Max|", "text ARIAL 10 856 100 |BSV|"}));
    EXPECT_EQ(Set(layout, L"Mustermann, Maximili BSV"),
              (QStringList{"text ARIAL 10 75% 360 100 |Mustermann, Ma|", "text ARIAL 10 856 100 |BSV|"}));
    // Apart already: set as the columns say, the blanks of a column as they are.
    EXPECT_EQ(Set(layout, L"Meier, Jan           BSV"),
              (QStringList{"text ARIAL 10 360 100 |Meier, Jan          |", "text ARIAL 10 856 100 |BSV|"}));
}

// A right-aligned text that runs out to the left of its column into the field before it is
// fitted into its column after a blank.
TEST(PrintedLine, RightAlignedTextKeepsClearOfTheFieldBefore)
{
    const ListLayout layout = {2, 1, 10, {1, 5}, {3, 3}, {0, 7}, {6, 5}, L"rr"};
    EXPECT_EQ(Set(layout, L"100 12c"), (QStringList{"text ARIAL 10 378 100 |100|", "text ARIAL 10 82% 544 100 |12c|"}));
}

// Columns that hold only blanks draw nothing; a line shorter than a column's start ends the
// columns there.
TEST(PrintedLine, BlankColumnsAndShortLines)
{
    const ListLayout layout = {3, 1, 10, {1, 5, 9}, {3, 3, 3}, {0, 10, 20}, {6, 6, 6}, L"rrr"};
    EXPECT_EQ(Set(layout, L"  1     x"), (QStringList{"text ARIAL 10 378 100 |  1|", "text ARIAL 10 932 100 |x|"}));
    EXPECT_EQ(Set(layout, L"  1 "), (QStringList{"text ARIAL 10 378 100 |  1|"}));
}
