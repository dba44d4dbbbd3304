// Reading numbers from texts.
#include "data/Text.h"
#include "support/TestSupport.h"

#include <climits>

namespace {

// Leading blanks are skipped, reading stops at the first non-digit, no number gives 0, and
// out-of-range values clamp to INT_MAX or INT_MIN.
TEST(Text, LeadingIntSaturates)
{
    EXPECT_EQ(LeadingInt(QStringLiteral(" 42abc")), 42);
    EXPECT_EQ(LeadingInt(QStringLiteral("abc")), 0);
    EXPECT_EQ(LeadingInt(QStringLiteral("-7")), -7);
    EXPECT_EQ(LeadingInt(QStringLiteral("999999999999")), INT_MAX);
    EXPECT_EQ(LeadingInt(QStringLiteral("-999999999999")), INT_MIN);
}

}  // namespace
