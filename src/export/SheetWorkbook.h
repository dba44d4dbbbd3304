#pragma once
// Writing a table of texts as a one-sheet Excel workbook (.xls); the name-list editor saves
// its list this way, and it reads back through platform/ExcelWorkbook.h.
#include "platform/ExcelWorkbook.h"

#include <QString>

// Writes `cells` as a workbook of one sheet with an empty sheet name, every cell a label
// (characters outside ISO 8859-1 become '?'). The file is complete or left as it was: it is
// written beside the target and renamed over it only after every byte has been written.
// Returns false when the file cannot be written.
bool WriteSheetTexts(const QString& path, const platform::SheetTexts& cells);
