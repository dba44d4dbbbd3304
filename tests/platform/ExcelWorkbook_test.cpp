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
