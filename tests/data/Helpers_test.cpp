/*
 * Checks the data helpers against the global tournament state, which SetUp resets before each
 * test. Places are numbered four to a target, so a label such as "12a" and a slot number name the
 * same place, and the place tests, the group counts and the target check all work on those slots.
 * The other tests cover name splitting into fixed-size fields, copying list headers by mode, blank
 * filling, and reading a leading integer.
 */
#include "data/Helpers.h"
#include "data/Text.h"
#include "support/TestSupport.h"

#include <vector>

namespace {

class HelpersTest : public ::testing::Test {
protected:
    // Every test here writes the global places and counts, so each one must start from the reset
    // state.
    void SetUp() override { testsupport::ResetProgramState(); }
};

TEST_F(HelpersTest, TargetLabelToSlotReadsLabels)
{
    // A label is an optional blank, one or two target digits and a letter a to d, giving (target -
    // 1) * 4 + letter: "12a" is 11 * 4 + 1 = 45. Texts under two units give -1, other malformed
    // labels give 0, and text after the letter is ignored.
    const std::vector<std::pair<const char16_t*, int>> cases = {
        {u"", -1}, {u"7", -1}, {u"1a", 1}, {u" 1a", 1}, {u" 2b", 6}, {u"12a", 45}, {u"99d", 396},
        {u" 0a", 0}, {u"1e", 0}, {u"1A", 0}, {u"100a", 0}, {u"5 a", 0}, {u"12", 0},
        {u" 1a and more", 1}, {u"12ab", 45}, {u"1a ", 1},
    };
    for (const auto& [label, slot] : cases)
        EXPECT_EQ(TargetLabelToSlot(label), slot) << ToQString(label).toStdString();
}

TEST_F(HelpersTest, SplitArcherNameExamples)
{
    struct Case { const char16_t* name; const char16_t* sur; const char16_t* first; const char16_t* turned; };
    // With a comma, the part before it is the surname. Without one, the first word is taken as the
    // surname and the rest as the first name, and trailing blanks are dropped.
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
    struct Out { char16_t text[41]; char16_t guard; } turned{}, first{}, sur{};
    turned.guard = first.guard = sur.guard = u'G';
    // Only 40 units of the name are read, so the first name gets units 6 to 39, 34 of them, and
    // the turned name is 34 + 1 + 5 = 40 units. The guards show nothing is written past the 41
    // units.
    SplitArcherName(turned.text, first.text, sur.text, name);
    EXPECT_EQ(ToQString(first.text), QString(34, u'x'));
    EXPECT_EQ(ToQString(turned.text), QString(34, u'x') + u' ' + QString(5, u'x'));
    EXPECT_EQ(turned.guard, u'G');
    EXPECT_EQ(first.guard, u'G');
    EXPECT_EQ(sur.guard, u'G');
}

TEST_F(HelpersTest, PlaceTestsFollowContents)
{
    GroupCount = 2;
    CurrentGroup = 1;
    ClearTournamentData();
    ArcherRecord& countryOnly = Archers[ArcherIndex(1, 1)];
    SetText(countryOnly.Country, u"D");
    countryOnly.Status = 1;
    // A country alone does not make slot 1 occupied, and the test sets its stale status back to 0.
    EXPECT_EQ(IsSlotOccupied(1, 1), 0);
    EXPECT_EQ(countryOnly.Status, 0);

    ArcherRecord& checkedIn = Archers[ArcherIndex(1, 2)];
    SetText(checkedIn.Name, u"Meier, Hans");
    checkedIn.Status = 2;
    EXPECT_EQ(IsSlotOccupied(2, 1), 1);
    EXPECT_EQ(checkedIn.Status, 2);

    ArcherRecord& scored = Archers[ArcherIndex(1, 5)];
    SetText(scored.Club, u"SV");
    scored.Status = 1;
    scored.RoundScore[2] = 5;
    // The last occupied place is slot 5, and the count reaches 8, the end of target 2. It also
    // sets that place's status to 2 and stores 8 for group 1 and, as it is the current group, in
    // CurrentGroupArcherCount.
    EXPECT_EQ(CountGroupArchers(1), 8);
    EXPECT_EQ(scored.Status, 2);
    EXPECT_EQ(GroupArcherCount[0], 8);
    EXPECT_EQ(CurrentGroupArcherCount, 8);
    EXPECT_EQ(CountGroupArchers(2), 0);

    // With 0 as the second argument no box is shown. With 1, the box appears only for the nonzero
    // result of (3, 1).
    EXPECT_EQ(TargetInUse(7, 0), 4);
    EXPECT_EQ(TargetInUse(12, 1), 0);
    EXPECT_EQ(testsupport::Boxes().shown.size(), 0u);
    EXPECT_EQ(TargetInUse(3, 1), 3);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].text, QStringLiteral("Scheibe ist nicht leer!"));
}

TEST_F(HelpersTest, ClearingKeepsGroupHeadersAndCounts)
{
    SetText(GroupHeaders[0].Title, u"Gruppe");
    GroupArcherCount[3] = 12;
    SetText(TournamentHeader.Title, u"Turnier");
    ClearTournamentData();
    EXPECT_EQ(ToQString(GroupHeaders[0].Title), QStringLiteral("Gruppe"));
    EXPECT_EQ(GroupArcherCount[3], 12);
    EXPECT_EQ(TrimmedLength(TournamentHeader.Title), 0);
    EXPECT_EQ(ToQString(Archers[ArcherIndex(6, 396)].TargetLabel), QStringLiteral("99d"));
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 5)].TargetLabel), QStringLiteral(" 2a"));
    EXPECT_EQ(ToQString(Archers[ArcherIndex(2, 1)].Marker), QStringLiteral(" "));
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].Group, 2);

    char16_t text[4];
    // A length of 1 leaves room only for the NUL.
    FillBlanks(text, 1);
    EXPECT_EQ(text[0], 0);
}

TEST_F(HelpersTest, CopyListHeaderModes)
{
    ListHeader src{}, dst{};
    SetText(src.Title, u"T");
    SetText(src.Discipline, u"D");
    SetText(dst.Discipline, u"keep");
    // Mode -1 copies the title and keeps the destination's discipline. Mode 0 below keeps the
    // title and copies the discipline.
    CopyListHeader(&dst, &src, -1);
    EXPECT_EQ(ToQString(dst.Title), QStringLiteral("T"));
    EXPECT_EQ(ToQString(dst.Discipline), QStringLiteral("keep"));
    ListHeader dst2{};
    SetText(dst2.Title, u"keep");
    CopyListHeader(&dst2, &src, 0);
    EXPECT_EQ(ToQString(dst2.Title), QStringLiteral("keep"));
    EXPECT_EQ(ToQString(dst2.Discipline), QStringLiteral("D"));
}

TEST_F(HelpersTest, LeadingIntSaturates)
{
    EXPECT_EQ(LeadingInt(QStringLiteral(" 42abc")), 42);
    EXPECT_EQ(LeadingInt(QStringLiteral("abc")), 0);
    EXPECT_EQ(LeadingInt(QStringLiteral("-7")), -7);
    // Digits past the int range clamp to INT_MAX, or to INT_MIN after a minus, instead of
    // wrapping.
    EXPECT_EQ(LeadingInt(QStringLiteral("999999999999")), INT_MAX);
    EXPECT_EQ(LeadingInt(QStringLiteral("-999999999999")), INT_MIN);
}

}  // namespace
