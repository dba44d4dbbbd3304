// The rankings by score: their tie rules, and the one difference of the bracket's key.
#include "ListsFixture.h"
#include "results/Rankings.h"

#include <vector>

namespace {

TEST(Rankings, TieRulesPlaceEqualKeys)
{
    struct Case {
        std::vector<int> keys;
        TieRule ties;
        std::vector<int> places;
    } cases[] = {
        {{300, 300, 290}, TieRule::SharePlace, {1, 1, 3}},
        {{300, 300, 290}, TieRule::RunningPosition, {1, 2, 3}},
        {{290, 300, 290, 290}, TieRule::SharePlace, {1, 2, 2, 2}},
        {{5}, TieRule::SharePlace, {1}},
        {{}, TieRule::RunningPosition, {}},
    };
    for (Case& c : cases) {
        std::vector<int> index(c.keys.size());
        EXPECT_EQ(RankKeys(c.keys, index, c.ties), c.places);
    }
}

// A and B tie on total and hits; with 3D scoring over two rounds the result lists rank B
// first by its second round, while the bracket keeps the count sums, where A leads.
TEST_F(ListsTest, OnlyTheResultRankingFollowsTheTwoRound3dRule)
{
    RoundCount = 2;
    Dbsv3dScoring = 1;
    Archer(1, 1, "A", "V", 1, {150, 140}, {20, 20}, {5, 5});
    Archer(1, 2, "B", "V", 1, {140, 150}, {20, 20}, {4, 4});
    const int a = ArcherIndex(1, 1);
    const int b = ArcherIndex(1, 2);

    std::vector<int> results = {a, b};
    EXPECT_EQ(RankArchersByResult(results), (std::vector<int>{1, 2}));
    EXPECT_EQ(results, (std::vector<int>{b, a}));

    std::vector<int> bracket = {a, b};
    SeedArchersForBracket(bracket);
    EXPECT_EQ(bracket, (std::vector<int>{a, b}));

    Dbsv3dScoring = 0;
    results = {b, a};
    RankArchersByResult(results);
    EXPECT_EQ(results, (std::vector<int>{a, b}));
}

}  // namespace
