// The workbook seam: sheets written with our BIFF8 writer come back through the FreeXL reader
// cell for cell; numbers read as the user typed them; unreadable files are refused.
#include "export/SheetWorkbook.h"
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
    ASSERT_TRUE(WriteSheetTexts(path, sheet));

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
    ASSERT_TRUE(WriteSheetTexts(path, {{QStringLiteral("A")}}));
    SheetTexts read;
    QString error;
    ASSERT_TRUE(platform::FreeXlReader().ReadFirstSheet(path, read, error));
    EXPECT_EQ(read, (SheetTexts{{QStringLiteral("A")}}));

    EXPECT_FALSE(WriteSheetTexts(dir.filePath(QStringLiteral("no/such/folder/namen.xls")), {{}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("namen.xls")});
}

TEST(ExcelWorkbook, DirectoryEntryBeyondItsFieldsIsRefused)
{
    // A directory entry's name field holds 64 bytes, and no stream is larger than the file.
    // FreeXL converts as many name bytes as the entry states: a longer length made it read
    // past the name (66) and far past the directory sector (0xE020). It makes room for a
    // stream as large as stated (and lost that room on the way out). Such a file is refused
    // like any other damaged one.
    std::string file;
    ASSERT_TRUE(WrapWorkbookStream(BuildBiff8Workbook({{Text("Verein")}}, ""), file));
    const QByteArray written(file.data(), static_cast<qsizetype>(file.size()));
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(written[i]); };
    const qsizetype sectorSize = qsizetype{1} << (at(0x1E) | at(0x1F) << 8);
    const qsizetype rootEntry = ((at(0x30) | at(0x31) << 8 | at(0x32) << 16) + 1) * sectorSize;
    ASSERT_LE(rootEntry + 128, written.size());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    struct Case {
        const char* what;
        qsizetype offset;  // in the root entry
        uint32_t value;
        int bytes;
    };
    for (const Case& c : {Case{"as written", 0, 0, 0}, Case{"name of 66 bytes", 0x40, 66, 2},
                          Case{"name of 0xE020 bytes", 0x40, 0xE020, 2},
                          Case{"stream larger than the file", 0x78, 0xA60000, 4}}) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = written;
        for (int i = 0; i < c.bytes; ++i)
            bytes[rootEntry + c.offset + i] = static_cast<char>(c.value >> (8 * i));
        testsupport::WriteBytes(path, bytes);
        SheetTexts read = {{QStringLiteral("old")}};
        QString error;
        const bool damaged = c.bytes != 0;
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
    // many seconds), and a count of cells beyond 32 bits made FreeXL write past the room it
    // made (the program crashed); a second record made room once more and lost the first.
    // A sheet holds 65536 rows and 256 columns and states its size once.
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
                          Case{0xC0000000u, 1, false}, Case{0x0A00FD00u, 768, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        std::string patched = stream;
        for (int i = 0; i < 4; ++i)
            patched[dimensions + 8 + i] = static_cast<char>(c.rows >> (8 * i));
        patched[dimensions + 14] = static_cast<char>(c.columns & 0xFF);
        patched[dimensions + 15] = static_cast<char>(c.columns >> 8);
        if (c.rows == 2)  // a second DIMENSIONS record after the first
            patched.insert(dimensions + 18, patched.substr(dimensions, 18));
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

TEST(ExcelWorkbook, SecondTableOfSharedTextsIsRefused)
{
    // A second table of shared texts (SST) made FreeXL copy past its record.
    const std::string stream = BuildBiff8Workbook({{Text("Verein")}}, "");
    const size_t sst = stream.find(std::string("\xfc\x00", 2));
    ASSERT_NE(sst, std::string::npos);
    const size_t sstLength = 4 + (static_cast<unsigned char>(stream[sst + 2]) | stream[sst + 3] << 8);
    std::string twoTables = stream;
    twoTables.insert(sst + sstLength, stream.substr(sst, sstLength));
    std::string file;
    ASSERT_TRUE(WrapWorkbookStream(twoTables, file));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    testsupport::WriteBytes(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    SheetTexts read = {{QStringLiteral("old")}};
    QString error;
    EXPECT_FALSE(platform::FreeXlReader().ReadFirstSheet(path, read, error));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(error, QStringLiteral("Die Datei ") + path
                         + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)"));
}

TEST(ExcelWorkbook, StrayFarCellKeepsTheRowsBetweenButOnlyTheFilledCells)
{
    // The used range reaches row 5000, column 200 through one stray cell: the rows between
    // stay as empty rows, so that sheet row n is still table row n-1.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    XlsRows rows(5000);
    rows[0] = {Text("Verein"), XlsCell{}, Text("Vorname")};
    rows[2] = {Text("SV A"), Text("Koch")};
    rows[4999].resize(200);
    rows[4999][199] = Text("x");
    WriteXls(path, rows);
    SheetTexts read;
    QString error;
    ASSERT_TRUE(platform::FreeXlReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    ASSERT_EQ(read.size(), 5000u);
    EXPECT_EQ(read[0], (std::vector<QString>{QStringLiteral("Verein"), QString(), QStringLiteral("Vorname")}));
    EXPECT_TRUE(read[1].empty());
    EXPECT_EQ(read[2], (std::vector<QString>{QStringLiteral("SV A"), QStringLiteral("Koch")}));
    EXPECT_TRUE(read[3000].empty());
    ASSERT_EQ(read[4999].size(), 200u);
    EXPECT_EQ(read[4999][199], QStringLiteral("x"));
    EXPECT_TRUE(read[4999][0].isEmpty());
}
