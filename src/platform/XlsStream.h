#pragma once
// The workbook stream of an Excel workbook (.xls): the BIFF records inside the OLE2
// compound file. Free of Qt and glib: the compound file is read in its own glib-only unit.
#include <string>

// Reads the stream "Workbook" (or "Book", as older versions name it) from the bytes of a
// compound file. False when the bytes are no compound file or hold no such stream.
bool ReadWorkbookStream(const std::string& file, std::string& stream);
