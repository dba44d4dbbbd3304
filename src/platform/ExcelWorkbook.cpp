#include "platform/ExcelWorkbook.h"

#include "data/Text.h"
#include "export/XlsWorkbook.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <cstdint>
#include <freexl.h>

namespace platform {

namespace {

FreeXlReader& DefaultReader()
{
    static FreeXlReader reader;
    return reader;
}

ExcelReader* current = nullptr;

constexpr unsigned int MaxSheetRows = 65536;
constexpr unsigned short MaxSheetColumns = 256;

QString NumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

// FreeXL converts the name of every entry in the first sector of the compound file's
// directory with the length the entry states, without holding it to the 64 bytes the name
// field has: a damaged length makes it read far beyond the sector. A valid file never
// states more; any other file is refused before FreeXL sees it.
bool DirectoryNamesFit(QFile& file)
{
    const QByteArray header = file.read(512);
    if (header.size() < 0x34)
        return true;  // too short for FreeXL as well
    const auto u16 = [](const QByteArray& b, qsizetype at) {
        return static_cast<unsigned>(static_cast<unsigned char>(b[at]))
               | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
    };
    const auto u32 = [&](const QByteArray& b, qsizetype at) { return u16(b, at) | u16(b, at + 2) << 16; };
    const unsigned shift = u16(header, 0x1E);
    if (shift != 9 && shift != 12)
        return false;
    const unsigned sectorSize = 1u << shift;
    // The sector's offset as FreeXL computes it, in 32 bits.
    const uint32_t offset = (u32(header, 0x30) + 1u) * sectorSize;
    if (!file.seek(offset))
        return true;
    const QByteArray sector = file.read(sectorSize);
    if (sector.size() < static_cast<qsizetype>(sectorSize))
        return true;  // FreeXL cannot read the sector either
    constexpr qsizetype EntrySize = 128;
    constexpr qsizetype NameLengthAt = 0x40;
    constexpr unsigned NameFieldSize = 64;
    for (qsizetype entry = 0; entry < sector.size(); entry += EntrySize) {
        if (u16(sector, entry + NameLengthAt) > NameFieldSize)
            return false;
    }
    return true;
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

enum class SheetOpen { Ok, NoWorkbook, TooLarge };

// Opens the workbook (for its cells, or only for what it holds) with its first sheet active.
SheetOpen OpenFirstSheet(const QByteArray& name, bool cells, Handle& handle, unsigned int& rows,
                         unsigned short& columns)
{
    if (handle.h)
        freexl_close(handle.h);
    handle.h = nullptr;
    unsigned int sheets = 0;
    // FreeXL can report success without a handle for a file it could not parse.
    if ((cells ? freexl_open(name.constData(), &handle.h) : freexl_open_info(name.constData(), &handle.h))
            != FREEXL_OK
        || !handle.h || freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(handle.h, 0) != FREEXL_OK)
        return SheetOpen::NoWorkbook;
    // A sheet has at most 65536 rows and 256 columns; FreeXL takes larger sizes from a
    // damaged file as they stand, and neither its table of cells nor ours would fit.
    if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK || rows > MaxSheetRows
        || columns > MaxSheetColumns)
        return SheetOpen::TooLarge;
    return SheetOpen::Ok;
}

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
    Handle handle;
    unsigned int rows = 0;
    unsigned short columns = 0;
    const QString cannotRead = QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden");
    if (!QFile::exists(path)) {
        error = QStringLiteral("Die Datei ") + path + QStringLiteral(" ist nicht vorhanden");
        return false;
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !DirectoryNamesFit(file)) {
            error = cannotRead + QStringLiteral(" (keine Excel-Arbeitsmappe?)");
            return false;
        }
    }
    // The size is checked on a parse without the cells first: FreeXL makes room for every
    // cell of the size a file states when it reads the cells.
    const QByteArray name = QFile::encodeName(path);
    for (const bool cellsToo : {false, true}) {
        const SheetOpen opened = OpenFirstSheet(name, cellsToo, handle, rows, columns);
        if (opened != SheetOpen::Ok) {
            error = opened == SheetOpen::TooLarge ? cannotRead : cannotRead + QStringLiteral(" (keine Excel-Arbeitsmappe?)");
            return false;
        }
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

bool WriteSheetTexts(const QString& path, const SheetTexts& cells)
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
    if (!WrapWorkbookStream(BuildBiff8Workbook(rows, std::string()), file))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(file.data(), static_cast<qint64>(file.size())) != static_cast<qint64>(file.size())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace platform
