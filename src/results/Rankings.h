#pragma once
// The rankings by score, each with the key it sorts by and the rule that places equal keys:
// the result ranking of the class and team results and of the certificate files, the
// seeding of the final bracket, the double round, and the order of a team's members.
// Keys are sorted in descending order by the one Shell sort (data/ShellSort.h); among equal
// keys the lists keep the order it leaves, starting from the order of collection.
#include "data/Records.h"
#include "data/ShellSort.h"

#include <compare>
#include <cstdint>
#include <vector>

// How a ranking places entries with equal keys.
enum class TieRule {
    SharePlace,       // equal keys share a place, the next key takes its position: 1, 1, 3
    RunningPosition,  // every entry takes its position: 1, 2, 3
};

// Sorts the keys in descending order, their record indexes along with them, and returns the
// place of each sorted entry by the tie rule.
template <typename Key> std::vector<int> RankKeys(std::vector<Key>& keys, std::vector<int>& index, TieRule ties)
{
    const int n = static_cast<int>(keys.size());
    ShellSortDescending(keys.data(), index.data(), n);
    std::vector<int> places(keys.size());
    for (int p = 0; p < n; ++p) {
        const bool tied = ties == TieRule::SharePlace && p > 0 && keys[p] == keys[p - 1];
        places[p] = tied ? places[p - 1] : p + 1;
    }
    return places;
}

// Result key: total, then hits, then the two extra counts, all descending. The numbers are
// compared by value (the lists' fixed text widths hold totals to 9999 and sums to 999; a
// larger number still ranks by its value and is printed with all its digits).
struct ResultKey {
    int64_t total = 0;
    int64_t hits = 0;
    int64_t countA = 0;
    int64_t countB = 0;
    auto operator<=>(const ResultKey&) const = default;
};

// 3D scoring over two rounds: the result lists then rank, after total and hits, by the
// second round's score and the first round's count A in place of the two count sums.
bool TwoRound3dScoring();
// Whether a result key follows that rule. The final bracket ranks without it.
enum class TwoRound3dRule { Apply, Ignore };
ResultKey MakeResultKey(const ArcherRecord& archer, TwoRound3dRule rule = TwoRound3dRule::Apply);

// The result ranking of the class and team results and the certificate files: ResultKey
// descending, equal keys share a place (1, 1, 3).
std::vector<int> RankByResult(std::vector<ResultKey>& keys, std::vector<int>& index);
// The same for Archers indexes in the order they were collected: sorts them best first and
// returns their places.
std::vector<int> RankArchersByResult(std::vector<int>& archers);

// The seeding of the final bracket: ResultKey without the two-round 3D rule, descending;
// out-of-competition archers rank with the others. The rank is the position: equal keys get
// consecutive ranks. Sorts `archers` best first.
void SeedArchersForBracket(std::vector<int>& archers);

// Double round: the sum of both totals, then the larger, then the smaller one, all
// descending. Compared by value, so totals past four digits still rank correctly.
struct DoubleRoundKey {
    int64_t sum = 0;
    int64_t larger = 0;
    int64_t smaller = 0;
    auto operator<=>(const DoubleRoundKey&) const = default;
};
DoubleRoundKey MakeDoubleRoundKey(int64_t total1, int64_t total2);
// Sorts `archers` best first by the DoubleRoundKey of their own total and their entry of
// `otherTotals`, and returns their places: the running position, equal keys do not share one.
std::vector<int> RankArchersByBothTotals(std::vector<int>& archers, const int32_t otherTotals[]);

// The order of a team's members: sorts totals[0..n-1] into descending order by selection
// (the first of equal largest values wins each position), swapping the entries of a and b
// alike. Not stable: totals 5, 5, 7 come out as the third, the second, the first.
void SortMembersByScore(int totals[], int a[], int b[], int n);
