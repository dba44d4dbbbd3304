#pragma once
// How one list line is set on paper: the line is cut into the columns of a layout, and each
// column is set at its millimetre position in the layout's proportional font. A column's
// text starts at its left edge, ends at its right edge or is centred in it.
//
// On paper no two fields may touch: between the ink of two fields stays at least the width
// of a blank. A number wider than its column stays whole and pushes the fields after it to
// the right as far as needed; a text wider than its column, or one that would come too close
// to a neighbour, is fitted into its column, first in a narrower stretch of the same font
// (down to MinTextStretch percent), then cut at the column's edge. Lines whose fields keep
// their distance and their columns are set exactly as the columns say. A field is a number
// when it shows only digits (with a sign, a decimal point or comma).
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
