// Copying the header lines or the start-notice texts of a list header.
#include "data/ListHeaderCopy.h"
#include "data/Text.h"
#include "support/TestSupport.h"

namespace {

TEST(ListHeaderCopy, CopyListHeaderModes)
{
    ListHeader src{}, dst{};
    SetText(src.Title, u"T");
    SetText(src.Discipline, u"D");
    SetText(dst.Discipline, u"keep");
    // Mode -1 copies the title and leaves the discipline. Mode 0 below does the reverse, so each
    // mode leaves the other's fields as they were.
    CopyListHeader(&dst, &src, -1);
    EXPECT_EQ(ToQString(dst.Title), QStringLiteral("T"));
    EXPECT_EQ(ToQString(dst.Discipline), QStringLiteral("keep"));
    ListHeader dst2{};
    SetText(dst2.Title, u"keep");
    CopyListHeader(&dst2, &src, 0);
    EXPECT_EQ(ToQString(dst2.Title), QStringLiteral("keep"));
    EXPECT_EQ(ToQString(dst2.Discipline), QStringLiteral("D"));
}

}  // namespace
