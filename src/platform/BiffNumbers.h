#pragma once
// The numbers of a BIFF workbook stream as the texts the program reads: a whole number
// without a fraction, any other number with up to 15 significant digits, and a number that
// its cell's number format shows as a date or time as "YYYY-MM-DD", "HH:MM:SS" or both.
#include <QString>

#include <cstdint>

namespace platform::biff {

enum class NumberShape { Plain, Date, DateTime, Time };

// The shape of Excel's built-in number format `index`, or Plain for one that is not built in
// (or not a date or time).
NumberShape BuiltInFormatShape(uint32_t index);
// The shape of a number format written out in a FORMAT record ("dd.mm.yyyy", "h:mm",
// "#,##0.00 \"DM\""): the letters of years, months, days, hours and seconds make it a date
// or time; quoted text, escaped characters and colours or locales in brackets do not.
NumberShape FormatCodeShape(const QString& code);

// An RK value: a compressed number of 30 significant bits, an integer or the top of a
// double, perhaps to be divided by 100.
double RkValue(uint32_t rk);

// The text of a cell's number. A date counts days from 1900-01-01 as day 1 (with Excel's
// 29 February 1900), or with `dates1904` from 1904-01-01 as day 0; day 0 reads as day 1.
// Dates and times are rounded to the second, as Excel shows them: half a second before
// midnight reads as 00:00:00 of the next day. A date outside years 1900 to 9999 (after the
// rounding) reads as the plain number.
QString NumberText(double value, NumberShape shape = NumberShape::Plain, bool dates1904 = false);

}  // namespace platform::biff
