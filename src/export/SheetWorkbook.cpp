/*
 * Turns a table of texts into a one-sheet BIFF8 workbook, wraps it in an OLE2 compound file in
 * memory, and writes that through QSaveFile. Every cell becomes a label, even one that reads as a
 * number, and the target is replaced only when every byte is written.
 */
#include "export/SheetWorkbook.h"

#include "data/Text.h"
#include "export/XlsWorkbook.h"
#include "platform/Files.h"

#include <QSaveFile>

bool WriteSheetTexts(const QString& path, const platform::SheetTexts& cells)
{
    XlsRows rows;
    rows.reserve(cells.size());
    for (const auto& row : cells) {
        std::vector<XlsCell> out;
        out.reserve(row.size());
        for (const QString& text : row) {
            XlsCell cell;
            cell.latin1 = ToLatin1Strict(text).toStdString();
            out.push_back(std::move(cell));
        }
        rows.push_back(std::move(out));
    }
    std::string file;
    // An empty sheet name makes BuildBiff8Workbook name the sheet "Tabelle1".
    if (!WrapWorkbookStream(BuildBiff8Workbook(rows, std::string()), file))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(file.data(), static_cast<qint64>(file.size())) != static_cast<qint64>(file.size())) {
        // Cancelling leaves any earlier file at the path untouched.
        out.cancelWriting();
        return false;
    }
    return platform::CommitDurably(out);
}
