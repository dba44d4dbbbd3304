// The final bracket: seeding, free passes, the key without the two-round 3D rule, and the
// screen and file forms of the list.
#include "ResultsFixture.h"

#include "data/TargetLabels.h"
#include "platform/Printer.h"
#include "results/FinalBracket.h"

#include <algorithm>

using namespace resultsfixture;

namespace {

void Put(int group, int slot, const char16_t* name, const char16_t* classText, int round1, int round2, int countA1 = 0,
         int countA2 = 0)
{
    SetArcher(group, slot, name, group == 1 ? u"SV Adler" : u"BC Falke", classText, u"DE", round1, round2, 0, countA1);
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    a.RoundCountA[1] = countA2;
    SetText(a.TargetLabel, SlotLabel(slot));
}

// Two classes over two groups, 3D scoring over two rounds: ranked by sums, Dorn, Cron
// (out of competition), Abel, Berg, Esser. By the two-round rule Berg would rank above Abel.
void BracketTournament()
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    GroupCount = 2;
    CurrentGroup = 1;
    RoundCount = 2;
    Dbsv3dScoring = 1;
    OutOfCompetitionScoring = 1;
    Put(1, 1, u"Abel, Udo", u"12", 260, 240, 5, 10);
    Put(1, 2, u"Berg, Ina", u"12", 250, 250, 10, 0);
    Put(1, 3, u"Fink, Ole", u"5", 0, 0);
    Put(1, 4, u"Gast, Ute", u"7", 400, 0);
    Put(1, 5, u"Cron, Max*", u"12", 280, 270);
    Put(2, 1, u"Dorn, Eva", u"5", 300, 290);
    Put(2, 3, u"Esser, Tom", u"5", 200, 100);
    GroupArcherCount[0] = 8;
    GroupArcherCount[1] = 4;
}

class FinalBracket : public ::testing::Test {
protected:
    void SetUp() override { BracketTournament(); }

    QByteArray ScreenBytes(int places, const std::vector<int>& codes)
    {
        OutputMedium = MediumScreen;
        ListOutput(L"", 0, ListOpOpen);
        PrintFinalBracket(places, MediumScreen, codes);
        QByteArray bytes;
        for (const QString& line : ScreenLines())
            bytes += line.toLatin1() + "\r\n";
        return bytes;
    }
};

TEST_F(FinalBracket, SeedOrderPairsTheFirstWithTheLastAndKeepsOneAndTwoApart)
{
    for (int places : {8, 16, 32}) {
        std::vector<int> seen;
        for (int p = 0; p < places; p += 2) {
            EXPECT_EQ(BracketSeedOrder(places, p) + BracketSeedOrder(places, p + 1), places + 1) << places << " " << p;
            seen.push_back(BracketSeedOrder(places, p));
            seen.push_back(BracketSeedOrder(places, p + 1));
        }
        std::sort(seen.begin(), seen.end());
        for (int r = 1; r <= places; ++r)
            EXPECT_EQ(seen[static_cast<size_t>(r - 1)], r);
        EXPECT_EQ(BracketSeedOrder(places, 0), 1);
        EXPECT_EQ(BracketSeedOrder(places, places - 1), 2);
    }
    EXPECT_EQ(BracketSeedOrder(8, 8), 0);
    EXPECT_EQ(BracketSeedOrder(12, 0), 0);
}

TEST_F(FinalBracket, EightPlacesOnScreenGolden)
{
    // Classes chosen 12 first, then 5: ranked together, every group, free passes for 6 to 8.
    // Checked by hand: five candidates in a bracket of 8 give 1 against a free pass, 5
    // against 4, 3 against a free pass, a free pass against 2; five lines per match.
    EXPECT_GOLDEN(ScreenBytes(8, {12, 5}), QStringLiteral("results/golden/final_8_screen.lst"));
}

TEST_F(FinalBracket, SixteenPlacesInAFileWithSemicolonsGolden)
{
    CertSeparator = 1;
    // Checked by hand: the seed order 1 16 9 8 5 12 13 4 3 14 11 6 7 10 15 2, archer lines
    // separated by ';' with the name cut to 35 and the club to 30, free passes with tabs.
    EXPECT_GOLDEN(CatchListFile([] {
                      PrintFinalBracket(16, MediumFile, {5, 12});
                  }),
                  QStringLiteral("results/golden/final_16_file.lst"));
}

TEST_F(FinalBracket, OnlyTheFirstRanksUpToTheFieldSizeAppear)
{
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("Zusatz, Nr%1").arg(i + 1);
        Put(2, 10 + i, reinterpret_cast<const char16_t*>(name.utf16()), u"5", 100 - i, 0);
    }
    GroupArcherCount[1] = 16;
    const QString text = QString::fromLatin1(ScreenBytes(8, {5, 12}));
    EXPECT_TRUE(text.contains(QStringLiteral("Zusatz, Nr3")));   // rank 8
    EXPECT_FALSE(text.contains(QStringLiteral("Zusatz, Nr4")));  // rank 9
    EXPECT_FALSE(text.contains(QStringLiteral("f r e i")));
    EXPECT_EQ(text.count(QStringLiteral("---------------------")), 4);
}

TEST_F(FinalBracket, NothingChosenGivesOnlyTheEndOfTheList)
{
    EXPECT_EQ(ScreenBytes(8, {}), QByteArray("\r\n"));
    EXPECT_EQ(ScreenBytes(8, {99}), QByteArray("\r\n"));
    EXPECT_EQ(CatchListFile([] { PrintFinalBracket(32, MediumFile, {}); }), QByteArray("\r\n"));
}

TEST_F(FinalBracket, EveryLineGoesOutInOneCourierColumnOfItsLength)
{
    auto& printer = platform::RecordingPrinterDouble();
    printer.Clear();
    printer.answers.push_back(platform::PrintRange{});
    OutputMedium = MediumPrinter;
    ListOutput(L"", -1, ListOpOpen);
    PrintFinalBracket(8, MediumPrinter, {12, 5});
    const QStringList texts = printer.canvas.ops.filter(QStringLiteral("text COURIER NEW 10"));
    EXPECT_EQ(texts.size(), 4 * 5);  // five lines a match, none cut
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("|       BC Falke|")));
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral(" 1  1a Dorn, Eva")));
    EXPECT_EQ(printer.jobsEnded, 1);
}

}  // namespace
