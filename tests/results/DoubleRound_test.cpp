// The double round: the second file's totals matched by name and club, and the combined
// lists on every medium.
#include "ResultsFixture.h"

#include "data/TournamentFile.h"
#include "platform/Printer.h"
#include "platform/ProgramEnd.h"
#include "results/DoubleRound.h"
#include "support/NonRegularFiles.h"

using namespace resultsfixture;

namespace {

void Put(int group, int slot, const char16_t* name, const char16_t* club, const char16_t* classText, int total)
{
    // The total split over two rounds, so that the sum over the rounds is what counts.
    SetArcher(group, slot, name, club, classText, u"DE", total / 2, total - total / 2);
}

void BaseTournament()
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    GroupCount = 2;
    CurrentGroup = 1;
    RoundCount = 2;
    ClassCount = 3;
    const char16_t* names[] = {u"Recurve Herren", u"Compound Damen", u"Blankbogen"};
    for (int i = 0; i < 3; ++i) {
        ClassCode[i] = i + 1;
        SetText(ClassName[i], names[i]);
    }
    SetText(ClassName[3], u" ");
    SetText(TournamentHeader.Title, u"Doppel-FITA");
    SetText(TournamentHeader.Subtitle, u"Freiluft");
    SetText(TournamentHeader.Date, u"14.12.2026");
    SetText(TournamentHeader.Place, u"Musterstadt");
}

const char16_t* const LongName = u"Langenscheidt-Obermaier, Maximilianus";
const char16_t* const LongClub = u"BC Falke von 1921 Oberhausen-Rheinhausen";

// The second tournament's file: other places, a club written with two blanks, a total of 0.
QByteArray SecondFile()
{
    BaseTournament();
    GroupCount = 1;
    Put(1, 1, u"Graf, Gerd", u"SV Adler", u"2", 250);
    Put(1, 2, u"Anders, Anna", u"SV Adler", u"1", 290);
    Put(1, 3, u"Berg, Bernd", u"SV Adler", u"1", 280);
    Put(1, 4, u"Clausen, Carl", u"BC Falke", u"1", 270);
    Put(1, 5, u"Dorn, Dora", u"BC Falke", u"1", 0);
    Put(1, 6, u"Ernst, Emil", u"SV  Adler", u"1", 300);
    Put(1, 7, u"Fuchs, Frieda", u"BC Falke", u"2", 255);
    Put(1, 8, LongName, LongClub, u"2", 210);
    GroupArcherCount[0] = 8;
    return TournamentFileBytes();
}

// The open tournament (the first round), over two groups.
void FirstTournament()
{
    BaseTournament();
    Put(1, 1, u"Anders, Anna", u"SV Adler", u"1", 280);
    Put(1, 2, u"Berg, Bernd", u"SV Adler", u"1", 290);
    Put(1, 3, u"Clausen, Carl", u"BC Falke", u"1", 300);
    Put(1, 4, u"Dorn, Dora", u"BC Falke", u"1", 310);
    Put(1, 5, u"Ernst, Emil", u"SV Adler", u"1", 295);
    Put(1, 6, u"Fuchs, Frieda", u"BC Falke", u"2", 250);
    Put(1, 7, LongName, LongClub, u"2", 200);
    GroupArcherCount[0] = 8;
    Put(2, 1, u"Graf, Gerd", u"SV Adler", u"2", 260);
    Put(2, 2, u"Hahn, Heike", u"TSV Ost", u"3", 0);
    GroupArcherCount[1] = 4;
}

class DoubleRound : public ::testing::Test {
protected:
    void SetUp() override
    {
        second = dir.filePath(QStringLiteral("runde2.td8"));
        testsupport::WriteBytes(second, SecondFile());
        FirstTournament();
        platform::RecordingFileDialogsDouble().Clear();
        platform::ClearProgramEndRequest();
    }
    void TearDown() override { platform::ClearProgramEndRequest(); }

    QByteArray Produce(int choice, const std::vector<int>& codes)
    {
        const QString path = dir.filePath(QStringLiteral("liste%1.lst").arg(++count));
        OutputMedium = MediumFile;
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        PrintDoubleRoundResults(choice, codes);
        return testsupport::ReadBytes(path);
    }

    QTemporaryDir dir;
    QString second;
    int count = 0;
};

TEST_F(DoubleRound, TotalsAreMatchedByExactNameAndClub)
{
    const QByteArray before = TournamentFileBytes();
    ASSERT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRead);
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 1)], 290);
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 4)], 0);    // 0 in the second tournament
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 5)], 0);    // club differs by one blank
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(2, 1)], 250);  // other group and place there
    EXPECT_EQ(TournamentFileBytes(), before);            // the open tournament is untouched
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(DoubleRound, DuplicatesGiveTheLastReadTotalToTheFirstPlace)
{
    FirstTournament();
    Put(1, 1, u"Anders, Anna", u"SV Adler", u"1", 100);
    Put(1, 2, u"Anders, Anna", u"SV Adler", u"1", 200);
    Put(1, 3, u"anders, anna", u"SV Adler", u"1", 300);
    GroupArcherCount[0] = 4;
    GroupArcherCount[1] = 0;
    testsupport::WriteBytes(second, TournamentFileBytes());
    FirstTournament();
    ASSERT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRead);
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 1)], 200);
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 2)], 0);
}

// Checked by hand: 300 + 270 ranks above 280 + 290 and 290 + 280 (sum, then the larger
// total); equal keys get the running positions 2 and 3; an archer with 0 in either
// tournament or a club that differs by one blank is left out; a class without such archers
// prints nothing. The summary ranks the chosen classes together under the first one's name.
TEST_F(DoubleRound, StandardClassesGolden)
{
    ReadOtherTournamentTotals(second);
    // The chosen classes do not count.
    EXPECT_GOLDEN(Produce(0, {3}), QStringLiteral("results/golden/double_standard.lst"));
}

TEST_F(DoubleRound, SummaryRanksTheChosenClassesTogetherUnderTheFirstName)
{
    ReadOtherTournamentTotals(second);
    EXPECT_GOLDEN(Produce(1, {2, 1}), QStringLiteral("results/golden/double_summary.lst"));
    // No class chosen: the list header alone.
    const QString empty = QString::fromLatin1(Produce(1, {}));
    EXPECT_EQ(empty.count(QStringLiteral("\r\n")), 4);
    EXPECT_TRUE(empty.contains(QStringLiteral("D o p p e l - F I T A")));
}

TEST_F(DoubleRound, EqualKeysTakeConsecutivePlacesAndLargerTotalBreaksTies)
{
    // 570 as 300 + 270 beats 570 as 290 + 280 and 280 + 290, which are equal.
    EXPECT_GT(MakeDoubleRoundKey(300, 270), MakeDoubleRoundKey(280, 290));
    EXPECT_EQ(MakeDoubleRoundKey(280, 290), MakeDoubleRoundKey(290, 280));
    // Five-digit totals rank by value, not by text.
    EXPECT_GT(MakeDoubleRoundKey(10000, 1), MakeDoubleRoundKey(9999, 1));
}

TEST_F(DoubleRound, PrinterDrawsARuleInPlaceOfTheDashes)
{
    ReadOtherTournamentTotals(second);
    auto& printer = platform::RecordingPrinterDouble();
    printer.Clear();
    printer.answers.push_back(platform::PrintRange{});
    OutputMedium = MediumPrinter;
    PrintDoubleRoundResults(0, {});
    const QString ops = printer.canvas.ops.join(u'\n');
    EXPECT_FALSE(ops.contains(QStringLiteral("-----")));
    EXPECT_EQ(printer.canvas.ops.filter(QStringLiteral("line ")).size(), 2 * 6);  // two lists, six columns
    EXPECT_TRUE(ops.contains(QStringLiteral("|Recurve Herren|")));
    EXPECT_EQ(printer.jobsEnded, 1);

    OutputMedium = MediumScreen;
    PrintDoubleRoundResults(0, {});
    EXPECT_TRUE(ScreenLines().contains(QStringLiteral("---  ----------------------------------- ") + QString(30, u'-')
                                       + QStringLiteral("   -------------------------")));
}

TEST_F(DoubleRound, CancelledSaveDialogPrintsNothing)
{
    OutputMedium = MediumFile;
    PrintDoubleRoundResults(0, {});  // no answer queued: cancelled
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);
}

TEST_F(DoubleRound, SecondPathTakesTheTd8BesideTheChosenFile)
{
    const struct {
        const char* chosen;
        const char* read;
    } cases[] = {
        {"/t/x.ts8", "/t/x.td8"},
        {"/t/x.td8", "/t/x.td8"},
        {"/t/x.y.tsa", "/t/x.y.td8"},
        {"/t/v1.2/runde", "/t/v1.2/runde.td8"},  // a dot in the folder is no extension
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondTournamentPath(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.read)) << c.chosen;
}

TEST_F(DoubleRound, BadSecondFilesLeaveNoTotals)
{
    const QByteArray good = testsupport::ReadBytes(second);
    ASSERT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRead);

    // A missing file: the totals of the file read before are gone.
    EXPECT_EQ(ReadOtherTournamentTotals(dir.filePath(QStringLiteral("fehlt.td8"))), OtherTotalsNoFile);
    EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 1)], 0);

    QByteArray manyGroups = good;
    manyGroups[8] = 7;  // seven groups
    QByteArray foreign = good;
    foreign[10] = char(0xFF);  // -1 archers in group 1
    foreign[11] = char(0xFF);
    for (const QByteArray& bytes : {good.left(good.size() - 300), manyGroups, foreign, QByteArray("@@")}) {
        ReadOtherTournamentTotals(second);
        testsupport::WriteBytes(second, bytes);
        testsupport::Boxes().Clear();
        EXPECT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRefused);
        EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 1)], 0);
        ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
        EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_EQ(testsupport::Boxes().shown[0].text,
                  QStringLiteral("Die Turnierdatei \"%1\" ist beschädigt oder unvollständig und wurde nicht gelesen.")
                      .arg(QDir::toNativeSeparators(second)));
        testsupport::WriteBytes(second, good);
    }
    EXPECT_FALSE(platform::ProgramEndRequested());

    // An older version ends the program.
    QByteArray old = good;
    old[2] = 79;
    testsupport::WriteBytes(second, old);
    testsupport::Boxes().Clear();
    EXPECT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRefused);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].text,
              QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
    EXPECT_TRUE(platform::ProgramEndRequested());
}

// A FIFO, socket or device as the second file is refused at once like a file that cannot be
// read; a folder counts as no file (the dialog then says it is not there).
TEST_F(DoubleRound, SecondFileThatIsNoRegularFileIsRefusedAtOnce)
{
    const QString path = dir.filePath(QStringLiteral("spezial.td8"));
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_EQ(ReadOtherTournamentTotals(second), OtherTotalsRead);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
        testsupport::Boxes().Clear();
        int result = -1;
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, [&] { result = ReadOtherTournamentTotals(path); }));
        EXPECT_EQ(OtherRoundTotal[ArcherIndex(1, 1)], 0);
        if (special.kind == testsupport::NonRegularFileKind::Folder) {
            EXPECT_EQ(result, OtherTotalsNoFile);
            EXPECT_TRUE(testsupport::Boxes().shown.empty());
        } else {
            EXPECT_EQ(result, OtherTotalsRefused);
            EXPECT_EQ(testsupport::Boxes().Texts(),
                      QStringList{QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.").arg(path)});
        }
        testsupport::RemoveNonRegularFile(path);
    }
    EXPECT_FALSE(platform::ProgramEndRequested());
}

}  // namespace
