/*
 * Formats list lines with a small wide printf of its own and records, for each conversion and each
 * run of literal text, where it would lie if every field kept its width and where it actually
 * lies. FormatListRow parses each directive and makes integers, %ls and %lc itself. It hands the
 * other conversions to swprintf through FormatOne, then AddPiece records the piece. FitLayoutToRow
 * moves each column's nominal start and end through those pieces. ListOutputRow puts the fitted
 * layout into ActiveListLayout for one printer ListOutput call and then restores the template.
 */
#include "output/ListRow.h"

#include "data/Globals.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <vector>

namespace {

// swprintf of one conversion into `out`; false when it fails.
template <typename T> bool FormatOne(std::wstring& out, const std::wstring& directive, T value)
{
    // swprintf returns a negative count both on an encoding error and when the result does not
    // fit, so a negative n here cannot tell the two apart.
    wchar_t small[128];
    int n = std::swprintf(small, 128, directive.c_str(), value);
    if (n >= 0) {
        out.append(small, static_cast<size_t>(n));
        return true;
    }
    // Too long for the small buffer (or an encoding error): try once more with room to spare.
    std::vector<wchar_t> big(64 * 1024);
    // A result of 64K characters or more fails here too, and FormatListRow then returns an empty
    // row.
    n = std::swprintf(big.data(), big.size(), directive.c_str(), value);
    if (n < 0)
        return false;
    out.append(big.data(), static_cast<size_t>(n));
    return true;
}

bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

// Reads a width or precision: digits, or '*' taken from the arguments.
int ReadCount(const wchar_t*& p, va_list& args, bool& given)
{
    given = false;
    if (*p == L'*') {
        ++p;
        given = true;
        // A '*' consumes the next int argument at this point, so the width and precision arguments
        // must come before the value in the call.
        return va_arg(args, int);
    }
    int value = 0;
    while (*p >= L'0' && *p <= L'9') {
        given = true;
        // Capped at 1<<20 so that a long digit run cannot overflow int; "99999999999" reads as
        // 1048576.
        value = std::min(value * 10 + (*p - L'0'), 1 << 20);
        ++p;
    }
    return value;
}

// One conversion of a format, as parsed.
struct Directive {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    bool widthGiven = false;
    int width = 0;
    bool precisionGiven = false;
    int precision = 0;
    // The length modifier: 0 none, 'H' hh, 'h', 'l', 'q' ll, 'L', 'j', 'z', 't'.
    wchar_t length = 0;
    wchar_t conversion = 0;

    // Rebuilds the directive with the width and precision written as numbers, so the values
    // already taken from the arguments for '*' are not asked of swprintf again.
    std::wstring Text() const
    {
        std::wstring text = L"%";
        if (left) text.push_back(L'-');
        if (plus) text.push_back(L'+');
        if (space) text.push_back(L' ');
        if (alternate) text.push_back(L'#');
        if (zero) text.push_back(L'0');
        if (widthGiven) text += std::to_wstring(width);
        if (precisionGiven) text += L"." + std::to_wstring(precision);
        switch (length) {
        case 0: break;
        // 'H' and 'q' are the internal codes for the two-letter modifiers and are spelled out
        // again; a single 'q' in the format also comes out as "ll".
        case L'H': text += L"hh"; break;
        case L'q': text += L"ll"; break;
        default: text.push_back(length); break;
        }
        text.push_back(conversion);
        return text;
    }
};

void Pad(std::wstring& out, int count, wchar_t c)
{
    if (count > 0)
        out.append(static_cast<size_t>(count), c);
}

// %d, %i and %u as printf makes them: sign, at least `precision` digits (none for 0 with
// precision 0), padded to the width with blanks or, with '0' and no precision, zeros.
void FormatInteger(std::wstring& out, const Directive& directive, unsigned long long magnitude, bool negative)
{
    // Digits are collected least significant first and written out in reverse; 20 digits cover the
    // largest unsigned long long.
    wchar_t digits[24];
    int n = 0;
    while (magnitude > UINT32_MAX) {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    }
    // The rest in 32 bits, which divides much faster.
    for (auto small = static_cast<uint32_t>(magnitude); small != 0; small /= 10)
        digits[n++] = static_cast<wchar_t>(L'0' + small % 10);
    // Magnitude 0 leaves n at 0, so the default precision of 1 yields one zero and an explicit
    // precision 0 yields no digits.
    const int precision = directive.precisionGiven ? directive.precision : 1;
    const int zeros = std::max(precision - n, 0);
    wchar_t sign = 0;
    // %u never gets a sign, even with '+' or ' '.
    if (directive.conversion != L'u') {
        if (negative)
            sign = L'-';
        else if (directive.plus)
            sign = L'+';
        else if (directive.space)
            sign = L' ';
    }
    const int body = (sign ? 1 : 0) + zeros + n;
    // fill may be negative when the number is wider than the width; Pad then adds nothing.
    const int fill = directive.widthGiven ? directive.width - body : 0;
    // As in printf, '0' is ignored with '-' or with a precision. For example, %05d of -42 gives n
    // 2, zeros 0, body 3 and fill 2, which produces "-0042".
    const bool zeroFill = directive.zero && !directive.left && !directive.precisionGiven;
    if (!directive.left && !zeroFill)
        Pad(out, fill, L' ');
    if (sign)
        out.push_back(sign);
    if (zeroFill)
        Pad(out, fill, L'0');
    Pad(out, zeros, L'0');
    while (n > 0)
        out.push_back(digits[--n]);
    if (directive.left)
        Pad(out, fill, L' ');
}

// %ls and %lc: the characters (at most `precision` of a text), padded to the width.
void FormatWide(std::wstring& out, const Directive& directive, const wchar_t* text, size_t n)
{
    // The width counts wide characters; the caller has already cut a %ls text to its precision.
    const int fill = directive.widthGiven ? directive.width - static_cast<int>(n) : 0;
    if (!directive.left)
        Pad(out, fill, L' ');
    out.append(text, n);
    if (directive.left)
        Pad(out, fill, L' ');
}

// The argument is read with the type its length modifier names; hh and h arrive promoted to int
// and are cut back, so %hhd of 300 gives 44.
long long SignedArgument(const Directive& directive, va_list& args)
{
    switch (directive.length) {
    case L'q': return va_arg(args, long long);
    case L'l': return va_arg(args, long);
    case L'j': return va_arg(args, intmax_t);
    case L'z':
    case L't': return va_arg(args, ptrdiff_t);
    case L'H': return static_cast<signed char>(va_arg(args, int));
    case L'h': return static_cast<short>(va_arg(args, int));
    default: return va_arg(args, int);
    }
}

unsigned long long UnsignedArgument(const Directive& directive, va_list& args)
{
    switch (directive.length) {
    case L'q': return va_arg(args, unsigned long long);
    case L'l': return va_arg(args, unsigned long);
    case L'j': return va_arg(args, uintmax_t);
    case L'z':
    case L't': return va_arg(args, size_t);
    case L'H': return static_cast<unsigned char>(va_arg(args, unsigned));
    case L'h': return static_cast<unsigned short>(va_arg(args, unsigned));
    default: return va_arg(args, unsigned);
    }
}

// Appends one conversion. The integer, wide-text and wide-character conversions the lists
// use are made here (wide printf is slow); the rest goes to swprintf.
bool Convert(std::wstring& out, const Directive& directive, va_list& args)
{
    switch (directive.conversion) {
    case L'd':
    case L'i': {
        const long long value = SignedArgument(directive, args);
        // Negating in unsigned arithmetic keeps the most negative long long from overflowing.
        const unsigned long long magnitude =
            value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        FormatInteger(out, directive, magnitude, value < 0);
        return true;
    }
    case L'u':
        FormatInteger(out, directive, UnsignedArgument(directive, args), false);
        return true;
    case L'o':
    case L'x':
    case L'X':
        return FormatOne(out, directive.Text(), UnsignedArgument(directive, args));
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        if (directive.length == L'L')
            return FormatOne(out, directive.Text(), va_arg(args, long double));
        return FormatOne(out, directive.Text(), va_arg(args, double));
    case L'c':
        // Only %lc and %ls without the '0' flag are made here; with '0' they go to swprintf so
        // that its handling of the flag stays.
        if (directive.length == L'l' && !directive.zero) {
            const auto c = static_cast<wchar_t>(va_arg(args, wint_t));
            FormatWide(out, directive, &c, 1);
            return true;
        }
        if (directive.length == L'l')
            return FormatOne(out, directive.Text(), va_arg(args, wint_t));
        return FormatOne(out, directive.Text(), va_arg(args, int));
    case L's':
        if (directive.length == L'l' && !directive.zero) {
            const wchar_t* text = va_arg(args, const wchar_t*);
            // A null pointer is not read here; swprintf formats it instead.
            if (!text)
                return FormatOne(out, directive.Text(), text);
            size_t n = 0;
            // The precision bounds how many characters are read, so the text is not scanned past
            // it.
            const size_t limit = directive.precisionGiven ? static_cast<size_t>(directive.precision) : SIZE_MAX;
            while (n < limit && text[n] != 0)
                ++n;
            FormatWide(out, directive, text, n);
            return true;
        }
        if (directive.length == L'l')
            return FormatOne(out, directive.Text(), va_arg(args, const wchar_t*));
        return FormatOne(out, directive.Text(), va_arg(args, const char*));
    case L'p':
        return FormatOne(out, directive.Text(), va_arg(args, void*));
    default:  // %n and unknown conversions write nothing and take nothing
        return true;
    }
}

void AddPiece(ListRow& row, int& nominal, size_t before, int nominalLength, bool number)
{
    ListRowPiece piece;
    // Nominal position comes from the running total of nominal lengths, not from the text, so
    // later pieces keep their nominal place however much earlier ones grew.
    piece.nominalStart = nominal;
    piece.start = static_cast<int>(before);
    piece.length = static_cast<int>(row.text.size() - before);
    // Literal text (-1) and fields without a width are nominally as long as they came out. For
    // example, "%4d|" with 10400 gives a field at nominal 0, length 4, actual length 5, then "|"
    // at nominal 4, actual 5.
    piece.nominalLength = nominalLength < 0 ? piece.length : nominalLength;
    piece.number = number;
    if (piece.length != piece.nominalLength)
        row.grown = true;
    nominal += piece.nominalLength;
    row.pieces.push_back(piece);
}

// The piece of the row that holds nominal position `pos`; nullptr past the nominal end.
const ListRowPiece* PieceAt(const ListRow& row, int pos)
{
    // Pieces are in order and their nominal ranges follow each other from 0 without gaps.
    for (const ListRowPiece& piece : row.pieces)
        if (pos >= piece.nominalStart && pos < piece.nominalStart + piece.nominalLength)
            return &piece;
    return nullptr;
}

int Growth(const ListRow& row)
{
    if (row.pieces.empty())
        return 0;
    const ListRowPiece& last = row.pieces.back();
    // How far the row's end lies right of its nominal end; in "10400|" that is 1, and positions
    // past the nominal end shift by it.
    return last.start + last.length - (last.nominalStart + last.nominalLength);
}

// Where a column that starts at nominal position `pos` starts in the row.
int MapStart(const ListRow& row, int pos)
{
    const ListRowPiece* piece = PieceAt(row, pos);
    if (!piece)
        return pos + Growth(row);
    const int offset = pos - piece->nominalStart;
    if (offset == 0)
        return piece->start;  // a column from a field's start takes the whole field
    // A column starting inside a field keeps its offset, but no further than the field's actual
    // length.
    return piece->start + std::min(offset, piece->length);
}

// Where a column that ends at nominal position `pos` ends in the row.
int MapEnd(const ListRow& row, int pos)
{
    const ListRowPiece* piece = PieceAt(row, pos);
    if (!piece)
        return pos + Growth(row);
    const int offset = pos - piece->nominalStart;
    // A number is printed whole; a text keeps the cut of its column.
    if (piece->number && offset == piece->nominalLength - 1)
        return piece->start + piece->length - 1;
    return piece->start + std::min(offset, piece->length - 1);
}

}  // namespace

ListRow FormatListRow(const wchar_t* format, ...)
{
    ListRow row;
    row.text.reserve(128);
    row.pieces.reserve(32);
    va_list args;
    va_start(args, format);
    int nominal = 0;
    // Start of the literal text written since the last conversion; endLiteral closes it as one
    // piece before the next conversion and at the end.
    size_t literalStart = 0;
    const wchar_t* p = format;
    auto endLiteral = [&] {
        if (row.text.size() > literalStart)
            AddPiece(row, nominal, literalStart, -1, false);
    };
    // A null format gives an empty row.
    while (p && *p) {
        if (*p != L'%') {
            const wchar_t* end = p;
            while (*end && *end != L'%')
                ++end;
            row.text.append(p, static_cast<size_t>(end - p));
            p = end;
            continue;
        }
        // "%%" is literal text and stays part of the surrounding literal piece.
        if (p[1] == L'%') {
            row.text.push_back(L'%');
            p += 2;
            continue;
        }
        endLiteral();
        // %[flags][width][.precision][length]conversion
        ++p;
        Directive directive;
        for (; IsFlag(*p); ++p) {
            switch (*p) {
            case L'-': directive.left = true; break;
            case L'+': directive.plus = true; break;
            case L' ': directive.space = true; break;
            case L'#': directive.alternate = true; break;
            default: directive.zero = true; break;
            }
        }
        directive.width = ReadCount(p, args, directive.widthGiven);
        if (directive.width < 0) {  // a negative '*' width means '-' and its absolute value
            directive.left = true;
            directive.width = -directive.width;
        }
        if (*p == L'.') {
            ++p;
            bool given = false;
            directive.precision = ReadCount(p, args, given);
            directive.precisionGiven = directive.precision >= 0;  // a negative '*' precision counts as none
        }
        if (p[0] == L'h' && p[1] == L'h') {
            directive.length = L'H';
            p += 2;
        } else if (p[0] == L'l' && p[1] == L'l') {
            directive.length = L'q';
            p += 2;
        } else if (*p == L'h' || *p == L'l' || *p == L'L' || *p == L'j' || *p == L'z' || *p == L't' || *p == L'q') {
            directive.length = *p++;
        }
        directive.conversion = *p;
        // A format ending inside a directive stops here; that directive adds nothing, and the text
        // before it is still closed as a literal piece.
        if (directive.conversion == 0)
            break;
        ++p;
        const size_t before = row.text.size();
        // Every other conversion, including floats, hex and pointers, counts as a number and so is
        // printed whole by MapEnd.
        const bool number = directive.conversion != L's' && directive.conversion != L'c' && directive.conversion != L'n';
        if (!Convert(row.text, directive, args)) {
            // As swprintf of the whole line: a line that cannot be formatted is empty.
            va_end(args);
            return ListRow();
        }
        // A '*' width counts as given, since it was read into width.
        AddPiece(row, nominal, before, directive.widthGiven ? directive.width : -1, number);
        literalStart = row.text.size();
    }
    endLiteral();
    va_end(args);
    return row;
}

ListLayout FitLayoutToRow(const ListLayout& layout, const ListRow& row)
{
    ListLayout fitted = layout;
    if (!row.grown)
        return fitted;
    // Out-of-range counts are clamped so that the arrays of 15 columns are never indexed outside.
    const int columns = std::clamp<int>(layout.ColumnCount, 0, ListLayoutMaxColumns);
    for (int c = 0; c < columns; ++c) {
        // Columns without a start or length are left as the template has them.
        if (layout.ColumnStart[c] < 1 || layout.ColumnLength[c] < 1)
            continue;
        // The layout counts from 1 and the pieces from 0; the result is turned back at the store
        // below.
        const int first = layout.ColumnStart[c] - 1;
        const int last = first + layout.ColumnLength[c] - 1;
        const int start = MapStart(row, first);
        const int end = MapEnd(row, last);
        fitted.ColumnStart[c] = start + 1;
        // For the row "10400|", a column at 1 of length 4 becomes length 5, and a column at 5 of
        // length 1 (the "|") moves to 6.
        fitted.ColumnLength[c] = std::max(end - start + 1, 1);
    }
    return fitted;
}

void ListOutputRow(const ListRow& row, int arg, int op)
{
    const bool line = op == ListOpLine || op == ListOpLineAlt;
    // The screen, the list file and the non-line operations get the text as it is; ungrown rows
    // need no fitting.
    if (!row.grown || !line || OutputMedium != MediumPrinter) {
        ListOutput(row.text.c_str(), arg, op);
        return;
    }
    // ListOutput reads the global layout during the call, so the fitted one is put there for this
    // line only and the template is restored for the lines after it.
    const ListLayout active = ActiveListLayout;
    ActiveListLayout = FitLayoutToRow(active, row);
    ListOutput(row.text.c_str(), arg, op);
    ActiveListLayout = active;
}
