#pragma once
// A one-sheet Excel workbook (.xls, BIFF8) of labels and numbers. This header stays free of
// Qt and glib: the compound-file part is built in its own glib-only unit.
#include <string>
#include <vector>

struct XlsCell {
    bool isNumber = false;
    double number = 0;
    std::string latin1;  // the label's text, one byte per character (ISO 8859-1)
};

using XlsRows = std::vector<std::vector<XlsCell>>;

// The BIFF8 "Workbook" stream: the workbook globals (fonts, formats, a style, the shared
// strings) and one sheet named `sheetName` holding `rows`, row 0 first. Every cell carries
// thin borders. Rows beyond 65536 and columns beyond 256 are dropped (the format has no room).
std::string BuildBiff8Workbook(const XlsRows& rows, const std::string& sheetName);

// Puts a Workbook stream into an OLE2 compound file in memory. Returns false (and leaves
// `file` empty) when the compound file cannot be made.
bool WrapWorkbookStream(const std::string& workbook, std::string& file);
