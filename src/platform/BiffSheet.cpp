#include "platform/BiffSheet.h"

#include "platform/BiffNumbers.h"
#include "platform/BiffRecords.h"
#include "platform/BiffStrings.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform::biff {

namespace {

constexpr uint32_t Biff5Version = 0x0500;
constexpr uint32_t Biff8Version = 0x0600;
constexpr uint32_t MaxRows = 65536;
constexpr uint32_t MaxColumns = 256;
constexpr size_t RecordHeaderSize = 4;  // type and length
// The type of a sheet in the sheet list, and that of its substream in its BOF record: a
// worksheet shares both with a dialog sheet, which says what it is in its WSBOOL record.
constexpr uint32_t WorksheetInSheetList = 0x00;
constexpr uint32_t WorksheetSubstream = 0x0010;
constexpr uint32_t DialogSheetOption = 0x0010;

// What the workbook globals say about the sheets.
struct Workbook {
    bool biff8 = false;
    bool dates1904 = false;
    StringReader strings{false};
    std::vector<uint32_t> xfFormats;               // the number format of each XF, by XF index
    std::map<uint32_t, NumberShape> formatShapes;  // the shapes of the FORMAT records, by index
    std::vector<NumberShape> xfShapes;             // the shape of each XF's numbers
    std::vector<QString> sharedStrings;
    bool sharedStringsRead = false;
    std::vector<size_t> worksheets;  // where the BOF record of each worksheet of the list stands

    NumberShape ShapeOf(uint32_t xf) const { return xf < xfShapes.size() ? xfShapes[xf] : NumberShape::Plain; }
};

// The cells read so far, as their records come. Only filled cells take room, and an empty
// one only where it may empty a cell read before it. Cells that come out of order (a cell
// written again, rows in another order) are put in order now and then, so that a cell
// written over and over takes no more room than once.
class SheetBuilder {
public:
    void Put(uint32_t row, uint32_t column, QString text)
    {
        // A text ends at its first NUL, as it will in every field that takes it.
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        SheetCell cell{static_cast<int>(row), static_cast<int>(column), std::move(text)};
        const bool afterAll =
            cells_.empty() || std::tie(cell.row, cell.column) > std::tie(cells_.back().row, cells_.back().column);
        inOrder_ = inOrder_ && afterAll;
        if (cell.text.isEmpty() && inOrder_)
            return;  // nothing before it to empty
        cells_.push_back(std::move(cell));
        if (!inOrder_ && cells_.size() >= putInOrderAt_) {
            SheetCells::PutInOrder(cells_);
            inOrder_ = true;
            putInOrderAt_ = std::max(MinCellsToPutInOrder, 2 * cells_.size());
        }
    }

    SheetCells Take() { return SheetCells(std::move(cells_)); }

private:
    static constexpr size_t MinCellsToPutInOrder = 1024;
    std::vector<SheetCell> cells_;
    bool inOrder_ = true;  // every cell so far came after the ones before it
    size_t putInOrderAt_ = MinCellsToPutInOrder;
};

bool ReadBof(const std::string& stream, size_t at, Record& bof, uint32_t& version, uint32_t& substream)
{
    if (!ReadRecord(stream, at, bof) || bof.type != Bof)
        return false;
    RecordBytes bytes(stream, bof, false);
    return bytes.U16(version) && bytes.U16(substream);
}

bool ReadSharedStrings(const std::string& stream, const Record& record, Workbook& book)
{
    RecordBytes bytes(stream, record, true);
    uint32_t total = 0;
    uint32_t unique = 0;
    if (!bytes.U32(total) || !bytes.U32(unique))
        return false;
    // Every string takes three bytes at least: a count beyond that cannot be true. Room is
    // made for no more than a sheet's worth at once, whatever the count says.
    if (unique > stream.size() / 3)
        return false;
    book.sharedStrings.reserve(std::min<uint32_t>(unique, MaxRows));
    for (uint32_t i = 0; i < unique; ++i) {
        QString text;
        if (!book.strings.Read(bytes, 2, text))
            return false;
        book.sharedStrings.push_back(std::move(text));
    }
    book.sharedStringsRead = true;
    return true;
}

bool ReadGlobalsRecord(const std::string& stream, const Record& record, Workbook& book)
{
    RecordBytes bytes(stream, record, false);
    uint32_t value = 0;
    switch (record.type) {
    case FilePass: return false;  // encrypted: the records after it are no plain records
    case CodePageRecord:
        if (!bytes.U16(value))
            return false;
        book.strings.SetCodePage(value);
        return true;
    case DateMode:
        if (!bytes.U16(value))
            return false;
        book.dates1904 = value != 0;
        return true;
    case Format: {
        QString code;
        if (!bytes.U16(value) || !book.strings.Read(bytes, book.biff8 ? 2 : 1, code))
            return false;
        book.formatShapes[value] = FormatCodeShape(code);
        return true;
    }
    case ExtendedFormat:
        if (!bytes.Skip(2) || !bytes.U16(value))
            return false;
        book.xfFormats.push_back(value);
        return true;
    case BoundSheet: {
        // Where the sheet stands, whether it is hidden (not needed), its type (a worksheet or
        // dialog sheet, a macro sheet, a chart, a module), its name.
        uint32_t type = 0;
        QString name;
        if (!bytes.U32(value) || !bytes.Skip(1) || !bytes.Byte(type) || !book.strings.Read(bytes, 1, name))
            return false;
        if (type == WorksheetInSheetList)
            book.worksheets.push_back(value);
        return true;
    }
    case SharedStrings:
        // BIFF8 only; a workbook has one table of them.
        if (!book.biff8)
            return true;  // no record of BIFF5
        return !book.sharedStringsRead && ReadSharedStrings(stream, record, book);
    default: return true;
    }
}

// The workbook globals: the records from the stream's first BOF to its EOF.
bool ReadGlobals(const std::string& stream, Workbook& book)
{
    Record record;
    uint32_t version = 0, substream = 0;
    if (!ReadBof(stream, 0, record, version, substream) || (version != Biff5Version && version != Biff8Version))
        return false;
    book.biff8 = version == Biff8Version;
    book.strings = StringReader(book.biff8);
    for (;;) {
        if (!ReadRecord(stream, record.End(), record))
            return false;
        if (record.type == Eof)
            break;
        if (!ReadGlobalsRecord(stream, record, book))
            return false;
    }
    for (const uint32_t format : book.xfFormats) {
        NumberShape shape = BuiltInFormatShape(format);
        if (shape == NumberShape::Plain) {
            const auto it = book.formatShapes.find(format);
            if (it != book.formatShapes.end())
                shape = it->second;
        }
        book.xfShapes.push_back(shape);
    }
    return true;
}

bool ReadCellPosition(RecordBytes& bytes, uint32_t& row, uint32_t& column, uint32_t& xf)
{
    return bytes.U16(row) && bytes.U16(column) && bytes.U16(xf) && column < MaxColumns;
}

// MULRK and MULBLANK: a row, the first column, `size` bytes for each cell, the last column.
bool ReadCellRun(const Record& record, RecordBytes& bytes, uint32_t size, uint32_t& row, uint32_t& first,
                 uint32_t& count)
{
    constexpr size_t Frame = 6;
    if (record.length < Frame + size || (record.length - Frame) % size != 0 || !bytes.U16(row) || !bytes.U16(first))
        return false;
    count = static_cast<uint32_t>((record.length - Frame) / size);
    return first + count <= MaxColumns;
}

bool LastColumnIs(RecordBytes& bytes, uint32_t column)
{
    uint32_t last = 0;
    return bytes.U16(last) && last == column;
}

// The sheet's size as the DIMENSIONS record states it (the last row and column plus one):
// only checked, since the cells themselves say where they stand.
bool DimensionsFit(RecordBytes& bytes, bool biff8)
{
    uint32_t firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    const bool read = biff8 ? bytes.U32(firstRow) && bytes.U32(rows) : bytes.U16(firstRow) && bytes.U16(rows);
    return read && bytes.U16(firstColumn) && bytes.U16(columns) && rows <= MaxRows && columns <= MaxColumns;
}

// The state of one sheet's reading.
struct SheetReading {
    const std::string& stream;
    Workbook& book;
    SheetBuilder cells;
    int dimensionsRecords = 0;
    bool dialogSheet = false;
    // The cell of the last formula whose result is a text: the STRING record after it holds it.
    std::optional<std::pair<uint32_t, uint32_t>> formulaText;

    void PutNumber(uint32_t row, uint32_t column, uint32_t xf, double value)
    {
        cells.Put(row, column, NumberText(value, book.ShapeOf(xf), book.dates1904));
    }
};

// A FORMULA record's result, saved with it: a double, or in the last two bytes 0xFFFF and in
// the first byte the kind of the result (0 a text, 1 a boolean, 2 an error, 3 an empty text)
// with a boolean's value in the third.
bool ReadFormula(RecordBytes& bytes, SheetReading& sheet)
{
    uint32_t row = 0, column = 0, xf = 0;
    double value = 0;
    if (!ReadCellPosition(bytes, row, column, xf) || !bytes.Double(value))
        return false;
    uint64_t result = 0;
    std::memcpy(&result, &value, sizeof result);
    sheet.formulaText.reset();
    if (result >> 48 != 0xFFFF) {
        sheet.PutNumber(row, column, xf, value);
        return true;
    }
    enum : uint64_t { Text = 0, Boolean = 1 };
    const uint64_t kind = result & 0xFF;
    if (kind == Text)
        sheet.formulaText.emplace(row, column);
    sheet.cells.Put(row, column, kind == Boolean ? QString::number(result >> 16 & 0xFF ? 1 : 0) : QString());
    return true;
}

bool ReadSheetRecord(const Record& record, SheetReading& sheet)
{
    Workbook& book = sheet.book;
    RecordBytes bytes(sheet.stream, record, record.type == FormulaString);
    uint32_t row = 0, column = 0, xf = 0, count = 0, value = 0;
    switch (record.type) {
    case Dimensions: return ++sheet.dimensionsRecords == 1 && DimensionsFit(bytes, book.biff8);
    case SheetOptions:
        if (!bytes.U16(value))
            return false;
        sheet.dialogSheet = (value & DialogSheetOption) != 0;
        return true;
    case Label:
    case RichString: {
        // A rich string's formatting runs follow its text and are not needed.
        QString text;
        if (!ReadCellPosition(bytes, row, column, xf) || !book.strings.Read(bytes, 2, text))
            return false;
        sheet.cells.Put(row, column, std::move(text));
        return true;
    }
    case LabelSst:
        if (!book.biff8)
            return true;  // no record of BIFF5, which has no shared strings
        if (!ReadCellPosition(bytes, row, column, xf) || !bytes.U32(value) || value >= book.sharedStrings.size())
            return false;
        sheet.cells.Put(row, column, book.sharedStrings[value]);
        return true;
    case Number: {
        double number = 0;
        if (!ReadCellPosition(bytes, row, column, xf) || !bytes.Double(number))
            return false;
        sheet.PutNumber(row, column, xf, number);
        return true;
    }
    case Rk:
        if (!ReadCellPosition(bytes, row, column, xf) || !bytes.U32(value))
            return false;
        sheet.PutNumber(row, column, xf, RkValue(value));
        return true;
    case MulRk: {
        constexpr uint32_t CellSize = 6;  // XF and RK value
        if (!ReadCellRun(record, bytes, CellSize, row, column, count))
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            if (!bytes.U16(xf) || !bytes.U32(value))
                return false;
            sheet.PutNumber(row, column + i, xf, RkValue(value));
        }
        return LastColumnIs(bytes, column + count - 1);
    }
    // A blank cell written after a filled one at its place empties it, as any later record does.
    case Blank:
        if (!ReadCellPosition(bytes, row, column, xf))
            return false;
        sheet.cells.Put(row, column, QString());
        return true;
    case MulBlank: {
        constexpr uint32_t CellSize = 2;  // XF
        if (!ReadCellRun(record, bytes, CellSize, row, column, count) || !bytes.Skip(uint64_t{CellSize} * count)
            || !LastColumnIs(bytes, column + count - 1))
            return false;
        for (uint32_t i = 0; i < count; ++i)
            sheet.cells.Put(row, column + i, QString());
        return true;
    }
    case BoolErr: {
        uint32_t isError = 0;
        if (!ReadCellPosition(bytes, row, column, xf) || !bytes.Byte(value) || !bytes.Byte(isError))
            return false;
        // An error (#DIV/0!, #NV, ...) has no value to read.
        sheet.cells.Put(row, column, isError ? QString() : QString::number(value ? 1 : 0));
        return true;
    }
    case Formula: return ReadFormula(bytes, sheet);
    case FormulaString: {
        QString text;
        if (!book.strings.Read(bytes, 2, text))
            return false;
        if (sheet.formulaText)
            sheet.cells.Put(sheet.formulaText->first, sheet.formulaText->second, std::move(text));
        sheet.formulaText.reset();
        return true;
    }
    default: return true;
    }
}

enum class SheetKind { Worksheet, Other, Damaged };

// Reads the sheet whose BOF record stands at `at` into `cells` when it is a worksheet.
// `walked` counts the bytes of the records read so far in every sheet. The sheets of a
// workbook stand apart, so that this never goes beyond the stream; where it does, sheets are
// listed twice or lie within one another, and would be read over and over, each passed over
// as a dialog sheet in the end.
SheetKind ReadSheet(const std::string& stream, Workbook& book, size_t at, size_t& walked, SheetCells& cells)
{
    Record record;
    uint32_t version = 0, substream = 0;
    if (!ReadBof(stream, at, record, version, substream))
        return SheetKind::Damaged;
    if (substream != WorksheetSubstream)
        return SheetKind::Other;
    SheetReading sheet{stream, book, {}, 0, false, {}};
    // A chart on the sheet is a stream of its own within it, from its BOF to its EOF.
    for (int depth = 1; depth > 0;) {
        if (!ReadRecord(stream, record.End(), record))
            return SheetKind::Damaged;
        walked += RecordHeaderSize + record.length;
        if (walked > stream.size())
            return SheetKind::Damaged;
        if (record.type == Bof)
            ++depth;
        else if (record.type == Eof)
            --depth;
        else if (depth == 1 && !ReadSheetRecord(record, sheet))
            return SheetKind::Damaged;
        if (sheet.dialogSheet)
            return SheetKind::Other;
    }
    cells = sheet.cells.Take();
    return SheetKind::Worksheet;
}

}  // namespace

SheetRead ReadFirstWorksheet(const std::string& stream, SheetCells& cells)
{
    cells = {};
    Workbook book;
    if (!ReadGlobals(stream, book))
        return SheetRead::Unreadable;
    size_t walked = 0;
    for (const size_t at : book.worksheets) {
        switch (ReadSheet(stream, book, at, walked, cells)) {
        case SheetKind::Worksheet: return SheetRead::Read;
        case SheetKind::Damaged: return SheetRead::Unreadable;
        case SheetKind::Other: break;
        }
    }
    return SheetRead::NoWorksheet;
}

}  // namespace platform::biff
