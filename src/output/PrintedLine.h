#pragma once
// How one list line is set on paper: the line is cut into the columns of a layout, and each
// column is set at its millimetre position in the layout's proportional font. A column's
// text starts at its left edge, ends at its right edge or is centred in it; a text wider
// than its column runs out of it on the other side (a right-aligned one to the left).
//
// On paper no two fields may touch and nothing leaves the page: between the ink of two
// fields stays at least the width of a blank, and every field lies within the page's
// printable width. Fields that keep their distance are set exactly where the columns put
// them, also where they run out of their columns into free space beside them.
// - A number stays whole. Too close to the field before, it moves to the right, and pushes
//   the numbers after it along.
// - A text too close to the field after it, or running off the page, is fitted into the room
//   it has: first in a narrower stretch of the same font (down to MinTextStretch percent),
//   then cut. Its room ends a blank before where the next field is set, or before that
//   field's column when the field runs out of its column to the left: the space between two
//   columns goes to the text before it. A text aligned right or centred may move within its
//   room, a left-aligned text keeps its start.
// - When whole numbers would push the line past the page's right edge, the texts before
//   them give way (narrower, then cut; one aligned right or centred moves left first) and the
//   numbers move left, so that no digit leaves the page (unless the line's numbers alone,
//   a blank apart, are wider than the page).
// A field is a number when it shows only digits (with a sign, a decimal point or comma).
#include "output/ListOutput.h"

#include <QString>

namespace platform {
class PrintCanvas;
}

// The narrowest stretch a text is set in before it is cut, in percent of its font's width.
constexpr int MinTextStretch = 75;

// Where the columns lie on the page, in device pixels.
struct ColumnGeometry {
    int leftMargin = 0;
    double pixelsPerMm = 0;
};

// Sets `line` with its top at `top` in the columns of `layout`, in the canvas's current font
// (the caller has set the layout's font). Columns that start past the end of the line are
// not set, and a column running past it takes what is left.
void SetLineInColumns(platform::PrintCanvas& canvas, const QString& line, const ListLayout& layout,
                      const ColumnGeometry& geometry, int top);

// Sets `text` in the canvas's current font with its top-left corner at (x, top) in a box
// that reaches from `left` to `right` (device pixels). A text that runs past `right` is set
// narrower (down to MinTextStretch percent), then cut there. A number stays whole: it is set
// narrower and, where that is not enough, ends at `right`, starting as far left as `left`,
// in the stretch that fits.
void SetTextInBox(platform::PrintCanvas& canvas, int x, int top, const QString& text, int left, int right);
