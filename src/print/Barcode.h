#pragma once
// The EAN-8 barcode of a start notice, drawn with lines on the printer page beside the
// notice's text. The page is taken as 2398 units across and 3348 units down; a unit
// coordinate lands on the device pixel trunc(x * width / 2398), trunc(y * height / 3348).
#include <QString>

namespace platform {
class PrintCanvas;
}

constexpr int BarcodeSpaceWidth = 2398;
constexpr int BarcodeSpaceHeight = 3348;

// A text of the one character `c`.
QString CharAsString(QChar c);

// The 67 modules of the EAN-8 code of seven data digits, '1' dark, '0' light: the start
// guard, the four left digits in number set A, the centre guard, the last three data digits
// and the check digit in number set C, the end guard. Empty when the text is not seven
// digits.
QString Ean8Modules(const QString& sevenDigits);

// Draws the barcode of seven data digits for the upper (lowerCard 0) or the lower (1) notice
// of the page: one vertical line per dark module, the guards longer, and the eight digits in
// two groups under the bars in 9 pt. The pen is one module step wide, rounded up to whole
// device pixels, so that the lines of a wide bar leave no gap between them. The pen width and font size stay as set
// here. A text that is not seven digits draws nothing.
void DrawEan8Barcode(platform::PrintCanvas& canvas, const QString& sevenDigits, int lowerCard);
// The same on the page of the print job the output layer has open; nothing when none is.
void DrawEan8Barcode(const QString& sevenDigits, int lowerCard);
