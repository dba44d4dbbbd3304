// Team results: ranking by the best members, detailed and one-line teams, member order.
#include "ListsFixture.h"
#include "results/TeamResults.h"

namespace {

TeamRecord& Team(int t, const char* name, int classCode, std::initializer_list<std::pair<int, int>> members)
{
    TeamRecord& team = Teams[t];
    team = TeamRecord{};
    SetText(team.Name, QString::fromUtf8(name));
    SetText(team.ClassText, QString::number(classCode));
    int j = 0;
    for (const auto& [group, slot] : members) {
        team.MemberGroup[j] = group - 1;
        team.MemberSlot[j] = slot;
        ++j;
    }
    return team;
}

void TeamTournament()
{
    GroupCount = 2;
    ListsTest::Archer(1, 1, "Meier, Hans", "V", 1, {250});
    ListsTest::Archer(1, 2, "Schulze, Karl", "V", 1, {240});
    ListsTest::Archer(1, 3, "Null, Otto", "V", 1, {0});
    ListsTest::Archer(2, 1, "Gruber, Sepp", "V", 1, {230});
    ListsTest::Archer(1, 5, "Frank, Ute", "V", 1, {100});
    ListsTest::Archer(1, 6, "Basler, Jo", "V", 1, {300});
    ListsTest::Archer(1, 7, "Keller, Max", "V", 1, {200});
    ListsTest::Archer(1, 8, "Rhein, Lea", "V", 1, {220});
    ListsTest::Archer(1, 9, "Wien, A", "V", 1, {200});
    ListsTest::Archer(1, 10, "Wien, B", "V", 1, {200});
    ListsTest::Archer(1, 11, "Wien, C", "V", 1, {190});
    ListsTest::Archer(1, 12, "Solo, Sam", "V", 1, {150});
    Team(0, "BSV Müllheim I", 1, {{1, 1}, {1, 2}, {1, 3}, {2, 1}});
    Team(1, "SV Basel", 1, {{1, 5}, {1, 6}, {1, 7}, {1, 8}});
    Team(2, "TSV Wien", 1, {{1, 9}, {1, 10}, {1, 11}, {4, 0}});
    Team(3, "Leere Truppe", 1, {});
    // Member references read from a file that point nowhere count as empty positions.
    TeamRecord& solo = Team(4, "Einzel", 1, {{1, 12}, {1, 500}, {10, 1}, {1, -3}});
    solo.MemberGroup[2] = 9;
    Team(5, "Andere Klasse", 2, {{1, 1}});
}

}  // namespace

TEST_F(ListsTest, TeamResultsFileWithDetailedAndOneLineTeams)
{
    TeamTournament();
    int found = -1;
    const QByteArray bytes = ToFile([&] { found = PrintTeamClassResults(L"Recurve", 1, 2); });
    EXPECT_EQ(found, 1);
    // team_results.lst, checked by hand: two teams of 720 share place 1, the next is 3rd;
    // the first two teams member by member, best first (250, 240, 230 with the team total
    // on the third line; the fourth member after the total), the others on one line with
    // their total; a member with 0 or a reference to no place is left out; the group digit
    // with two groups; an empty line between teams, none after the last.
    EXPECT_GOLDEN(bytes, QStringLiteral("results/golden/team_results.lst"));
}

TEST_F(ListsTest, TeamResultsDetailedEdgeTeamsAndOneGroup)
{
    GroupCount = 1;
    Archer(1, 1, "Solo, Sam", "V", 1, {150});
    Archer(1, 2, "Zwei, A", "V", 1, {100});
    Archer(1, 3, "Zwei, B", "V", 1, {90});
    Team(0, "Einzel", 1, {{1, 1}, {1, 4}});
    Team(1, "Leer", 1, {{3, 0}, {1, 4}});  // place 0 is no member, whatever its group
    Team(2, "Paar", 1, {{1, 2}, {1, 3}});
    const QStringList lines = ToScreen([] { PrintTeamClassResults(L"Blank", 1, 99); });
    const QString blanks39(39, QLatin1Char(' '));
    const QStringList expected = {
        QString(),
        QStringLiteral("Mannschaft Blank"),
        QString(),
        QStringLiteral(" PL MANNSCHAFT                            STN TEILNEHMER                               SUMME"),
        QStringLiteral("--- ----------------------------------- ----------------------------------------- ----------"),
        QStringLiteral("  1 Paar                                   1b Zwei, A                              100"),
        blanks39 + QStringLiteral("    1c Zwei, B                               90   190"),
        QString(),
        // A single scoring member: no line with the team total.
        QStringLiteral("  2 Einzel                                 1a Solo, Sam                            150"),
        QString(),
        // The team without a scoring member writes nothing in detail.
        QString(),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ListsTest, TeamResultsIntermediateTitleOnThePrinter)
{
    TeamTournament();
    IntermediateArrowCount = 36;
    const QStringList ops = ToPrinter([] { PrintTeamClassResults(L"Recurve", 1, 0); });
    EXPECT_EQ(ops.at(0),
              QStringLiteral("text ARIAL 12 360 436 |Mannschaft Recurve       Zwischenstand nach 36 Pfeilen|"));
    EXPECT_TRUE(ops.contains(QStringLiteral("pen 5")));
    EXPECT_TRUE(ops.filter(QStringLiteral("|Leere Truppe")).value(0).startsWith(QStringLiteral("text ARIAL 10 548 ")));
    EXPECT_EQ(ops.filter(QStringLiteral("line ")).size(), 7);
}

TEST_F(ListsTest, TeamResultsNothingForAClassWithoutTeams)
{
    TeamTournament();
    int found = -1;
    const QStringList lines = ToScreen([&] { found = PrintTeamClassResults(L"Compound", 7, 99); });
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(ListsTest, SortMembersByScoreIsASelectionSort)
{
    struct Case {
        std::vector<int> totals, expectedOrder;
    } cases[] = {
        {{5, 5, 7}, {2, 1, 0}},
        {{5, 7, 5}, {1, 0, 2}},
        {{250, 240, 0, 230}, {0, 1, 3, 2}},
        {{}, {}},
        {{4}, {0}},
    };
    for (auto& c : cases) {
        std::vector<int> a, b;
        for (size_t i = 0; i < c.totals.size(); ++i) {
            a.push_back(static_cast<int>(i));
            b.push_back(static_cast<int>(i) * 10);
        }
        SortMembersByScore(c.totals.data(), a.data(), b.data(), static_cast<int>(c.totals.size()));
        EXPECT_EQ(a, c.expectedOrder);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(b[i], a[i] * 10);
    }
}

TEST_F(ListsTest, TeamMemberReferencesOutsideTheirRanges)
{
    TeamSize = 5;
    TeamRecord t{};
    const int slots[] = {1, 396, 0, 397, -1};
    const int groups[] = {5, 0, 2, 0, 0};
    for (int j = 0; j < 5; ++j) {
        t.MemberSlot[j] = slots[j];
        t.MemberGroup[j] = groups[j];
    }
    EXPECT_EQ(TeamMemberArcher(t, 0), ArcherIndex(6, 1));
    EXPECT_EQ(TeamMemberArcher(t, 1), ArcherIndex(1, 396));
    EXPECT_EQ(TeamMemberArcher(t, 2), 0);
    EXPECT_EQ(TeamMemberArcher(t, 3), 0);
    EXPECT_EQ(TeamMemberArcher(t, 4), 0);
    t.MemberGroup[0] = 6;
    EXPECT_EQ(TeamMemberArcher(t, 0), 0);
    t.MemberGroup[0] = -1;
    EXPECT_EQ(TeamMemberArcher(t, 0), 0);
    TeamSize = 2;
    t.MemberGroup[2] = 0;
    t.MemberSlot[2] = 5;
    EXPECT_EQ(TeamMemberArcher(t, 2), 0);  // beyond the team size
}

TEST_F(ListsTest, TeamKeyOfThreeDTwoRounds)
{
    RoundCount = 2;
    Dbsv3dScoring = 1;
    TeamScoredCount = 2;
    Archer(1, 1, "A", "V", 1, {100, 110}, {10, 10}, {3, 0});
    Archer(1, 2, "B", "V", 1, {90, 80}, {9, 9}, {2, 0});
    Archer(1, 3, "C", "V", 1, {50, 50}, {5, 5}, {1, 0});
    const TeamRecord& t = Team(0, "T", 1, {{1, 3}, {1, 1}, {1, 2}});
    const ResultKey key = MakeTeamKey(t);
    EXPECT_EQ(key, (ResultKey{380, 38, 110 + 80, 3 + 2}));
}
