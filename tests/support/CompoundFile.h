#pragma once
// Compound files (OLE2) of any streams, for workbooks the program's writer never makes: an
// Excel 5 "Book" stream, or "Book" and "Workbook" side by side. Free of Qt: it is made with
// libgsf in its own glib-only unit.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Streams by name, in the order given (libgsf lists them in its directory by name: "Book"
// before "Workbook"). False, and `file` empty, when libgsf cannot make it.
bool MakeCompoundFile(const std::vector<std::pair<std::string, std::string>>& streams, std::string& file);

}  // namespace testsupport
