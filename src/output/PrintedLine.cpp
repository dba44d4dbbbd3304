#include "output/PrintedLine.h"

#include "platform/Printer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// One column of the line as it is set, in device pixels.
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

struct FittedText {
    QString text;
    int stretch = 100;
    int width = 0;
};

// The text as it fits into `room` pixels: in a narrower stretch, and when even the narrowest
// is too wide, cut after the last character that fits. The canvas is left at stretch 100.
FittedText FitText(platform::PrintCanvas& canvas, QStringView ink, double room)
{
    FittedText fitted;
    fitted.width = canvas.TextWidth(ink);
    if (fitted.width <= room) {
        fitted.text = ink.toString();
        return fitted;
    }
    if (room < 1)
        return {};
    int stretch = std::max(MinTextStretch, static_cast<int>(100.0 * room / fitted.width));
    for (;; --stretch) {
        canvas.SetStretch(stretch);
        fitted.width = canvas.TextWidth(ink);
        if (fitted.width <= room || stretch == MinTextStretch)
            break;
    }
    fitted.stretch = stretch;
    qsizetype n = ink.size();
    if (fitted.width > room) {
        while (n > 0 && fitted.width > room)
            fitted.width = canvas.TextWidth(ink.left(--n));
        while (n > 0 && ink[n - 1] == u' ')
            --n;
        fitted.width = canvas.TextWidth(ink.left(n));
    }
    canvas.SetStretch(100);
    fitted.text = ink.left(n).toString();
    return fitted;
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
    double previousEnd = -Unbounded;
    for (int i = 0; i < count; ++i) {
        const Field& f = fields[static_cast<size_t>(i)];
        const double lo = previousEnd + gap;
        if (f.number) {
            // A number stays whole; too close to the field before, it moves to the right.
            const int shift = f.inkStart < lo ? static_cast<int>(std::ceil(lo - f.inkStart)) : 0;
            canvas.DrawText(f.x + shift, top, f.piece.toString());
            previousEnd = f.inkEnd + shift;
            continue;
        }
        // A text keeps clear of the field after it where that field's column begins, or
        // where it begins itself when it starts later: a number running out to the left of
        // its column makes way by moving right rather than cutting into the text.
        double hi = Unbounded;
        if (i + 1 < count) {
            const Field& next = fields[static_cast<size_t>(i + 1)];
            hi = std::max(next.inkStart, next.columnLeft) - gap;
        }
        // A line of one column is the whole line and is set as it is; in a line of fields a
        // text also keeps to its own column (a pixel's rounding aside).
        const bool inColumn = count == 1 || (f.inkStart >= f.columnLeft - 1 && f.inkEnd <= f.columnRight + 1);
        if (f.inkStart >= lo && f.inkEnd <= hi && inColumn) {
            canvas.DrawText(f.x, top, f.piece.toString());
            previousEnd = f.inkEnd;
            continue;
        }
        // Too close to a neighbour or too wide: the text goes into its column, between its
        // neighbours.
        double roomLeft = std::max(f.columnLeft, lo);
        if (f.align == L'l')
            roomLeft = std::max(roomLeft, f.inkStart);
        const double roomRight = std::min(f.columnRight, hi);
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
        canvas.SetStretch(fitted.stretch);
        canvas.DrawText(x, top, fitted.text);
        canvas.SetStretch(100);
        previousEnd = x + fitted.width;
    }
}
