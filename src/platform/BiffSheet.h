#pragma once
// The first worksheet of a BIFF8 (Excel 97-2003) or BIFF5/7 (Excel 5 and 95) workbook stream
// as the texts of its filled cells.
#include "platform/ExcelWorkbook.h"

#include <string>

namespace platform::biff {

enum class SheetRead {
    Read,         // the cells of the first worksheet
    NoWorksheet,  // a workbook of charts, macro sheets, dialog sheets or modules only
    Unreadable,   // no BIFF5 or BIFF8 workbook, encrypted or damaged
};

// Reads the workbook globals (code page, date system, number formats, shared strings, the
// list of sheets) and then the first worksheet of the list, from its BOF record to its EOF
// record. A chart, macro sheet or module moved before it is passed over, as spreadsheet
// programs do: the sheet list and the sheet's BOF record say what a sheet is, and a dialog
// sheet says so in its WSBOOL record. Cells are labels, shared strings, rich strings,
// numbers (NUMBER, RK, MULRK), booleans ("1" or "0"), and formulas by the result saved with
// them (a number, the text of the STRING record after them, a boolean); errors and blanks
// are empty, and so left out. A cell written again holds what its last record says: a blank
// or an error after a text empties it. Texts end at a NUL.
// Unreadable, and `cells` empty, for a stream that is no BIFF5 or BIFF8 workbook, is encrypted
// or damaged: a record, string or cell that does not fit where it stands, a shared string
// that does not exist, a column beyond the 256 a sheet has, sheets that overlap.
SheetRead ReadFirstWorksheet(const std::string& stream, SheetCells& cells);

}  // namespace platform::biff
