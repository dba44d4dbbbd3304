// An archer's name taken apart into surname, first name and the turned name.
#include "data/ArcherName.h"
#include "data/Text.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <iterator>

namespace {

TEST(ArcherName, SplitArcherNameExamples)
{
    struct Case {
        const char16_t* name;
        const char16_t* sur;
        const char16_t* first;
        const char16_t* turned;
    };
    const Case cases[] = {
        {u"Meier, Hans", u"Meier", u"Hans", u"Hans Meier"},
        {u"Meier,Hans  ", u"Meier", u"Hans", u"Hans Meier"},
        {u"Hans Meier", u"Hans", u"Meier", u"Meier Hans"},
        {u"Meier", u"Meier", u"", u"Meier"},
        {u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        char16_t turned[82], first[41], sur[41];
        SplitArcherName(turned, first, sur, c.name);
        EXPECT_EQ(ToQString(sur), ToQString(c.sur));
        EXPECT_EQ(ToQString(first), ToQString(c.first));
        EXPECT_EQ(ToQString(turned), ToQString(c.turned));
    }

    // A name field filled to its last unit without a NUL: the outputs of 41 units each
    // take at most 40 characters and their NUL.
    char16_t name[41];
    std::fill(std::begin(name), std::end(name), u'x');
    name[5] = u',';
    struct Out {
        char16_t text[41];
        char16_t guard;
    } turned{}, first{}, sur{};
    turned.guard = first.guard = sur.guard = u'G';
    SplitArcherName(turned.text, first.text, sur.text, name);
    EXPECT_EQ(ToQString(first.text), QString(34, u'x'));
    EXPECT_EQ(ToQString(turned.text), QString(34, u'x') + u' ' + QString(5, u'x'));
    EXPECT_EQ(turned.guard, u'G');
    EXPECT_EQ(first.guard, u'G');
    EXPECT_EQ(sur.guard, u'G');
}

}  // namespace
