#include "platform/ExcelWorkbook.h"

#include "platform/BiffSheet.h"
#include "platform/Files.h"
#include "platform/XlsStream.h"

#include <QFile>

#include <string>

namespace platform {

namespace {

XlsReader& DefaultReader()
{
    static XlsReader reader;
    return reader;
}

ExcelReader* current = nullptr;

// The whole file is read into memory for the compound file's reader. A workbook of a full
// sheet stays well below this; a larger file is no name list or target table and would only
// exhaust the memory.
constexpr qint64 MaxWorkbookBytes = qint64{512} << 20;

bool ReadWholeFile(QFile& file, std::string& bytes)
{
    const qint64 size = file.size();
    if (size < 0 || size > MaxWorkbookBytes)
        return false;
    bytes.resize(static_cast<size_t>(size));
    return size == 0 || file.read(bytes.data(), size) == size;
}

}  // namespace

ExcelReader& Excel() { return current ? *current : DefaultReader(); }

void SetExcelReader(ExcelReader* reader) { current = reader; }

bool XlsReader::ReadFirstSheet(const QString& path, SheetCells& cells, QString& error)
{
    cells = {};
    if (!QFile::exists(path)) {
        error = QStringLiteral("Die Datei ") + path + QStringLiteral(" ist nicht vorhanden");
        return false;
    }
    // A FIFO, device or folder is refused without being read: it would block or never end.
    QFile file;
    std::string bytes;
    std::string stream;
    SheetCells read;
    biff::SheetRead result = biff::SheetRead::Unreadable;
    if (OpenRegularFileForReading(file, path) && ReadWholeFile(file, bytes) && ReadWorkbookStream(bytes, stream))
        result = biff::ReadFirstWorksheet(stream, read);
    switch (result) {
    case biff::SheetRead::Read: cells = std::move(read); return true;
    case biff::SheetRead::NoWorksheet:
        error = QStringLiteral("Die Arbeitsmappe %1 enthält kein Tabellenblatt.").arg(path);
        return false;
    case biff::SheetRead::Unreadable: break;
    }
    error =
        QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)");
    return false;
}

bool RecordingExcelReader::ReadFirstSheet(const QString& path, SheetCells& cells, QString& error)
{
    paths.push_back(path);
    const auto it = sheets.find(path);
    if (it == sheets.end()) {
        cells = {};
        error = QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden");
        return false;
    }
    cells = SheetCells::FromRows(it->second);
    return true;
}

}  // namespace platform
