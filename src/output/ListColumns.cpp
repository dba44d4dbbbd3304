#include "output/ListColumns.h"

#include <charconv>
#include <cstdint>

namespace {

void Pad(std::wstring& line, int count)
{
    if (count > 0)
        line.append(static_cast<size_t>(count), L' ');
}

// The digits of a whole number as printf sets them: a sign, at least `precision` digits
// (none for 0 with precision 0).
int WholeNumber(wchar_t* out, long long value, int precision)
{
    wchar_t digits[24];
    int n = 0;
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    while (magnitude > UINT32_MAX) {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    }
    // The rest in 32 bits, which divides much faster.
    for (auto small = static_cast<uint32_t>(magnitude); small != 0; small /= 10)
        digits[n++] = static_cast<wchar_t>(L'0' + small % 10);
    int length = 0;
    if (value < 0)
        out[length++] = L'-';
    for (int zeros = (precision < 0 ? 1 : precision) - n; zeros > 0; --zeros)
        out[length++] = L'0';
    while (n > 0)
        out[length++] = digits[--n];
    return length;
}

// A decimal with `decimals` digits after the point, correctly rounded as printf's "%.Nf".
int DecimalNumber(wchar_t* out, double value, int decimals)
{
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals < 0 ? 6 : decimals);
    const int length = result.ec == std::errc() ? static_cast<int>(result.ptr - text) : 0;
    for (int i = 0; i < length; ++i)
        out[i] = static_cast<wchar_t>(text[i]);
    return length;
}

}  // namespace

int AppendField(std::wstring& line, const ColumnFormat& format, const ListValue& value)
{
    Pad(line, format.before);
    const size_t at = line.size();
    wchar_t number[400];
    std::wstring_view body;
    switch (format.conversion) {
    case L'd':
        if (value.kind == ListValue::Integer)
            body = std::wstring_view(number, static_cast<size_t>(WholeNumber(number, value.integer, format.precision)));
        break;
    case L'f':
        if (value.kind == ListValue::Decimal)
            body =
                std::wstring_view(number, static_cast<size_t>(DecimalNumber(number, value.decimal, format.precision)));
        break;
    default:
        body = value.text;
        if (format.precision >= 0 && body.size() > static_cast<size_t>(format.precision))
            body = body.substr(0, static_cast<size_t>(format.precision));
        break;
    }
    const int fill = format.Width() - static_cast<int>(body.size());
    if (!format.padRight)
        Pad(line, fill);
    line += body;
    if (format.padRight)
        Pad(line, fill);
    return static_cast<int>(line.size() - at);
}

std::wstring FormatOf(const ColumnFormat& format)
{
    std::wstring text = L"%";
    if (format.padRight)
        text += L'-';
    if (format.width > 0)
        text += std::to_wstring(format.width);
    if (format.precision >= 0)
        text += L'.' + std::to_wstring(format.precision);
    text += format.conversion;
    return text;
}

ListLayout PaperLayout(const ColumnFormat formats[], const PaperColumn paper[], int count, int fontIndex, int fontSize,
                       const FieldPlaces& places)
{
    ListLayout layout{};
    layout.ColumnCount = std::min(count, ListLayoutMaxColumns);
    layout.FontIndex = fontIndex;
    layout.FontSize = fontSize;
    for (int c = 0; c < layout.ColumnCount; ++c) {
        layout.ColumnStart[c] = places.start[c];
        layout.ColumnLength[c] = places.length[c];
        // A text shows on paper what its column has room for; one character is one.
        const int shown = paper[c].shown > 0 ? paper[c].shown : formats[c].conversion == L'c' ? 1 : 0;
        if (!formats[c].Number() && shown > 0)
            layout.ColumnLength[c] = shown;
        layout.ColumnX[c] = paper[c].x;
        layout.ColumnWidth[c] = paper[c].width;
        layout.ColumnAlign[c] = paper[c].align;
    }
    return layout;
}

ListLayout PlacedLayout(const ListLayout& layout, const ColumnFormat formats[], const FieldPlaces& places)
{
    ListLayout placed = layout;
    placed.ColumnCount = std::min(layout.ColumnCount, places.count);
    for (int c = 0; c < placed.ColumnCount; ++c) {
        placed.ColumnStart[c] = places.start[c];
        // A number is printed whole; a text keeps the cut of its column.
        placed.ColumnLength[c] =
            formats[c].Number() ? std::max(places.length[c], 1) : std::min(places.length[c], layout.ColumnLength[c]);
    }
    return placed;
}

void SendPlacedLine(const std::wstring& line, const ListLayout& layout, int arg, int op)
{
    const ListLayout active = ActiveListLayout;
    ActiveListLayout = layout;
    ListOutput(line.c_str(), arg, op);
    ActiveListLayout = active;
}
