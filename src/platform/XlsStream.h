#pragma once
// The workbook stream of an Excel workbook (.xls): the BIFF records inside the OLE2
// compound file. Free of Qt and glib: the compound file is read in its own glib-only unit.
#include <string>

// Reads the workbook stream from the bytes of a compound file: "Workbook" (as Excel 97 and
// later name it) when there is one, else "Book" (Excel 5 and 95). A file that holds both, as
// Excel 97 could write for Excel 5, is read from "Workbook" alone. False when the bytes are
// no compound file or hold neither stream.
bool ReadWorkbookStream(const std::string& file, std::string& stream);
