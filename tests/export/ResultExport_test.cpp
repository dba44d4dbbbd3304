// Result export and list pages: the UTF-16 text table, the sorted workbook read back by two
// readers (the program's own and the independent python3-xlrd), and the HTML page of a list
// file.
#include "export/ResultExport.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "results/ResultsFixture.h"
#include "support/NonRegularFiles.h"
#include "support/SheetRows.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using resultsfixture::SetArcher;

namespace {

// Every test starts with three groups, current group 2, and class codes 2 and 10. ClassName[2],
// one entry past the two classes in use, holds the blank that an unknown class code (7 below)
// shows as its class name.
class ResultExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        platform::RecordingFileDialogsDouble().Clear();
        GroupCount = 3;
        CurrentGroup = 2;
        RoundCount = 2;
        ClassCount = 2;
        ClassCode[0] = 2;
        ClassCode[1] = 10;
        SetText(ClassName[0], u"Compound Damen");
        SetText(ClassName[1], u"Blankbogen");
        SetText(ClassName[2], u" ");
        CertSeparator = 0;
        TournamentName = QStringLiteral("kreis");
        ProgramDir = dir.path();
    }

    // Three groups: class 10 must sort after class 2 (by number, not by text).
    void ThreeGroups()
    {
        SetArcher(1, 1, u"Müller, Hans", u"SV Adler", u"10", u"DE", 280, 0);
        // A total of 0 still gives a sheet row, unlike on certificates.
        SetArcher(1, 2, u"Leer, Platz", u"SV Adler", u"2", u"DE", 0, 0);
        SetArcher(2, 1, u"Weber, Anna", u"BC Falke", u"2", u"AT", 250, 0);
        SetArcher(2, 2, u"Koch, Ute", u"BC Falke", u"10", u"AT", 300, 0);
        SetArcher(3, 1, u"Hof, Lea", u"SV Adler", u"2", u"CH", 260, 0);
        // Class 7 is not in ClassCode, so it sorts between 2 and 10 with the blank name.
        SetArcher(3, 4, u"Fremd, Karl", u"SV Adler", u"7", u"CH", 100, 0);
        GroupArcherCount[0] = 4;
        GroupArcherCount[1] = 4;
        GroupArcherCount[2] = 4;
    }

    QTemporaryDir dir;
};

// Little-endian UTF-16 without a byte-order mark, low byte first: 'N' (0x004E) gives 0x4E 0x00.
// The export is compared against it byte for byte.
QByteArray Utf16(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        out.append(static_cast<char>(c.unicode() & 0xFF));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out;
}

// The order is group, then slot, over every occupied place: the rows are group 1 slot 1, group 1
// slot 395 and group 2 slot 3. This holds even behind a group's count, and for group 2, whose
// count is never set.
TEST_F(ResultExportTest, TextTableHoldsEveryOccupiedPlaceInPlaceOrder)
{
    // 280 + 5 gives the written 285.
    SetArcher(1, 1, u"Müller, Hans", u"SV Adler", u"10", u"DE", 280, 5);
    // A named place left with status Empty is written, and its status is set to Registered
    // afterwards.
    SetArcher(1, 395, u"Spät, Eva", u"BC", u"7", u"AT", 0, 0);  // behind the group's count, unknown class
    Archers[ArcherIndex(1, 395)].Status = StatusEmpty;
    SetArcher(2, 3, u"Łukasz, Jan", u"KS", u"2", u"PL", 0, 0);
    SetText(Archers[ArcherIndex(3, 1)].Name, u" ");
    // A blank name is left out, and its stale Present status is reset to Empty.
    Archers[ArcherIndex(3, 1)].Status = StatusPresent;  // blank place with a stale status
    GroupArcherCount[0] = 4;
    // The status corrections must not mark the tournament as changed, so DataModified stays 0.
    DataModified = 0;

    const QString path = dir.filePath(QStringLiteral("kreis.txt"));
    ASSERT_TRUE(ExportResultsText(path));
    EXPECT_EQ(testsupport::ReadBytes(path),
              Utf16(QStringLiteral("NAME\tVEREIN\tLAND\tKLASSE1\tKLASSE2\tRINGE\r\n"
                                   "Müller, Hans\tSV Adler\tDE\t10\tBlankbogen\t285\r\n"
                                   "Spät, Eva\tBC\tAT\t7\t \t0\r\n"
                                   "Łukasz, Jan\tKS\tPL\t2\tCompound Damen\t0\r\n")));
    EXPECT_EQ(Archers[ArcherIndex(1, 395)].Status, StatusRegistered);
    EXPECT_EQ(Archers[ArcherIndex(3, 1)].Status, StatusEmpty);
    EXPECT_EQ(DataModified, 0);

    // The text export also uses ';' under separator 1.
    CertSeparator = 1;
    ASSERT_TRUE(ExportResultsText(path));
    EXPECT_TRUE(testsupport::ReadBytes(path).startsWith(Utf16(QStringLiteral("NAME;VEREIN;LAND;"))));
}

TEST_F(ResultExportTest, SheetRowsAreSortedByClassNumberThenTotal)
{
    ThreeGroups();
    // The first row is the header. Rows then follow by class code as a number (2 before 7 before
    // 10), and within a class by falling total: Hof 260, Weber 250, Leer 0.
    const XlsRows rows = ResultSheetRows();
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row[0].latin1);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "NAME", "Hof, Lea", "Weber, Anna", "Leer, Platz", "Fremd, Karl", "Koch, Ute", "M\xFCller, Hans"}));
}

// Cells of the first sheet as the program's workbook reader reads them.
std::vector<std::vector<std::string>> ReadWithWorkbookReader(const QString& path)
{
    platform::SheetCells sheet;
    QString error;
    std::vector<std::vector<std::string>> cells;
    if (!platform::XlsReader().ReadFirstSheet(path, sheet, error))
        return cells;
    for (const auto& row : testsupport::Rows(sheet)) {
        cells.emplace_back();
        for (const QString& text : row)
            cells.back().push_back(text.toStdString());
    }
    return cells;
}

// The first sheet as xlrd reads it, formats included: one line a row, cells separated by
// '|', a number cell as its whole value followed by '#'; a last line "Rahmen" when every
// cell has thin lines on all four sides.
QString ReadWithXlrd(const QString& path)
{
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys, xlrd\n"
             "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
             "s = b.sheet_by_index(0)\n"
             "framed = True\n"
             "for r in range(s.nrows):\n"
             "    cells = []\n"
             "    for c in range(s.ncols):\n"
             "        v = s.cell_value(r, c)\n"
             "        t = s.cell_type(r, c)\n"
             "        cells.append('%d#' % v if t == xlrd.XL_CELL_NUMBER else v if t == xlrd.XL_CELL_TEXT else '?')\n"
             "        x = b.xf_list[s.cell_xf_index(r, c)].border\n"
             "        framed = framed and (x.left_line_style, x.right_line_style, x.top_line_style, "
             "x.bottom_line_style) == (1, 1, 1, 1)\n"
             "    print('|'.join(cells))\n"
             "if framed: print('Rahmen')\n"),
         path});
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()) + QString::fromUtf8(python.readAllStandardError());
}

TEST_F(ResultExportTest, WorkbookOfThreeGroupsReadsBackInBothReaders)
{
    ThreeGroups();
    const QString path = dir.filePath(QStringLiteral("kreis.xls"));
    // An existing file must be replaced whole by the export.
    testsupport::WriteBytes(path, "old contents");
    platform::RecordingFileDialogsDouble().answers.push_back(path);
    RunResultExport(true);
    const auto& request = platform::RecordingFileDialogsDouble().requests.at(0);
    EXPECT_EQ(request.filter, QStringLiteral("xls-Datei (*.xls)|*.xls|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("xls"));
    EXPECT_EQ(request.fileName, QStringLiteral("kreis"));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());

    const std::vector<std::vector<std::string>> expected = {
        {"NAME", "VEREIN", "LAND", "KLASSE1", "KLASSE2", "RINGE"},
        {"Hof, Lea", "SV Adler", "CH", "2", "Compound Damen", "260"},
        {"Weber, Anna", "BC Falke", "AT", "2", "Compound Damen", "250"},
        {"Leer, Platz", "SV Adler", "DE", "2", "Compound Damen", "0"},
        {"Fremd, Karl", "SV Adler", "CH", "7", " ", "100"},
        {"Koch, Ute", "BC Falke", "AT", "10", "Blankbogen", "300"},
        {"Müller, Hans", "SV Adler", "DE", "10", "Blankbogen", "280"},
    };
    // The numbers come back as "260" and the like: whole numbers with no decimal point.
    EXPECT_EQ(ReadWithWorkbookReader(path), expected);

    // Class numbers and totals are number cells, everything else text.
    QString lines;
    for (size_t r = 0; r < expected.size(); ++r) {
        QStringList cells;
        for (size_t c = 0; c < expected[r].size(); ++c)
            cells << QString::fromStdString(expected[r][c]) + (r > 0 && (c == 3 || c == 5) ? "#" : "");
        lines += cells.join(u'|') + u'\n';
    }
    EXPECT_EQ(ReadWithXlrd(path), lines + "Rahmen\n");
}

// Each BIFF record starts with a 2-byte type and a 2-byte length, both little-endian. The loop
// steps over 4 + length bytes to collect the types. The first record is the workbook's own BOF
// (0x0809), so the search for the sheet's BOF starts one record later.
TEST(XlsWorkbookTest, SheetRecordsComeInExcelsOrder)
{
    XlsRows rows(2);
    rows[0].resize(2);
    rows[0][0].latin1 = "NAME";
    rows[1].resize(2);
    rows[1][1].isNumber = true;
    rows[1][1].number = 7;
    const std::string stream = BuildBiff8Workbook(rows, std::string());
    std::vector<unsigned> types;
    for (size_t at = 0; at + 4 <= stream.size();) {
        const unsigned type = static_cast<unsigned char>(stream[at]) | static_cast<unsigned char>(stream[at + 1]) << 8;
        const unsigned size =
            static_cast<unsigned char>(stream[at + 2]) | static_cast<unsigned char>(stream[at + 3]) << 8;
        types.push_back(type);
        at += 4 + size;
    }
    // The sheet: BOF, DIMENSIONS, the cells (labels, blanks for empty texts, numbers), WINDOW2,
    // EOF. An empty text is a blank cell, as Excel writes one, not a shared string.
    const auto sheet = std::find(types.begin() + 1, types.end(), 0x0809u);
    ASSERT_NE(sheet, types.end());
    // The cells come row by row: LABELSST for "NAME", BLANK for row 0 column 1, BLANK for row 1
    // column 0, then NUMBER for the 7.
    EXPECT_EQ(std::vector<unsigned>(sheet, types.end()),
              (std::vector<unsigned>{0x0809, 0x0200, 0x00FD, 0x0201, 0x0201, 0x0203, 0x023E, 0x000A}));
}

TEST_F(ResultExportTest, LargeSheetSpillsItsStringsIntoContinueRecords)
{
    // About 2000 distinct names: the shared-string table spans several records.
    GroupCount = 6;
    for (int g = 1; g <= 6; ++g) {
        for (int slot = 1; slot <= 340; ++slot) {
            const QString name = QStringLiteral("Schütze Nummer %1-%2 mit einem langen Namen").arg(g).arg(slot);
            // The total equals the slot, 1 to 340, six times over. Since all rows are class 2, the
            // first data row has 340 and the last has 1.
            SetArcher(g, slot, reinterpret_cast<const char16_t*>(name.utf16()), u"Verein", u"2", u"DE", slot, 0);
        }
        GroupArcherCount[g - 1] = 340;
    }
    const QString path = dir.filePath(QStringLiteral("gross.xls"));
    ASSERT_TRUE(ExportResultsSheet(path));
    const auto cells = ReadWithWorkbookReader(path);
    // 2040 archers plus the header row.
    ASSERT_EQ(cells.size(), 6u * 340u + 1u);
    EXPECT_EQ(cells[1][5], "340");
    EXPECT_EQ(cells.back()[5], "1");
    const QString xlrd = ReadWithXlrd(path);
    // One line per row plus the "Rahmen" line, each ending in '\n'.
    EXPECT_EQ(xlrd.count(u'\n'), 6 * 340 + 2) << xlrd.left(300).toStdString();
    // The 41-character name comes back as 40 characters ("…langen Name"), so the sheet cuts names
    // at 40. The three-digit slots still stay distinct after the cut.
    EXPECT_TRUE(
        xlrd.contains(QStringLiteral("Schütze Nummer 6-1 mit einem langen Name|Verein|DE|2#|Compound Damen|1#")))
        << xlrd.section(u'\n', 1, 3).toStdString();
}

TEST_F(ResultExportTest, TextExportChoiceCancelAndRefusedPath)
{
    SetArcher(1, 1, u"Eins, A", u"SV", u"2", u"DE", 10, 0);
    auto& dialogs = platform::RecordingFileDialogsDouble();
    // A cancelled save writes nothing into the program folder.
    dialogs.answers.push_back(QString());
    RunResultExport(false);
    EXPECT_EQ(dialogs.requests.at(0).filter, QStringLiteral("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialogs.requests.at(0).defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Text and Excel export both refuse a path inside a missing folder with the same box and leave
    // no file.
    for (const bool xls : {false, true}) {
        const QString bad = dir.filePath(QStringLiteral("fehlt/kreis.dat"));
        dialogs.answers.push_back(bad);
        testsupport::Boxes().Clear();
        RunResultExport(xls);
        ASSERT_EQ(testsupport::Boxes().shown.size(), 1u) << xls;
        EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_EQ(testsupport::Boxes().shown[0].text,
                  QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.").arg(bad));
        EXPECT_FALSE(QFile::exists(bad));
    }
}

TEST_F(ResultExportTest, HtmlPageOfAListFile)
{
    // Input is Latin-1. Umlauts and ß become named entities, and <, > and & are escaped. Each LF
    // becomes CR LF, the empty line is kept, and the title is "Turnierergebnisse " plus the given
    // name.
    EXPECT_EQ(ListToHtml("SV S\xFC"
                         "d  <1> & \xC4\xD6\xDC\xE4\xF6\xDF\n\nEnde\n",
                         QStringLiteral("ergebnis")),
              QByteArray("<HTML><HEAD><TITLE>Turnierergebnisse ergebnis\r\n</TITLE></HEAD><BODY><PRE>\r\n"
                         "SV S&uuml;d  &lt;1&gt; &amp; &Auml;&Ouml;&Uuml;&auml;&ouml;&szlig;\r\n\r\nEnde\r\n"
                         "</PRE> </BODY></HTML>"));

    // Through the dialogs: the page is proposed beside the list under its name; CR LF in the
    // list is one line end, a folder with a dot does not change the name.
    QDir(dir.path()).mkpath(QStringLiteral("listen.2026"));
    const QString list = dir.filePath(QStringLiteral("listen.2026/ergebnis.lst"));
    testsupport::WriteBytes(list, "Kreis <M\xFCnster>\r\nPl  Name\r\n");
    auto& dialogs = platform::RecordingFileDialogsDouble();
    dialogs.answers.push_back(list);
    const QString page = dir.filePath(QStringLiteral("listen.2026/ergebnis.html"));
    dialogs.answers.push_back(page);
    RunListToHtml();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Listdatei (*.lst)|*.lst|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialogs.requests[0].directory, dir.path() + QStringLiteral("/listen"));
    EXPECT_EQ(dialogs.requests[1].filter, QStringLiteral("Html-Datei (*.html)|*.html|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialogs.requests[1].defaultSuffix, QStringLiteral("html"));
    // The proposed page name is the list's full path without ".lst".
    EXPECT_EQ(dialogs.requests[1].fileName, dir.filePath(QStringLiteral("listen.2026/ergebnis")));
    EXPECT_TRUE(dialogs.requests[1].confirmOverwrite);
    EXPECT_EQ(testsupport::ReadBytes(page),
              QByteArray("<HTML><HEAD><TITLE>Turnierergebnisse ergebnis\r\n</TITLE></HEAD><BODY><PRE>\r\n"
                         "Kreis &lt;M&uuml;nster&gt;\r\nPl  Name\r\n</PRE> </BODY></HTML>"));

    // An independent HTML parser finds the elements well nested and gives back the list's
    // text inside PRE, markup-like characters as text.
    const QString listWithMarkup = dir.filePath(QStringLiteral("markup.lst"));
    // After escaping, the parser finds only the page's own elements: nothing stays open and no end
    // tag is unmatched.
    testsupport::WriteBytes(listWithMarkup,
                            "<b>Fett</b> & <script>x</script> &amp; Gr\xFC\xDF"
                            "e\r\n");
    const QString markupPage = dir.filePath(QStringLiteral("markup.html"));
    dialogs.answers = {listWithMarkup, markupPage};
    RunListToHtml();
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, html.parser\n"
                        "class P(html.parser.HTMLParser):\n"
                        "    def __init__(self):\n"
                        "        super().__init__(); self.open = []; self.pre = ''; self.bad = []\n"
                        "    def handle_starttag(self, tag, a): self.open.append(tag)\n"
                        "    def handle_endtag(self, tag):\n"
                        "        if not self.open or self.open.pop() != tag: self.bad.append(tag)\n"
                        "    def handle_data(self, d):\n"
                        "        if self.open and self.open[-1] == 'pre': self.pre += d\n"
                        "p = P(); p.feed(open(sys.argv[1], encoding='latin-1', newline='').read()); p.close()\n"
                        "print(repr(p.pre), p.open, p.bad)\n"),
         markupPage});
    python.waitForFinished(60000);
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()),
              QStringLiteral("'\\r\\n<b>Fett</b> & <script>x</script> &amp; Grüße\\r\\n' [] []\n"));

    // A missing list gives a box before the page's name is asked for, and no page;
    // cancelling the page's name writes nothing.
    dialogs.Clear();
    const QString missingPage = dir.filePath(QStringLiteral("fehlt.html"));
    dialogs.answers = {dir.filePath(QStringLiteral("fehlt.lst")), missingPage};
    RunListToHtml();
    EXPECT_EQ(testsupport::Boxes().Texts(),
              QStringList{QStringLiteral("Die Listdatei\n%1\nkann nicht gelesen werden.")
                              .arg(dir.filePath(QStringLiteral("fehlt.lst")))});
    // Only the list dialog was opened; the page's name was never asked for.
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(QFile::exists(missingPage));
    dialogs.answers = {list, QString()};
    // The page from the first run is removed, so its absence afterwards proves the cancelled run
    // wrote nothing.
    QFile::remove(page);
    RunListToHtml();
    EXPECT_FALSE(QFile::exists(page));
}

// A list file that is no regular file is refused at once like one that cannot be read (a
// FIFO without a writer would hold the program for ever); no page is asked for or written.
TEST_F(ResultExportTest, ListFileThatIsNoRegularFileIsRefusedAtOnce)
{
    const QString list = dir.filePath(QStringLiteral("spezial.lst"));
    const QString page = dir.filePath(QStringLiteral("spezial.html"));
    auto& dialogs = platform::RecordingFileDialogsDouble();
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        // Each kind of special file takes the list's place in turn. It is removed at the end of
        // the pass so the next kind can be made under the same name.
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, list));
        dialogs.Clear();
        testsupport::Boxes().Clear();
        dialogs.answers = {list, page};
        // RunsWithoutBlocking fails the check if RunListToHtml hangs on the special file.
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(list, [] { RunListToHtml(); }));
        EXPECT_EQ(testsupport::Boxes().Texts(),
                  QStringList{QStringLiteral("Die Listdatei\n%1\nkann nicht gelesen werden.").arg(list)});
        EXPECT_EQ(dialogs.requests.size(), 1u);
        EXPECT_FALSE(QFileInfo::exists(page));
        testsupport::RemoveNonRegularFile(list);
    }
}

}  // namespace
