#pragma once
// The blank score-sheet forms for A4 landscape: four sheets side by side, one per position
// A to D of a target, drawn with lines and texts only. Positions are given in the
// score-sheet space of 3348 x 2398 units and land on the device pixel
// (trunc(x * xScale), trunc(y * yScale)); pen widths are device pixels, font sizes points.
// The caller sets the font name ("ARIAL"); the forms set only sizes and leave the last pen
// width and font size in force.
#include "platform/Printer.h"

constexpr int ScoreSheetSpaceWidth = 3348;
constexpr int ScoreSheetSpaceHeight = 2398;

// Where the four sheets of a page stand: sheet p (0 to 3, for A to D) from first + pitch * p,
// `width` units wide, its frame drawn with a pen of `framePen` pixels.
struct SheetPlaces {
    int first;
    int pitch;
    int width;
    int framePen;
    constexpr int Left(int p) const { return first + pitch * p; }
};
// The Fita/Halle sheets; the data of every design stand at their places.
constexpr SheetPlaces TargetSheets = {90, 826, 770, 20};
// The Wald/3D and Feld sheets.
constexpr SheetPlaces HalvedSheets = {40, 820, 810, 15};

// Lines of a Fita/Halle sheet that bound its data, in units from the sheet's left edge, and
// their pens: the left edge of the round box in the head and of the total column.
constexpr int TargetRoundBoxX = 560;
constexpr int TargetHeadPen = 5;
constexpr int TargetTotalColumnX = 600;
constexpr int TargetTablePen = 10;

// One point of the score-sheet space on the device, each coordinate truncated separately.
int ScoreSheetPixel(int units, float scale);

// Fita/Halle: ends of six (or of three with 30 arrows per round), the hit counts.
void DrawTargetSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
// Wald/3D: 28 targets in two halves.
void DrawThreeDSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
// Feld: 24 targets of three arrows in two halves.
void DrawFieldSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
