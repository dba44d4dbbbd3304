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

// One point of the score-sheet space on the device, each coordinate truncated separately.
int ScoreSheetPixel(int units, float scale);

// Fita/Halle: ends of six (or of three with 30 arrows per round), the hit counts.
void DrawTargetSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
// Wald/3D: 28 targets in two halves.
void DrawThreeDSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
// Feld: 24 targets of three arrows in two halves.
void DrawFieldSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale);
