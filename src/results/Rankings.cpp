/*
 * Builds ranking keys from archer records and turns them into places with RankKeys: result keys
 * with shared places, bracket seeding and double-round keys with running positions, and a
 * selection sort for team members.
 */
#include "results/Rankings.h"

#include "data/Globals.h"
#include "data/RoundSums.h"

#include <algorithm>

bool TwoRound3dScoring() { return Dbsv3dScoring == 1 && RoundCount == 2; }

ResultKey MakeResultKey(const ArcherRecord& archer, TwoRound3dRule rule)
{
    ResultKey key;
    key.total = SumOverRounds(archer.RoundScore);
    key.hits = SumOverRounds(archer.RoundHits);
    // Example: with the rule in force the key is {sum of scores, sum of hits, RoundScore[1],
    // RoundCountA[0]}; otherwise the last two are sums over all rounds.
    if (rule == TwoRound3dRule::Apply && TwoRound3dScoring()) {
        key.countA = archer.RoundScore[1];
        key.countB = archer.RoundCountA[0];
    } else {
        key.countA = SumOverRounds(archer.RoundCountA);
        key.countB = SumOverRounds(archer.RoundCountB);
    }
    return key;
}

std::vector<int> RankByResult(std::vector<ResultKey>& keys, std::vector<int>& index)
{
    return RankKeys(keys, index, TieRule::SharePlace);
}

std::vector<int> RankArchersByResult(std::vector<int>& archers)
{
    std::vector<ResultKey> keys;
    keys.reserve(archers.size());
    // Keys are pushed in the order of archers, so key i and archers[i] stay paired while RankKeys
    // sorts both.
    for (int i : archers)
        keys.push_back(MakeResultKey(Archers[i]));
    return RankByResult(keys, archers);
}

void SeedArchersForBracket(std::vector<int>& archers)
{
    std::vector<ResultKey> keys;
    keys.reserve(archers.size());
    for (int i : archers)
        keys.push_back(MakeResultKey(Archers[i], TwoRound3dRule::Ignore));
    // The places are thrown away; only the reordered archers are kept.
    RankKeys(keys, archers, TieRule::RunningPosition);
}

DoubleRoundKey MakeDoubleRoundKey(int64_t total1, int64_t total2)
{
    // Totals 280 and 300 give {580, 300, 280} in either argument order.
    return {total1 + total2, std::max(total1, total2), std::min(total1, total2)};
}

std::vector<int> RankArchersByBothTotals(std::vector<int>& archers, const int32_t otherTotals[])
{
    std::vector<DoubleRoundKey> keys;
    keys.reserve(archers.size());
    for (int i : archers)
        keys.push_back(MakeDoubleRoundKey(SumOverRounds(Archers[i].RoundScore), otherTotals[i]));
    return RankKeys(keys, archers, TieRule::RunningPosition);
}

void SortMembersByScore(int totals[], int a[], int b[], int n)
{
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int k = i + 1; k < n; ++k)
            if (totals[k] > totals[best])
                best = k;
        if (best != i) {
            std::swap(totals[i], totals[best]);
            std::swap(a[i], a[best]);
            std::swap(b[i], b[best]);
        }
    }
}
