#pragma once
// The single entry of the output layer: every list is a sequence of ListOutput calls
// between ListOpOpen and ListOpClose, sent to the medium of OutputMedium (screen, printer,
// list file). The list code builds its lines with wide printf formats; the same lines go
// to every medium. On the printer each line is cut into the columns of ActiveListLayout and
// set column by column in proportional fonts at millimetre positions.
#include "data/Records.h"

#include <QStringList>
#include <cstdint>
#include <string>

enum ListOp : int {
    ListOpOpen = 0,
    ListOpLine = 1,
    ListOpPageBreak = 2,
    ListOpKeepTogether = 3,
    ListOpEndBlock = 5,
    ListOpClose = 6,
    ListOpLineAlt = 7,
    ListOpRule = 8,
};

constexpr int ListLayoutMaxColumns = 15;

// Column layout of printed lines; each list copies one of its constant templates into
// ActiveListLayout before it sends lines.
struct ListLayout {
    int32_t ColumnCount;                            // 1..15
    int32_t FontIndex;                              // 0..4 into ListFonts; also the line advance
    int32_t FontSize;                               // points
    int32_t ColumnStart[ListLayoutMaxColumns];      // 1-based character position in the line
    int32_t ColumnLength[ListLayoutMaxColumns];     // characters the column takes from there
    int32_t ColumnX[ListLayoutMaxColumns];          // left edge, mm from the left margin
    int32_t ColumnWidth[ListLayoutMaxColumns];      // mm (right and centred alignment, rules)
    wchar_t ColumnAlign[ListLayoutMaxColumns + 1];  // 'l', 'r' or 'c' per column
};

extern ListLayout ActiveListLayout;
extern const ListLayout ListHeaderLayout;

// The five printer list fonts by FontIndex, and the size at which each is measured.
extern const wchar_t* const ListFonts[5];
extern const int32_t ListFontMetricSizes[5];
// Height in printer pixels of "1234567890" in each list font; measured at every printer open.
extern int32_t ListFontHeights[5];

// Performs operation `op` on OutputMedium. `line` is read by the line operations only;
// `arg` is the line count (lines, rules), the block height (keep together, absolute value),
// or -1 at the open to switch the printer's page numbers off.
void ListOutput(const wchar_t* line, int arg, int op);
// Printer page bookkeeping: n >= 0 takes n lines (new page when full), -1/-2 new page,
// -3 room left in pixels, -4 resets the page's line counters, -7 finishes the last page.
int ListPageControl(int n);
// Mode 0 nothing; 1 the form of the medium; 2 the text form; 3 the printer form.
void PrintListHeader(int mode, const ListHeader* header);

// The canvas of the print job the output layer has open; nullptr when none is open. Start
// notices draw their barcodes on it between the lines.
namespace platform {
class PrintCanvas;
}
platform::PrintCanvas* ListOutputCanvas();

// The screen window's lines since the last screen open (kept until the next one).
const QStringList& ScreenLines();

// The room in which a list sets the line of a row just before it sends it (SendColumnLine).
// The output keeps it from line to line, so that a long list reuses its room instead of
// allocating a line per row; it holds nothing a list may rely on between two lines.
std::wstring& ListOutputRowLine();

// State of the output layer (OutputCancelled and OutputMedium are in data/Globals.h).
extern int32_t OutputOpen;
extern int32_t ScreenLineCount;
extern int32_t PrintLineHeight;
extern int32_t PrintLinesPerPage;
extern int32_t PrintPageHeight;
extern int32_t PrintLeftMargin;
extern int32_t PrintPixelsPerInch;
extern float PrintPixelsPerMm;
extern int32_t PrintFromPage;
extern int32_t PrintToPage;
extern int32_t PrintPageNo;
extern int32_t PrintPageNumbers;
extern int32_t PrintLineNo;
extern int32_t PrintTopLines;
extern int32_t PrintLinesLeft;
extern int32_t PrintY;

// Puts the output layer back to its state at program start (a list file still open is
// discarded). Tests use it.
void ResetOutputLayer();
