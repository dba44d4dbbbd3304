// Writes the seed workbooks of the Excel fuzz target: with the program's own writers a name
// list and a target table as the name-list editor writes them (labels) and a sheet of numbers
// and labels as the results export writes it; by hand an Excel 5 workbook, one of every
// other kind of cell (formulas, RK numbers, dates, strings over CONTINUE records), one of
// a label longer than BIFF8's records, cells out of order and a date just before midnight,
// one with a chart and a dialog sheet before the sheet whose cells blanks empty again, and
// one of a chart alone; and damaged workbooks that once went wrong.
#include "export/SheetWorkbook.h"
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "support/BiffBuilder.h"
#include "support/CompoundFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <string>

namespace {

bool WriteBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

XlsCell Label(const char* text)
{
    XlsCell c;
    c.latin1 = text;
    return c;
}

XlsCell Number(double value)
{
    XlsCell c;
    c.isNumber = true;
    c.number = value;
    return c;
}

// Workbooks the program's writer never makes.
bool WriteHandMadeSeeds(const QString& folder)
{
    using namespace biffbuild;
    const auto cell = [](uint32_t type, uint32_t row, uint32_t column, const std::string& rest, uint32_t xf = 0) {
        return Record(static_cast<uint16_t>(type), Cell(row, column, xf) + rest);
    };
    const auto textFormula = [&](uint32_t row, uint32_t column, uint32_t kind, uint32_t value) {
        return cell(0x0006,
                    row,
                    column,
                    U8(kind) + U8(0) + U8(value) + U8(0) + U16(0) + U16(0xFFFF) + U16(0) + U32(0) + U16(0));
    };
    // Excel 5: labels in Windows-1252, a rich string, numbers, a formula's text.
    const std::string club = std::string("SV S\xfc") + "d \x80";
    const std::string excel5 = Workbook(
        Biff5,
        Record(0x0042, U16(1252)),
        cell(0x0204, 0, 0, Text5("Verein")) + cell(0x0204, 0, 1, Text5("Name")) + cell(0x0204, 1, 0, Text5(club))
            + cell(0x00D6, 1, 1, Text5("M\xfcller") + U8(0)) + cell(0x027E, 1, 3, U32(10u << 2 | 2))
            + cell(0x0203, 1, 4, F64(2.5)) + textFormula(2, 0, 0, 0) + Record(0x0207, Text5("Summe")));
    // Excel 97: shared strings over CONTINUE records, dates, RK numbers, booleans, formulas.
    const std::string sst = Record(0x00FC, U32(2) + U32(2) + Text8("Verein") + U16(6) + U8(0x08) + U16(1) + U8('K'))
                            + Record(0x003C, U8(1) + U16('o') + U16('c') + U16('h') + U16(' ') + U16('1') + U32(0));
    const std::string formats = Record(0x041E, U16(164) + Text8("dd.mm.yyyy"))
                                + Record(0x00E0, U16(0) + U16(0) + std::string(16, '\0'))
                                + Record(0x00E0, U16(0) + U16(164) + std::string(16, '\0'));
    const std::string cells =
        cell(0x00FD, 0, 0, U32(0)) + cell(0x00FD, 0, 1, U32(1)) + cell(0x0203, 1, 0, F64(45000), 1)
        + Record(0x00BD, U16(1) + U16(1) + U16(0) + U32(7u << 2 | 2) + U16(0) + U32(1234u << 2 | 3) + U16(2))
        + cell(0x0205, 2, 0, U8(1) + U8(0)) + cell(0x0205, 2, 1, U8(7) + U8(1)) + textFormula(3, 0, 1, 1)
        + textFormula(3, 1, 0, 0) + Record(0x0207, U16(4) + U8(0) + "1a") + Record(0x003C, U8(1) + U16('b') + U16('c'));
    const std::string excel97 = Workbook(Biff8, formats, cells, sst);
    // A label of 9500 characters in one record, in column IV; cells out of order, one
    // written twice; a date and time half a second before midnight (built-in format 22).
    const std::string dateTime = Record(0x00E0, U16(0) + U16(0) + std::string(16, '\0'))
                                 + Record(0x00E0, U16(0) + U16(22) + std::string(16, '\0'));
    const std::string unusual = cell(0x0204, 3, 255, Text8(std::string(9500, 'L')))
                                + cell(0x0204, 0, 0, Text8("Verein")) + cell(0x0203, 1, 0, F64(45351.99999999), 1)
                                + cell(0x0204, 0, 0, Text8("Name"));
    const std::string longAndUnordered = Workbook(Biff8, dateTime, unusual);
    // A chart and a dialog sheet (WSBOOL 0x0011) before the sheet, in which BLANK and
    // MULBLANK records empty cells filled before them; and a chart alone.
    const std::string chart = Record(0x1033, std::string()) + Record(0x1034, std::string());  // BEGIN, END
    const std::string blanked = cell(0x0204, 0, 0, Text8("Verein")) + cell(0x0204, 0, 1, Text8("Name"))
                                + cell(0x0204, 1, 0, Text8("SV A")) + cell(0x0203, 1, 1, F64(3))
                                + cell(0x0201, 0, 1, "") + Record(0x00BE, U16(1) + U16(0) + U16(0) + U16(0) + U16(1));
    const std::string chartFirst = WorkbookOfSheets(
        Biff8, "", {{2, 0x0020, chart}, {0, 0x0010, Record(0x0081, U16(0x0011))}, {0, 0x0010, blanked}});
    const std::string chartAlone = WorkbookOfSheets(Biff5, Record(0x0042, U16(1252)), {{2, 0x0020, chart}});
    // A "Book" whose LABEL claims 65535 characters before a harmless "Workbook": a reader
    // that took the first of the two read 64 KB past its buffer; and an Excel 4 sheet of 42
    // bytes with the same LABEL, which is no compound file at all.
    const std::string harmless = Workbook(Biff8, "", cell(0x0204, 0, 0, Text8("Verein")));
    std::string book5, book97, bookUnusual, bookChartFirst, bookChartAlone, bookBeforeWorkbook;
    return testsupport::MakeCompoundFile({{"Book", excel5}}, book5)
           && testsupport::MakeCompoundFile({{"Workbook", excel97}}, book97)
           && testsupport::MakeCompoundFile({{"Workbook", longAndUnordered}}, bookUnusual)
           && testsupport::MakeCompoundFile({{"Workbook", chartFirst}}, bookChartFirst)
           && testsupport::MakeCompoundFile({{"Book", chartAlone}}, bookChartAlone)
           && testsupport::MakeCompoundFile({{"Book", OverlongLabel(5)}, {"Workbook", harmless}}, bookBeforeWorkbook)
           && WriteBytes(folder + QStringLiteral("/excel5.xls"), book5)
           && WriteBytes(folder + QStringLiteral("/zellarten.xls"), book97)
           && WriteBytes(folder + QStringLiteral("/lang_ungeordnet.xls"), bookUnusual)
           && WriteBytes(folder + QStringLiteral("/diagramm_vorn.xls"), bookChartFirst)
           && WriteBytes(folder + QStringLiteral("/nur_diagramm.xls"), bookChartAlone)
           && WriteBytes(folder + QStringLiteral("/book_vor_workbook.xls"), bookBeforeWorkbook)
           && WriteBytes(folder + QStringLiteral("/excel4.xls"), OverlongLabel(4));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: xls_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;

    const platform::SheetTexts names = {
        {QStringLiteral("Verein"), QStringLiteral("Name"), QStringLiteral("Vorname")},
        {QStringLiteral("BSV Nord"), QStringLiteral("Müller"), QStringLiteral("Jürgen")},
        {QStringLiteral("SV Süd"), QStringLiteral("Meier"), QStringLiteral("Anna")},
        {QStringLiteral("SV Süd"), QStringLiteral("Meier"), QStringLiteral("Anna")},
        {QString(), QStringLiteral("de Vries"), QString()},
    };
    const platform::SheetTexts targets = {
        {QStringLiteral("Verein"),
         QStringLiteral("Name"),
         QStringLiteral("Vorname"),
         QStringLiteral("Klasse"),
         QStringLiteral("Startnr")},
        {QStringLiteral("BSV Nord"),
         QStringLiteral("Müller"),
         QStringLiteral("Jürgen"),
         QStringLiteral("10"),
         QStringLiteral(" 1a")},
        {QStringLiteral("SV Süd"),
         QStringLiteral("Meier"),
         QStringLiteral("Anna"),
         QStringLiteral("11"),
         QStringLiteral("12d")},
        {QStringLiteral("SV Süd"), QStringLiteral("Ohne"), QStringLiteral("Nummer"), QStringLiteral("2")},
        {QStringLiteral("X"), QStringLiteral("Falsch"), QString(), QStringLiteral("1234"), QStringLiteral("0a")},
    };
    XlsRows results = {
        {Label("Platz"), Label("Name"), Label("Verein"), Label("Ringe")},
        {Number(1), Label("M\xfcller, J\xfcrgen"), Label("BSV Nord"), Number(567)},
        {Number(2),
         Label("Meier, Anna"),
         Label("SV S\xfc"
               "d"),
         Number(-3.25)},
    };
    std::string workbook;
    const bool ok = WriteSheetTexts(folder + QStringLiteral("/namen.xls"), names)
                    && WriteSheetTexts(folder + QStringLiteral("/exceltab.xls"), targets)
                    && WriteSheetTexts(folder + QStringLiteral("/leer.xls"), {})
                    && WrapWorkbookStream(BuildBiff8Workbook(results, "Ergebnisse"), workbook)
                    && WriteBytes(folder + QStringLiteral("/ergebnisse.xls"), workbook);
    if (!ok)
        return 1;

    // A name list whose root directory entry states a name of 0xE020 bytes: a reader that
    // trusted it read that far past the directory sector.
    std::string damaged;
    if (!WrapWorkbookStream(BuildBiff8Workbook({{Label("Verein")}}, ""), damaged))
        return 1;
    const auto at = [&](size_t i) { return static_cast<unsigned char>(damaged[i]); };
    const size_t sectorSize = size_t{1} << (at(0x1E) | at(0x1F) << 8);
    const size_t rootEntry = ((at(0x30) | at(0x31) << 8 | at(0x32) << 16) + 1) * sectorSize;
    if (rootEntry + 128 > damaged.size())
        return 1;
    damaged[rootEntry + 0x40] = '\x20';
    damaged[rootEntry + 0x41] = '\xE0';
    if (!WriteBytes(folder + QStringLiteral("/verzeichnisname.xls"), damaged))
        return 1;

    // A sheet whose DIMENSIONS record states 0x0A00FD00 rows of 768 columns: a reader that
    // made room by it counted cells past 32 bits and wrote past the room it made.
    std::string stream = BuildBiff8Workbook({{Label("Verein")}}, "");
    const size_t dimensions = stream.find(std::string("\x00\x02\x0e\x00", 4));
    if (dimensions == std::string::npos)
        return 1;
    const unsigned char size[] = {0x00, 0xFD, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03};
    for (size_t i = 0; i < sizeof size; ++i)
        stream[dimensions + 8 + i] = static_cast<char>(size[i]);
    std::string oversized;
    if (!WrapWorkbookStream(stream, oversized) || !WriteBytes(folder + QStringLiteral("/blattgroesse.xls"), oversized))
        return 1;
    return WriteHandMadeSeeds(folder) ? 0 : 1;
}
