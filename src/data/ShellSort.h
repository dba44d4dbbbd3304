#pragma once
// The one sorting routine of the lists and rankings: a Shell sort with the gaps n/2, n/4,
// ..., 1. It is not stable, and the lists rely on exactly the order it leaves equal entries
// in, so every list order is this routine with its own comparison.
#include <utility>

// Sorts the positions 0..n-1 of whatever the caller holds. For each gap, each position i
// from gap on is compared with the one gap before it: while `movesAhead(later, earlier)`
// holds, `swap(earlier, later)` exchanges them and the comparison steps back by gap.
template <typename MovesAhead, typename Swap> void ShellSortPositions(int n, MovesAhead movesAhead, Swap swap)
{
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = gap; i < n; ++i)
            for (int j = i - gap; j >= 0 && movesAhead(j + gap, j); j -= gap)
                swap(j, j + gap);
}

// Sorts n items; `movesAhead(later, earlier)` says whether an item moves in front of the
// one gap places before it.
template <typename T, typename MovesAhead> void ShellSort(T items[], int n, MovesAhead movesAhead)
{
    ShellSortPositions(
        n,
        [&](int later, int earlier) { return movesAhead(items[later], items[earlier]); },
        [&](int a, int b) { std::swap(items[a], items[b]); });
}

// Sorts n keys into descending order, moving the parallel `index` along. An entry moves in
// front only of a smaller key, never of an equal one; the ranked lists then place equal keys
// by their own tie rules.
template <typename Key> void ShellSortDescending(Key keys[], int index[], int n)
{
    ShellSortPositions(
        n,
        [&](int later, int earlier) { return keys[earlier] < keys[later]; },
        [&](int a, int b) {
            std::swap(keys[a], keys[b]);
            std::swap(index[a], index[b]);
        });
}
