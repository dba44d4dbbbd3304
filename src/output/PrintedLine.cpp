#include "output/PrintedLine.h"

#include "platform/Printer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// One column of the line as the columns set it, in device pixels.
struct Field {
    QStringView piece;  // the column's characters
    QStringView ink;    // the same without leading and trailing blanks
    int x = 0;          // where the piece starts in its column
    double inkStart = 0;
    double inkEnd = 0;
    double columnLeft = 0;
    double columnRight = 0;
    wchar_t align = L'l';
    bool number = false;

    double Width() const { return inkEnd - inkStart; }
    // A number and a text aligned right or centred can move to the left to make room; a
    // left-aligned text keeps its start and can only become shorter.
    bool Movable() const { return number || align != L'l'; }
};

// Digits, with a sign before them and one decimal point or comma among them.
bool IsNumber(QStringView ink)
{
    qsizetype i = 0;
    if (i < ink.size() && (ink[i] == u'-' || ink[i] == u'+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < ink.size(); ++i) {
        const QChar c = ink[i];
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if ((c == u'.' || c == u',') && digits && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

struct Stretched {
    int stretch = 100;
    int width = 0;
};

// The widest stretch, from 100 down to `narrowest` percent, in which `text` takes at most
// `room` pixels (the narrowest when none does), and its width there. The canvas is left at
// stretch 100.
Stretched NarrowedTo(platform::PrintCanvas& canvas, QStringView text, double room, int narrowest)
{
    Stretched s{100, canvas.TextWidth(text)};
    if (s.width <= room)
        return s;
    const int full = s.width;
    for (s.stretch = std::clamp(static_cast<int>(100.0 * room / full), narrowest, 99);; --s.stretch) {
        canvas.SetStretch(s.stretch);
        s.width = canvas.TextWidth(text);
        if (s.width <= room || s.stretch <= narrowest)
            break;
    }
    canvas.SetStretch(100);
    return s;
}

struct FittedText {
    QString text;
    int stretch = 100;
    int width = 0;
};

// The text as it fits into `room` pixels: in a narrower stretch, and when even the narrowest
// is too wide, cut after the last character that fits. The canvas is left at stretch 100.
FittedText FitText(platform::PrintCanvas& canvas, QStringView ink, double room)
{
    if (room < 1)
        return {};
    const Stretched s = NarrowedTo(canvas, ink, room, MinTextStretch);
    if (s.width <= room)
        return {ink.toString(), s.stretch, s.width};
    canvas.SetStretch(s.stretch);
    qsizetype n = ink.size();
    int width = s.width;
    while (n > 0 && width > room)
        width = canvas.TextWidth(ink.left(--n));
    while (n > 0 && ink[n - 1] == u' ')
        --n;
    width = canvas.TextWidth(ink.left(n));
    canvas.SetStretch(100);
    if (n == 0)
        return {};
    return {ink.left(n).toString(), s.stretch, width};
}

void DrawStretched(platform::PrintCanvas& canvas, int x, int top, const QString& text, int stretch)
{
    canvas.SetStretch(stretch);
    canvas.DrawText(x, top, text);
    canvas.SetStretch(100);
}

// The columns of the line that show something, in order.
int CutIntoFields(platform::PrintCanvas& canvas, const QString& line, const ListLayout& layout,
                  const ColumnGeometry& geometry, std::array<Field, ListLayoutMaxColumns>& fields)
{
    const auto length = static_cast<int>(line.size());
    const int columns = std::min<int>(layout.ColumnCount, ListLayoutMaxColumns);
    int count = 0;
    for (int c = 0; c < columns; ++c) {
        const int start = layout.ColumnStart[c];
        if (start > length)
            break;
        if (start < 1)
            continue;
        const int n = std::min(layout.ColumnLength[c], length - start + 1);
        if (n <= 0)
            continue;
        const QStringView piece = QStringView(line).mid(start - 1, n);
        qsizetype lead = 0;
        while (lead < n && piece[lead] == u' ')
            ++lead;
        if (lead == n)
            continue;  // blanks only: nothing to see
        qsizetype end = n;
        while (piece[end - 1] == u' ')
            --end;

        Field& f = fields[static_cast<size_t>(count++)];
        f.piece = piece;
        f.ink = piece.mid(lead, end - lead);
        f.align = layout.ColumnAlign[c];
        f.number = IsNumber(f.ink);
        const int w = canvas.TextWidth(piece);
        const double columnWidth = layout.ColumnWidth[c] * geometry.pixelsPerMm;
        int offset = 0;
        if (f.align == L'r')
            offset = static_cast<int>(columnWidth - w);
        else if (f.align == L'c')
            offset = static_cast<int>((columnWidth - w) / 2);
        f.columnLeft = geometry.leftMargin + layout.ColumnX[c] * geometry.pixelsPerMm;
        f.columnRight = f.columnLeft + columnWidth;
        f.x = static_cast<int>(f.columnLeft + offset);
        f.inkStart = f.x + (lead > 0 ? canvas.TextWidth(piece.left(lead)) : 0);
        f.inkEnd = f.inkStart + (f.ink.size() == n ? w : canvas.TextWidth(f.ink));
    }
    return count;
}

}  // namespace

void SetLineInColumns(platform::PrintCanvas& canvas, const QString& line, const ListLayout& layout,
                      const ColumnGeometry& geometry, int top)
{
    std::array<Field, ListLayoutMaxColumns> fields;
    const int count = CutIntoFields(canvas, line, layout, geometry, fields);
    if (count == 0)
        return;
    const double gap = canvas.TextWidth(u" ");

    // How far to the right each field may end so that the fields after it still find room
    // on the page: numbers and texts that can move keep their width, a left-aligned text
    // can give way completely. On a line that fits the page this holds every field where
    // the columns set it.
    std::array<double, ListLayoutMaxColumns> latestEnd;
    double limit = canvas.PageWidth();
    for (int i = count - 1; i >= 0; --i) {
        const Field& f = fields[static_cast<size_t>(i)];
        latestEnd[static_cast<size_t>(i)] = limit;
        if (f.Movable())
            limit -= f.Width() + gap;
    }

    double previousEnd = -Unbounded;
    for (int i = 0; i < count; ++i) {
        const Field& f = fields[static_cast<size_t>(i)];
        const double lo = std::max(0.0, previousEnd + gap);
        const double hi = latestEnd[static_cast<size_t>(i)];
        if (f.number) {
            // A number stays whole: too close to the field before, it moves to the right;
            // where that would take it past the page, it goes no further than the page allows.
            const double at = std::max(lo, std::min(std::max(f.inkStart, lo), hi - f.Width()));
            const int shift = static_cast<int>(std::lround(at - f.inkStart));
            canvas.DrawText(f.x + shift, top, f.piece.toString());
            previousEnd = f.inkEnd + shift;
            continue;
        }
        // A text keeps clear of where the field after it is set, or of that field's column
        // when the field runs out of its column to the left (a number then moves right
        // rather than cutting into the text, a text takes the room its column leaves).
        double roomRight = hi;
        if (i + 1 < count) {
            const size_t n = static_cast<size_t>(i + 1);
            const Field& next = fields[n];
            double claim = std::max(next.inkStart, next.columnLeft);
            if (next.Movable())
                claim = std::min(claim, latestEnd[n] - next.Width());
            roomRight = std::min(roomRight, claim - gap);
        }
        if (f.inkStart >= lo && f.inkEnd <= roomRight) {
            canvas.DrawText(f.x, top, f.piece.toString());
            previousEnd = f.inkEnd;
            continue;
        }
        // Too close to a neighbour or to the page's edge: the text is fitted into its room.
        const double roomLeft = f.align == L'l' ? std::max(lo, f.inkStart) : lo;
        const FittedText fitted = FitText(canvas, f.ink, roomRight - roomLeft);
        if (fitted.text.isEmpty())
            continue;
        // It keeps its own edge (the right one when right-aligned) as far as the room allows.
        double at = f.inkStart;
        if (f.align == L'r')
            at = f.inkEnd - fitted.width;
        else if (f.align == L'c')
            at = (f.inkStart + f.inkEnd - fitted.width) / 2;
        at = std::max(roomLeft, std::min(at, roomRight - fitted.width));
        const int x = static_cast<int>(std::ceil(at));
        DrawStretched(canvas, x, top, fitted.text, fitted.stretch);
        previousEnd = x + fitted.width;
    }
}

void SetTextInBox(platform::PrintCanvas& canvas, int x, int top, const QString& text, int left, int right)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    const QStringView ink = QStringView(text).left(end);
    if (x + canvas.TextWidth(ink) <= right) {
        canvas.DrawText(x, top, text);
        return;
    }
    if (const QStringView number = ink.trimmed(); IsNumber(number)) {
        Stretched s = NarrowedTo(canvas, number, right - x, MinTextStretch);
        int at = x;
        if (s.width > right - x) {
            s = NarrowedTo(canvas, number, right - left, 1);
            at = std::max(left, right - s.width);
        }
        DrawStretched(canvas, at, top, number.toString(), s.stretch);
        return;
    }
    const FittedText fitted = FitText(canvas, ink, right - x);
    if (!fitted.text.isEmpty())
        DrawStretched(canvas, x, top, fitted.text, fitted.stretch);
}
