// Start labels read as place numbers.
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "support/TestSupport.h"

#include <utility>
#include <vector>

namespace {

TEST(TargetLabels, TargetLabelToSlotReadsLabels)
{
    // Each target holds four places, a to d: the slot is 4 × (target − 1) plus the letter's rank,
    // so 12a gives 44 + 1 = 45. The empty text and "7" give -1, other unreadable labels 0, and
    // text after the letter is ignored.
    const std::vector<std::pair<const char16_t*, int>> cases = {
        {u"", -1},
        {u"7", -1},
        {u"1a", 1},
        {u" 1a", 1},
        {u" 2b", 6},
        {u"12a", 45},
        {u"99d", 396},
        {u" 0a", 0},
        {u"1e", 0},
        {u"1A", 0},
        {u"100a", 0},
        {u"5 a", 0},
        {u"12", 0},
        {u" 1a and more", 1},
        {u"12ab", 45},
        {u"1a ", 1},
    };
    for (const auto& [label, slot] : cases)
        EXPECT_EQ(TargetLabelToSlot(label), slot) << ToQString(label).toStdString();
}

}  // namespace
