#include "platform/ExcelWorkbook.h"

#include "platform/XlsStream.h"

#include <QFile>

#include <algorithm>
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

// A sheet has at most 65536 rows and 256 columns.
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
// field has: a damaged length makes it read far beyond the sector. It also makes room for
// a stream as large as its entry states. A valid file never states a longer name, nor a
// stream larger than the file; any other file is refused before FreeXL sees it.
bool DirectoryFits(const QByteArray& file)
{
    const QByteArray header = file.left(512);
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
    const QByteArray sector = file.mid(offset, sectorSize);
    if (sector.size() < static_cast<qsizetype>(sectorSize))
        return true;  // FreeXL cannot read the sector either
    constexpr qsizetype EntrySize = 128;
    constexpr qsizetype NameLengthAt = 0x40;
    constexpr unsigned NameFieldSize = 64;
    constexpr qsizetype StreamSizeAt = 0x78;
    for (qsizetype entry = 0; entry < sector.size(); entry += EntrySize) {
        if (u16(sector, entry + NameLengthAt) > NameFieldSize
            || u32(sector, entry + StreamSizeAt) > static_cast<uint64_t>(file.size()))
            return false;
    }
    return true;
}

// The strings FreeXL copies out of a workbook's records, with the lengths the records state:
// a length running past its record made it copy past the record it read. In a valid
// workbook every string lies within its record: a cell's text (LABEL, RSTRING), a sheet's
// name (BOUNDSHEET), a number format (FORMAT), and each shared text (SST) within the SST and
// the CONTINUE records that follow it, the text of a cell (LABELSST) naming one of them.
class RecordTexts {
public:
    explicit RecordTexts(const std::string& stream) : stream_(stream) {}

    // Whether the record's own string, cch bytes or characters from `text`, fits.
    static bool StringFits(size_t length, size_t text, uint32_t count, bool wide)
    {
        return text <= length && count * (wide ? 2u : 1u) <= length - text;
    }

    // Whether `unique` shared texts fit the SST (its data in `first`) and the CONTINUE
    // records after it. A text cut by a record's end goes on after one byte of flags in
    // the next; its formatting runs and its extension follow its characters.
    bool SharedTextsFit(size_t record, uint32_t unique) const
    {
        segment_ = record;
        if (!Enter(segment_))
            return false;
        at_ += 8;  // total and unique count
        if (at_ > end_)
            return false;
        for (uint32_t i = 0; i < unique; ++i) {
            if (at_ == end_ && !Next())
                return false;
            if (end_ - at_ < 3)
                return false;
            const uint32_t characters = U16(at_);
            const uint32_t flags = Byte(at_ + 2);
            at_ += 3;
            const size_t runsAt = flags & 0x08 ? 2 : 0;
            const size_t extensionAt = flags & 0x04 ? 4 : 0;
            if (end_ - at_ < runsAt + extensionAt)
                return false;
            const uint64_t runs = runsAt ? 4ull * U16(at_) : 0;
            const uint64_t extension = extensionAt ? U16(at_ + runsAt) | uint64_t{U16(at_ + runsAt + 2)} << 16 : 0;
            at_ += runsAt + extensionAt;
            bool wide = flags & 0x01;
            for (uint32_t left = characters; left > 0;) {
                if (at_ == end_) {
                    if (!Next() || at_ == end_)
                        return false;
                    wide = Byte(at_) & 0x01;
                    ++at_;
                }
                const size_t fit = (end_ - at_) / (wide ? 2 : 1);
                if (fit == 0)
                    return false;  // half a character
                const size_t taken = std::min<size_t>(fit, left);
                at_ += taken * (wide ? 2 : 1);
                left -= static_cast<uint32_t>(taken);
            }
            for (uint64_t skip = runs + extension; skip > 0;) {
                if (at_ == end_ && !Next())
                    return false;
                const uint64_t taken = std::min<uint64_t>(skip, end_ - at_);
                at_ += taken;
                skip -= taken;
            }
        }
        return true;
    }

private:
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(stream_[at]); }
    uint32_t U16(size_t at) const { return Byte(at) | Byte(at + 1) << 8; }

    bool Enter(size_t record) const
    {
        if (record + 4 > stream_.size())
            return false;
        at_ = record + 4;
        end_ = at_ + U16(record + 2);
        return end_ <= stream_.size();
    }
    // Into the CONTINUE record after the current one.
    bool Next() const
    {
        constexpr uint32_t Continue = 0x003C;
        segment_ = end_;
        return segment_ + 4 <= stream_.size() && U16(segment_) == Continue && Enter(segment_);
    }

    const std::string& stream_;
    mutable size_t segment_ = 0;
    mutable size_t at_ = 0;
    mutable size_t end_ = 0;
};

// FreeXL makes room for the cells of a sheet as its DIMENSIONS record states them, with a
// 32-bit count of cells: a damaged size makes it write past the room it made; a second
// DIMENSIONS record makes room once more and loses the first. A second table of shared
// texts (SST) makes it copy past the record. A sheet holds at most 65536 rows and 256
// columns and has one such record, and a workbook one SST; a workbook stream stating more,
// or whose DIMENSIONS record is cut off, is refused before FreeXL sees it, and so is a
// compound file whose workbook stream cannot be read, a record longer than the format's
// 8224 bytes, and a string that runs past its record (see RecordTexts). (Files of Excel 2
// to 4 are no compound files; they are left to FreeXL.)
bool SheetSizesFit(const QByteArray& file)
{
    static const QByteArray compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    std::string stream;
    if (!ReadWorkbookStream(file.toStdString(), stream))
        return !file.startsWith(compoundFile);
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(stream[at])); };
    const auto u16 = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
    constexpr uint32_t Bof = 0x0809;
    constexpr uint32_t Dimensions = 0x0200;
    constexpr uint32_t SharedTexts = 0x00FC;
    constexpr uint32_t SharedTextCell = 0x00FD;
    constexpr uint32_t Label = 0x0204;
    constexpr uint32_t RichLabel = 0x00D6;
    constexpr uint32_t SheetName = 0x0085;
    constexpr uint32_t NumberFormat = 0x041E;
    constexpr size_t MaxRecordBody = 8224;
    const RecordTexts texts(stream);
    bool biff8 = false;
    bool first = true;
    int dimensionsInSheet = 0;
    int sharedTextTables = 0;
    uint32_t sharedTexts = 0;
    for (size_t at = 0; at + 4 <= stream.size();) {
        const uint32_t type = u16(at);
        const size_t length = u16(at + 2);
        const size_t data = at + 4;
        if (data + length > stream.size())
            return type != Dimensions && type != SharedTexts && type != SharedTextCell && type != Label
                   && type != RichLabel && type != SheetName && type != NumberFormat && type != 0x003C;
        if (length > MaxRecordBody)
            return false;
        if (first && type == Bof && length >= 2)
            biff8 = u16(data) == 0x0600;
        first = false;
        if (type == Bof)
            dimensionsInSheet = 0;
        if (type == SharedTexts) {
            if (++sharedTextTables > 1 || length < 8)
                return false;
            sharedTexts = u16(data + 4) | u16(data + 6) << 16;
            if (!texts.SharedTextsFit(at, sharedTexts))
                return false;
        }
        if (type == SharedTextCell && (length < 10 || (u16(data + 6) | u16(data + 8) << 16) >= sharedTexts))
            return false;
        // BIFF8 strings: a count, a byte of flags (bit 0: two bytes a character), the
        // characters; BIFF5 ones: a count and one byte a character.
        if (type == Label || type == RichLabel) {
            if (length < (biff8 ? 9u : 8u)
                || !RecordTexts::StringFits(length, biff8 ? 9 : 8, u16(data + 6), biff8 && (byte(data + 8) & 1)))
                return false;
        }
        if (type == SheetName) {
            if (length < (biff8 ? 8u : 7u)
                || !RecordTexts::StringFits(length, biff8 ? 8 : 7, byte(data + 6), biff8 && (byte(data + 7) & 1)))
                return false;
        }
        if (type == NumberFormat) {
            if (length < (biff8 ? 5u : 3u)
                || !RecordTexts::StringFits(length, biff8 ? 5 : 3, biff8 ? u16(data + 2) : byte(data + 2),
                                            biff8 && (byte(data + 4) & 1)))
                return false;
        }
        if (type == Dimensions) {
            if (++dimensionsInSheet > 1)
                return false;
            // BIFF8: rows as 32 bits at 4, columns at 10; BIFF5: rows at 2, columns at 6.
            if (length < (biff8 ? 12u : 8u))
                return false;
            const uint32_t rows = biff8 ? u16(data + 4) | u16(data + 6) << 16 : u16(data + 2);
            const uint32_t columns = biff8 ? u16(data + 10) : u16(data + 6);
            if (rows > MaxSheetRows || columns > MaxSheetColumns)
                return false;
        }
        at = data + length;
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
        // One read serves both checks.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!file.isOpen() || !DirectoryFits(bytes) || !SheetSizesFit(bytes)) {
            error = cannotRead + QStringLiteral(" (keine Excel-Arbeitsmappe?)");
            return false;
        }
    }
    unsigned int sheets = 0;
    // FreeXL can report success without a handle for a file it could not parse.
    if (freexl_open(QFile::encodeName(path).constData(), &handle.h) != FREEXL_OK || !handle.h
        || freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(handle.h, 0) != FREEXL_OK) {
        error = cannotRead + QStringLiteral(" (keine Excel-Arbeitsmappe?)");
        return false;
    }
    // Checked again on what FreeXL took, before the table is made for it.
    if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK || rows > MaxSheetRows
        || columns > MaxSheetColumns) {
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
