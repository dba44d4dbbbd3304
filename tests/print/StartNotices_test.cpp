// Start notices through the output layer: the text of the notices in list files (golden
// files), the choice of places and ranges, the pairing on the printer page with barcodes,
// and when BarcodeCardsIssued is set and saved.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "print/StartNotices.h"
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable texts in failure messages (defined once for this test program).
void PrintTo(const QString& text, std::ostream* os);

namespace {

void SetPlace(int group, int slot, const QString& name, const QString& club, const QString& classText,
              const QString& country, int status = StatusRegistered)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
    SetText(a.Country, country);
    a.Status = status;
}

platform::RecordingPrinter& Printer() { return platform::RecordingPrinterDouble(); }

class StartNoticesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ResetOutputLayer();
        ClearTournamentData();
        Printer().Clear();
        // The printable area of an A4 sheet at 600 dpi: 63 lines a page.
        Printer().canvas.pageWidth = 4760;
        Printer().canvas.pageHeight = 6814;
        platform::RecordingFileDialogsDouble().Clear();
        RecordingListWindowDouble().shown.clear();
        TournamentName = QStringLiteral("kreis27");
        TournamentFilePath = dir.filePath(QStringLiteral("kreis27.td8"));
        TournamentBasePath = dir.filePath(QStringLiteral("kreis27"));
        ProgramDir = dir.path();
        GroupCount = 2;
        ClassCount = 2;
        ClassCode[0] = 1;
        ClassCode[1] = 3;
        SetText(ClassName[0], QStringLiteral("Recurve Herren"));
        SetText(ClassName[1], QStringLiteral("Compound Damen"));
        SetText(ClassName[2], QStringLiteral(" "));

        ListHeader& h1 = GroupHeaders[0];
        SetText(h1.Title, QStringLiteral("Kreismeisterschaft 2027"));
        SetText(h1.Subtitle, QStringLiteral("Halle Vormittag"));
        SetText(h1.Date, QStringLiteral("14.01.2027"));
        SetText(h1.Place, QStringLiteral("Müllheim"));
        SetText(h1.Discipline, QStringLiteral("FITA Halle 2 x 30 Pfeile"));
        SetText(h1.Practice, QStringLiteral("8:30 Uhr"));
        SetText(h1.BowCheck, QStringLiteral("8:45 Uhr"));
        SetText(h1.StartTime, QStringLiteral("9:00 Uhr"));
        SetText(h1.ExtraText, QStringLiteral("Bitte Startkarte mitbringen.\r\nParken am Sportplatz."));
        ListHeader& h2 = GroupHeaders[1];
        SetText(h2.Title, QStringLiteral("Kreismeisterschaft 2027"));
        SetText(h2.Subtitle, QStringLiteral("Halle Nachmittag"));
        SetText(h2.Date, QStringLiteral("14.01.2027"));
        SetText(h2.Place, QStringLiteral("Müllheim"));
        SetText(h2.Discipline, QStringLiteral("FITA Halle 2 x 30 Pfeile"));
        SetText(h2.Practice, QStringLiteral("13:00 Uhr"));
        SetText(h2.BowCheck, QStringLiteral("13:15 Uhr"));
        SetText(h2.StartTime, QStringLiteral("13:30 Uhr"));
        // Runs of line feeds count as one; a fifth line is not printed.
        SetText(h2.ExtraText, QStringLiteral("\n\nZeile 1\n\n\nZeile 2\r\nZeile 3\nZeile 4\nZeile 5"));

        SetPlace(1,
                 2,
                 QStringLiteral("Meier, Anna"),
                 QStringLiteral("SV Hügelheim"),
                 QStringLiteral("3"),
                 QStringLiteral("DE"));
        SetPlace(1,
                 1,
                 QStringLiteral("Jäger, Jörg"),
                 QStringLiteral("BSV Müllheim"),
                 QStringLiteral("1"),
                 QStringLiteral("DE"),
                 StatusPresent);
        // Name and club longer than their columns; a class number not in the table.
        SetPlace(1,
                 6,
                 QStringLiteral("Zimmermann-Oberhausen, Maximilian-Alexander"),
                 QStringLiteral("Bogensportverein Müllheim-Britzingen"),
                 QStringLiteral("7"),
                 QStringLiteral("  "));
        SetPlace(2,
                 5,
                 QStringLiteral("Abel, Kurt"),
                 QStringLiteral("BSV Müllheim"),
                 QStringLiteral("1"),
                 QStringLiteral("CH"));
        // Occupied but not registered: no notice in the lists.
        SetPlace(1,
                 9,
                 QStringLiteral("Ohne, Status"),
                 QStringLiteral("BSV Müllheim"),
                 QStringLiteral("1"),
                 QStringLiteral("DE"),
                 StatusEmpty);
        CollectStartCardSlots();
    }

    // Runs `body` with the list file medium answering `name`, and returns the file's bytes.
    QByteArray ListFile(const std::function<void()>& body)
    {
        const QString path = dir.filePath(QStringLiteral("karten.lst"));
        OutputMedium = MediumFile;
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        body();
        return testsupport::ReadBytes(path);
    }

    // The running numbers of the notices shown on the screen (0 for a notice without one).
    std::vector<int> ScreenNumbers()
    {
        std::vector<int> numbers;
        if (RecordingListWindowDouble().shown.empty())
            return numbers;
        for (const QString& line : RecordingListWindowDouble().shown.back()) {
            if (!line.startsWith(QStringLiteral("S t a r t k a r t e")))
                continue;
            const qsizetype at = line.indexOf(QStringLiteral("Lfd.Nr. "));
            numbers.push_back(at < 0 ? 0 : line.mid(at + 8).toInt());
        }
        return numbers;
    }

    QTemporaryDir dir;
};

TEST_F(StartNoticesTest, CollectsRegisteredPlacesOfTheTournamentsGroupsInIndexOrder)
{
    SetPlace(3, 1, QStringLiteral("Dritte, Gruppe"), QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("DE"));
    CollectStartCardSlots();
    ASSERT_EQ(StartCardCount, 4);
    EXPECT_EQ(std::vector<int>(StartCardSlots, StartCardSlots + 4), (std::vector<int>{1, 2, 6, 401}));
}

// All notices sorted by club; the first is followed by 31 empty lines (PrintLineNo starts
// at 0 with 63 lines per page), every later one follows directly. notices_all.lst, checked
// by hand: 23 lines a notice, each value from column 17, club cut to 30 and name to 35, a
// class not in the table blank, the group's own header texts, runs of line feeds in the
// extra text as one and each piece cut at its carriage return, at most four extra lines.
TEST_F(StartNoticesTest, AllNoticesInAListFile)
{
    const QByteArray bytes = ListFile([] { EXPECT_TRUE(PrintStartCardList(StartCardsAll, {}, {}, false)); });
    EXPECT_GOLDEN(bytes, QStringLiteral("print/golden/notices_all.lst"));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
    EXPECT_EQ(BarcodeCardsIssued, 0);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));

    // A second run goes on counting: no empty lines after its first notice either.
    const QByteArray again = ListFile([] { PrintStartCardList(StartCardsAll, {}, {}, false); });
    EXPECT_EQ(again.count("\r\n"), 4 * 23);
}

TEST_F(StartNoticesTest, SingleNoticeCarriesNoRunningNumber)
{
    // notices_single.lst, checked by hand: "S t a r t k a r t e " without a number, then the
    // 31 empty lines that fill the upper half of the page.
    const QByteArray bytes = ListFile([] { PrintSingleStartCard(QStringLiteral("2"), QStringLiteral("2a"), true); });
    EXPECT_GOLDEN(bytes, QStringLiteral("print/golden/notices_single.lst"));
    // Only the printer draws barcodes, and a single notice saves nothing.
    EXPECT_EQ(BarcodeCardsIssued, 0);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
}

TEST_F(StartNoticesTest, SinglePlaceIsPrintedOccupiedOrNotAndBadInputPrintsNothing)
{
    OutputMedium = MediumScreen;
    PrintSingleStartCard(QStringLiteral("1"), QStringLiteral("30c"), false);
    ASSERT_EQ(RecordingListWindowDouble().shown.size(), 1u);
    const QStringList lines = RecordingListWindowDouble().shown.back();
    EXPECT_TRUE(lines.contains(QStringLiteral("Scheibe:        30c")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name:                                              ")));

    const struct {
        const char* group;
        const char* label;
    } bad[] = {{"0", "1a"}, {"3", "1a"}, {"", "1a"}, {"1", ""}, {"1", "1"}, {"1", "1e"}, {"1", "100a"}, {"x", "1a"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.group) + " / " + c.label);
        PrintSingleStartCard(QString::fromLatin1(c.group), QString::fromLatin1(c.label), false);
        EXPECT_EQ(RecordingListWindowDouble().shown.size(), 1u);
    }
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(StartNoticesTest, RangesAreRunningNumbersOfTheSortedList)
{
    for (int s = 1; s <= 10; ++s)
        SetPlace(1,
                 s,
                 QStringLiteral("Schütze %1").arg(s),
                 QStringLiteral("Verein %1").arg(QChar(u'A' + 10 - s)),
                 QStringLiteral("1"),
                 QStringLiteral("DE"));
    for (int s = 2; s <= 396; ++s)
        if (s > 10)
            Archers[ArcherIndex(1, s)].Status = StatusEmpty;
    Archers[ArcherIndex(2, 5)].Status = StatusEmpty;
    CollectStartCardSlots();
    ASSERT_EQ(StartCardCount, 10);
    OutputMedium = MediumScreen;

    const struct {
        const char* from;
        const char* to;
        std::vector<int> numbers;
    } cases[] = {
        {"3", "7", {3, 4, 5, 6, 7}},
        {"8", "99", {8, 9, 10}},   // the end lowered to the count
        {"1", "1", {0}},           // an end of 1 prints no number
        {"8", "7", {}},            // a start above the end prints no notice
        {" 9", "10abc", {9, 10}},  // the leading number counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        RecordingListWindowDouble().shown.clear();
        EXPECT_TRUE(PrintStartCardList(StartCardsRange, QString::fromLatin1(c.from), QString::fromLatin1(c.to), false));
        EXPECT_EQ(ScreenNumbers(), c.numbers);
    }
    // Sorted by club: running number 1 is the place of "Verein A", slot 10.
    RecordingListWindowDouble().shown.clear();
    PrintStartCardList(StartCardsRange, QStringLiteral("1"), QStringLiteral("2"), false);
    EXPECT_TRUE(RecordingListWindowDouble().shown.back().contains(QStringLiteral("Scheibe:         3b")));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(StartNoticesTest, RefusedRangeWarnsAndNeitherPrintsNorSaves)
{
    OutputMedium = MediumScreen;
    const char* const bad[][2] = {{"0", "3"}, {"-2", "3"}, {"", "3"}, {"a", "3"}, {"1", ""}, {"1", "bis"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c[0]) + ".." + c[1]);
        testsupport::Boxes().Clear();
        EXPECT_FALSE(PrintStartCardList(StartCardsRange, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), true));
        EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Ungültige laufende Nummer")});
    }
    EXPECT_TRUE(RecordingListWindowDouble().shown.empty());
    EXPECT_EQ(BarcodeCardsIssued, 0);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
}

// "mit Barcode" with all notices or a range: set and saved on every medium, also when the
// output was cancelled; without barcode or without any place nothing is set or saved.
TEST_F(StartNoticesTest, BarcodeChoiceIsSavedOnEveryMediumAlsoWhenCancelled)
{
    const struct {
        int medium;
        bool answer;  // the print or save dialog is answered
        int mode;
        bool barcode;
        bool saved;
    } cases[] = {
        {MediumScreen, true, StartCardsAll, true, true},
        {MediumFile, true, StartCardsAll, true, true},
        {MediumFile, false, StartCardsAll, true, true},
        {MediumPrinter, false, StartCardsRange, true, true},
        {MediumPrinter, true, StartCardsRange, true, true},
        {MediumScreen, true, StartCardsAll, false, false},
        {MediumPrinter, true, StartCardsAll, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "medium " << c.medium << " answered " << c.answer << " barcode "
                                        << c.barcode);
        QFile::remove(TournamentFilePath);
        BarcodeCardsIssued = 0;
        Printer().Clear();
        platform::RecordingFileDialogsDouble().Clear();
        OutputMedium = c.medium;
        if (c.answer) {
            Printer().answers.push_back(platform::PrintRange{});
            platform::RecordingFileDialogsDouble().answers.push_back(dir.filePath(QStringLiteral("k.lst")));
        }
        EXPECT_TRUE(PrintStartCardList(c.mode, QStringLiteral("1"), QStringLiteral("2"), c.barcode));
        EXPECT_EQ(BarcodeCardsIssued, c.saved ? 1 : 0);
        // When saved, the file's header carries the flag in its last field.
        EXPECT_EQ(testsupport::ReadBytes(TournamentFilePath).mid(24, 2),
                  c.saved ? QByteArray("\x01\x00", 2) : QByteArray());
        EXPECT_EQ(DataModified, 0);
    }

    // No place in use: nothing at all.
    QFile::remove(TournamentFilePath);
    BarcodeCardsIssued = 0;
    StartCardCount = 0;
    OutputMedium = MediumScreen;
    RecordingListWindowDouble().shown.clear();
    EXPECT_TRUE(PrintStartCardList(StartCardsAll, {}, {}, true));
    EXPECT_TRUE(RecordingListWindowDouble().shown.empty());
    EXPECT_EQ(BarcodeCardsIssued, 0);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
}

// On the printer: two notices a page, no page break after the last, each with the barcode
// of its place at the upper or lower position.
TEST_F(StartNoticesTest, PrinterPairsNoticesWithTheirBarcodes)
{
    SetPlace(
        2, 47, QStringLiteral("Zwölf, Zeta"), QStringLiteral("ZZ Verein"), QStringLiteral("3"), QStringLiteral("AT"));
    CollectStartCardSlots();
    ASSERT_EQ(StartCardCount, 5);
    OutputMedium = MediumPrinter;
    Printer().answers.push_back(platform::PrintRange{});
    PrintStartCardList(StartCardsAll, {}, {}, true);
    const QStringList& ops = Printer().canvas.ops;
    ASSERT_EQ(Printer().jobsEnded, 1);
    EXPECT_EQ(ops.count(QStringLiteral("page")), 2);

    // The texts under the bars by page, in sorted order: 1a, 2a of group 2, 6b, 2b, 12c of group 2.
    QStringList pages = {QString()};
    QStringList barTexts;
    const QRegularExpression digits(QStringLiteral("^text ARIAL 9 (\\d+) (\\d+) \\|([0-9 ]+)\\|$"));
    for (const QString& op : ops) {
        if (op == QLatin1String("page"))
            pages << QString();
        const auto m = digits.match(op);
        if (m.hasMatch())
            pages.last() += m.captured(3) + QLatin1Char('/');
    }
    EXPECT_EQ(pages,
              (QStringList{QStringLiteral("2 0 0 1/0 1 1 9/2 0 0 2/0 2 1 7/"),
                           QStringLiteral("2 0 0 1/0 2 2 5/2 0 0 1/0 1 2 6/"),
                           QStringLiteral("2 0 0 2/1 2 3 8/")}));
    // Upper barcode texts at unit y 1070, lower at 2520.
    const float ys = 6814.0f / 3348.0f;
    const QStringList first = ops.filter(digits);
    EXPECT_TRUE(first[0].contains(QStringLiteral(" %1 |").arg(int(1070 * ys))));
    EXPECT_TRUE(first[2].contains(QStringLiteral(" %1 |").arg(int(2520 * ys))));
    EXPECT_EQ(BarcodeCardsIssued, 1);
    EXPECT_EQ(testsupport::ReadBytes(TournamentFilePath).mid(24, 2), QByteArray("\x01\x00", 2));
}

// A notice's lines are printed whole, however long (the column takes each line's length), as
// far as the page reaches: a line longer than the page is set narrower, then cut at its edge.
TEST_F(StartNoticesTest, PrinterPrintsLongExtraTextToThePagesEdge)
{
    const QString longLine = QStringLiteral("Hinweis ").repeated(30);  // 240 characters
    SetText(GroupHeaders[0].ExtraText, longLine);
    OutputMedium = MediumPrinter;
    Printer().answers.push_back(platform::PrintRange{});
    PrintSingleStartCard(QStringLiteral("1"), QStringLiteral("1a"), false);
    const QStringList texts = Printer().canvas.ops.filter(QStringLiteral("|Hinweis"));
    ASSERT_EQ(texts.size(), 1);
    // Courier characters of 50 pixels at 75 percent from the margin of 360 to the page's
    // edge at 4760: 117 of them.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("text COURIER NEW 10 75% 360 "))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(QLatin1Char('|') + longLine.left(117) + QLatin1Char('|'))) << texts[0].toStdString();
    EXPECT_EQ(Printer().canvas.ops.filter(QStringLiteral("line ")).size(), 0);
    EXPECT_EQ(BarcodeCardsIssued, 0);
}

// A single notice with barcode on the printer sets the flag in memory only.
TEST_F(StartNoticesTest, SingleBarcodeOnPrinterSetsTheFlagWithoutSaving)
{
    OutputMedium = MediumPrinter;
    Printer().answers.push_back(platform::PrintRange{});
    PrintSingleStartCard(QStringLiteral("1"), QStringLiteral("1d"), true);
    EXPECT_EQ(Printer().canvas.ops.filter(QStringLiteral("|0 1 4 0|")).size(), 1);
    EXPECT_EQ(BarcodeCardsIssued, 1);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));

    // Cancelled print dialog: nothing drawn, nothing set.
    BarcodeCardsIssued = 0;
    Printer().Clear();
    PrintSingleStartCard(QStringLiteral("1"), QStringLiteral("1d"), true);
    EXPECT_EQ(Printer().jobsEnded, 0);
    EXPECT_EQ(BarcodeCardsIssued, 0);
}

// A damaged tournament file can leave a place's group outside 1..6: the notice then takes
// the header and the code of the group the place lies in.
TEST_F(StartNoticesTest, PlaceWithDamagedGroupUsesTheGroupItLiesIn)
{
    Archers[ArcherIndex(2, 5)].Group = 9;
    OutputMedium = MediumPrinter;
    Printer().answers.push_back(platform::PrintRange{});
    PrintSingleStartCard(QStringLiteral("2"), QStringLiteral("2a"), true);
    const QStringList& ops = Printer().canvas.ops;
    EXPECT_EQ(ops.filter(QStringLiteral("|Halle Nachmittag|")).size(), 1);
    EXPECT_EQ(ops.filter(QStringLiteral("|Gruppe:         2|")).size(), 1);
    EXPECT_EQ(ops.filter(QStringLiteral("|2 0 0 2|")).size(), 1);
}

}  // namespace
