/*
 * Builds the benchmark workbooks in memory as BIFF8 streams and writes each into the caller's
 * temporary folder through WriteWorkbook, which returns the file's path. SparseWorkbook goes
 * through BuildBiff8Workbook with a handful of text cells. OneCellPerRowWorkbook puts the sheet's
 * records together itself from biffbuild's pieces.
 */
#include "BenchWorkbook.h"

#include "export/XlsWorkbook.h"
#include "support/BiffBuilder.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString WriteWorkbook(const QTemporaryDir& dir, const QString& name, const std::string& stream)
{
    std::string file;
    WrapWorkbookStream(stream, file);
    const QString path = dir.filePath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(file.data(), static_cast<qint64>(file.size()));
    return path;
}

}  // namespace

QString SparseWorkbook(const QTemporaryDir& dir)
{
    auto text = [](const char* s) {
        XlsCell c;
        c.latin1 = s;
        return c;
    };
    // One entry per sheet row; only rows 0 to 3 and the last row get cells, and the rest stay
    // empty.
    XlsRows rows(65536);
    rows[0] = {text("Verein"), text("Name"), text("Vorname"), text("Klasse"), text("Scheibe")};
    rows[1] = {text("SV A"), text("Koch"), text("Ute"), text("1"), text("1a")};
    rows[2] = {text("SV B"), text("Maier"), text("Eva"), text("2"), text("1b")};
    rows[3] = {text("SV C"), text("Huber"), text("Jan"), text("1"), text("2a")};
    // The row is grown to 256 cells so that index 255 exists; the single cell there stretches the
    // used range to the sheet's corner.
    rows[65535].resize(256);
    rows[65535][255] = text("x");
    return WriteWorkbook(dir, QStringLiteral("exceltab.xls"), BuildBiff8Workbook(rows, std::string()));
}

QString OneCellPerRowWorkbook(const QTemporaryDir& dir, int column)
{
    using namespace biffbuild;
    constexpr uint32_t Rows = 65536;
    const auto col = static_cast<uint32_t>(column);
    // The range's rows run from 0 up to 65536 and its columns from col to col + 1, so column 255
    // gives 255 to 256.
    std::string sheet = Record(0x0200, U32(0) + U32(Rows) + U16(col) + U16(col + 1) + U16(0));  // DIMENSIONS
    // Room is reserved ahead so that the 65536 appends below do not keep growing the string.
    sheet.reserve(Rows * 18 + 64);
    for (uint32_t row = 0; row < Rows; ++row)
        sheet += Record(0x0203, Cell(row, col) + F64(row + 1));  // NUMBER
    return WriteWorkbook(dir, QStringLiteral("spalte%1.xls").arg(column), Workbook(Biff8, std::string(), sheet));
}
