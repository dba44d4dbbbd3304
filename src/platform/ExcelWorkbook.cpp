#include "platform/ExcelWorkbook.h"

#include <QFile>

#include <cmath>
#include <freexl.h>

namespace platform {

namespace {

FreeXlReader& DefaultReader()
{
    static FreeXlReader reader;
    return reader;
}

ExcelReader* current = nullptr;

QString NumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

// Closes the FreeXL handle on every way out.
struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

}  // namespace

ExcelReader& Excel()
{
    return current ? *current : DefaultReader();
}

void SetExcelReader(ExcelReader* reader)
{
    current = reader;
}

bool FreeXlReader::ReadFirstSheet(const QString& path, SheetTexts& cells, QString& error)
{
    cells.clear();
    const QString cannotRead = QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden");
    if (!QFile::exists(path)) {
        error = QStringLiteral("Die Datei ") + path + QStringLiteral(" ist nicht vorhanden");
        return false;
    }
    Handle handle;
    unsigned int sheets = 0;
    // FreeXL can report success without a handle for a file it could not parse.
    if (freexl_open(QFile::encodeName(path).constData(), &handle.h) != FREEXL_OK || !handle.h
        || freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(handle.h, 0) != FREEXL_OK) {
        error = cannotRead + QStringLiteral(" (keine Excel-Arbeitsmappe?)");
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK) {
        error = cannotRead;
        return false;
    }
    // A sheet's used range may reach row 65536 and column 256 with only a few cells filled:
    // only the filled cells, and the rows up to the last filled one, are made into texts.
    SheetTexts read;
    for (unsigned int r = 0; r < rows; ++r) {
        std::vector<QString> row;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK) {
                error = cannotRead;
                return false;
            }
            QString text;
            switch (v.type) {
            case FREEXL_CELL_INT:
                text = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = NumberText(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value)
                    text = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
            // Empty cells carry nothing: a row ends with its last filled cell.
            if (text.isEmpty())
                continue;
            row.resize(c + 1u);
            row[c] = std::move(text);
        }
        if (!row.empty()) {
            read.resize(r + 1u);
            read[r] = std::move(row);
        }
    }
    cells = std::move(read);
    return true;
}

bool RecordingExcelReader::ReadFirstSheet(const QString& path, SheetTexts& cells, QString& error)
{
    paths.push_back(path);
    const auto it = sheets.find(path);
    if (it == sheets.end()) {
        cells.clear();
        error = QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden");
        return false;
    }
    cells = it->second;
    return true;
}

}  // namespace platform
