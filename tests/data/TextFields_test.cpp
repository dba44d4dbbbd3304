// The records' fixed text fields, where a text of blanks counts as empty.
#include "data/Text.h"
#include "data/TextFields.h"
#include "support/TestSupport.h"

namespace {

TEST(TextFields, BlanksAndTrimmedCopies)
{
    char16_t text[4];
    FillBlanks(text, 1);
    EXPECT_EQ(text[0], 0);
    FillBlanks(text, 2);
    EXPECT_EQ(ToQString(text), QStringLiteral(" "));

    EXPECT_EQ(TrimmedLength(u"   "), 0);     // only blanks: empty
    EXPECT_EQ(TrimmedLength(u" a \t "), 4);  // only U+0020 counts as a blank

    char16_t copy[8];
    CopyTrimmed(copy, u" ab  ");
    EXPECT_EQ(ToQString(copy), QStringLiteral(" ab"));
    EXPECT_EQ(CopySubstring(copy, u"abc", 1, 5), 2);  // stops at the NUL
    EXPECT_EQ(ToQString(copy), QStringLiteral("bc"));
}

}  // namespace
