// Numbers wider than their printf widths on paper: every list that the printer cuts into
// columns by position prints them whole, while the list file keeps its text.
#include "PrepListsFixture.h"
#include "PrintedPages.h"
#include "ResultsFixture.h"

#include "platform/Printer.h"
#include "results/ClassResults.h"
#include "results/ClubCountryResults.h"
#include "results/ClubNameFeeLists.h"
#include "results/DoubleRound.h"
#include "results/TargetList.h"
#include "results/TeamResults.h"

#include <algorithm>

namespace {

// The texts the printer draws (footers left out), trimmed.
QStringList PrintedTexts(const std::function<void()>& list)
{
    QStringList texts;
    for (const QStringList& page : PrintedPages(list))
        for (const QString& text : page)
            texts << text.trimmed();
    return texts;
}

// Müller (group 1, place 1, class 1, "SV Adler", DE) shoots 2600 in each of four rounds.
void WideScores()
{
    resultsfixture::BuildSmallTournament();
    RoundCount = 4;
    ArcherRecord& a = Archers[ArcherIndex(1, 1)];
    for (int r = 0; r < 4; ++r)
        a.RoundScore[r] = 2600;
    SetText(a.TargetLabel, SlotLabel(1));
    a.Group = 1;
}

void ExpectContains(const QStringList& texts, const QStringList& numbers)
{
    for (const QString& n : numbers)
        EXPECT_TRUE(texts.contains(n)) << n.toStdString() << " not whole in: " << texts.join(u'|').toStdString();
}

}  // namespace

TEST(WideNumbersOnPaper, ClassResults)
{
    WideScores();
    for (int font : {1, 0, 2, 3}) {
        SCOPED_TRACE(font);
        ListFont = font;
        const QStringList texts = PrintedTexts([] { PrintClassResults(L"Recurve Herren", 1, L" 70 70 70 70", L' '); });
        EXPECT_EQ(texts.count(QStringLiteral("2600")), 4);
        ExpectContains(texts, {"10400", "565"});
        // The row of the next archer is not disturbed.
        ExpectContains(texts, {"300", "265"});
    }
}

TEST(WideNumbersOnPaper, TeamResults)
{
    WideScores();
    // Detailed: Müller's 10400 and the team total 10400 + 565 + 530; in one line: the total.
    ExpectContains(PrintedTexts([] { PrintTeamClassResults(L"Recurve", 1, 3); }), {"10400", "11495"});
    ExpectContains(PrintedTexts([] { PrintTeamClassResults(L"Recurve", 1, 0); }), {"SV Adler 1", "11495"});
}

TEST(WideNumbersOnPaper, ClubAndCountryResults)
{
    WideScores();
    // SV Adler: 10400, 565, 565, 530 with the running sums 10965, 11530, 12060.
    ExpectContains(PrintedTexts([] { PrintClubResults(); }), {"SV Adler", "10400", "10965", "11530", "12060"});
    // DE: 10400 first; the running sums reach six digits.
    const QStringList country = PrintedTexts([] { PrintCountryResults(); });
    ExpectContains(country, {"DE", "10400", "10965"});
    for (const QString& t : country)
        EXPECT_FALSE(t == QStringLiteral("1040") || t == QStringLiteral("0400")) << t.toStdString();
}

TEST(WideNumbersOnPaper, TargetListWithTotals)
{
    WideScores();
    ExpectContains(PrintedTexts([] { PrintTargetList(1); }), {"10400", "565"});
}

TEST(WideNumbersOnPaper, DoubleRound)
{
    WideScores();
    // Totals past the list's eight digits as well as past four.
    ArcherRecord& big = Archers[ArcherIndex(1, 3)];
    big.RoundScore[0] = 400000000;
    big.RoundScore[1] = 400000000;
    big.RoundScore[2] = 400000000;
    big.RoundScore[3] = 0;
    OtherRoundTotal[ArcherIndex(1, 1)] = 10400;
    OtherRoundTotal[ArcherIndex(1, 3)] = 2000000000;
    const int codes[] = {1};
    ExpectContains(PrintedTexts([&] { PrintDoubleRoundList(L"Recurve Herren", codes, 1); }),
                   {"1200000000", "2000000000", "3200000000", "10400", "20800"});
    OtherRoundTotal[ArcherIndex(1, 1)] = 0;
    OtherRoundTotal[ArcherIndex(1, 3)] = 0;
}

TEST(WideNumbersOnPaper, StartFees)
{
    preplists::BuildPrepTournament();
    ClassStartFee[0] = 12500.0f;  // five archers of class 1, three of them "SV Adler" DE
    // 5 x 12500 + 2 x 10 + 2 x 5.25 + 0
    ExpectContains(PrintedTexts([] { PrintStartFeeList(1, 1); }), {"12500.00", "37500.00", "62530.50"});
    SetClubRowSelection([](int) { return true; }, [] {});
    ExpectContains(PrintedTexts([] { PrintStartFeeList(1, 0); }), {"12500.00", "37500.00"});
    SetClubRowSelection(nullptr, nullptr);
}

// The list file keeps the line as printf makes it: all digits, the row shifted.
TEST(WideNumbersOnPaper, ListFileKeepsTheGrownLine)
{
    WideScores();
    const QByteArray file =
        resultsfixture::CatchListFile([] { PrintClassResults(L"Recurve Herren", 1, L" 70 70 70 70", L' '); });
    const QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    const auto row = std::find_if(
        lines.begin(), lines.end(), [](const QString& line) { return line.contains(QStringLiteral("Müller, Hans")); });
    ASSERT_NE(row, lines.end()) << "no line of Müller in:\n" << file.toStdString();
    EXPECT_TRUE(row->endsWith(QStringLiteral("DE 2600 2600 2600 2600  60 20  0 10400")))
        << "the line: \"" << row->toStdString() << '"';
}
