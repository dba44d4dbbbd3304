// List rows: the text is exactly swprintf's, and on the printer a row whose numbers have
// outgrown their widths is cut where its fields really lie.
#include "OutputFixture.h"

#include "output/ListRow.h"

#include <climits>
#include <cwchar>

namespace {

std::wstring Swprintf(const wchar_t* format, ...)
{
    wchar_t buffer[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, 1024, format, args);
    va_end(args);
    return n < 0 ? std::wstring(L"<error>") : std::wstring(buffer, static_cast<size_t>(n));
}

// The texts the printer cuts out of the row with the layout fitted to it.
QStringList Columns(const ListLayout& layout, const ListRow& row)
{
    const ListLayout fitted = FitLayoutToRow(layout, row);
    const QString text = QString::fromStdWString(row.text);
    QStringList columns;
    for (int c = 0; c < fitted.ColumnCount; ++c)
        columns << text.mid(fitted.ColumnStart[c] - 1, fitted.ColumnLength[c]);
    return columns;
}

}  // namespace

// Every conversion the lists use, and the corners of printf around them.
TEST(ListRow, TextIsSwprintfs)
{
    const wchar_t* name = L"Zimmermann-Oberhausen, Maximilian-Alexander";
#define SAME(...) EXPECT_EQ(FormatListRow(__VA_ARGS__).text, Swprintf(__VA_ARGS__)) << #__VA_ARGS__
    for (int v : {0, 1, -1, 7, 42, 999, 1000, 2600, 10400, -10400, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(v);
        SAME(L"%3d|%4d|%5d|%1d|%d", v, v, v, v, v);
        SAME(L"%3.0d|%4.0d|%5.0d|%.0d|%3.2d", v, v, v, v, v);
        SAME(L"%-5d|%05d|%+d|% d|%-+6d|%0-6d|%06.3d", v, v, v, v, v, v, v);
        SAME(L"%*d|%-*d|%*d|%.*d", 6, v, 6, v, -6, v, 4, v);
        SAME(L"%hd|%hhd|%u|%5u", v, v, static_cast<unsigned>(v), static_cast<unsigned>(v));
        SAME(L"%4ld %5ld %lld %3.0lld%3lld", static_cast<long>(v), static_cast<long>(v),
             static_cast<long long>(v) * 100000, static_cast<long long>(v), static_cast<long long>(v));
    }
    SAME(L"%lld %20lld", LLONG_MIN, LLONG_MAX);
    SAME(L"%-35.35ls|%-30ls|%35ls|%.3ls|%ls|%-2ls|%3ls", name, name, L"Meier", name, L"", L"D", L"1a");
    SAME(L"%lc|%3lc|%-3lc", static_cast<wint_t>(L'ä'), static_cast<wint_t>(L'x'), static_cast<wint_t>(L'1'));
    SAME(L"%7.2f|%7.2f|%7.2f|%101ls %7.2f", 22.5, 118800.0, -0.004, L"====", static_cast<double>(12.5f));
    SAME(L"100%% %s %5.1e %x", "abc", 12345.678, 255u);
    SAME(L"Startgeldrechnung für Verein:  %2ls %-30.30ls", L"DE", L"BSV Müllheim");
#undef SAME
}

TEST(ListRow, FieldsThatKeepTheirWidthLeaveTheLayoutAlone)
{
    const ListLayout layout = {3, 1, 10, {1, 5, 9}, {3, 3, 4}, {0, 8, 20}, {6, 6, 8}, L"rrr"};
    const ListRow row = FormatListRow(L"%3d %3d %4d", 12, 999, 9999);
    EXPECT_FALSE(row.grown);
    const ListLayout fitted = FitLayoutToRow(layout, row);
    EXPECT_EQ(std::memcmp(&fitted, &layout, sizeof layout), 0);
}

// The class results row on paper: round scores of 2600 and a total of 10400 stay whole, in
// their columns, and every later column still finds its field.
TEST(ListRow, GrownNumbersKeepTheirDigitsAndLaterColumnsFollow)
{
    const ListLayout layout = {13, 1, 8,
                               {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
                               {3, 3, 35, 30, 2, 3, 3, 3, 3, 3, 3, 3, 4},
                               {0, 6, 13, 63, 108, 114, 123, 132, 141, 150, 159, 166, 172},
                               {5, 5, 48, 44, 4, 6, 6, 6, 6, 6, 4, 4, 8},
                               L"rrllrrrrrrrrr"};
    const ListRow row = FormatListRow(L"%3d %3ls %-35.35ls %-30.30ls%2ls %3.0d %3.0d %3.0d %3.0d %3.0lld%3lld%3lld %4lld",
                                      1, L" 1a", L"Meier, Hans", L"BSV Müllheim", L"DE", 2600, 2600, 2600, 2600,
                                      1440LL, 12LL, 5LL, 10400LL);
    EXPECT_TRUE(row.grown);
    const QStringList columns = Columns(layout, row);
    EXPECT_EQ(columns,
              QStringList({"  1", " 1a", QStringLiteral("Meier, Hans").leftJustified(35),
                           QStringLiteral("BSV Müllheim").leftJustified(30), "DE", "2600", "2600", "2600", "2600",
                           "1440", " 12", "  5", "10400"}));
}

// A text field wider than its width (a class name printed uncut) moves the later columns
// but is itself still cut at its column's length on paper.
TEST(ListRow, GrownTextStaysCutAtItsColumn)
{
    const ListLayout layout = {3, 1, 10, {1, 4, 28}, {2, 23, 4}, {0, 6, 60}, {4, 40, 8}, L"llr"};
    const ListRow row = FormatListRow(L"%-2ls %-23ls %4d", L"DE", L"Recurve Herren Masters AB", 10400);
    EXPECT_EQ(Columns(layout, row), QStringList({"DE", "Recurve Herren Masters ", "10400"}));
}

// The sum lines of the start-fee list: an amount of six digits before the point.
TEST(ListRow, WideAmountStaysWholeInItsColumn)
{
    const ListLayout layout = {7, 2, 10, {1, 4, 35, 37, 41, 77, 103}, {2, 30, 1, 3, 35, 25, 7},
                               {0, 6, 50, 53, 59, 110, 155}, {4, 44, 2, 5, 47, 43, 13}, L"llrrllr"};
    const ListRow row = FormatListRow(L"   Gesamtsumme Startgeld %77ls%7.2f", L" ", 118800.0);
    EXPECT_EQ(Columns(layout, row).last(), QStringLiteral("118800.00"));
}

// Only the printer sees the fitted layout; the active layout is left as it was.
TEST_F(OutputTest, RowOnThePrinterPrintsGrownNumbersWhole)
{
    auto& printer = Printer();
    OutputMedium = MediumPrinter;
    ListOutput(nullptr, 0, ListOpOpen);
    const ListLayout layout = {2, 1, 10, {1, 5}, {3, 4}, {0, 10}, {8, 10}, L"rr"};
    ActiveListLayout = layout;
    ListOutputRow(FormatListRow(L"%3d %4d", 1, 10400), 1, ListOpLine);
    ListOutputRow(FormatListRow(L"%3d %4d", 1000, 9999), 1, ListOpLine);
    EXPECT_EQ(std::memcmp(&ActiveListLayout, &layout, sizeof layout), 0);
    ListOutput(nullptr, 0, ListOpClose);
    QStringList texts;
    for (const QString& op : printer.canvas.ops)
        if (op.startsWith(QStringLiteral("text ")) && !op.contains(QStringLiteral("Seite")))
            texts << op.section(u'|', 1, 1);
    EXPECT_EQ(texts, QStringList({"  1", "10400", "1000", "9999"}));
}
