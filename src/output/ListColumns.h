#pragma once
// A list's columns described once. Each column says how its field is set in the text line
// (the blanks before it, its width and precision, which side its blanks go, whether it
// holds a number or a text), where it stands on paper, its heading, and which value of a
// row fills it. The screen and file line, the heading, the dash line and the printer
// layout all follow from that one description.
//
// A line is set as printf would set it from the equivalent format ("%3d %-35.35s ..."):
// a text is cut to its precision and padded to its width, a whole number takes at least
// `precision` digits (precision 0 shows 0 as blanks), a decimal `precision` digits after
// the point. A number wider than its width keeps all its digits and pushes the rest of the
// line to the right; on paper each column then follows its field, so the number is printed
// whole and a text stays cut at its column.
#include "data/Globals.h"
#include "output/ListOutput.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The value of one field of one row: a text, a record's text, a whole number or a decimal.
struct ListValue {
    enum Kind : unsigned char { Blank, Text, RecordText, Integer, Decimal };
    Kind kind = Blank;
    // A text: its characters. A record's text: the record's array as it is stored, the text
    // ending at its first NUL; it is set straight from the record, as converting every name of
    // a long list first would cost more than its line.
    size_t size = 0;
    union {
        const wchar_t* text = nullptr;
        const char16_t* record;
        long long integer;
        double decimal;
    };
};

inline ListValue TextValue(std::wstring_view text)
{
    ListValue v;
    v.kind = ListValue::Text;
    v.size = text.size();
    v.text = text.data();
    return v;
}

// The text of a record's array (read up to its first NUL, never past the array).
inline ListValue RecordValue(std::u16string_view array)
{
    ListValue v;
    v.kind = ListValue::RecordText;
    v.size = array.size();
    v.record = array.data();
    return v;
}
template <size_t N> std::u16string_view RecordArray(const char16_t (&text)[N]) { return {text, N}; }

inline ListValue NumberValue(long long number)
{
    ListValue v;
    v.kind = ListValue::Integer;
    v.integer = number;
    return v;
}

inline ListValue DecimalValue(double number)
{
    ListValue v;
    v.kind = ListValue::Decimal;
    v.decimal = number;
    return v;
}

// How a field is set in the line. `conversion` is printf's: 'd' a whole number, 'f' a
// decimal, 's' a text, 'c' a text of one character. Made by the functions below; its
// counts are never negative (a precision of -1 is none).
struct ColumnFormat {
    int before = 1;  // blanks between the field before and this one
    int width = 0;
    int precision = -1;
    bool padRight = false;  // printf's '-': the field left in its width
    wchar_t conversion = L's';

    constexpr bool Number() const { return conversion == L'd' || conversion == L'f'; }
    // The characters the field takes at the least (one character takes one).
    constexpr int Width() const { return conversion == L'c' ? std::max(width, 1) : width; }
};

// A whole number right in `width` characters; precision 0 shows 0 as blanks.
constexpr ColumnFormat Whole(int before, int width, int precision = -1)
{
    return {before, width, precision, false, L'd'};
}
// A decimal right in `width` characters with `decimals` digits after the point.
constexpr ColumnFormat Decimal(int before, int width, int decimals) { return {before, width, decimals, false, L'f'}; }
// A text left in `width` characters and cut to `cut` (-1: not cut).
constexpr ColumnFormat Text(int before, int width, int cut) { return {before, width, cut, true, L's'}; }
// A text right in `width` characters, not cut.
constexpr ColumnFormat RightText(int before, int width) { return {before, width, -1, false, L's'}; }
// A text as it is, neither padded nor cut.
constexpr ColumnFormat Plain(int before) { return {before, 0, -1, false, L's'}; }
// One character.
constexpr ColumnFormat Character(int before) { return {before, 0, -1, false, L'c'}; }

// Where a column stands on paper: its left edge in millimetres from the left margin, its
// width, its alignment ('l', 'r' or 'c'), and for a text the characters shown of it (0: all
// the characters of its width in the line).
struct PaperColumn {
    int x = 0;
    int width = 0;
    wchar_t align = L'l';
    int shown = 0;
};

// Where the dashes under a list's headings run: a column starts its own run, or the run of
// the column before it goes on over its blanks and the column. A run that starts one late has
// the gap before it one character later (the run before takes that character), so that the
// dash line from there on stands one character right of the fields; a list file that always
// had its dashes so keeps them.
enum class DashRun : unsigned char { Starts, GoesOn, StartsOneLate };

// One column of a list whose rows are `Row`. `heading` is its heading; `headingSpan` > 1
// lets the heading stand over this and the following columns, 0 leaves the column under the
// heading of one before it. A heading of nullptr is given when the heading line is made.
// `paper[0]` places the column in the list's fonts; a list that is set in a font of its own
// as well (the class results in Courier) places it there with `paper[1]`. `dashes` says
// where the column stands in the dash line under the headings.
template <typename Row> struct ListColumn {
    const wchar_t* heading;
    int headingSpan;
    ColumnFormat format;
    PaperColumn paper[2];
    ListValue (*value)(const Row&);
    DashRun dashes = DashRun::Starts;
};

// Where the fields of a line lie: 1-based start and length of each column's field.
struct FieldPlaces {
    int count = 0;
    int start[ListLayoutMaxColumns] = {};
    int length[ListLayoutMaxColumns] = {};
};

// Sets fields one after the other at the end of `line`. It writes through a pointer into
// room it keeps blank ahead, as appending piece by piece costs more than setting the field;
// the line is cut to what was set when the setter ends.
class FieldSetter {
public:
    explicit FieldSetter(std::wstring& line);
    ~FieldSetter();
    FieldSetter(const FieldSetter&) = delete;
    FieldSetter& operator=(const FieldSetter&) = delete;

    // Sets the field of `value` by `format` (after its blanks); returns the field's length.
    int Append(const ColumnFormat& format, const ListValue& value)
    {
        if (format.conversion == L'd' && value.kind == ListValue::Integer) {
            if (value.integer >= 0 && value.integer < 10000 && format.precision <= 1)
                return AppendSmallWhole(format, static_cast<unsigned>(value.integer));
            return AppendWhole(format, value.integer);
        }
        if (value.kind == ListValue::RecordText && !format.Number())
            return AppendRecordText(format, {value.record, value.size});
        return AppendOther(format, value);
    }
    // The characters set so far.
    size_t Size() const { return used; }

private:
    // Sets the two digits of `pair` (0 to 99) before `end`; returns where they start.
    static wchar_t* SetDigitPair(wchar_t* end, unsigned pair)
    {
        static constexpr char digits[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        end[-1] = static_cast<wchar_t>(digits[2 * pair + 1]);
        end[-2] = static_cast<wchar_t>(digits[2 * pair]);
        return end - 2;
    }
    // Most numbers of a list: up to four digits, no sign, no leading zeros asked for.
    int AppendSmallWhole(const ColumnFormat& format, unsigned value)
    {
        int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        if (value == 0 && format.precision == 0)  // printf's "%.0d" shows 0 as blanks
            digits = 0;
        const auto length = static_cast<size_t>(std::max(format.width, digits));
        const auto before = static_cast<size_t>(format.before);
        wchar_t* digit = Room(before + length) + before + length;
        used += before + length;
        for (; value >= 100; value /= 100)
            digit = SetDigitPair(digit, value % 100);
        if (value >= 10)
            SetDigitPair(digit, value);
        else if (digits > 0)
            digit[-1] = static_cast<wchar_t>(L'0' + value);
        return static_cast<int>(length);
    }
    int AppendWhole(const ColumnFormat& format, long long value);
    int AppendRecordText(const ColumnFormat& format, std::u16string_view record);
    // Sets `characters` (a text already cut to its precision, or a number's characters).
    int AppendCharacters(const ColumnFormat& format, std::wstring_view characters);
    int AppendOther(const ColumnFormat& format, const ListValue& value);
    // Where the next n characters go (blank until they are set); `used` is not moved.
    wchar_t* Room(size_t n)
    {
        if (used + n > line.size())
            Grow(used + n);
        return line.data() + used;
    }
    void Grow(size_t size);
    int Take(const ColumnFormat& format, wchar_t* at, size_t size);

    std::wstring& line;
    size_t used;
};

// The printer layout of `count` columns in a font (ListFonts index) and size: each column
// starts where its field lies in the line and takes the field's length (a text at most the
// characters shown on paper).
ListLayout PaperLayout(const ColumnFormat formats[], const PaperColumn paper[], int count, int fontIndex, int fontSize,
                       const FieldPlaces& places);

// `layout` (of a description) with its columns where the fields of one line lie.
ListLayout PlacedLayout(const ListLayout& layout, const ColumnFormat formats[], const FieldPlaces& places);

// Sends the line with ListOutput through `layout`, the active layout staying as it was.
void SendPlacedLine(const std::wstring& line, const ListLayout& layout, int arg, int op);

// A list's description as the functions below take it: made from the description's array,
// which may hold at most ListLayoutMaxColumns columns, as many as a printed line has. The
// limit holds for every table, also one only the screen shows, so that no table compiles
// whose last columns the printer would lose.
template <typename Row> class ColumnTable : public std::span<const ListColumn<Row>> {
public:
    template <size_t N>
    constexpr ColumnTable(const ListColumn<Row> (&columns)[N])
        : std::span<const ListColumn<Row>>(columns)
    {
        static_assert(N <= ListLayoutMaxColumns, "a list table has at most ListLayoutMaxColumns columns");
    }
};

// The formats of a description, for the functions above.
template <typename Row> struct ColumnFormats {
    explicit ColumnFormats(ColumnTable<Row> columns) : count(static_cast<int>(columns.size()))
    {
        for (int c = 0; c < count; ++c)
            formats[c] = columns[static_cast<size_t>(c)].format;
    }
    int count;
    ColumnFormat formats[ListLayoutMaxColumns];
};

// Sets the line of `row` into `line`: its first `count` columns (all when -1); the line ends
// after the last.
template <typename Row> void SetColumnLine(std::wstring& line, ColumnTable<Row> columns, const Row& row,
                                           int count = -1, FieldPlaces* places = nullptr)
{
    const int n = count < 0 ? static_cast<int>(columns.size()) : std::min(count, static_cast<int>(columns.size()));
    line.clear();
    FieldSetter fields(line);
    for (int c = 0; c < n; ++c) {
        const ListColumn<Row>& column = columns[static_cast<size_t>(c)];
        const int length = fields.Append(column.format, column.value(row));
        if (places) {
            places->start[c] = static_cast<int>(fields.Size()) - length + 1;
            places->length[c] = length;
            places->count = c + 1;
        }
    }
}

// The line of `row`: its first `count` columns (all when -1); the line ends after the last.
template <typename Row> std::wstring ColumnLine(ColumnTable<Row> columns, const Row& row,
                                                int count = -1, FieldPlaces* places = nullptr)
{
    std::wstring line;
    SetColumnLine(line, columns, row, count, places);
    return line;
}

// The printer layout of the description in a font, its fields at their widths; `variant`
// chooses the paper places.
template <typename Row, size_t N>
ListLayout ColumnLayout(const ListColumn<Row> (&description)[N], int fontIndex, int fontSize, int variant = 0)
{
    const ColumnTable<Row> columns(description);
    const ColumnFormats<Row> parts(columns);
    PaperColumn paper[ListLayoutMaxColumns];
    FieldPlaces places;
    int at = 1;
    for (int c = 0; c < parts.count; ++c) {
        paper[c] = columns[static_cast<size_t>(c)].paper[variant];
        at += parts.formats[c].before;
        places.start[c] = at;
        // A text of no width of its own (a start label, "%s") is as long as it shows.
        places.length[c] = std::max({parts.formats[c].Width(), paper[c].shown, 1});
        at += places.length[c];
        places.count = c + 1;
    }
    return PaperLayout(parts.formats, paper, parts.count, fontIndex, fontSize, places);
}

// Sends the line of `row` (its first `count` columns; all when -1) with ListOutput's `op`
// and `arg`. On the printer the line is cut into the columns of `layout` (one of the
// description's) where its fields lie.
template <typename Row> void SendColumnLine(ColumnTable<Row> columns, const Row& row,
                                            const ListLayout& layout, int op, int count = -1, int arg = 1)
{
    std::wstring& line = ListOutputRowLine();
    if (OutputMedium != MediumPrinter) {
        SetColumnLine(line, columns, row, count);
        ListOutput(line.c_str(), arg, op);
        return;
    }
    FieldPlaces places;
    SetColumnLine(line, columns, row, count, &places);
    const ColumnFormats<Row> parts(columns);
    SendPlacedLine(line, PlacedLayout(layout, parts.formats, places), arg, op);
}

// The characters a column takes in a line: its width, or for a text of no width of its own
// what it shows on paper (a start label).
template <typename Row> int NominalWidth(const ListColumn<Row>& column)
{
    return column.format.width > 0 ? column.format.Width() : std::max(column.format.Width(), column.paper[0].shown);
}

// The width of `span` columns from column `first` on, with the blanks between them.
template <typename Row> int SpanWidth(ColumnTable<Row> columns, int first, int span)
{
    const int n = static_cast<int>(columns.size());
    int width = NominalWidth(columns[static_cast<size_t>(first)]);
    for (int k = 1; k < span && first + k < n; ++k)
        width += columns[static_cast<size_t>(first + k)].format.before
                 + NominalWidth(columns[static_cast<size_t>(first + k)]);
    return width;
}

// The heading line: each heading over its columns, left in their width, with the blanks
// between them; the texts of the headings given as nullptr come from `given`, in order.
// The line ends with its last heading's text.
template <typename Row>
std::wstring HeadingLine(ColumnTable<Row> columns, std::initializer_list<std::wstring_view> given = {})
{
    std::wstring line;
    auto next = given.begin();
    const int n = static_cast<int>(columns.size());
    for (int c = 0; c < n;) {
        const ListColumn<Row>& column = columns[static_cast<size_t>(c)];
        const int span = std::max(column.headingSpan, 1);
        const auto width = static_cast<size_t>(SpanWidth(columns, c, span));
        std::wstring_view text;
        if (column.heading)
            text = column.heading;
        else if (next != given.end())
            text = *next++;
        line.append(static_cast<size_t>(column.format.before), L' ');
        c += span;
        if (c >= n) {
            line += text;
            break;
        }
        text = text.substr(0, width);
        line += text;
        line.append(width - text.size(), L' ');
    }
    return line;
}

// The dash line: a run of dashes over each column, or over the columns that go on with the
// run of the one before (DashRun), with the blanks between the runs.
template <typename Row> std::wstring DashLine(ColumnTable<Row> columns)
{
    std::wstring line;
    for (size_t c = 0; c < columns.size(); ++c) {
        const ListColumn<Row>& column = columns[c];
        const bool goesOn = c > 0 && column.dashes == DashRun::GoesOn;
        if (c > 0 && column.dashes == DashRun::StartsOneLate)
            line += L'-';
        line.append(static_cast<size_t>(column.format.before), goesOn ? L'-' : L' ');
        line.append(static_cast<size_t>(NominalWidth(column)), L'-');
    }
    return line;
}
