// The first worksheet of a workbook stream, record by record: every kind of cell, formulas
// by their saved results, blanks over filled cells, strings spread over CONTINUE records,
// Excel 5 strings in their code page, numbers shown as dates, charts and other sheets before
// the worksheet or instead of it, and damage that must refuse the stream instead of reading
// beyond a record.
#include "platform/BiffNumbers.h"
#include "platform/BiffSheet.h"
#include "support/BiffBuilder.h"
#include "support/SheetRows.h"

#include <gtest/gtest.h>

using namespace biffbuild;
using platform::SheetCells;
using platform::SheetTexts;
using platform::biff::ReadFirstWorksheet;
using platform::biff::SheetRead;

namespace platform::biff {

void PrintTo(SheetRead read, std::ostream* out)
{
    *out << (read == SheetRead::Read ? "Read" : read == SheetRead::NoWorksheet ? "NoWorksheet" : "Unreadable");
}

}  // namespace platform::biff

namespace {

SheetTexts Read(const std::string& stream)
{
    SheetCells cells = SheetCells::FromRows({{QStringLiteral("old")}});
    EXPECT_EQ(ReadFirstWorksheet(stream, cells), SheetRead::Read);
    return testsupport::Rows(cells);
}

std::string Label(uint32_t row, uint32_t column, const std::string& latin1)
{
    return Record(0x0204, Cell(row, column) + Text8(latin1));
}

std::string Number(uint32_t row, uint32_t column, double value, uint32_t xf = 0)
{
    return Record(0x0203, Cell(row, column, xf) + F64(value));
}

std::string RkInteger(int32_t value) { return U32(static_cast<uint32_t>(value) << 2 | 0x02); }

// The top 32 bits of a double.
std::string RkDouble(double value, bool hundredths = false)
{
    const std::string bits = F64(value);
    return std::string(bits, 4, 4).replace(0, 1, 1, static_cast<char>((bits[4] & 0xFC) | (hundredths ? 1 : 0)));
}

// A FORMULA record whose saved result is not a number: its kind (0 text, 1 boolean, 2 error,
// 3 empty text) and value, then the formula's flags, cache and an empty token list.
std::string Formula(uint32_t row, uint32_t column, uint32_t kind, uint32_t value)
{
    return Record(
        0x0006,
        Cell(row, column) + U8(kind) + U8(0) + U8(value) + U8(0) + U16(0) + U16(0xFFFF) + U16(0) + U32(0) + U16(0));
}

std::string NumberFormula(uint32_t row, uint32_t column, double value)
{
    return Record(0x0006, Cell(row, column) + F64(value) + U16(0) + U32(0) + U16(0));
}

std::string Xf(uint32_t format) { return Record(0x00E0, U16(0) + U16(format) + std::string(16, '\0')); }

// WSBOOL: the sheet's options; 0x0010 marks a dialog sheet.
std::string WsBool(uint32_t options) { return Record(0x0081, U16(options)); }

std::string Dimensions(uint32_t rows, uint32_t columns)
{
    return Record(0x0200, U32(0) + U32(rows) + U16(0) + U16(columns) + U16(0));
}

}  // namespace

TEST(BiffSheet, EveryKindOfCellReadsAsText)
{
    const std::string mulRk = Record(
        0x00BD,
        U16(2) + U16(0) + U16(0) + RkInteger(7) + U16(0) + RkDouble(1.5) + U16(0) + U32(100u << 2 | 0x03) + U16(2));
    const std::string sheet = Dimensions(7, 5) + Label(0, 0, "Verein") + Record(0x0204, Cell(0, 1) + Text16(u"Łukasz"))
                              + Record(0x00D6, Cell(0, 2) + Text8("Fett") + U16(1) + U32(0))  // RSTRING with one run
                              + Number(1, 0, 2.5) + Record(0x027E, Cell(1, 1) + RkInteger(12))
                              + Record(0x027E, Cell(1, 2) + U32(static_cast<uint32_t>(-1234) << 2 | 0x03))
                              + Record(0x027E, Cell(1, 3) + RkDouble(3)) + Record(0x027E, Cell(1, 4) + RkDouble(0.5))
                              + mulRk + Record(0x0201, Cell(2, 3))
                              + Record(0x00BE, U16(3) + U16(0) + U16(0) + U16(0) + U16(1))
                              + Record(0x0205, Cell(3, 2) + U8(1) + U8(0)) + Record(0x0205, Cell(3, 3) + U8(0) + U8(0))
                              + Record(0x0205, Cell(3, 4) + U8(7) + U8(1))  // #DIV/0!
                              + NumberFormula(4, 0, 42) + Formula(4, 1, 0, 0) + Record(0x0207, Text8("Summe"))
                              + Formula(4, 2, 1, 1) + Formula(4, 3, 2, 7) + Formula(4, 4, 3, 0)
                              + Record(0x0204, Cell(5, 0) + Text8(std::string("Ab\0cd", 5)))
                              // A formula's text longer than its STRING record goes on in a CONTINUE record, which
                              // starts with the flags of the characters it holds.
                              + Formula(6, 0, 0, 0) + Record(0x0207, U16(6) + U8(0) + "Sch")
                              + Record(0x003C, U8(1) + U16(u'ü') + U16('t') + U16('z'));
    const SheetTexts expected = {
        {QStringLiteral("Verein"), QStringLiteral("Łukasz"), QStringLiteral("Fett")},
        {QStringLiteral("2.5"),
         QStringLiteral("12"),
         QStringLiteral("-12.34"),
         QStringLiteral("3"),
         QStringLiteral("0.5")},
        {QStringLiteral("7"), QStringLiteral("1.5"), QStringLiteral("1")},
        {QString(), QString(), QStringLiteral("1"), QStringLiteral("0")},
        {QStringLiteral("42"), QStringLiteral("Summe"), QStringLiteral("1")},
        {QStringLiteral("Ab")},
        {QStringLiteral("Schütz")},
    };
    EXPECT_EQ(Read(Workbook(Biff8, "", sheet)), expected);
}

TEST(BiffSheet, SharedStringsGoOnAcrossContinueRecords)
{
    // The second string starts with two bytes a character, goes on with one byte in the
    // first CONTINUE record and with two in the next (each starting with its flags); its
    // formatting run is cut by the end of a record, without flags before the rest. The third
    // carries an extension of three bytes after its characters.
    const std::string sst = Record(0x00FC,
                                   U32(3) + U32(3) + Text8("Verein") + U16(13) + U8(0x09) + U16(1) + U16('S') + U16('c')
                                       + U16('h') + U16(u'ü'))
                            + Record(0x003C, U8(0) + "tzen")
                            + Record(0x003C, U8(1) + U16('k') + U16(u'ö') + U16('n') + U16('i') + U16('g') + U16(0))
                            + Record(0x003C, U16(0) + U16(4) + U8(0x04) + U32(3) + "Ende" + "xyz");
    const std::string sheet =
        Record(0x00FD, Cell(0, 0) + U32(0)) + Record(0x00FD, Cell(0, 1) + U32(1)) + Record(0x00FD, Cell(0, 2) + U32(2));
    EXPECT_EQ(Read(Workbook(Biff8, "", sheet, sst)),
              (SheetTexts{{QStringLiteral("Verein"), QStringLiteral("Schützenkönig"), QStringLiteral("Ende")}}));
}

TEST(BiffSheet, Excel5StringsReadInTheWorkbooksCodePage)
{
    struct Case {
        const char* what;
        std::string codePage;  // the CODEPAGE record, if any
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"no code page: Windows-1252",
         "",
         "Gr\xfc\xdf"
         "e \x80 \x84ok\x93",
         QStringLiteral("Grüße € „ok“")},
        {"Windows-1252", Record(0x0042, U16(1252)), "\x80\xe4", QStringLiteral("€ä")},
        {"ISO 8859-1", Record(0x0042, U16(28591)), "\x80\xe4", QStringLiteral("\u0080ä")},
        {"Windows-1250", Record(0x0042, U16(1250)), "\x8a\xb9", QStringLiteral("Šą")},
        {"a code page nobody knows: Windows-1252", Record(0x0042, U16(4242)), "\x80", QStringLiteral("€")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sheet =
            Record(0x0200, U16(0) + U16(2) + U16(0) + U16(3) + U16(0)) + Record(0x0204, Cell(0, 0) + Text5(c.bytes))
            + Record(0x00D6, Cell(0, 1) + Text5("Fett") + U8(0)) + Record(0x027E, Cell(1, 0) + RkInteger(5))
            + Number(1, 1, 2.25) + Formula(1, 2, 0, 0) + Record(0x0207, Text5("Summe"));
        EXPECT_EQ(Read(Workbook(Biff5, c.codePage, sheet)),
                  (SheetTexts{{c.text, QStringLiteral("Fett")},
                              {QStringLiteral("5"), QStringLiteral("2.25"), QStringLiteral("Summe")}}));
    }
}

TEST(BiffSheet, NumbersFormattedAsDatesOrTimesReadAsDatesOrTimes)
{
    // XF 1 to 7: built-in date 14, "dd.mm.yyyy", a currency in "DM" (its letters are
    // quoted), built-in date and time 22, built-in time 20, elapsed time, a colour.
    const std::string globals =
        Record(0x041E, U16(164) + Text8("dd.mm.yyyy")) + Record(0x041E, U16(165) + Text8("#,##0.00 \"DM\""))
        + Record(0x041E, U16(166) + Text8("[h]:mm:ss")) + Record(0x041E, U16(167) + Text8("[Red]0.00")) + Xf(0) + Xf(14)
        + Xf(164) + Xf(165) + Xf(22) + Xf(20) + Xf(166) + Xf(167);
    const std::string sheet =
        Number(0, 0, 45000, 1) + Number(0, 1, 45000.75, 2) + Number(0, 2, 1234.5, 3) + Number(0, 3, 45000.75, 4)
        + Number(0, 4, 0.5, 5) + Number(0, 5, 1.25, 6) + Number(0, 6, 3, 7) + Number(1, 0, 60, 1) + Number(1, 1, 61, 1)
        + Number(1, 2, 1, 1) + Number(1, 3, -5, 1) + Number(1, 4, 3e6, 1)
        + Record(0x027E, Cell(1, 5, 1) + RkInteger(45000)) + Number(1, 6, 45000, 99);  // an XF that does not exist
    EXPECT_EQ(Read(Workbook(Biff8, globals, sheet)),
              (SheetTexts{{QStringLiteral("2023-03-15"),
                           QStringLiteral("2023-03-15"),
                           QStringLiteral("1234.5"),
                           QStringLiteral("2023-03-15 18:00:00"),
                           QStringLiteral("12:00:00"),
                           QStringLiteral("06:00:00"),
                           QStringLiteral("3")},
                          {QStringLiteral("1900-02-29"),
                           QStringLiteral("1900-03-01"),
                           QStringLiteral("1900-01-01"),
                           QStringLiteral("-5"),
                           QStringLiteral("3000000"),
                           QStringLiteral("2023-03-15"),
                           QStringLiteral("45000")}}));
    // The 1904 date system counts from 1904-01-01.
    EXPECT_EQ(Read(Workbook(Biff8, Record(0x0022, U16(1)) + globals, Number(0, 0, 43538, 1) + Number(0, 1, 1, 1))),
              (SheetTexts{{QStringLiteral("2023-03-15"), QStringLiteral("1904-01-02")}}));
}

TEST(BiffSheet, DatesAndTimesRoundToTheSecondAsExcelShowsThem)
{
    // Within half a second before midnight it is the next day at 00:00:00; past the last
    // day Excel knows, 9999-12-31, a date reads as its number.
    using platform::biff::NumberShape;
    using platform::biff::NumberText;
    struct Case {
        double value;
        NumberShape shape;
        const char* text;
    };
    const Case cases[] = {
        {45351.99999999, NumberShape::DateTime, "2024-03-01 00:00:00"},
        {45351.99999999, NumberShape::Date, "2024-03-01"},
        {45351.99999999, NumberShape::Time, "00:00:00"},
        {45351.999994, NumberShape::DateTime, "2024-02-29 23:59:59"},
        {45351.5000057, NumberShape::DateTime, "2024-02-29 12:00:00"},
        {45352.00000001, NumberShape::DateTime, "2024-03-01 00:00:00"},
        {2958465.5, NumberShape::DateTime, "9999-12-31 12:00:00"},
        {2958465.99999999, NumberShape::DateTime, "2958465.99999999"},
        {2958465.99999999, NumberShape::Date, "2958465.99999999"},
        {-0.3, NumberShape::Date, "-0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value, c.shape), QString::fromLatin1(c.text)) << c.value << " " << int(c.shape);
}

TEST(BiffSheet, RecordsLongerThanBiff8sLimitReadByTheirOwnLength)
{
    // BIFF8 writes no record body beyond 8224 bytes, but some writers put a long label into
    // one record: it reads as long as its length says, and the record after it is found.
    std::string wide;
    for (int i = 0; i < 9500; ++i)
        wide += U16(u'ä');
    const std::string sheet = Label(0, 0, std::string(9500, 'x'))
                              + Record(0x0204, Cell(1, 0) + U16(9500) + U8(1) + wide) + Label(1, 1, "Ende");
    ASSERT_GT(sheet.size(), 2u * 8224);
    EXPECT_EQ(Read(Workbook(Biff8, "", sheet)),
              (SheetTexts{{QString(9500, u'x')}, {QString(9500, u'ä'), QStringLiteral("Ende")}}));
}

TEST(BiffSheet, CellsWrittenOutOfOrderOrTwiceReadAsTheLastWrite)
{
    // A workbook writes its cells row by row, but nothing holds a writer to it: a cell
    // written again holds the last text, and one emptied by an error stays empty.
    const std::string sheet = Label(1, 0, "B") + Label(0, 1, "x") + Label(0, 0, "A") + Number(0, 1, 5)
                              + Label(2, 0, "C") + Record(0x0205, Cell(2, 0) + U8(7) + U8(1))  // #DIV/0!
                              + Record(0x0205, Cell(3, 0) + U8(7) + U8(1));
    EXPECT_EQ(Read(Workbook(Biff8, "", sheet)),
              (SheetTexts{{QStringLiteral("A"), QStringLiteral("5")}, {QStringLiteral("B")}}));
    // A cell written over and over, thousands of times, holds its last text all the same.
    std::string again = Label(0, 1, "x");
    for (int i = 0; i < 5000; ++i)
        again += Label(0, 0, std::to_string(i));
    again += Record(0x0205, Cell(0, 1) + U8(7) + U8(1));
    EXPECT_EQ(Read(Workbook(Biff8, "", again)), (SheetTexts{{QStringLiteral("4999")}}));
}

TEST(BiffSheet, BlankCellsAfterFilledOnesEmptyThem)
{
    // A BLANK or MULBLANK record is a cell too: written after a label or a number at its
    // place it empties it, and a text written after it fills it again. Blanks elsewhere
    // leave the cells around them as they are.
    const auto blank = [](uint32_t row, uint32_t column) { return Record(0x0201, Cell(row, column)); };
    const auto mulBlank = [](uint32_t row, uint32_t first, uint32_t last) {
        std::string xfs;
        for (uint32_t c = first; c <= last; ++c)
            xfs += U16(0);
        return Record(0x00BE, U16(row) + U16(first) + xfs + U16(last));
    };
    const std::string sheet = Label(0, 0, "Verein") + Label(0, 1, "Name") + Number(0, 2, 7) + blank(0, 0) + blank(0, 2)
                              + blank(0, 3) + Label(1, 0, "A") + Label(1, 1, "B") + Number(1, 2, 3) + Label(1, 4, "E")
                              + mulBlank(1, 1, 3) + blank(2, 0) + Label(2, 0, "wieder") + mulBlank(2, 1, 2)
                              + Label(3, 0, "bleibt");
    EXPECT_EQ(Read(Workbook(Biff8, "", sheet)),
              (SheetTexts{{QString(), QStringLiteral("Name")},
                          {QStringLiteral("A"), QString(), QString(), QString(), QStringLiteral("E")},
                          {QStringLiteral("wieder")},
                          {QStringLiteral("bleibt")}}));
    // The same in an Excel 5 workbook, and a blank after the last filled cell of the sheet.
    const std::string biff5 = Record(0x0204, Cell(0, 0) + Text5("Verein")) + Record(0x0204, Cell(1, 0) + Text5("x"))
                              + mulBlank(0, 0, 1) + blank(1, 0);
    EXPECT_EQ(Read(Workbook(Biff5, "", biff5)), SheetTexts{});
}

TEST(BiffSheet, PlainNumbersKeepTheirDigits)
{
    using platform::biff::NumberText;
    EXPECT_EQ(NumberText(1e12), QStringLiteral("1000000000000"));
    EXPECT_EQ(NumberText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(NumberText(1e15), QStringLiteral("1e+15"));
    EXPECT_EQ(NumberText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(NumberText(1.0 / 3), QStringLiteral("0.333333333333333"));
}

TEST(BiffSheet, ChartWithinTheSheetAndOtherSheetsAreNotRead)
{
    // A chart on the sheet is a stream of its own between a BOF and an EOF; the sheet goes
    // on after it. A second sheet after the first is not read.
    const std::string sheet =
        Label(0, 0, "A") + Bof(Biff8, 0x0020) + Label(5, 5, "Diagramm") + Eof() + Label(1, 0, "B");
    const std::string stream = Workbook(Biff8, "", sheet) + Bof(Biff8, 0x0010) + Label(2, 0, "C") + Eof();
    EXPECT_EQ(Read(stream), (SheetTexts{{QStringLiteral("A")}, {QStringLiteral("B")}}));
}

TEST(BiffSheet, FirstWorksheetIsReadWhateverSheetsComeBeforeIt)
{
    // A chart moved to the front, a macro sheet, a module and a dialog sheet are no sheets of
    // cells: the first worksheet of the list is read, as spreadsheet programs show it. What
    // a sheet is, its entry in the sheet list says, and its BOF record; a dialog sheet shares
    // both with a worksheet and says what it is in its WSBOOL record. A sheet passed over is
    // not read at all: a label claiming 65535 characters in it does no harm.
    const std::string overlong = Record(0x0204, Cell(0, 0) + U16(65535) + U8(0) + "Diagramm");
    const std::string worksheet = WsBool(0x04C1) + Record(0x0204, Cell(0, 0) + Text8("Verein"));
    const std::string worksheet5 = WsBool(0x04C1) + Record(0x0204, Cell(0, 0) + Text5("Verein"));
    const std::string second = Record(0x0204, Cell(0, 0) + Text8("zweites Blatt"));
    struct Case {
        const char* what;
        uint32_t version;
        std::vector<Sheet> sheets;
    };
    const Case cases[] = {
        {"a worksheet alone", Biff8, {{0, 0x0010, worksheet}}},
        {"a chart first", Biff8, {{2, 0x0020, overlong}, {0, 0x0010, worksheet}, {0, 0x0010, second}}},
        {"a macro sheet, a module and a chart first",
         Biff8,
         {{1, 0x0040, overlong}, {6, 0x0006, overlong}, {2, 0x0020, overlong}, {0, 0x0010, worksheet}}},
        {"a dialog sheet first", Biff8, {{0, 0x0010, WsBool(0x0011) + overlong}, {0, 0x0010, worksheet}}},
        {"a chart the sheet list calls a worksheet", Biff8, {{0, 0x0020, overlong}, {0, 0x0010, worksheet}}},
        {"Excel 5: a chart first", Biff5, {{2, 0x0020, overlong}, {0, 0x0010, worksheet5}}},
        {"Excel 5: a module and a dialog sheet first",
         Biff5,
         {{6, 0x0006, overlong}, {0, 0x0010, WsBool(0x0010) + overlong}, {0, 0x0010, worksheet5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(WorkbookOfSheets(c.version, "", c.sheets)), SheetTexts{{QStringLiteral("Verein")}});
    }
}

TEST(BiffSheet, WorkbookWithoutWorksheetIsToldApartFromADamagedOne)
{
    const std::string chart = Record(0x1033, std::string()) + Record(0x1034, std::string());  // BEGIN, END
    struct Case {
        const char* what;
        std::string stream;
    };
    const Case cases[] = {
        {"a chart alone", WorkbookOfSheets(Biff8, "", {{2, 0x0020, chart}})},
        {"a chart, a macro sheet, a module and a dialog sheet",
         WorkbookOfSheets(Biff8,
                          "",
                          {{2, 0x0020, chart},
                           {1, 0x0040, ""},
                           {6, 0x0006, ""},
                           {0, 0x0010, WsBool(0x0010) + Record(0x0204, Cell(0, 0) + Text8("x"))}})},
        {"Excel 5: a chart alone", WorkbookOfSheets(Biff5, "", {{2, 0x0020, chart}})},
        {"no sheet at all", Bof(Biff8, 0x0005) + Eof()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetCells cells = SheetCells::FromRows({{QStringLiteral("old")}});
        EXPECT_EQ(ReadFirstWorksheet(c.stream, cells), SheetRead::NoWorksheet);
        EXPECT_TRUE(cells.Cells().empty());
    }
}

TEST(BiffSheet, DamagedStreamsAreRefused)
{
    const std::string label = Label(0, 0, "Verein");
    std::string cut = Workbook(Biff8, "", label);
    cut.resize(cut.size() - 4);  // the sheet's EOF is missing
    std::string elsewhere = Workbook(Biff8, "", label);
    elsewhere[elsewhere.find(std::string("\x85\x00", 2)) + 4] += 2;  // the sheet list points past the BOF
    std::string worksheetNowhere = WorkbookOfSheets(Biff8, "", {{2, 0x0020, ""}, {0, 0x0010, label}});
    worksheetNowhere[worksheetNowhere.rfind(std::string("\x85\x00", 2)) + 4] += 2;
    // Sheets stand apart: a sheet read again through a second entry of the list, over and
    // over, is damage, not a workbook whose sheets take that long to pass over.
    const Sheet dialog{0, 0x0010, Record(0x0204, Cell(0, 0) + Text8(std::string(2000, 'x'))) + WsBool(0x0011)};
    const Sheet chart{2, 0x0020, ""};
    std::string dialogListedOften = WorkbookOfSheets(Biff8, "", {dialog, chart, chart, chart, chart});
    const std::string entryHead("\x85\x00\x10\x00", 4);
    const size_t dialogEntry = dialogListedOften.find(entryHead);
    for (size_t entry = dialogListedOften.find(entryHead, dialogEntry + 1); entry != std::string::npos;
         entry = dialogListedOften.find(entryHead, entry + 1))
        dialogListedOften.replace(entry + 4, 6, dialogListedOften.substr(dialogEntry + 4, 6));
    struct Case {
        const char* what;
        std::string stream;
    };
    const Case cases[] = {
        {"a LABEL claiming 65535 characters",
         Workbook(Biff8, "", Record(0x0204, Cell(0, 0) + U16(65535) + U8(0) + "ab"))},
        {"a LABEL with half a character", Workbook(Biff8, "", Record(0x0204, Cell(0, 0) + U16(2) + U8(1) + "abc"))},
        {"a cell in column 257", Workbook(Biff8, "", Record(0x0204, Cell(0, 256) + Text8("x")))},
        {"a MULRK running past column 256",
         Workbook(
             Biff8, "", Record(0x00BD, U16(0) + U16(255) + U16(0) + RkInteger(1) + U16(0) + RkInteger(2) + U16(256)))},
        {"a MULRK whose last column is wrong",
         Workbook(Biff8, "", Record(0x00BD, U16(0) + U16(0) + U16(0) + RkInteger(1) + U16(5)))},
        {"a MULRK with a cell cut short",
         Workbook(Biff8, "", Record(0x00BD, U16(0) + U16(0) + U16(0) + RkInteger(1) + U16(0) + U16(1)))},
        {"a NUMBER without its value", Workbook(Biff8, "", Record(0x0203, Cell(0, 0) + U32(0)))},
        {"a formula's text past its record",
         Workbook(Biff8, "", Formula(0, 0, 0, 0) + Record(0x0207, U16(9) + U8(0) + "ab"))},
        {"a cell naming a shared string without a table", Workbook(Biff8, "", Record(0x00FD, Cell(0, 0) + U32(0)))},
        {"a sheet list pointing at no BOF", elsewhere},
        {"a sheet without its EOF", cut},
        {"a record past the stream's end", cut + U16(0x0204) + U16(20) + "x"},
        {"a worksheet after a chart pointing at no BOF", worksheetNowhere},
        {"one dialog sheet listed over and over", dialogListedOften},
        {"a sheet list entry without the sheet's type", Bof(Biff8, 0x0005) + Record(0x0085, U32(0) + U8(0)) + Eof()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetCells cells = SheetCells::FromRows({{QStringLiteral("old")}});
        EXPECT_EQ(ReadFirstWorksheet(c.stream, cells), SheetRead::Unreadable);
        EXPECT_TRUE(cells.Cells().empty());
    }
}
