// Writes the seed workbooks of the Excel fuzz target with the program's own writers: a name
// list and a target table as the name-list editor writes them (labels), a sheet of numbers
// and labels as the results export writes it, and damaged workbooks that once went wrong.
#include "export/SheetWorkbook.h"
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"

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
        {QStringLiteral("Verein"), QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Klasse"),
         QStringLiteral("Startnr")},
        {QStringLiteral("BSV Nord"), QStringLiteral("Müller"), QStringLiteral("Jürgen"), QStringLiteral("10"),
         QStringLiteral(" 1a")},
        {QStringLiteral("SV Süd"), QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("11"),
         QStringLiteral("12d")},
        {QStringLiteral("SV Süd"), QStringLiteral("Ohne"), QStringLiteral("Nummer"), QStringLiteral("2")},
        {QStringLiteral("X"), QStringLiteral("Falsch"), QString(), QStringLiteral("1234"), QStringLiteral("0a")},
    };
    XlsRows results = {
        {Label("Platz"), Label("Name"), Label("Verein"), Label("Ringe")},
        {Number(1), Label("M\xfcller, J\xfcrgen"), Label("BSV Nord"), Number(567)},
        {Number(2), Label("Meier, Anna"), Label("SV S\xfc" "d"), Number(-3.25)},
    };
    std::string workbook;
    const bool ok = WriteSheetTexts(folder + QStringLiteral("/namen.xls"), names)
                    && WriteSheetTexts(folder + QStringLiteral("/exceltab.xls"), targets)
                    && WriteSheetTexts(folder + QStringLiteral("/leer.xls"), {})
                    && WrapWorkbookStream(BuildBiff8Workbook(results, "Ergebnisse"), workbook)
                    && WriteBytes(folder + QStringLiteral("/ergebnisse.xls"), workbook);
    if (!ok)
        return 1;

    // A name list whose root directory entry states a name of 0xE020 bytes: FreeXL once
    // read that far past the directory sector.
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

    // A sheet whose DIMENSIONS record states 0x0A00FD00 rows of 768 columns: FreeXL's count
    // of cells ran past 32 bits and it wrote past the room it made.
    std::string stream = BuildBiff8Workbook({{Label("Verein")}}, "");
    const size_t dimensions = stream.find(std::string("\x00\x02\x0e\x00", 4));
    if (dimensions == std::string::npos)
        return 1;
    const unsigned char size[] = {0x00, 0xFD, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x03};
    for (size_t i = 0; i < sizeof size; ++i)
        stream[dimensions + 8 + i] = static_cast<char>(size[i]);
    std::string oversized;
    return WrapWorkbookStream(stream, oversized) && WriteBytes(folder + QStringLiteral("/blattgroesse.xls"), oversized)
               ? 0
               : 1;
}
