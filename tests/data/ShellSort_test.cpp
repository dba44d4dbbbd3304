// The one Shell sort of the lists: its order of keys, and the exact order it leaves equal
// keys in, which the ranked and participant lists print.
#include "data/ShellSort.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ShellSort, DescendingOrdersTextKeysByCodeUnits)
{
    std::u16string keys[] = {u"005", u"012", u"12", u"123"};
    int index[] = {0, 1, 2, 3};
    ShellSortDescending(keys, index, 4);
    EXPECT_EQ(keys[0], u"123");
    EXPECT_EQ(keys[1], u"12");
    EXPECT_EQ(keys[2], u"012");
    EXPECT_EQ(keys[3], u"005");
    EXPECT_EQ(index[0], 3);

    std::u16string one[] = {u"1"};
    int oneIndex[] = {7};
    ShellSortDescending(one, oneIndex, 1);
    ShellSortDescending(one, oneIndex, 0);
    EXPECT_EQ(oneIndex[0], 7);
}

// Twelve keys with many ties. The orders are those of the gaps 6, 3, 1 and their exact
// moves, not those of a stable sort (which would give 5 10 0 2 3 6 9 11 1 4 7 8 for the
// descending case): rankings print equal keys in this order.
TEST(ShellSort, EqualKeysEndInTheOrderOfItsMoves)
{
    const std::vector<int> input = {2, 1, 2, 2, 1, 3, 2, 1, 1, 2, 3, 2};
    const int n = static_cast<int>(input.size());
    struct Entry {
        int key;
        int position;
    };
    auto positions = [](const std::vector<Entry>& entries) {
        std::vector<int> out;
        for (const Entry& e : entries)
            out.push_back(e.position);
        return out;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({input[static_cast<size_t>(i)], i});

    // Descending; an entry never moves in front of an equal key (the rankings).
    std::vector<int> keys = input;
    std::vector<int> index(input.size());
    for (int i = 0; i < n; ++i)
        index[static_cast<size_t>(i)] = i;
    ShellSortDescending(keys.data(), index.data(), n);
    EXPECT_EQ(index, (std::vector<int>{10, 5, 0, 3, 2, 6, 11, 9, 1, 7, 4, 8}));

    // Ascending; an entry never moves in front of an equal key (club and country results).
    std::vector<Entry> ascending = entries;
    ShellSort(ascending.data(), n, [](const Entry& later, const Entry& earlier) { return later.key < earlier.key; });
    EXPECT_EQ(positions(ascending), (std::vector<int>{1, 8, 4, 7, 0, 3, 11, 6, 2, 9, 10, 5}));

    // Ascending; an entry moves in front of an equal key too (the name list).
    std::vector<Entry> swapping = entries;
    ShellSort(swapping.data(), n, [](const Entry& later, const Entry& earlier) { return !(earlier.key < later.key); });
    EXPECT_EQ(positions(swapping), (std::vector<int>{7, 4, 8, 1, 6, 11, 9, 2, 0, 3, 5, 10}));
}

}  // namespace
