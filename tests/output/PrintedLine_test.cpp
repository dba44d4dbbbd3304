// Fields apart on paper, on the recording canvas: 600 dpi, 23.622 pixels a millimetre from a
// left margin of 360, a page 4800 pixels wide unless a test says otherwise; ARIAL 10 pt
// characters are 41 pixels wide (a blank too), narrower by the stretch in percent.
#include "OutputFixture.h"
#include "output/PrintedLine.h"

namespace {

const ColumnGeometry Geometry{360, static_cast<double>(static_cast<float>(600 / 25.4))};

QStringList Set(const ListLayout& layout, const wchar_t* line, int pageWidth = 4800)
{
    platform::RecordingCanvas canvas;
    canvas.pageWidth = pageWidth;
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

// A right-aligned text that runs out to the left of its column into the field before it
// moves right, into the free space after its column, and stays whole.
TEST(PrintedLine, RightAlignedTextKeepsClearOfTheFieldBefore)
{
    const ListLayout layout = {2, 1, 10, {1, 5}, {3, 3}, {0, 7}, {6, 5}, L"rr"};
    EXPECT_EQ(Set(layout, L"100 12c"), (QStringList{"text ARIAL 10 378 100 |100|", "text ARIAL 10 542 100 |12c|"}));
}

// A heading letter wider than its column of 1 mm starts left of it, where nothing stands: it
// is set there whole (a blank before "STN").
TEST(PrintedLine, TextUsesTheFreeSpaceBesideItsColumn)
{
    const ListLayout layout = {3, 1, 10, {1, 12, 14}, {10, 1, 3}, {0, 45, 47}, {40, 1, 6}, L"lrr"};
    EXPECT_EQ(Set(layout, L"MANNSCHAFT G STN"),
              (QStringList{
                  "text ARIAL 10 360 100 |MANNSCHAFT|", "text ARIAL 10 1405 100 |G|", "text ARIAL 10 1488 100 |STN|"}));
}

// A long text fills its column up to a blank before the next column; the letter that would
// run out to the left of its column into it moves right, into the free space after its
// column, and is never cut.
TEST(PrintedLine, TextBeforeKeepsItsColumnAndTheLetterMovesRight)
{
    const ListLayout layout = {3, 1, 10, {1, 22, 24}, {20, 1, 3}, {0, 18, 24}, {17, 1, 6}, L"lrr"};
    EXPECT_EQ(
        Set(layout, L"Mannschaft Recurve W G Stn"),
        (QStringList{
            "text ARIAL 10 75% 360 100 |Mannschaft R|", "text ARIAL 10 770 100 |G|", "text ARIAL 10 944 100 |Stn|"}));
}

// Numbers that the fields before them push past the page's right edge move back onto it:
// the right-aligned "PL" moves left, then the text before it is set narrower. No digit
// leaves the page (1300 pixels here).
TEST(PrintedLine, WholeNumbersStayOnThePageTheTextsGiveWay)
{
    const ListLayout layout = {4, 1, 10, {1, 12, 15, 21}, {10, 2, 5, 5}, {0, 21, 26, 33}, {20, 3, 6, 6}, L"lrrr"};
    const wchar_t* line = L"Mustermann PL 99999 99999";
    // On a wide page the numbers are pushed apart and nothing else moves.
    EXPECT_EQ(Set(layout, line),
              (QStringList{"text ARIAL 10 360 100 |Mustermann|",
                           "text ARIAL 10 845 100 |PL|",
                           "text ARIAL 10 968 100 |99999|",
                           "text ARIAL 10 1214 100 |99999|"}));
    EXPECT_EQ(Set(layout, line, 1300),
              (QStringList{"text ARIAL 10 79% 360 100 |Mustermann|",
                           "text ARIAL 10 726 100 |PL|",
                           "text ARIAL 10 849 100 |99999|",
                           "text ARIAL 10 1095 100 |99999|"}));
}

// A line of one column stays on the page too: narrower, then cut at the page's edge.
TEST(PrintedLine, OneColumnLineEndsAtThePagesEdge)
{
    const ListLayout layout = {1, 1, 10, {1}, {240}, {0}, {176}, L"l"};
    const QString line = QStringLiteral("Hinweis ").repeated(30);
    const QStringList ops = Set(layout, line.toStdWString().c_str());
    EXPECT_EQ(ops, QStringList{QStringLiteral("text ARIAL 10 75% 360 100 |%1|").arg(line.left(143))});
}

// A text in a box of the score sheets: narrower, then cut at the box's edge; a number stays
// whole, narrower and, where that is not enough, moved left into its box.
TEST(PrintedLine, TextInABox)
{
    struct Case {
        const char* text;
        int x, left, right;
        const char* drawn;
    };
    const Case cases[] = {
        {"Meier, Anna", 100, 0, 1100, "text ARIAL 10 100 50 |Meier, Anna|"},
        {"Langenscheidt-Obermaier, M", 100, 0, 1100, "text ARIAL 10 93% 100 50 |Langenscheidt-Obermaier, M|"},
        {"Wammersmann-Mömmelwitz-Wambach, Wilhelmi",
         100,
         0,
         1100,
         "text ARIAL 10 75% 100 50 |Wammersmann-Mömmelwitz-Wambach,|"},
        {"12345678", 100, 50, 400, "text ARIAL 10 91% 100 50 |12345678|"},
        {"6442450941", 100, 50, 400, "text ARIAL 10 85% 52 50 |6442450941|"},
    };
    for (const Case& c : cases) {
        platform::RecordingCanvas canvas;
        canvas.SetFont(QStringLiteral("ARIAL"), 10);
        SetTextInBox(canvas, c.x, 50, QString::fromUtf8(c.text), c.left, c.right);
        EXPECT_EQ(canvas.ops, QStringList{QString::fromUtf8(c.drawn)});
    }
}

// Columns that hold only blanks draw nothing; a line shorter than a column's start ends the
// columns there.
TEST(PrintedLine, BlankColumnsAndShortLines)
{
    const ListLayout layout = {3, 1, 10, {1, 5, 9}, {3, 3, 3}, {0, 10, 20}, {6, 6, 6}, L"rrr"};
    EXPECT_EQ(Set(layout, L"  1     x"), (QStringList{"text ARIAL 10 378 100 |  1|", "text ARIAL 10 932 100 |x|"}));
    EXPECT_EQ(Set(layout, L"  1 "), (QStringList{"text ARIAL 10 378 100 |  1|"}));
}
