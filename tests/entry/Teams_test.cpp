// The team editor's stores and checks: choosing a team, the team class, member entry with
// the club and duplicate checks, removal, delete, and member references that name no place.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "entry/Teams.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a fully reset program, tournament and team editor, then sets two groups,
// teams of three rows and the team classes 1 and 12. It places four archers: Meier and Schulz of
// "SV A" and Lang of "BSC B" at slots 1 to 3 of group 1, and Kurz of "SV A" at slot 1 of group 2.
class TeamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resets run before any value is set, so nothing from an earlier test reaches the
        // counts, the club or the team chosen.
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetTeamEditorState();
        GroupCount = 2;
        TeamSize = 3;
        TeamClassCount = 2;
        TeamClassCode[0] = 1;
        TeamClassCode[1] = 12;
        // Slots 1, 2 and 3 carry the labels "1a", "1b" and "1c", so a label entered in a test
        // names one of these archers.
        Put(1, u"Meier, Hans", u"SV A", u"5");
        Put(2, u"Schulz, Eva", u"SV A", u"6");
        Put(3, u"Lang, Udo", u"BSC B", u"5");
        // Kurz has the same label "1a" as Meier but in group 2, which lets the duplicate test tell
        // one archer from the other by group alone.
        Put(1, u"Kurz, Ina", u"SV A", u"7", 2);
    }

    // The group here counts from 1, while a team record stores its member's group counting from 0.
    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    static void Put(int slot, const char16_t* name, const char16_t* club, const char16_t* cls, int group = 1)
    {
        SetText(Place(slot, group).Name, name);
        SetText(Place(slot, group).Club, club);
        SetText(Place(slot, group).ClassText, cls);
        // The target label comes from the slot, and a member is looked up by this label.
        SetText(Place(slot, group).TargetLabel, SlotLabel(slot));
    }
    // Teams are numbered from 1 and the table from 0, so team 7 is Teams[6].
    static TeamRecord& Team(int n) { return Teams[n - 1]; }
    // Chooses team n as the window does and gives it a name.
    static void Choose(int n, const char16_t* name = u"Team")
    {
        // ShowTeamData makes n the edited team, and every store below returns NoTeam until a team
        // has been shown.
        ShowTeamData(n);
        StoreTeamName(QString::fromUtf16(name));
    }
    // Enter keeps only the result. The refused-club test calls EnterTeamMember itself to read the
    // archer shown.
    static MemberResult Enter(int row, const QString& group, const QString& label, bool clubCheckOff = false)
    {
        TeamMemberView shown;
        return EnterTeamMember(row, group, label, clubCheckOff, shown);
    }
};

// Only the first two characters count. "123" gives 12, "9x" gives 9, "-1" gives -1, and text
// without a leading number gives 0.
TEST_F(TeamsTest, TeamNumberIsReadFromTheFirstTwoCharacters)
{
    const struct {
        const char* text;
        int number;
    } cases[] = {{"7", 7}, {"123", 12}, {"0", 0}, {"ab", 0}, {"", 0}, {"9x", 9}, {"-1", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadTeamNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

// A member is given as a group counting from 0 and a slot counting from 1. Any pair outside six
// groups of 396 slots gives 0, which names no archer. This includes negative values and an
// INT32_MAX pair, where the group times 396 would overflow an int.
TEST_F(TeamsTest, MemberReferencesOutsideTheTableNameNoPlace)
{
    EXPECT_EQ(MemberArcherIndex(0, 1), 1);
    // 5 × 396 + 396 = 2376, the last place of the sixth group. Together with (0, 1) giving 1, this
    // fixes the index as group × 396 + slot.
    EXPECT_EQ(MemberArcherIndex(5, 396), 2376);
    const struct {
        int group0, slot;
    } outside[] = {{0, 0}, {0, 397}, {-1, 1}, {6, 1}, {0, -5}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : outside)
        EXPECT_EQ(MemberArcherIndex(c.group0, c.slot), 0) << c.group0 << " " << c.slot;
}

// Row 0 names Meier, row 1 has a group but no slot, and row 2 names Kurz. So two members are
// counted, and the club comes from the last one, Kurz of "SV A".
TEST_F(TeamsTest, ShowingATeamReadsItsMembersAndTheClubOfTheLastOne)
{
    TeamRecord& t = Team(4);
    SetText(t.Name, u"Bogen 1");
    SetText(t.ClassText, u"12");
    t.MemberSlot[0] = 1;
    t.MemberGroup[0] = 0;
    t.MemberSlot[2] = 1;
    t.MemberGroup[2] = 1;
    t.MemberGroup[1] = 1;  // a group without a member still shows
    // TeamClub starts with a stale value so the test can see that ShowTeamData replaces it.
    TeamClub = QStringLiteral("alt");

    const TeamView v = ShowTeamData(4);
    EXPECT_EQ(EditedTeam, 4);
    EXPECT_EQ(ShownTeam, 4);
    ASSERT_TRUE(v.inUse);
    EXPECT_EQ(v.name, QStringLiteral("Bogen 1"));
    EXPECT_EQ(v.classText, QStringLiteral("12"));
    EXPECT_EQ(v.members[0].group, QStringLiteral("1"));
    EXPECT_EQ(v.members[0].label, QStringLiteral(" 1a"));
    EXPECT_EQ(v.members[0].name, QStringLiteral("Meier, Hans"));
    EXPECT_EQ(v.members[1].group, QStringLiteral("2"));
    // A row without a slot shows no label, and its member index is 0.
    EXPECT_EQ(v.members[1].label, QString());
    EXPECT_EQ(v.members[2].name, QStringLiteral("Kurz, Ina"));
    EXPECT_EQ(v.members[2].classText, QStringLiteral("7"));
    EXPECT_EQ(TeamMemberCount, 2);
    EXPECT_EQ(TeamMemberIndex[0], ArcherIndex(1, 1));
    EXPECT_EQ(TeamMemberIndex[1], 0);
    EXPECT_EQ(TeamMemberIndex[2], ArcherIndex(2, 1));
    EXPECT_EQ(TeamClub, QStringLiteral("SV A"));

    // A team with a blank name is not in use: nothing shows and no member is counted.
    SetText(Team(5).Name, u"   ");
    // The slot set here must be ignored because the name is blank. The club is then cleared, not
    // kept from team 4.
    Team(5).MemberSlot[0] = 2;
    const TeamView empty = ShowTeamData(5);
    EXPECT_FALSE(empty.inUse);
    EXPECT_EQ(EditedTeam, 5);
    EXPECT_EQ(TeamMemberCount, 0);
    EXPECT_EQ(TeamMemberIndex[0], 0);
    EXPECT_EQ(TeamMemberIndex[2], 0);
    EXPECT_EQ(TeamClub, QString());
}

// Every row holds a bad reference: slot 397, group 6, group -1 and slot -3. Each one turns into no
// member rather than an index.
TEST_F(TeamsTest, ShowingATeamWithReferencesOutsideThePlacesTakesThemAsNoMember)
{
    TeamRecord& t = Team(1);
    SetText(t.Name, u"Kaputt");
    t.MemberSlot[0] = 397;
    t.MemberSlot[1] = 5;
    t.MemberGroup[1] = 6;
    t.MemberSlot[2] = 2;
    t.MemberGroup[2] = -1;
    // TeamSize is raised to 5 so that the fourth row, holding slot -3, is read as well.
    TeamSize = 5;
    Team(1).MemberSlot[3] = -3;
    const TeamView v = ShowTeamData(1);
    EXPECT_EQ(TeamMemberCount, 0);
    for (int i = 0; i < TeamMemberRows; ++i) {
        EXPECT_EQ(TeamMemberIndex[i], 0) << i;
        EXPECT_EQ(v.members[i].name, QString()) << i;
    }
    // The stored group 6 still shows as "7", one more than the record holds, even though no member
    // is found.
    EXPECT_EQ(v.members[1].group, QStringLiteral("7"));
}

// A TeamSize above 5 is read as 5 rows and a negative one as 0, so the five member arrays are
// never indexed past their end.
TEST_F(TeamsTest, TeamSizeOutsideFiveRowsNeverReachesPastTheRecord)
{
    TeamSize = 9;
    SetText(Team(2).Name, u"Gross");
    for (int i = 0; i < 5; ++i)
        Team(2).MemberSlot[i] = i + 1;
    ShowTeamData(2);
    EXPECT_EQ(TeamRowsInUse(), 5);
    EXPECT_EQ(TeamMemberCount, 5);
    TeamSize = -1;
    EXPECT_EQ(TeamRowsInUse(), 0);
}

// No team has been shown yet. Every store refuses, DataModified stays 0 and every team name stays
// blank.
TEST_F(TeamsTest, WithoutAChosenTeamNothingIsStored)
{
    TeamMemberView shown;
    QString stored;
    EXPECT_FALSE(StoreTeamName(QStringLiteral("Neu")));
    EXPECT_EQ(StoreTeamClass(QStringLiteral("1"), stored), TeamClassResult::NoTeam);
    EXPECT_EQ(StoreMemberGroup(0, QStringLiteral("1")), MemberGroupResult::NoTeam);
    EXPECT_EQ(EnterTeamMember(0, QStringLiteral("1"), QStringLiteral("1a"), false, shown), MemberResult::NoTeam);
    EXPECT_FALSE(DeleteEditedTeam());
    EXPECT_EQ(DataModified, 0);
    for (int n = 0; n < TeamTableSize; ++n)
        EXPECT_EQ(TrimmedLength(Teams[n].Name), 0);
}

// A 40-character name keeps its first 30 characters, and storing it sets DataModified.
TEST_F(TeamsTest, NameIsCutToThirtyCharacters)
{
    ShowTeamData(3);
    ASSERT_TRUE(StoreTeamName(QString(40, u'x')));
    EXPECT_EQ(ToQString(Team(3).Name), QString(30, u'x'));
    EXPECT_EQ(DataModified, 1);
}

// Only codes listed in TeamClassCode are accepted. "3" is refused and the old "12" stays, yet
// DataModified is still set to 1 afterwards.
TEST_F(TeamsTest, TeamClassMustBeOneOfTheTournamentsAndFitsTheRecord)
{
    Choose(7);
    QString stored;
    EXPECT_EQ(StoreTeamClass(QStringLiteral("12"), stored), TeamClassResult::Stored);
    EXPECT_EQ(ToQString(Team(7).ClassText), QStringLiteral("12"));

    DataModified = 0;
    EXPECT_EQ(StoreTeamClass(QStringLiteral("3"), stored), TeamClassResult::Invalid);
    EXPECT_EQ(ToQString(Team(7).ClassText), QStringLiteral("12"));
    EXPECT_EQ(DataModified, 1);

    // A valid number spelt longer than the record holds is kept as the plain number.
    EXPECT_EQ(StoreTeamClass(QStringLiteral("00001"), stored), TeamClassResult::Stored);
    EXPECT_EQ(stored, QStringLiteral("1"));
    EXPECT_EQ(ToQString(Team(7).ClassText), QStringLiteral("1"));
    EXPECT_EQ(StoreTeamClass(QStringLiteral("01"), stored), TeamClassResult::Stored);
    EXPECT_EQ(ToQString(Team(7).ClassText), QStringLiteral("01"));

    // A class number that even so does not fit three characters cannot be stored.
    TeamClassCode[1] = 1234;
    EXPECT_EQ(StoreTeamClass(QStringLiteral("1234"), stored), TeamClassResult::Invalid);
    EXPECT_EQ(ToQString(Team(7).ClassText), QStringLiteral("01"));
}

// The first member accepted sets TeamClub, and later members must match it unless the club check
// is off.
TEST_F(TeamsTest, FirstMemberSetsTheClubAndAnotherClubIsRefusedUnlessTheCheckIsOff)
{
    Choose(1);
    EXPECT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    EXPECT_EQ(TeamClub, QStringLiteral("SV A"));
    EXPECT_EQ(Team(1).MemberSlot[0], 1);
    EXPECT_EQ(TeamMemberCount, 1);

    TeamMemberView shown;
    // The label " 1c" with a leading space still finds Lang. The refusal fills shown with his name
    // but leaves the row's slot, group and index at 0.
    EXPECT_EQ(EnterTeamMember(1, QStringLiteral("1"), QStringLiteral(" 1c"), false, shown), MemberResult::WrongClub);
    EXPECT_EQ(shown.name, QStringLiteral("Lang, Udo"));
    EXPECT_EQ(Team(1).MemberSlot[1], 0);
    EXPECT_EQ(Team(1).MemberGroup[1], 0);
    EXPECT_EQ(TeamMemberIndex[1], 0);
    EXPECT_EQ(TeamMemberCount, 1);
    EXPECT_EQ(TeamClub, QStringLiteral("SV A"));

    // With the check off, the "BSC B" member is stored and the team's club stays "SV A".
    EXPECT_EQ(Enter(1, QStringLiteral("1"), QStringLiteral("1c"), true), MemberResult::Accepted);
    EXPECT_EQ(Team(1).MemberSlot[1], 3);
    EXPECT_EQ(TeamMemberCount, 2);
    EXPECT_EQ(TeamClub, QStringLiteral("SV A"));
}

// "1a" in group 1 a second time is refused as Duplicate. "1a" in group 2 is Kurz and is accepted
// into row 1, with group 1 stored as 0.
TEST_F(TeamsTest, SameArcherTwiceIsRefusedButTheSameLabelInAnotherGroupIsAnotherArcher)
{
    Choose(1);
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    EXPECT_EQ(Enter(1, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Duplicate);
    EXPECT_EQ(Team(1).MemberSlot[1], 0);
    EXPECT_EQ(TeamMemberCount, 1);

    EXPECT_EQ(Enter(1, QStringLiteral("2"), QStringLiteral("1a")), MemberResult::Accepted);
    EXPECT_EQ(Team(1).MemberGroup[1], 1);
    EXPECT_EQ(TeamMemberIndex[1], ArcherIndex(2, 1));
    // The row's own member typed again is no duplicate.
    EXPECT_EQ(Enter(1, QStringLiteral("2"), QStringLiteral("1a")), MemberResult::Accepted);
    EXPECT_EQ(TeamMemberCount, 2);
}

// Emptying the label of the only member removes it and clears its slot, group, count and club. The
// next member is then free to set any club.
TEST_F(TeamsTest, EmptyingTheLastMemberLetsTheNextOneSetTheClubAnew)
{
    Choose(1);
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    // A nonzero group is set so the test can see that removal clears the group too.
    Team(1).MemberGroup[0] = 1;
    EXPECT_EQ(Enter(0, QStringLiteral("1"), QString()), MemberResult::Removed);
    EXPECT_EQ(Team(1).MemberSlot[0], 0);
    EXPECT_EQ(Team(1).MemberGroup[0], 0);
    EXPECT_EQ(TeamMemberCount, 0);
    EXPECT_EQ(TeamClub, QString());

    EXPECT_EQ(Enter(1, QStringLiteral("1"), QStringLiteral("1c")), MemberResult::Accepted);
    EXPECT_EQ(TeamClub, QStringLiteral("BSC B"));
    // Replacing the only member takes the new member's club.
    EXPECT_EQ(Enter(1, QStringLiteral("1"), QStringLiteral("1b")), MemberResult::Accepted);
    EXPECT_EQ(TeamClub, QStringLiteral("SV A"));
    EXPECT_EQ(TeamMemberCount, 1);
}

// "xx", target 0, letter e and a missing letter all name no place. Each is refused, yet each sets
// DataModified, and the row keeps Meier.
TEST_F(TeamsTest, InvalidLabelKeepsTheRowsMember)
{
    Choose(1);
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    for (const char* label : {"xx", "0a", "1e", "1"}) {
        DataModified = 0;
        EXPECT_EQ(Enter(0, QStringLiteral("1"), QString::fromLatin1(label)), MemberResult::InvalidLabel) << label;
        EXPECT_EQ(DataModified, 1);
    }
    EXPECT_EQ(Team(1).MemberSlot[0], 1);
    EXPECT_EQ(TeamMemberIndex[0], 1);
    EXPECT_EQ(TeamMemberCount, 1);
}

// With two groups, groups 3, 7 and 9 are refused whatever the label, and row 0 keeps Meier.
TEST_F(TeamsTest, MemberInAGroupTheTournamentDoesNotHaveIsRefused)
{
    // The group field is only checked once a team class is set; the member's lookup must
    // not take a group past the table either way.
    Choose(1);
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    for (const char* group : {"3", "7", "9"}) {
        EXPECT_EQ(Enter(0, QString::fromLatin1(group), QStringLiteral("99d")), MemberResult::GroupOutOfRange) << group;
        EXPECT_EQ(Team(1).MemberSlot[0], 1);
        EXPECT_EQ(TeamMemberIndex[0], 1);
    }
    // An empty group field counts as group 1.
    EXPECT_EQ(Enter(1, QString(), QStringLiteral("1b")), MemberResult::Accepted);
    EXPECT_EQ(Team(1).MemberGroup[1], 0);
}

// The typed group "2" finds Kurz, and the record stores group 1 (counting from 0) with slot 1, the
// archer that was shown.
TEST_F(TeamsTest, MemberIsStoredWithTheGroupItWasLookedUpIn)
{
    // A group typed before the team class was set is not stored by the group field, yet
    // the member shown comes from it: the record must name that same archer.
    Choose(1);
    TeamMemberView shown;
    ASSERT_EQ(EnterTeamMember(0, QStringLiteral("2"), QStringLiteral("1a"), false, shown), MemberResult::Accepted);
    EXPECT_EQ(shown.name, QStringLiteral("Kurz, Ina"));
    EXPECT_EQ(Team(1).MemberGroup[0], 1);
    EXPECT_EQ(Team(1).MemberSlot[0], 1);
}

// The record's leftover group 3 and the typed "4" are both ignored. Meier from group 1 is taken,
// and group 0 is written back.
TEST_F(TeamsTest, WithOneGroupEveryMemberComesFromGroupOne)
{
    GroupCount = 1;
    Choose(1);
    Team(1).MemberGroup[0] = 3;  // left over in the record, shown in the hidden group field
    TeamMemberView shown;
    ASSERT_EQ(EnterTeamMember(0, QStringLiteral("4"), QStringLiteral("1a"), false, shown), MemberResult::Accepted);
    EXPECT_EQ(shown.name, QStringLiteral("Meier, Hans"));
    EXPECT_EQ(Team(1).MemberGroup[0], 0);
}

// Storing a group empties the row's member, count and club even when the group is refused.
TEST_F(TeamsTest, TypedGroupRemovesTheMemberAndIsCheckedAgainstTheGroups)
{
    Choose(1);
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    // ShownTeam is set to a stray value to see which results reset it: OutOfRange leaves 99, while
    // Stored sets it back to the edited team 1.
    ShownTeam = 99;
    EXPECT_EQ(StoreMemberGroup(0, QStringLiteral("3")), MemberGroupResult::OutOfRange);
    EXPECT_EQ(Team(1).MemberSlot[0], 0);
    EXPECT_EQ(Team(1).MemberGroup[0], 0);
    EXPECT_EQ(TeamMemberCount, 0);
    EXPECT_EQ(TeamClub, QString());
    EXPECT_EQ(ShownTeam, 99);

    EXPECT_EQ(StoreMemberGroup(0, QStringLiteral("2")), MemberGroupResult::Stored);
    EXPECT_EQ(Team(1).MemberGroup[0], 1);
    EXPECT_EQ(ShownTeam, 1);
    // Group "0" is out of range as well and leaves the stored group 1 in place.
    EXPECT_EQ(StoreMemberGroup(0, QStringLiteral("0")), MemberGroupResult::OutOfRange);
    EXPECT_EQ(Team(1).MemberGroup[0], 1);
}

// Showing team 8 and then team 7 again makes 7 the edited team. Delete blanks its name and
// members, leaves team 8 alone, clears the member count and indexes, and sets DataModified.
TEST_F(TeamsTest, DeleteClearsTheEditedTeamNotTheOneShownBefore)
{
    Choose(7, u"Sieben");
    ASSERT_EQ(Enter(0, QStringLiteral("1"), QStringLiteral("1a")), MemberResult::Accepted);
    Choose(8, u"Acht");
    Choose(7, u"Sieben");
    ASSERT_TRUE(DeleteEditedTeam());
    EXPECT_EQ(TrimmedLength(Team(7).Name), 0);
    EXPECT_EQ(Team(7).MemberSlot[0], 0);
    EXPECT_EQ(ToQString(Team(8).Name), QStringLiteral("Acht"));
    EXPECT_EQ(TeamMemberCount, 0);
    EXPECT_EQ(TeamMemberIndex[0], 0);
    EXPECT_EQ(ShownTeam, 7);
    EXPECT_EQ(DataModified, 1);
}

}  // namespace
