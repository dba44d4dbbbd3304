// Club and country results, the team count and the lists of the results dialog.
#include "ResultsFixture.h"

#include "results/ClubCountryResults.h"
#include "results/PlaceOrders.h"
#include "results/ResultLists.h"

using namespace resultsfixture;

namespace {

class ClubCountryResults : public ::testing::Test {
protected:
    void SetUp() override { BuildSmallTournament(); }
};

QStringList FileLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Checked by hand: clubs (countries) in code-unit order, totals descending within them,
// equal totals in the order the Shell sort leaves; an empty line before each block; the
// first row of a block without a sum, the next rows with the sum of the best k totals.
// countryresults.lst shows the class name cut to 23 characters, as the club list does.
TEST_F(ClubCountryResults, GoldenFiles)
{
    EXPECT_GOLDEN(CatchListFile([] { PrintClubResults(); }), QStringLiteral("results/golden/clubresults.lst"));
    EXPECT_GOLDEN(CatchListFile([] { PrintCountryResults(); }), QStringLiteral("results/golden/countryresults.lst"));
}

TEST_F(ClubCountryResults, RunningSumStopsAfterTheBest51)
{
    const QStringList lines = FileLines(CatchListFile([] { PrintClubResults(); }));
    QStringList club;
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("Riese, Nummer")))
            club << line;
    ASSERT_EQ(club.size(), 55);
    // Totals 497, 494, ... with a tie every tenth archer: the running sum is the sum of the
    // best k totals.
    std::vector<int> totals;
    for (int i = 1; i <= 55; ++i)
        totals.push_back(500 - 3 * i + (i % 10 == 0 ? 3 : 0));
    std::sort(totals.rbegin(), totals.rend());
    long sum = 0;
    for (int row = 1; row <= 55; ++row) {
        SCOPED_TRACE(row);
        sum += totals[row - 1];
        const QString sumColumn = club[row - 1].mid(103, 5);
        EXPECT_EQ(club[row - 1].mid(98, 4).trimmed().toInt(), totals[row - 1]);
        if (row == 1 || row > 51)
            EXPECT_EQ(sumColumn.trimmed(), QString());
        else
            EXPECT_EQ(sumColumn.trimmed().toLong(), sum);
    }
}

TEST_F(ClubCountryResults, LongClassNamesKeepTheCountryColumns)
{
    // Class names of 24 to 26 characters would push the total and the sum to the right.
    for (const char16_t* name :
         {u"Blankbogen Schüler männl.", u"Blankbogen Schüler männl.A", u"Recurve Schülerinnen A123"}) {
        SetText(ClassName[2], name);
        for (const QString& line : FileLines(CatchListFile([] { PrintCountryResults(); }))) {
            if (line.isEmpty())
                continue;
            SCOPED_TRACE(line.toStdString());
            EXPECT_EQ(line.size(), 108);
            EXPECT_EQ(line.at(97), u' ');
            EXPECT_NE(line.at(101), u' ');  // the total's last digit
        }
    }
}

TEST_F(ClubCountryResults, SortKeepsClubsApartByExactText)
{
    int slots[] = {ArcherIndex(1, 6), ArcherIndex(1, 1), ArcherIndex(1, 2), ArcherIndex(1, 7), ArcherIndex(2, 56)};
    SetText(Archers[ArcherIndex(2, 56)].Club, u"SV Adler ");
    SortSlotsByClubAndTotal(slots, 5);
    // "SV Adler" ascends before "SV Adler " and "sv adler"; totals descend within a club.
    // The Shell sort is not stable: the two 565 of " 1a" and " 1b" come out swapped.
    const int expected[] = {
        ArcherIndex(1, 2), ArcherIndex(1, 1), ArcherIndex(1, 7), ArcherIndex(2, 56), ArcherIndex(1, 6)};
    EXPECT_TRUE(std::equal(std::begin(slots), std::end(slots), std::begin(expected)));
}

TEST(CountTeamsInUse, CountsUpToTheLastTeamWithNameOrClass)
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    EXPECT_EQ(CountTeamsInUse(), 0);
    SetText(Teams[4].ClassText, u"1");  // a team class without a name counts
    EXPECT_EQ(CountTeamsInUse(), 5);
    SetText(Teams[98].Name, u"Letzte");
    EXPECT_EQ(CountTeamsInUse(), 99);
    SetText(Teams[98].Name, u"   ");
    EXPECT_EQ(CountTeamsInUse(), 5);
}

TEST(ResultsGroupChoice, ListsForceTheGroupChoice)
{
    struct Case {
        int list, groups, shown;
        bool enabled;
        int index, listAllGroups;
    };
    const Case cases[] = {
        {ResultListAll, 1, 0, false, 0, -1},
        {ResultListTeams, 1, 0, false, 0, -1},
        {ResultListTargets, 1, 1, false, 1, -1},
        {ResultListAll, 3, 0, false, 1, 1},
        {ResultListTeams, 2, 0, false, 1, 1},
        {ResultListTargets, 2, 1, false, 0, 0},
        {ResultListClasses, 2, 0, true, 0, -1},
        {ResultListClubs, 2, 1, true, 1, -1},
        {ResultListCountries, 6, 0, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " groups " << c.groups);
        ListAllGroups = -1;  // untouched unless forced
        const GroupChoice choice = ForceGroupChoice(c.list, c.groups, c.shown);
        EXPECT_EQ(choice.enabled, c.enabled);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(ListAllGroups, c.listAllGroups);
    }
}

}  // namespace
