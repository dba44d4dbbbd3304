// The helpers the lists share.
#include "data/Text.h"
#include "results/ListText.h"

#include <gtest/gtest.h>

// The class number is read as LeadingInt reads it, also from texts that are no number.
TEST(ListText, ClassNumberReadsAsLeadingInt)
{
    const char16_t texts[][4] = {u"1",
                                 u"12",
                                 u"123",
                                 u" 7",
                                 u"\t 5",
                                 u"+3",
                                 u"-12",
                                 u"-",
                                 u"+",
                                 u"",
                                 u"   ",
                                 u"1a2",
                                 u"a1",
                                 u"0",
                                 u"007",
                                 u" -1",
                                 u"- 1"};
    for (const auto& text : texts) {
        char16_t full[4] = {};
        std::copy(std::begin(text), std::end(text), full);
        EXPECT_EQ(ClassNumberOf(full), LeadingInt(full, 4)) << QString::fromUtf16(full, 4).toStdString();
    }
    // A text that fills its four places without an end mark.
    const char16_t filled[4] = {u'9', u'9', u'9', u'9'};
    EXPECT_EQ(ClassNumberOf(filled), 9999);
    // Long texts go through LeadingInt's saturation.
    const char16_t longText[12] = u"99999999999";
    EXPECT_EQ(ClassNumberOf(longText, 12), LeadingInt(longText, 12));
}
