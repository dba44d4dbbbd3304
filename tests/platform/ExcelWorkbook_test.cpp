// The workbook seam: sheets written with our BIFF8 writer come back through the FreeXL reader
// cell for cell; numbers read as the user typed them; unreadable files are refused.
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using platform::SheetTexts;

namespace {

XlsCell Num(double v)
{
    XlsCell c;
    c.isNumber = true;
    c.number = v;
    return c;
}

XlsCell Text(const std::string& latin1)
{
    XlsCell c;
    c.latin1 = latin1;
    return c;
}

void WriteXls(const QString& path, const XlsRows& rows)
{
    std::string file;
    ASSERT_TRUE(WrapWorkbookStream(BuildBiff8Workbook(rows, "Tabelle1"), file));
    testsupport::WriteBytes(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
}

}  // namespace

TEST(ExcelWorkbook, WrittenTextsReadBackWithTitleRowAndShortRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    const SheetTexts sheet = {{QStringLiteral("Verein"), QStringLiteral("Name"), QString()},
                              {QStringLiteral("SV Grün-Weiß"), QStringLiteral("Müller"), QStringLiteral("Hans")},
                              {QStringLiteral("BSC"), QStringLiteral("Łukasz")}};
    ASSERT_TRUE(platform::WriteSheetTexts(path, sheet));

    SheetTexts read;
    QString error;
    ASSERT_TRUE(platform::FreeXlReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    // Trailing empty cells are dropped; a character outside ISO 8859-1 becomes '?'.
    const SheetTexts expected = {{QStringLiteral("Verein"), QStringLiteral("Name")},
                                 {QStringLiteral("SV Grün-Weiß"), QStringLiteral("Müller"), QStringLiteral("Hans")},
                                 {QStringLiteral("BSC"), QStringLiteral("?ukasz")}};
    EXPECT_EQ(read, expected);

    // An independent reader reads the same cells.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, xlrd\n"
                                 "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                 "print(s.name, s.row_values(0), s.row_values(1))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("Tabelle1 ['Verein', 'Name', ''] ['SV Grün-Weiß', 'Müller', 'Hans']"))
        << python.readAllStandardError().toStdString();
}

TEST(ExcelWorkbook, NumbersReadAsTypedWholeNumbersWithoutFraction)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    WriteXls(path, {{Text("Kl"), Text("Wert")}, {Num(5), Num(2.5)}, {Num(-12), Num(1e12)}, {XlsCell{}, Num(0)}});
    SheetTexts read;
    QString error;
    ASSERT_TRUE(platform::FreeXlReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    const SheetTexts expected = {{QStringLiteral("Kl"), QStringLiteral("Wert")},
                                 {QStringLiteral("5"), QStringLiteral("2.5")},
                                 {QStringLiteral("-12"), QStringLiteral("1000000000000")},
                                 {QString(), QStringLiteral("0")}};
    EXPECT_EQ(read, expected);
}

TEST(ExcelWorkbook, UnreadableFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.xls"));
    testsupport::WriteBytes(text, "Verein;Name;Vorname\r\n");
    const QString truncated = dir.filePath(QStringLiteral("cut.xls"));
    {
        std::string file;
        ASSERT_TRUE(WrapWorkbookStream(BuildBiff8Workbook({{Text("a")}}, ""), file));
        testsupport::WriteBytes(truncated, QByteArray(file.data(), 600));
    }
    for (const QString& path : {text, truncated, dir.filePath(QStringLiteral("missing.xls"))}) {
        SheetTexts read = {{QStringLiteral("old")}};
        QString error;
        EXPECT_FALSE(platform::FreeXlReader().ReadFirstSheet(path, read, error)) << path.toStdString();
        EXPECT_TRUE(read.empty());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

TEST(ExcelWorkbook, WriteReplacesWholeFileOrFailsWithoutTrace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    testsupport::WriteBytes(path, QByteArray(100000, 'x'));  // longer than the new workbook
    ASSERT_TRUE(platform::WriteSheetTexts(path, {{QStringLiteral("A")}}));
    SheetTexts read;
    QString error;
    ASSERT_TRUE(platform::FreeXlReader().ReadFirstSheet(path, read, error));
    EXPECT_EQ(read, (SheetTexts{{QStringLiteral("A")}}));

    EXPECT_FALSE(platform::WriteSheetTexts(dir.filePath(QStringLiteral("no/such/folder/namen.xls")), {{}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("namen.xls")});
}

TEST(ExcelWorkbook, DirectoryEntryWithOverlongNameIsRefused)
{
    // A directory entry's name field holds 64 bytes. FreeXL converts as many bytes as the
    // entry states: a longer length made it read past the name (66) and far past the
    // directory sector (0xE020). Such a file is refused like any other damaged one.
    std::string file;
    ASSERT_TRUE(WrapWorkbookStream(BuildBiff8Workbook({{Text("Verein")}}, ""), file));
    const QByteArray written(file.data(), static_cast<qsizetype>(file.size()));
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(written[i]); };
    const qsizetype sectorSize = qsizetype{1} << (at(0x1E) | at(0x1F) << 8);
    const qsizetype rootEntry = ((at(0x30) | at(0x31) << 8 | at(0x32) << 16) + 1) * sectorSize;
    ASSERT_LE(rootEntry + 128, written.size());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    for (const unsigned nameLength : {0u, 66u, 0xE020u}) {
        SCOPED_TRACE(nameLength);
        QByteArray bytes = written;
        if (nameLength) {
            bytes[rootEntry + 0x40] = static_cast<char>(nameLength & 0xFF);
            bytes[rootEntry + 0x41] = static_cast<char>(nameLength >> 8);
        }
        testsupport::WriteBytes(path, bytes);
        SheetTexts read = {{QStringLiteral("old")}};
        QString error;
        const bool damaged = nameLength != 0;
        EXPECT_EQ(platform::FreeXlReader().ReadFirstSheet(path, read, error), !damaged);
        EXPECT_EQ(read, damaged ? SheetTexts{} : SheetTexts{{QStringLiteral("Verein")}});
        EXPECT_EQ(error, damaged ? QStringLiteral("Die Datei ") + path
                                       + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)")
                                 : QString());
    }
}

TEST(ExcelWorkbook, SheetSizeBeyondTheFormatIsRefused)
{
    // The sheet's size as its DIMENSIONS record states it: a damaged record made FreeXL and
    // the reader make room for that many cells, up to billions of rows (memory exhausted, or
    // many seconds). A sheet holds 65536 rows and 256 columns.
    const std::string stream = BuildBiff8Workbook({{Text("Verein")}}, "");
    const size_t dimensions = stream.find(std::string("\x00\x02\x0e\x00", 4));
    ASSERT_NE(dimensions, std::string::npos);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    struct Case {
        uint32_t rows;
        uint16_t columns;
        bool read;
    };
    for (const Case& c : {Case{65536, 1, true}, Case{1, 256, true}, Case{65537, 1, false}, Case{1, 257, false},
                          Case{0xC0000000u, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        std::string patched = stream;
        for (int i = 0; i < 4; ++i)
            patched[dimensions + 8 + i] = static_cast<char>(c.rows >> (8 * i));
        patched[dimensions + 14] = static_cast<char>(c.columns & 0xFF);
        patched[dimensions + 15] = static_cast<char>(c.columns >> 8);
        std::string file;
        ASSERT_TRUE(WrapWorkbookStream(patched, file));
        testsupport::WriteBytes(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
        SheetTexts read = {{QStringLiteral("old")}};
        QString error;
        EXPECT_EQ(platform::FreeXlReader().ReadFirstSheet(path, read, error), c.read);
        EXPECT_EQ(read, c.read ? SheetTexts{{QStringLiteral("Verein")}} : SheetTexts{});
        EXPECT_EQ(error.isEmpty(), c.read);
        EXPECT_TRUE(c.read || error.startsWith(QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen")))
            << error.toStdString();
    }
}
