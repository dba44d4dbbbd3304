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

// The value of one field of one row.
struct ListValue {
    enum Kind : unsigned char { Blank, Text, Integer, Decimal };
    Kind kind = Blank;
    std::wstring_view text;
    long long integer = 0;
    double decimal = 0;
};

inline ListValue TextValue(std::wstring_view text)
{
    ListValue v;
    v.kind = ListValue::Text;
    v.text = text;
    return v;
}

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
// decimal, 's' a text, 'c' a text of one character.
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

// One column of a list whose rows are `Row`. `heading` is its heading; `headingSpan` > 1
// lets the heading stand over this and the following columns, 0 leaves the column under the
// heading of one before it. A heading of nullptr is given when the heading line is made.
// `paper[0]` places the column in the list's fonts; a list that is set in a font of its own
// as well (the class results in Courier) places it there with `paper[1]`.
template <typename Row> struct ListColumn {
    const wchar_t* heading;
    int headingSpan;
    ColumnFormat format;
    PaperColumn paper[2];
    ListValue (*value)(const Row&);
};

// Where the fields of a line lie: 1-based start and length of each column's field.
struct FieldPlaces {
    int count = 0;
    int start[ListLayoutMaxColumns] = {};
    int length[ListLayoutMaxColumns] = {};
};

// Appends the field of `value` set by `format` (after its blanks) and returns its length.
int AppendField(std::wstring& line, const ColumnFormat& format, const ListValue& value);

// printf's format of a column, "%-35.35s" (for the proof that a description sets the same
// line as the format it replaces).
std::wstring FormatOf(const ColumnFormat& format);

// The printer layout of `count` columns in a font (ListFonts index) and size: each column
// starts where its field lies in the line and takes the field's length (a text at most the
// characters shown on paper).
ListLayout PaperLayout(const ColumnFormat formats[], const PaperColumn paper[], int count, int fontIndex, int fontSize,
                       const FieldPlaces& places);

// `layout` (of a description) with its columns where the fields of one line lie.
ListLayout PlacedLayout(const ListLayout& layout, const ColumnFormat formats[], const FieldPlaces& places);

// Sends the line with ListOutput through `layout`, the active layout staying as it was.
void SendPlacedLine(const std::wstring& line, const ListLayout& layout, int arg, int op);

// The formats of a description, for the functions above; at most 15 columns.
template <typename Row> struct ColumnFormats {
    explicit ColumnFormats(std::span<const ListColumn<Row>> columns)
        : count(std::min(static_cast<int>(columns.size()), ListLayoutMaxColumns))
    {
        for (int c = 0; c < count; ++c)
            formats[c] = columns[static_cast<size_t>(c)].format;
    }
    int count;
    ColumnFormat formats[ListLayoutMaxColumns];
};

// The line of `row`: its first `count` columns (all when -1); the line ends after the last.
template <typename Row> std::wstring ColumnLine(std::span<const ListColumn<Row>> columns, const Row& row,
                                                int count = -1, FieldPlaces* places = nullptr)
{
    const int n = count < 0 ? static_cast<int>(columns.size()) : std::min(count, static_cast<int>(columns.size()));
    std::wstring line;
    line.reserve(128);
    for (int c = 0; c < n; ++c) {
        const ListColumn<Row>& column = columns[static_cast<size_t>(c)];
        const int length = AppendField(line, column.format, column.value(row));
        if (places && c < ListLayoutMaxColumns) {
            places->start[c] = static_cast<int>(line.size()) - length + 1;
            places->length[c] = length;
            places->count = c + 1;
        }
    }
    return line;
}

// The printer layout of the description in a font, its fields at their widths; `variant`
// chooses the paper places.
template <typename Row>
ListLayout ColumnLayout(std::span<const ListColumn<Row>> columns, int fontIndex, int fontSize, int variant = 0)
{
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
template <typename Row> void SendColumnLine(std::span<const ListColumn<Row>> columns, const Row& row,
                                            const ListLayout& layout, int op, int count = -1, int arg = 1)
{
    if (OutputMedium != MediumPrinter) {
        ListOutput(ColumnLine(columns, row, count).c_str(), arg, op);
        return;
    }
    FieldPlaces places;
    const std::wstring line = ColumnLine(columns, row, count, &places);
    const ColumnFormats<Row> parts(columns);
    SendPlacedLine(line, PlacedLayout(layout, parts.formats, places), arg, op);
}

// printf's format of the whole description (the proof of its lines).
template <typename Row> std::wstring FormatOfColumns(std::span<const ListColumn<Row>> columns)
{
    std::wstring format;
    for (const ListColumn<Row>& column : columns)
        format += std::wstring(static_cast<size_t>(column.format.before), L' ') + FormatOf(column.format);
    return format;
}

// The characters a column takes in a line: its width, or for a text of no width of its own
// what it shows on paper (a start label).
template <typename Row> int NominalWidth(const ListColumn<Row>& column)
{
    return column.format.width > 0 ? column.format.Width() : std::max(column.format.Width(), column.paper[0].shown);
}

// The width of `span` columns from column `first` on, with the blanks between them.
template <typename Row> int SpanWidth(std::span<const ListColumn<Row>> columns, int first, int span)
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
std::wstring HeadingLine(std::span<const ListColumn<Row>> columns, std::initializer_list<std::wstring_view> given = {})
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

// The dash line: a run of dashes over each heading's columns, or over the runs of columns
// given in `runs`, with the blanks between them.
template <typename Row>
std::wstring DashLine(std::span<const ListColumn<Row>> columns, std::initializer_list<int> runs = {})
{
    std::wstring line;
    auto run = runs.begin();
    const int n = static_cast<int>(columns.size());
    for (int c = 0; c < n;) {
        const ListColumn<Row>& column = columns[static_cast<size_t>(c)];
        const int span = run != runs.end() ? *run++ : std::max(column.headingSpan, 1);
        line.append(static_cast<size_t>(column.format.before), L' ');
        line.append(static_cast<size_t>(SpanWidth(columns, c, span)), L'-');
        c += span;
    }
    return line;
}
