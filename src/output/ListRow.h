#pragma once
// A list line that knows where its fields lie. The lists build their lines with fixed printf
// widths, and a number wider than its width (a total of 10400 in "%4d") makes the line grow
// and pushes every later field to the right. The screen and the list file show the line as
// it is. The printer cuts the columns of ActiveListLayout out of the line by position, so it
// would print the grown line in pieces; for such a row the columns follow their fields, and
// a column that holds a number takes all its digits (a text column stays cut at its length).
#include "output/ListOutput.h"

#include <string>
#include <vector>

// One piece of a row: a conversion of the format or the literal text between two. Positions
// are 0-based; "nominal" is where the piece would lie if every field kept its width.
struct ListRowPiece {
    int nominalStart = 0;
    int nominalLength = 0;
    int start = 0;
    int length = 0;
    bool number = false;
};

struct ListRow {
    std::wstring text;
    std::vector<ListRowPiece> pieces;
    // Whether a field came out wider than its width.
    bool grown = false;
};

// The row made by swprintf from a wide format (%ls for texts, %lc for characters, "*" widths
// allowed), with the place of each field. The text equals swprintf's.
ListRow FormatListRow(const wchar_t* format, ...);

// The layout with its columns moved to where the row's fields lie; unchanged when no field
// of the row has grown.
ListLayout FitLayoutToRow(const ListLayout& layout, const ListRow& row);

// ListOutput of the row's text; on the printer through the layout fitted to the row, the
// active layout staying as it was.
void ListOutputRow(const ListRow& row, int arg, int op);
