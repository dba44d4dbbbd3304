// The workbook seam: sheets written with our BIFF8 writer come back through the workbook
// reader cell for cell; numbers read as the user typed them; the workbook stream is chosen
// once; a chart before the sheet is passed over and a workbook of charts alone reported;
// unreadable files, damaged ones and paths that name no regular file are refused.
#include "export/SheetWorkbook.h"
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "support/BiffBuilder.h"
#include "support/CompoundFile.h"
#include "support/SheetRows.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

using platform::SheetCells;
using platform::SheetTexts;
using testsupport::Rows;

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

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QString CannotRead(const QString& path)
{
    return QStringLiteral("Die Datei ") + path
           + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)");
}

// A compound file of the given streams, as "namen.xls" in `dir`.
QString WriteCompoundFile(const QTemporaryDir& dir, const std::vector<std::pair<std::string, std::string>>& streams)
{
    std::string file;
    EXPECT_TRUE(testsupport::MakeCompoundFile(streams, file));
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    testsupport::WriteBytes(path, Bytes(file));
    return path;
}

// What xlrd, an independent reader, prints for the workbook at `path`: `script` runs with the
// first worksheet as `s` (None when there is none) and the workbook as `book`; `options` go to
// its open_workbook. Its errors go into the test's output.
QString Xlrd(const QString& path, const QString& script, const QString& options = QString())
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, xlrd\n"
                                 "book = xlrd.open_workbook(sys.argv[1]")
                      + options
                      + QStringLiteral(")\n"
                                       "s = book.sheet_by_index(0) if book.nsheets else None\n")
                      + script,
                  path});
    EXPECT_TRUE(python.waitForFinished(60000));
    const QByteArray errors = python.readAllStandardError();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

// The rows read, a line each, their cells joined by '|' (as the xlrd scripts print them).
QString RowLines(const SheetCells& read)
{
    QString lines;
    for (const auto& row : Rows(read))
        lines += QStringList(row.begin(), row.end()).join(u'|') + u'\n';
    return lines;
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

    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    // Trailing empty cells are dropped; a character outside ISO 8859-1 becomes '?'.
    const SheetTexts expected = {{QStringLiteral("Verein"), QStringLiteral("Name")},
                                 {QStringLiteral("SV Grün-Weiß"), QStringLiteral("Müller"), QStringLiteral("Hans")},
                                 {QStringLiteral("BSC"), QStringLiteral("?ukasz")}};
    EXPECT_EQ(Rows(read), expected);

    // An independent reader reads the same cells.
    EXPECT_EQ(Xlrd(path, QStringLiteral("print(s.name, s.row_values(0), s.row_values(1))\n")).trimmed(),
              QStringLiteral("Tabelle1 ['Verein', 'Name', ''] ['SV Grün-Weiß', 'Müller', 'Hans']"));
}

TEST(ExcelWorkbook, NumbersReadAsTypedWholeNumbersWithoutFraction)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    WriteXls(path, {{Text("Kl"), Text("Wert")}, {Num(5), Num(2.5)}, {Num(-12), Num(1e12)}, {XlsCell{}, Num(0)}});
    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    const SheetTexts expected = {{QStringLiteral("Kl"), QStringLiteral("Wert")},
                                 {QStringLiteral("5"), QStringLiteral("2.5")},
                                 {QStringLiteral("-12"), QStringLiteral("1000000000000")},
                                 {QString(), QStringLiteral("0")}};
    EXPECT_EQ(Rows(read), expected);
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
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_FALSE(platform::XlsReader().ReadFirstSheet(path, read, error)) << path.toStdString();
        EXPECT_TRUE(read.Cells().empty());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

TEST(ExcelWorkbook, WriteReplacesWholeFileOrFailsWithoutTrace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    testsupport::WriteBytes(path, QByteArray(100000, 'x'));  // longer than the new workbook
    ASSERT_TRUE(WriteSheetTexts(path, {{QStringLiteral("A")}}));
    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error));
    EXPECT_EQ(Rows(read), (SheetTexts{{QStringLiteral("A")}}));

    EXPECT_FALSE(WriteSheetTexts(dir.filePath(QStringLiteral("no/such/folder/namen.xls")), {{}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("namen.xls")});
}

TEST(ExcelWorkbook, DirectoryEntriesBeyondTheirFieldsAreNeverFollowed)
{
    // A directory entry's name field holds 64 bytes, and no stream is larger than the file.
    // A reader that trusts the stated length reads past the name (66) and far past the
    // directory sector (0xE020), or makes room for a stream as large as stated. The workbook
    // stream's own entry damaged so is refused like any other damaged file. The root entry's
    // name is never used, nor its size for a workbook stream of big blocks: damaged there,
    // the workbook still reads as written, and nothing beyond the file is read.
    std::string file;
    ASSERT_TRUE(WrapWorkbookStream(BuildBiff8Workbook({{Text("Verein")}}, ""), file));
    const QByteArray written(file.data(), static_cast<qsizetype>(file.size()));
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(written[i]); };
    const qsizetype sectorSize = qsizetype{1} << (at(0x1E) | at(0x1F) << 8);
    const qsizetype rootEntry = ((at(0x30) | at(0x31) << 8 | at(0x32) << 16) + 1) * sectorSize;
    constexpr qsizetype EntrySize = 128;
    const qsizetype workbookEntry = rootEntry + EntrySize;
    ASSERT_LE(workbookEntry + EntrySize, written.size());
    ASSERT_EQ(QByteArray(written.constData() + workbookEntry, 16), QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namen.xls"));
    struct Case {
        const char* what;
        qsizetype offset;  // in the directory
        uint32_t value;
        int bytes;
        bool read;
    };
    const Case cases[] = {
        {"as written", 0, 0, 0, true},
        {"the workbook's name of 66 bytes", workbookEntry + 0x40, 66, 2, false},
        {"the workbook's name of 0xE020 bytes", workbookEntry + 0x40, 0xE020, 2, false},
        {"the workbook's stream larger than the file", workbookEntry + 0x78, 0xA60000, 4, false},
        {"the root's name of 66 bytes", rootEntry + 0x40, 66, 2, true},
        {"the root's name of 0xE020 bytes", rootEntry + 0x40, 0xE020, 2, true},
        {"the root's stream larger than the file", rootEntry + 0x78, 0xA60000, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = written;
        for (int i = 0; i < c.bytes; ++i)
            bytes[c.offset + i] = static_cast<char>(c.value >> (8 * i));
        testsupport::WriteBytes(path, bytes);
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_EQ(platform::XlsReader().ReadFirstSheet(path, read, error), c.read);
        EXPECT_EQ(Rows(read), c.read ? SheetTexts{{QStringLiteral("Verein")}} : SheetTexts{});
        EXPECT_EQ(error, c.read ? QString() : CannotRead(path));
    }
}

TEST(ExcelWorkbook, SheetSizeBeyondTheFormatIsRefused)
{
    // The sheet's size as its DIMENSIONS record states it. A sheet holds 65536 rows and 256
    // columns and states its size once; a record that says otherwise marks a damaged file.
    // The reader makes no room by it: a reader that did ran out of memory on billions of
    // rows, or wrote past the room when the count of cells went beyond 32 bits.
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
    for (const Case& c : {Case{65536, 1, true},
                          Case{1, 256, true},
                          Case{65537, 1, false},
                          Case{1, 257, false},
                          Case{0xC0000000u, 1, false},
                          Case{0x0A00FD00u, 768, false},
                          Case{2, 1, false}}) {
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
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_EQ(platform::XlsReader().ReadFirstSheet(path, read, error), c.read);
        EXPECT_EQ(Rows(read), c.read ? SheetTexts{{QStringLiteral("Verein")}} : SheetTexts{});
        EXPECT_EQ(error.isEmpty(), c.read);
        EXPECT_TRUE(c.read
                    || error.startsWith(QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen")))
            << error.toStdString();
    }
}

TEST(ExcelWorkbook, SecondTableOfSharedTextsIsRefused)
{
    // A workbook has one table of shared texts (SST); a second one is damage.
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
    SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
    QString error;
    EXPECT_FALSE(platform::XlsReader().ReadFirstSheet(path, read, error));
    EXPECT_TRUE(read.Cells().empty());
    EXPECT_EQ(
        error,
        QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)"));
}

TEST(ExcelWorkbook, StrayFarCellKeepsTheRowsBetweenButOnlyTheFilledCells)
{
    // The used range reaches row 5000, column 200 through one stray cell: the rows between
    // count, so that sheet row n is still row n-1, but only the filled cells are kept.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    XlsRows rows(5000);
    rows[0] = {Text("Verein"), XlsCell{}, Text("Vorname")};
    rows[2] = {Text("SV A"), Text("Koch")};
    rows[4999].resize(200);
    rows[4999][199] = Text("x");
    WriteXls(path, rows);
    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    EXPECT_EQ(read.RowCount(), 5000);
    EXPECT_EQ(read.ColumnCount(), 200);
    const std::vector<platform::SheetCell> filled = {{0, 0, QStringLiteral("Verein")},
                                                     {0, 2, QStringLiteral("Vorname")},
                                                     {2, 0, QStringLiteral("SV A")},
                                                     {2, 1, QStringLiteral("Koch")},
                                                     {4999, 199, QStringLiteral("x")}};
    EXPECT_EQ(read.Cells(), filled);
    EXPECT_EQ(read.Cell(4999, 199), QStringLiteral("x"));
    EXPECT_EQ(read.Cell(2, 1), QStringLiteral("Koch"));
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {3000, 5}, {4999, 198}, {5000, 0}, {-1, 0}, {0, 256}})
        EXPECT_TRUE(read.Cell(row, column).isEmpty()) << row << ", " << column;
}

TEST(ExcelWorkbook, StringsRunningPastTheirRecordsAreRefused)
{
    // A string read with the count its record states: a shared text (SST) stating 65535
    // two-byte characters at the end of its record would be read 128 KB past the record.
    // Every string must fit its record (a shared text may go on in CONTINUE records after a
    // byte of flags), a cell may only name a shared text that exists, and no record reaches
    // past the stream. Texts spread over CONTINUE records read as written.
    std::vector<XlsCell> titles;
    for (int i = 0; i < 120; ++i)
        titles.push_back(Text(std::string(90, static_cast<char>('A' + i % 26)) + std::to_string(i)));
    const std::string stream = BuildBiff8Workbook({{Text("Verein")}, titles}, "");
    const size_t sst = stream.find(std::string("\xfc\x00", 2));
    ASSERT_NE(sst, std::string::npos);
    const auto u16 = [&](const std::string& s, size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
    };
    const size_t sstEnd = sst + 4 + u16(stream, sst + 2);
    ASSERT_EQ(u16(stream, sstEnd), 0x3Cu);  // the table goes on in a CONTINUE record
    const size_t firstText = sst + 12;      // "Verein"
    const size_t labelSst = stream.find(std::string("\xfd\x00\x0a\x00", 4));
    const size_t sheetName = stream.find(std::string("\x85\x00", 2));
    ASSERT_NE(labelSst, std::string::npos);
    ASSERT_NE(sheetName, std::string::npos);

    struct Case {
        const char* what;
        size_t at;
        std::string bytes;
    };
    const std::string none;
    for (const Case& c :
         {Case{"as written", 0, none},
          Case{"a shared text of 65535 wide characters", firstText, std::string("\xff\xff\x01", 3)},
          Case{"a shared text a character too long", firstText, std::string("\x07\x00", 2)},
          Case{"rich-text runs past the table", firstText + 2, std::string("\x08\xff\xff", 3)},
          Case{"an extension past the table", firstText + 2, std::string("\x04\xff\xff\xff\x00", 5)},
          Case{"more shared texts stated than written", sst + 8, std::string("\xff\x00", 2)},
          Case{"a cell naming a shared text beyond the table", labelSst + 10, std::string("\x79\x00", 2)},
          Case{"a sheet name past its record", sheetName + 10, std::string("\x40", 1)},
          Case{"a record longer than the rest of the stream", sstEnd + 2, std::string("\xff\xff", 2)}}) {
        SCOPED_TRACE(c.what);
        std::string patched = stream;
        patched.replace(c.at, c.bytes.size(), c.bytes);
        std::string file;
        ASSERT_TRUE(WrapWorkbookStream(patched, file));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("namen.xls"));
        testsupport::WriteBytes(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        const bool damaged = !c.bytes.empty();
        EXPECT_EQ(platform::XlsReader().ReadFirstSheet(path, read, error), !damaged);
        if (damaged) {
            EXPECT_TRUE(read.Cells().empty());
            EXPECT_EQ(error,
                      QStringLiteral("Die Datei ") + path
                          + QStringLiteral(" kann nicht gelesen werden (keine Excel-Arbeitsmappe?)"));
        } else {
            const SheetTexts rows = Rows(read);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0], std::vector<QString>{QStringLiteral("Verein")});
            ASSERT_EQ(rows[1].size(), titles.size());
            for (size_t i = 0; i < titles.size(); ++i)
                EXPECT_EQ(rows[1][i], QString::fromLatin1(titles[i].latin1));
        }
    }
}

TEST(ExcelWorkbook, WorkbookStreamIsChosenOnceWorkbookBeforeBook)
{
    // "Workbook" (Excel 97 and later) wins over "Book" (Excel 5/95), wherever the directory
    // lists them, and the other stream is never read: a "Book" whose LABEL claims 65535
    // characters, listed before a harmless "Workbook", once made a reader that took the
    // first of the two read 64 KB past its buffer.
    using namespace biffbuild;
    const std::string harmless = Workbook(Biff8, "", Record(0x0204, Cell(0, 0) + Text8("Verein")));
    const std::string harmlessBiff5 = Workbook(Biff5, "", Record(0x0204, Cell(0, 0) + Text5("Verein")));
    const std::string overlong = OverlongLabel(5);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> streams;
        bool read;
    };
    const Case cases[] = {
        {"a damaged Book listed before a harmless Workbook", {{"Book", overlong}, {"Workbook", harmless}}, true},
        {"a damaged Book alone", {{"Book", overlong}}, false},
        {"an Excel 5 workbook in Book", {{"Book", harmlessBiff5}}, true},
        {"a damaged Workbook beside a harmless Book", {{"Book", harmlessBiff5}, {"Workbook", overlong}}, false},
        {"neither stream", {{"Daten", harmless}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = WriteCompoundFile(dir, c.streams);
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_EQ(platform::XlsReader().ReadFirstSheet(path, read, error), c.read);
        EXPECT_EQ(Rows(read), c.read ? SheetTexts{{QStringLiteral("Verein")}} : SheetTexts{});
        EXPECT_EQ(error, c.read ? QString() : CannotRead(path));
    }
}

TEST(ExcelWorkbook, OtherFilesThanWorkbooksAreRefused)
{
    // Only BIFF5 and BIFF8 workbooks in a compound file are read. An Excel 4 sheet is a bare
    // record stream: one of 42 bytes whose LABEL claims 65535 characters once made a reader
    // read 64 KB past its buffer, and so did a longer one with 09 00 at offset 0x1E, where a
    // compound file states its sector size.
    using namespace biffbuild;
    std::string excel4Long = OverlongLabel(4) + std::string(40, ' ');
    excel4Long[0x1E] = '\x09';
    excel4Long[0x1F] = '\x00';
    const std::string excel4Workbook = Workbook(0x0400, "", Record(0x0204, Cell(0, 0) + Text5("Verein")));
    const std::string encrypted =
        Workbook(Biff8, Record(0x002F, U16(1) + std::string(52, '\x11')), Record(0x0204, Cell(0, 0) + Text8("Verein")));
    std::string compound;
    ASSERT_TRUE(testsupport::MakeCompoundFile({{"Workbook", excel4Workbook}}, compound));
    std::string encryptedFile;
    ASSERT_TRUE(testsupport::MakeCompoundFile({{"Workbook", encrypted}}, encryptedFile));
    ASSERT_EQ(OverlongLabel(4).size(), 42u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"an Excel 4 sheet of 42 bytes", OverlongLabel(4)},
        {"an Excel 4 sheet with 09 00 at 0x1E", excel4Long},
        {"a workbook stream of an unknown version", compound},
        {"an encrypted workbook", encryptedFile},
        {"an .xlsx renamed", std::string("PK\x03\x04\x14\x00\x06\x00", 8) + std::string(600, '\0')},
        {"a CSV renamed", "Verein;Name;Vorname\r\nSV;M\xfcller;Hans\r\n"},
        {"an empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
        testsupport::WriteBytes(path, Bytes(c.bytes));
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_FALSE(platform::XlsReader().ReadFirstSheet(path, read, error));
        EXPECT_TRUE(read.Cells().empty());
        EXPECT_EQ(error, CannotRead(path));
    }
}

TEST(ExcelWorkbook, PathsThatNameNoRegularFileAreRefusedAtOnce)
{
    // A FIFO opened the plain way waits for a writer, a device may never end: the reader
    // refuses them, a folder and a file too large for a workbook without reading them.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("namen.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.xls"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString huge = dir.filePath(QStringLiteral("riesig.xls"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{600} << 20));  // sparse: no bytes written
    }
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/zero"), huge}) {
        SCOPED_TRACE(path.toStdString());
        QElapsedTimer timer;
        timer.start();
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_FALSE(platform::XlsReader().ReadFirstSheet(path, read, error));
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_TRUE(read.Cells().empty());
        EXPECT_EQ(error, CannotRead(path));
    }
}

TEST(ExcelWorkbook, HandMadeWorkbooksReadAsAnIndependentReaderReadsThem)
{
    // What the program's writer never makes, read by our reader and by xlrd: shared strings
    // that go on across CONTINUE records (switching between one and two bytes a character,
    // with a formatting run), a formula's text in a STRING record that goes on in a CONTINUE
    // record, a label of 9500 characters in one record longer than BIFF8's 8224 bytes, and
    // an Excel 5 workbook in Windows-1252.
    using namespace biffbuild;
    const auto textFormula = [](uint32_t row, uint32_t column) {
        return Record(
            0x0006,
            Cell(row, column) + U8(0) + U8(0) + U8(0) + U8(0) + U16(0) + U16(0xFFFF) + U16(0) + U32(0) + U16(0));
    };
    std::string longLabel;
    for (int i = 0; i < 9500; ++i)
        longLabel += static_cast<char>('A' + i % 26);
    const std::string sst = Record(0x00FC, U32(2) + U32(2) + U16(6) + U8(0x09) + U16(1) + U16('S') + U16(u'ü'))
                            + Record(0x003C, U8(0) + "tz" + "e") + Record(0x003C, U8(1) + U16('n') + U32(0))
                            + Record(0x003C, Text16(u"Łódź"));
    const std::string biff8 =
        Workbook(Biff8,
                 "",
                 Record(0x00FD, Cell(0, 0) + U32(0)) + Record(0x00FD, Cell(0, 1) + U32(1)) + textFormula(1, 0)
                     + Record(0x0207, U16(5) + U8(0) + "Su") + Record(0x003C, U8(1) + U16('m') + U16('m') + U16('e'))
                     + Record(0x0204, Cell(2, 0) + Text8(longLabel)),
                 sst);
    const std::string greeting = std::string("Gr\xfc\xdf") + "e \x80";
    const std::string biff5 =
        Workbook(Biff5,
                 Record(0x0042, U16(1252)),
                 Record(0x0204, Cell(0, 0) + Text5(greeting)) + textFormula(0, 1) + Record(0x0207, Text5("Summe")));
    for (const auto& [name, stream] : {std::pair{"Workbook", biff8}, std::pair{"Book", biff5}}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = WriteCompoundFile(dir, {{name, stream}});
        SheetCells read;
        QString error;
        ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
        const QString ours = RowLines(read);
        EXPECT_EQ(ours,
                  Xlrd(path,
                       QStringLiteral("for r in range(s.nrows):\n"
                                      "    print('|'.join(s.row_values(r)).rstrip('|'))\n")));
        EXPECT_TRUE(ours.startsWith(name == std::string("Book") ? QStringLiteral("Grüße €|Summe")
                                                                : QStringLiteral("Sützen|Łódź\nSumme")));
    }
}

TEST(ExcelWorkbook, DateTimesJustBeforeMidnightReadAsAnIndependentReaderReadsThem)
{
    // A date and time rounds to the second, as Excel shows it and xlrd reads it: within half
    // a second before midnight it is the next day at 00:00:00. Past the end of 9999-12-31,
    // where xlrd knows no date, it reads as the number.
    using namespace biffbuild;
    const double values[] = {
        45351.99999999, 45351.999994, 45351.9999943, 45351.5, 45352.00000001, 2958465.5, 2958465.99999999};
    std::string sheet;
    for (uint32_t row = 0; row < std::size(values); ++row)
        sheet += Record(0x0203, Cell(row, 0, 1) + F64(values[row]));  // XF 1: date and time
    const std::string xfs = Record(0x00E0, U16(0) + U16(0) + std::string(16, '\0'))
                            + Record(0x00E0, U16(0) + U16(22) + std::string(16, '\0'));
    QTemporaryDir dir;
    const QString path = WriteCompoundFile(dir, {{"Workbook", Workbook(Biff8, xfs, sheet)}});
    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    QString ours;
    for (const platform::SheetCell& cell : read.Cells())
        ours += cell.text + u'\n';
    EXPECT_EQ(
        ours,
        Xlrd(path,
             QStringLiteral("for r in range(s.nrows):\n"
                            "    v = s.cell_value(r, 0)\n"
                            "    try:\n"
                            "        print('%04d-%02d-%02d %02d:%02d:%02d' % xlrd.xldate_as_tuple(v, book.datemode))\n"
                            "    except xlrd.xldate.XLDateTooLarge:\n"
                            "        print(repr(v))\n")));
    EXPECT_TRUE(ours.startsWith(QStringLiteral("2024-03-01 00:00:00\n2024-02-29 23:59:59\n2024-03-01 00:00:00\n")))
        << ours.toStdString();
}

TEST(ExcelWorkbook, BlankCellsAfterFilledOnesReadAsAnIndependentReaderReadsThem)
{
    // A BLANK or MULBLANK record after a label or a number at its place empties the cell, in
    // our reader as in xlrd (which looks at blank cells only when it reads the formatting).
    using namespace biffbuild;
    const std::string xf = Record(0x00E0, U16(0) + U16(0) + std::string(16, '\0'));
    const std::string sheet = Record(0x0204, Cell(0, 0) + Text8("Verein")) + Record(0x0204, Cell(0, 1) + Text8("Name"))
                              + Record(0x0203, Cell(0, 2) + F64(7)) + Record(0x0201, Cell(0, 0))
                              + Record(0x0204, Cell(1, 0) + Text8("A")) + Record(0x0203, Cell(1, 1) + F64(2))
                              + Record(0x0204, Cell(1, 2) + Text8("C")) + Record(0x0204, Cell(1, 3) + Text8("D"))
                              + Record(0x00BE, U16(1) + U16(1) + U16(0) + U16(0) + U16(2))
                              + Record(0x00BE, U16(0) + U16(2) + U16(0) + U16(2));
    QTemporaryDir dir;
    const QString path = WriteCompoundFile(dir, {{"Workbook", Workbook(Biff8, xf + xf, sheet)}});
    SheetCells read;
    QString error;
    ASSERT_TRUE(platform::XlsReader().ReadFirstSheet(path, read, error)) << error.toStdString();
    const QString ours = RowLines(read);
    EXPECT_EQ(ours, QStringLiteral("|Name\nA|||D\n"));
    EXPECT_EQ(ours,
              Xlrd(path,
                   QStringLiteral("for r in range(s.nrows):\n"
                                  "    print('|'.join(str(v) for v in s.row_values(r)).rstrip('|'))\n"),
                   QStringLiteral(", formatting_info=True")));
}

TEST(ExcelWorkbook, ChartMovedToTheFrontReadsTheFirstWorksheetAsAnIndependentReaderDoes)
{
    // A chart sheet moved before the sheet of names (or a macro sheet, a module) is passed
    // over: the first worksheet is read, as xlrd reads it. A workbook of charts only holds no
    // sheet of names, and says so.
    using namespace biffbuild;
    const std::string chart = Record(0x1033, std::string()) + Record(0x1034, std::string());  // BEGIN, END
    const std::string names8 = Record(0x0204, Cell(0, 0) + Text8("Verein")) + Record(0x0204, Cell(0, 1) + Text8("Name"))
                               + Record(0x0204, Cell(1, 0) + Text8("SV A"))
                               + Record(0x0204, Cell(1, 1) + Text8("Koch"));
    const std::string names5 =
        Record(0x0204, Cell(0, 0) + Text5("Verein")) + Record(0x0204, Cell(1, 1) + Text5("Koch"));
    const std::string other = Record(0x0204, Cell(0, 0) + Text8("Blatt 2"));
    const std::string codePage = Record(0x0042, U16(1252));
    struct Case {
        const char* what;
        const char* stream;
        std::string workbook;
        const char* texts;  // nullptr: no worksheet
    };
    const Case cases[] = {
        {"a chart first",
         "Workbook",
         WorkbookOfSheets(Biff8, "", {{2, 0x0020, chart}, {0, 0x0010, names8}, {0, 0x0010, other}}),
         "Verein|Name\nSV A|Koch\n"},
        {"a macro sheet, a module and a chart first",
         "Workbook",
         WorkbookOfSheets(Biff8, "", {{1, 0x0040, ""}, {6, 0x0006, ""}, {2, 0x0020, chart}, {0, 0x0010, names8}}),
         "Verein|Name\nSV A|Koch\n"},
        {"Excel 5: a chart first",
         "Book",
         WorkbookOfSheets(Biff5, codePage, {{2, 0x0020, chart}, {0, 0x0010, names5}}),
         "Verein\n|Koch\n"},
        {"a chart alone", "Workbook", WorkbookOfSheets(Biff8, "", {{2, 0x0020, chart}}), nullptr},
        {"Excel 5: two charts",
         "Book",
         WorkbookOfSheets(Biff5, codePage, {{2, 0x0020, chart}, {2, 0x0020, chart}}),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = WriteCompoundFile(dir, {{c.stream, c.workbook}});
        SheetCells read = SheetCells::FromRows({{QStringLiteral("old")}});
        QString error;
        EXPECT_EQ(platform::XlsReader().ReadFirstSheet(path, read, error), c.texts != nullptr);
        const QString ours = RowLines(read);
        EXPECT_EQ(ours, QString::fromLatin1(c.texts ? c.texts : ""));
        EXPECT_EQ(error,
                  c.texts ? QString() : QStringLiteral("Die Arbeitsmappe %1 enthält kein Tabellenblatt.").arg(path));
        EXPECT_EQ(Xlrd(path,
                       QStringLiteral("for r in range(s.nrows if s else 0):\n"
                                      "    print('|'.join(s.row_values(r)).rstrip('|'))\n"
                                      "print(book.nsheets > 0)\n")),
                  ours + (c.texts ? QStringLiteral("True\n") : QStringLiteral("False\n")));
    }
}
