#include "output/ListColumns.h"

#include "data/Text.h"

#include <charconv>
#include <cstdint>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The digits of a magnitude: none for 0.
int DigitCount(unsigned long long magnitude)
{
    int digits = 0;
    for (; magnitude >= 10000; magnitude /= 10000)
        digits += 4;
    return digits + (magnitude >= 1000 ? 4 : magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : magnitude >= 1 ? 1 : 0);
}

// A decimal with `decimals` digits after the point, correctly rounded as printf's "%.Nf".
size_t DecimalNumber(wchar_t* out, double value, int decimals)
{
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals < 0 ? 6 : decimals);
    const size_t length = result.ec == std::errc() ? static_cast<size_t>(result.ptr - text) : 0;
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<wchar_t>(text[i]);
    return length;
}

// Copies the units of a record's text up to its first NUL, at most `limit` of them, as
// characters; returns how many, or -1 when a surrogate comes first, which wide printf counts
// with its partner as one character. The room at `out` is blank and holds `limit` or the
// record's size, whichever is less.
long long CopyPlainUnits(std::u16string_view record, size_t limit, wchar_t* out)
{
    const size_t end = std::min(record.size(), limit);
    size_t n = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    // Eight units at a time while eight are left; a block that holds the NUL ends the text
    // (the room after it stays blank).
    const __m128i zero = _mm_setzero_si128();
    const __m128i blanks = _mm_set1_epi16(L' ');
    const __m128i surrogateBits = _mm_set1_epi16(static_cast<short>(0xF800));
    const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    for (; n + 8 <= end; n += 8) {
        __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record.data() + n));
        const int nul = _mm_movemask_epi8(_mm_cmpeq_epi16(units, zero));
        const int surrogates = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, surrogateBits), surrogate));
        const int length = nul != 0 ? __builtin_ctz(static_cast<unsigned>(nul)) / 2 : 8;
        if (surrogates != 0 && __builtin_ctz(static_cast<unsigned>(surrogates)) / 2 < length)
            return -1;
        if (length < 8) {
            const __m128i kept = _mm_cmplt_epi16(lanes, _mm_set1_epi16(static_cast<short>(length)));
            units = _mm_or_si128(_mm_and_si128(kept, units), _mm_andnot_si128(kept, blanks));
        }
        auto* to = reinterpret_cast<__m128i*>(out + n);
        _mm_storeu_si128(to, _mm_unpacklo_epi16(units, zero));
        _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(units, zero));
        if (length < 8)
            return static_cast<long long>(n) + length;
    }
#endif
    for (; n < end; ++n) {
        const char16_t unit = record[n];
        if (unit == 0)
            break;
        if ((unit & 0xF800) == 0xD800)
            return -1;
        out[n] = static_cast<wchar_t>(unit);
    }
    return static_cast<long long>(n);
}

// A text cut to the precision of its field.
std::wstring_view CutToPrecision(std::wstring_view text, const ColumnFormat& format)
{
    return format.precision >= 0 ? text.substr(0, static_cast<size_t>(format.precision)) : text;
}

}  // namespace

// The line is kept blank from `used` on, so that a field's blanks are only stepped over.
FieldSetter::FieldSetter(std::wstring& line) : line(line), used(line.size())
{
    line.resize(std::max(line.capacity(), used + 128), L' ');
}

FieldSetter::~FieldSetter() { line.resize(used); }

void FieldSetter::Grow(size_t size) { line.resize(std::max(2 * line.size(), size), L' '); }

// Takes the field of `size` characters set at `at` (after its blanks) into the line: a field
// right in its width moves to its end, and its place before it is blanked.
inline int FieldSetter::Take(const ColumnFormat& format, wchar_t* at, size_t size)
{
    const auto width = static_cast<size_t>(format.Width());
    const size_t length = std::max(width, size);
    if (!format.padRight && size < width) {
        std::wmemmove(at + width - size, at, size);
        std::wmemset(at, L' ', width - size);
    }
    used += static_cast<size_t>(format.before) + length;
    return static_cast<int>(length);
}

// As printf sets a whole number: a sign, at least `precision` digits (none for 0 with
// precision 0), right in the width. The digits are set from the field's end backwards.
int FieldSetter::AppendWhole(const ColumnFormat& format, long long value)
{
    const bool negative = value < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const int shown = std::max(DigitCount(magnitude), format.precision < 0 ? 1 : format.precision);
    const auto size = static_cast<size_t>(shown + (negative ? 1 : 0));
    const size_t length = std::max(static_cast<size_t>(format.width), size);
    const auto before = static_cast<size_t>(format.before);
    wchar_t* digit = Room(before + length) + before + length;
    used += before + length;
    wchar_t* const first = digit - shown;
    for (; magnitude > UINT32_MAX; magnitude /= 10)
        *--digit = static_cast<wchar_t>(L'0' + magnitude % 10);
    // The last digits in 32 bits, two at a time, which divides much faster.
    auto small = static_cast<uint32_t>(magnitude);
    for (; small >= 100; small /= 100)
        digit = SetDigitPair(digit, small % 100);
    if (small >= 10)
        digit = SetDigitPair(digit, small);
    else if (small > 0)
        *--digit = static_cast<wchar_t>(L'0' + small);
    while (digit > first)
        *--digit = L'0';
    if (negative)
        digit[-1] = L'-';
    return static_cast<int>(length);
}

int FieldSetter::AppendRecordText(const ColumnFormat& format, std::u16string_view record)
{
    const auto precision = format.precision >= 0 ? static_cast<size_t>(format.precision) : SIZE_MAX;
    const size_t most = std::min(record.size(), precision);
    const auto before = static_cast<size_t>(format.before);
    wchar_t* at = Room(before + std::max(static_cast<size_t>(format.Width()), most)) + before;
    const long long units = CopyPlainUnits(record, precision, at);
    if (units < 0) {
        // The units copied so far blanked again.
        std::wmemset(at, L' ', most);
        return AppendCharacters(format, CutToPrecision(ToWide(record.data(), record.size()), format));
    }
    return Take(format, at, static_cast<size_t>(units));
}

int FieldSetter::AppendCharacters(const ColumnFormat& format, std::wstring_view characters)
{
    const auto before = static_cast<size_t>(format.before);
    const size_t size = characters.size();
    wchar_t* at = Room(before + std::max(static_cast<size_t>(format.Width()), size)) + before;
    std::wmemcpy(at, characters.data(), size);
    return Take(format, at, size);
}

int FieldSetter::AppendOther(const ColumnFormat& format, const ListValue& value)
{
    if (format.conversion == L'f' && value.kind == ListValue::Decimal) {
        wchar_t number[400];
        return AppendCharacters(format, {number, DecimalNumber(number, value.decimal, format.precision)});
    }
    if (format.Number() || value.kind != ListValue::Text)  // no value of the field's kind: blank
        return AppendCharacters(format, {});
    return AppendCharacters(format, CutToPrecision({value.text, value.size}, format));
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
