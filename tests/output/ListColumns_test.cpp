// Lines from a description of columns: each field exactly as swprintf sets it from the
// format the description stands for, the heading and dash lines over the columns, and on the
// printer the columns where the fields of a line really lie.
#include "OutputFixture.h"

#include "output/ListColumns.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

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

// The line of a list of one column set by `format` whose row is `value`.
std::wstring Field(const ColumnFormat& format, const ListValue& value)
{
    const ListColumn<ListValue> column[] = {{nullptr, 1, format, {}, [](const ListValue& v) { return v; }}};
    return ColumnLine<ListValue>(column, value);
}

// A row of a small list: place, name, total.
struct Row {
    long long place = 0;
    std::wstring name;
    long long total = 0;
};

const ListColumn<Row> Columns[] = {
    {L"Pl", 1, Whole(0, 3), {{0, 8, L'r'}}, [](const Row& r) { return NumberValue(r.place); }},
    {L"Name", 1, Text(1, 10, 10), {{10, 30, L'l'}}, [](const Row& r) { return TextValue(r.name); }},
    {L"  Summe", 1, Whole(2, 7, 0), {{45, 15, L'r'}}, [](const Row& r) { return NumberValue(r.total); }},
};

// The same with the dashes under the place and the name in one run.
const ListColumn<Row> JoinedColumns[] = {
    Columns[0],
    {L"Name", 1, Text(1, 10, 10), {{10, 30, L'l'}}, [](const Row& r) { return TextValue(r.name); }, DashRun::GoesOn},
    Columns[2],
};

// The same with the run under the total starting one late: it and the line stand one
// character to the right.
const ListColumn<Row> LateColumns[] = {
    Columns[0],
    Columns[1],
    {L"  Summe",
     1,
     Whole(2, 7, 0),
     {{45, 15, L'r'}},
     [](const Row& r) { return NumberValue(r.total); },
     DashRun::StartsOneLate},
};

}  // namespace

// Every kind of field the lists use, and the corners of printf around them.
TEST(ListColumns, FieldsAreSetAsPrintfSetsThem)
{
    for (long long v : {0LL,
                        1LL,
                        -1LL,
                        7LL,
                        10LL,
                        42LL,
                        99LL,
                        100LL,
                        999LL,
                        1000LL,
                        9999LL,
                        10000LL,
                        10400LL,
                        -10400LL,
                        static_cast<long long>(INT_MAX),
                        static_cast<long long>(INT_MIN),
                        LLONG_MAX,
                        LLONG_MIN}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Field(Whole(0, 3), NumberValue(v)), Swprintf(L"%3lld", v));
        EXPECT_EQ(Field(Whole(1, 4, 0), NumberValue(v)), Swprintf(L" %4.0lld", v));
        EXPECT_EQ(Field(Whole(0, 1), NumberValue(v)), Swprintf(L"%1lld", v));
        EXPECT_EQ(Field(Whole(0, 5, 3), NumberValue(v)), Swprintf(L"%5.3lld", v));
        EXPECT_EQ(Field(Whole(2, 2, 1), NumberValue(v)), Swprintf(L"  %2.1lld", v));
    }
    for (double v : {0.0, 7.5, 22.5, 0.005, 0.015, 12500.0, 99999.99, 118800.0, -3.25, 1e12}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Field(Decimal(1, 7, 2), DecimalValue(v)), Swprintf(L" %7.2f", v));
    }
    const wchar_t* texts[] = {L"", L" ", L"DE", L"Müller, Hans", L"Zimmermann-Oberhausen, Maximilian-Alexander"};
    for (const wchar_t* t : texts) {
        SCOPED_TRACE(testing::Message() << QString::fromWCharArray(t).toStdString());
        EXPECT_EQ(Field(Text(1, 35, 35), TextValue(t)), Swprintf(L" %-35.35ls", t));
        EXPECT_EQ(Field(Text(0, 2, -1), TextValue(t)), Swprintf(L"%-2ls", t));
        EXPECT_EQ(Field(RightText(1, 33), TextValue(t)), Swprintf(L" %33ls", t));
        EXPECT_EQ(Field(Plain(1), TextValue(t)), Swprintf(L" %ls", t));
    }
    EXPECT_EQ(Field(Character(1), TextValue(L"3")), L" 3");
    // Fields longer than the room a line keeps ahead.
    const std::wstring longText(300, L'x');
    EXPECT_EQ(Field(Text(2, 280, 290), TextValue(longText)), Swprintf(L"  %-280.290ls", longText.c_str()));
    EXPECT_EQ(Field(RightText(1, 400), TextValue(longText)), Swprintf(L" %400ls", longText.c_str()));
    // A field left blank takes its width.
    EXPECT_EQ(Field(Whole(1, 4), ListValue{}), L"     ");
    EXPECT_EQ(Field(Character(1), ListValue{}), L"  ");
    EXPECT_EQ(Field(Decimal(0, 7, 2), ListValue{}), L"       ");
}

// A record's text is set exactly as the wide text it holds would be: up to its first NUL or
// the end of its array, a surrogate pair counted as the one character wide printf counts.
TEST(ListColumns, RecordTextsAreSetAsTheirWideTexts)
{
    const std::u16string_view texts[] = {
        u"",
        u"DE",
        u" 1a",
        u"Meier, Hans",
        u"Zimmermann-Oberhausen, Maximilian-Alexander",
        u"Müller-Lüdenscheidt, Jürgen",
        u"Wolf, \U0001F3F9 Pfeil",                           // a surrogate pair inside the cut
        u"Schützengesellschaft Hintertupfingen \U0001F3AF",  // and after it
        u"Bogen\xD800schütze",                               // a lone surrogate
    };
    const ColumnFormat formats[] = {Text(1, 35, 35), Text(0, 2, -1), RightText(1, 3), Plain(1), Text(1, 8, 8)};
    for (const std::u16string_view text : texts) {
        // The array as a record holds it: the text, a NUL unless it fills the array, then
        // whatever an earlier text left behind.
        for (size_t extra : {0, 1, 9}) {
            std::u16string array(text);
            if (extra > 0) {
                array.push_back(u'\0');
                array.append(extra - 1, u'Z');
            }
            const std::wstring wide = ToWide(array.data(), array.size());
            for (const ColumnFormat& format : formats) {
                SCOPED_TRACE(testing::Message() << QString::fromStdU16String(array).toStdString() << " / " << extra);
                EXPECT_EQ(Field(format, RecordValue(array)), Field(format, TextValue(wide)));
            }
        }
    }
}

TEST(ListColumns, LayoutHeadingAndDashesFollowTheColumns)
{
    const ColumnTable<Row> columns(Columns);
    Row row{12, L"Meier, Hans-Peter", 0};
    EXPECT_EQ(ColumnLine(columns, row), L" 12 Meier, Han         ");
    EXPECT_EQ(ColumnLine(columns, row, 2), L" 12 Meier, Han");
    EXPECT_EQ(HeadingLine(columns), L"Pl  Name          Summe");
    EXPECT_EQ(DashLine(columns), L"--- ----------  -------");
    EXPECT_EQ(DashLine<Row>(JoinedColumns), L"--------------  -------");
    EXPECT_EQ(DashLine<Row>(LateColumns), L"--- -----------  -------");
    const ListLayout layout = ColumnLayout(Columns, 4, 9);
    const ListLayout expected = {3, 4, 9, {1, 5, 17}, {3, 10, 7}, {0, 10, 45}, {8, 30, 15}, L"rlr"};
    EXPECT_EQ(std::memcmp(&layout, &expected, sizeof layout), 0);
}

// On the printer a number wider than its width is printed whole and the columns after it
// find their fields; the active layout is left as it was.
TEST_F(OutputTest, ColumnLineOnThePrinterPrintsGrownNumbersWhole)
{
    auto& printer = Printer();
    OutputMedium = MediumPrinter;
    ListOutput(nullptr, 0, ListOpOpen);
    const ColumnTable<Row> columns(Columns);
    const ListLayout layout = ColumnLayout(Columns, 1, 10);
    ActiveListLayout = layout;
    SendColumnLine(columns, Row{1000, L"Jäger", 10400}, layout, ListOpLine);
    SendColumnLine(columns, Row{7, L"Zimmermann-Oberhausen", 123456789}, layout, ListOpLine);
    EXPECT_EQ(std::memcmp(&ActiveListLayout, &layout, sizeof layout), 0);
    ListOutput(nullptr, 0, ListOpClose);
    QStringList texts;
    for (const QString& op : printer.canvas.ops)
        if (op.startsWith(QStringLiteral("text ")) && !op.contains(QStringLiteral("Seite")))
            texts << op.section(u'|', 1, 1).trimmed();
    EXPECT_EQ(texts, QStringList({"1000", "Jäger", "10400", "7", "Zimmermann", "123456789"}));
}
