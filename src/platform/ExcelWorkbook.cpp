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
    SheetTexts read(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        std::vector<QString>& row = read[r];
        row.resize(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK) {
                error = cannotRead;
                return false;
            }
            switch (v.type) {
            case FREEXL_CELL_INT:
                row[c] = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                row[c] = NumberText(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                row[c] = v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
                break;
            default:
                break;
            }
        }
        // Trailing empty cells carry nothing.
        while (!row.empty() && row.back().isEmpty())
            row.pop_back();
    }
    while (!read.empty() && read.back().empty())
        read.pop_back();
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
