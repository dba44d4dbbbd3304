// The popup commands of the target grid: archers move with all their data, places keep their
// group and label, team references follow their members, and no command reaches past the
// places of a group.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/TargetGridCommands.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using platform::Answer;

class TargetGridCommandsTest : public ::testing::Test {
protected:
    // Group 1 is the group the grid shows; its 40 places are targets 1 to 10 at four places each.
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        // Clears the remembered place, so no SourceSlot carries over from an earlier test.
        ResetTargetGridCommandState();
        GroupCount = 2;
        CurrentGroup = 1;
        CurrentGroupArcherCount = 40;
        GroupArcherCount[0] = 40;
    }

    // Group defaults to 1, the grid's current group.
    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    static QString NameAt(int slot, int group = 1) { return ToQString(Place(slot, group).Name); }
    // An archer whose name is its start label in the group, with a club, class and scores.
    static void Put(int slot, int group = 1, int score = 0)
    {
        ArcherRecord& a = Place(slot, group);
        SetText(a.Name, QStringLiteral("A%1-%2").arg(group).arg(slot));
        SetText(a.Club, u"SV Ziel");
        SetText(a.ClassText, u"10");
        SetText(a.Country, u"DE");
        SetText(a.Marker, u"*");
        a.RoundScore[0] = score;
        a.RoundHits[1] = 7;
        a.RoundCountA[2] = 3;
        a.RoundCountB[3] = 2;
        a.EnteredTotal = score;
        IsSlotOccupied(slot, group);
    }
    // Team and group are 1-based here; MemberGroup is stored 0-based, and a MemberSlot of 0 means
    // the entry names no place.
    static void SetMember(int team, int member, int slot, int group)
    {
        Teams[team - 1].MemberSlot[member] = slot;
        Teams[team - 1].MemberGroup[member] = group - 1;
    }
    // Reads an entry back as (place, 1-based group), the form the tests compare against.
    static std::pair<int, int> Member(int team, int member)
    {
        return {Teams[team - 1].MemberSlot[member], Teams[team - 1].MemberGroup[member] + 1};
    }
    // An empty place still carries its own start label, for example " 3a" on place 9.
    static void ExpectEmpty(int slot, int group = 1)
    {
        EXPECT_EQ(IsSlotOccupied(slot, group), 0) << "place " << slot;
        EXPECT_EQ(Place(slot, group).RoundScore[0], 0);
        EXPECT_EQ(ToQString(Place(slot, group).TargetLabel), SlotLabel(slot));
    }
    QStringList Boxes() const { return testsupport::Boxes().Texts(); }
    // Collects the grid rows a command reports as changed, in the order it reports them.
    ChangedRows rows;
};

TEST_F(TargetGridCommandsTest, CopyArcherDataMovesTheArcherAndLeavesThePlace)
{
    Put(5, 1, 280);
    Place(5).Status = StatusPresent;
    ArcherRecord& dst = Place(9, 2);
    // Copying into place 9 of group 2 takes every data field from the source, but Group and
    // TargetLabel come from the destination.
    CopyArcherData(&dst, Place(5));
    EXPECT_EQ(NameAt(9, 2), QStringLiteral("A1-5"));
    EXPECT_EQ(ToQString(dst.Club), QStringLiteral("SV Ziel"));
    EXPECT_EQ(ToQString(dst.ClassText), QStringLiteral("10"));
    EXPECT_EQ(ToQString(dst.Country), QStringLiteral("DE"));
    EXPECT_EQ(ToQString(dst.Marker), QStringLiteral("*"));
    EXPECT_EQ(dst.Status, StatusPresent);
    EXPECT_EQ(dst.RoundScore[0], 280);
    EXPECT_EQ(dst.RoundHits[1], 7);
    EXPECT_EQ(dst.RoundCountA[2], 3);
    EXPECT_EQ(dst.RoundCountB[3], 2);
    EXPECT_EQ(dst.EnteredTotal, 280);
    EXPECT_EQ(dst.Group, 2);
    // Place 9 is target (9-1)/4 + 1 = 3 and letter (9-1)%4 = 0, so "a". Labels are three
    // characters wide, hence the leading blank.
    EXPECT_EQ(ToQString(dst.TargetLabel), QStringLiteral(" 3a"));

    // Source and destination the same record.
    CopyArcherData(&Place(5), Place(5));
    EXPECT_EQ(NameAt(5), QStringLiteral("A1-5"));
    EXPECT_EQ(Place(5).RoundScore[0], 280);
}

TEST_F(TargetGridCommandsTest, MoveAndInsertCarriesArcherAndTeamReferences)
{
    Put(6, 1, 250);
    Put(6, 2);
    // Team 1 names place 6 of group 1 and team 2 names place 6 of group 2; only the first may
    // follow the move.
    SetMember(1, 2, 6, 1);
    SetMember(2, 0, 6, 2);  // same place number in the other group
    // Remembering place 6 sets SourceSlot, which the later insert moves from.
    RememberArcher(6);
    EXPECT_EQ(SourceSlot, 6);

    // An occupied destination is refused and the command stays ready.
    Put(7);
    // A refused insert changes no row and leaves the remembered place set, so the user can retry.
    EXPECT_FALSE(InsertRememberedArcher(7, rows));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Platz ist belegt")});
    EXPECT_EQ(NameAt(7), QStringLiteral("A1-7"));
    EXPECT_TRUE(rows.empty());

    // A free place beyond the group's count takes the archer; the count covers it later.
    EXPECT_TRUE(InsertRememberedArcher(101, rows));
    EXPECT_EQ(NameAt(101), QStringLiteral("A1-6"));
    EXPECT_EQ(Place(101).RoundScore[0], 250);
    EXPECT_EQ(Place(101).Status, StatusPresent);
    // Place 101 is target (101-1)/4 + 1 = 26, letter a.
    EXPECT_EQ(ToQString(Place(101).TargetLabel), QStringLiteral("26a"));
    ExpectEmpty(6);
    EXPECT_EQ(Member(1, 2), std::make_pair(101, 1));
    EXPECT_EQ(Member(2, 0), std::make_pair(6, 2));
    // The destination row comes first, then the emptied source.
    EXPECT_EQ(rows, (ChangedRows{101, 6}));
    // The count comes out as 104, whole targets up to target 26 (26*4), not 101.
    EXPECT_EQ(CountGroupArchers(1), 104);
}

TEST_F(TargetGridCommandsTest, InsertOntoTheEmptiedRememberedPlaceKeepsTheArcher)
{
    Put(6, 1, 250);
    SetMember(1, 0, 6, 1);
    RememberArcher(6);
    ClearArcher(6, 1);  // the user empties the row in between
    // The source is cleared before or instead of the write, so the archer ends up on place 6 and
    // its team entry keeps pointing there.
    EXPECT_TRUE(InsertRememberedArcher(6, rows));
    EXPECT_EQ(NameAt(6), QStringLiteral("A1-6"));
    EXPECT_EQ(Place(6).RoundScore[0], 250);
    EXPECT_EQ(Member(1, 0), std::make_pair(6, 1));
}

TEST_F(TargetGridCommandsTest, DeleteAsksAndEmptiesOnlyThatMembersEntry)
{
    Put(9);
    SetMember(3, 1, 9, 1);
    SetMember(3, 2, 10, 1);
    SetMember(4, 0, 9, 2);

    // The queued Cancel answers the confirmation, so the first call must change nothing.
    testsupport::Boxes().QueueAnswer(Answer::Cancel);
    DeleteArcher(9, rows);
    EXPECT_EQ(NameAt(9), QStringLiteral("A1-9"));
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Achtung"));
    // Place 9's label " 3a" follows "Starter ", which is why two blanks stand before "3a".
    EXPECT_EQ(testsupport::Boxes().shown[0].text, QStringLiteral("Starter  3a wirklich löschen?"));
    EXPECT_EQ(testsupport::Boxes().shown[0].buttons, platform::Buttons::OkCancel);

    // No answer is queued this time, and the delete goes ahead.
    DeleteArcher(9, rows);
    ExpectEmpty(9);
    // Only the entry naming place 9 of group 1 gets place 0, and its group is kept. Team 3's other
    // member and team 4's place in group 2 stay.
    EXPECT_EQ(Member(3, 1), std::make_pair(0, 1));
    EXPECT_EQ(Member(3, 2), std::make_pair(10, 1));
    EXPECT_EQ(Member(4, 0), std::make_pair(9, 2));
    EXPECT_EQ(rows, ChangedRows{9});
}

TEST_F(TargetGridCommandsTest, InsertTargetShiftsLaterTargetsAndTheirReferences)
{
    // Place s gets score s, so each moved archer can be traced to where it came from.
    for (int s = 9; s <= 40; ++s)
        Put(s, 1, s);
    SetMember(1, 0, 9, 1);
    SetMember(1, 1, 8, 1);
    SetMember(1, 2, 40, 1);
    SetMember(2, 0, 9, 2);
    SetMember(2, 1, 700, 1);  // no place: left alone
    RememberArcher(12);

    testsupport::Boxes().QueueAnswer(Answer::Cancel);
    InsertTarget(10, rows);
    EXPECT_EQ(NameAt(9), QStringLiteral("A1-9"));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Vor der angeklickten Scheibe eine Scheibe einfügen?")});

    // Place 10 is 3b. A new target 3 is put in, so places 9 to 12 become empty and every later
    // archer moves up four places (9 to 13, 40 to 44).
    InsertTarget(10, rows);
    for (int s = 9; s <= 12; ++s)
        ExpectEmpty(s);
    for (int s = 13; s <= 44; ++s) {
        EXPECT_EQ(NameAt(s), QStringLiteral("A1-%1").arg(s - 4));
        EXPECT_EQ(Place(s).RoundScore[0], s - 4);
        EXPECT_EQ(ToQString(Place(s).TargetLabel), SlotLabel(s));
    }
    // References to places from 9 up in group 1 move up by four; place 8 belongs to target 2 and
    // stays.
    EXPECT_EQ(Member(1, 0), std::make_pair(13, 1));
    EXPECT_EQ(Member(1, 1), std::make_pair(8, 1));
    EXPECT_EQ(Member(1, 2), std::make_pair(44, 1));
    EXPECT_EQ(Member(2, 0), std::make_pair(9, 2));
    EXPECT_EQ(Member(2, 1), std::make_pair(700, 1));
    // The rows run from the last place, 396 (99d), down to 12, the last place of the inserted
    // target.
    EXPECT_EQ(rows.front(), 396);
    EXPECT_EQ(rows.back(), 12);

    // The remembered archer moved on: "Einfuegen" clears its new place, nobody else's.
    EXPECT_EQ(SourceSlot, 16);
    rows.clear();
    // The insert clears place 16, where the remembered archer now is, and not place 12, which is
    // now an empty place of the new target.
    EXPECT_TRUE(InsertRememberedArcher(200, rows));
    ExpectEmpty(16);
    EXPECT_EQ(NameAt(200), QStringLiteral("A1-12"));
    EXPECT_EQ(NameAt(17), QStringLiteral("A1-13"));
}

TEST_F(TargetGridCommandsTest, InsertTargetNeedsTheLastTargetFree)
{
    Put(1);
    struct Case {
        const char* what;
        int occupied;  // place of target 99 holding an archer, or 0
        int member;    // place of target 99 named by a team, or 0
        QString warning;
    };
    // Target 99 holds places 393 to 396 ((99-1)*4 + 1 to + 4), so 99d is 396, 99a is 393 and 99b
    // is 394.
    const Case cases[] = {
        {"archer on 99d", 396, 0, QStringLiteral("Scheibe 99 ist nicht leer!")},
        {"archer on 99a", 393, 0, QStringLiteral("Scheibe 99 ist nicht leer!")},
        {"team names 99b", 0, 394, QStringLiteral("Scheibe 99 ist noch einer Mannschaft zugeordnet!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTournamentData();
        testsupport::Boxes().Clear();
        Put(1);
        if (c.occupied)
            Put(c.occupied);
        if (c.member)
            SetMember(5, 4, c.member, 1);
        // The question is asked first and the warning comes after it. Nothing shifts: place 1
        // keeps its archer and place 5 stays empty.
        InsertTarget(1, rows);
        EXPECT_EQ(Boxes(),
                  (QStringList{QStringLiteral("Vor der angeklickten Scheibe eine Scheibe einfügen?"), c.warning}));
        EXPECT_EQ(NameAt(1), QStringLiteral("A1-1"));
        EXPECT_EQ(IsSlotOccupied(5, 1), 0);
        if (c.member) {
            EXPECT_EQ(Member(5, 4), std::make_pair(c.member, 1));
        }
    }
    // A team entry of another group on its target 99 does not stand in the way.
    ClearTournamentData();
    testsupport::Boxes().Clear();
    Put(1);
    // This names place 396 of group 2, which does not block group 1, so place 1 moves to 5 and
    // this entry stays as it was.
    SetMember(5, 4, 396, 2);
    InsertTarget(1, rows);
    EXPECT_EQ(NameAt(5), QStringLiteral("A1-1"));
    EXPECT_EQ(Member(5, 4), std::make_pair(396, 2));
}

TEST_F(TargetGridCommandsTest, RemoveTargetShiftsBackAndDropsReferencesToTheRemovedTarget)
{
    for (int s = 13; s <= 40; ++s)
        Put(s, 1, s);
    // Archers on places 393 and 396 of target 99 show the top of the table moving down too.
    Put(393);
    Put(396);
    SetMember(1, 0, 13, 1);
    SetMember(1, 1, 10, 1);  // a place of the removed, empty target
    SetMember(1, 2, 4, 1);
    SetMember(2, 0, 13, 2);

    // Place 11 is 3c. Target 3 (places 9 to 12) is empty, so it goes and places 13 to 40 move down
    // to 9 to 36.
    RemoveTarget(11, rows);
    for (int s = 9; s <= 36; ++s)
        EXPECT_EQ(NameAt(s), QStringLiteral("A1-%1").arg(s + 4));
    // 393 becomes 389 and 396 becomes 392, so target 99 is left empty.
    EXPECT_EQ(NameAt(389), QStringLiteral("A1-393"));
    EXPECT_EQ(NameAt(392), QStringLiteral("A1-396"));
    for (int s = 393; s <= 396; ++s)
        ExpectEmpty(s);
    EXPECT_EQ(Member(1, 0), std::make_pair(9, 1));
    // Place 10 belonged to the removed target, so its reference is set to 0, not moved.
    EXPECT_EQ(Member(1, 1), std::make_pair(0, 1));
    EXPECT_EQ(Member(1, 2), std::make_pair(4, 1));
    // A group 2 reference is never shifted by a command on group 1.
    EXPECT_EQ(Member(2, 0), std::make_pair(13, 2));

    // Target 1: a reference to its place may not go below the first place.
    ClearTournamentData();
    Put(5);
    SetMember(3, 0, 2, 1);
    SetMember(3, 1, 5, 1);
    // Place 2 is in target 1, so it drops to 0, and place 5 moves down to 1.
    RemoveTarget(1, rows);
    EXPECT_EQ(NameAt(1), QStringLiteral("A1-5"));
    EXPECT_EQ(Member(3, 0), std::make_pair(0, 1));
    EXPECT_EQ(Member(3, 1), std::make_pair(1, 1));
}

TEST_F(TargetGridCommandsTest, RemovedTargetKeepsTheRememberedPlaceInStep)
{
    Put(20);
    Put(21);
    RememberArcher(20);
    // Removing target 3 (place 9) moves place 20 to 16, and SourceSlot follows.
    RemoveTarget(9, rows);
    EXPECT_EQ(SourceSlot, 16);
    // The insert clears 16, the remembered archer's current place, and keeps place 17, formerly
    // 21.
    EXPECT_TRUE(InsertRememberedArcher(100, rows));
    ExpectEmpty(16);
    EXPECT_EQ(NameAt(17), QStringLiteral("A1-21"));

    // A remembered (empty) place of the removed target is gone: "Einfuegen" clears nothing.
    RememberArcher(2);
    // Place 2 belonged to target 1, so SourceSlot becomes 0, while 17 moves to 13 and the archer
    // put on 100 moves to 96.
    RemoveTarget(1, rows);
    EXPECT_EQ(SourceSlot, 0);
    EXPECT_TRUE(InsertRememberedArcher(50, rows));
    EXPECT_EQ(NameAt(13), QStringLiteral("A1-21"));
    EXPECT_EQ(NameAt(96), QStringLiteral("A1-20"));
}

TEST_F(TargetGridCommandsTest, RemoveTargetRefusesATargetInUseOrCancel)
{
    Put(12);  // only place d of target 3
    Put(13);
    // With no queued answer the question is taken as confirmed, and then the removal is refused:
    // place 12 is 3d, a place of target 3 that holds an archer.
    RemoveTarget(9, rows);
    EXPECT_EQ(Boxes(),
              (QStringList{QStringLiteral("Soll die angeklickte Scheibe entfernt werden?"),
                           QStringLiteral("Scheibe ist nicht leer!")}));
    EXPECT_EQ(NameAt(12), QStringLiteral("A1-12"));
    EXPECT_EQ(NameAt(13), QStringLiteral("A1-13"));

    testsupport::Boxes().Clear();
    testsupport::Boxes().QueueAnswer(Answer::Cancel);
    // A cancelled question changes no place and reports no row.
    RemoveTarget(5, rows);
    EXPECT_EQ(NameAt(13), QStringLiteral("A1-13"));
    EXPECT_TRUE(rows.empty());
}

TEST_F(TargetGridCommandsTest, SwapExchangesArchersAndTheLastReferences)
{
    Put(3, 1, 100);
    Put(20, 1, 200);
    SetMember(1, 0, 3, 1);    // team 1
    SetMember(99, 4, 20, 1);  // team 99
    SetMember(50, 1, 3, 2);   // other group

    RememberArcher(3);
    SetText(Place(3).Name, u"edited");  // edits after remembering do not travel
    // Place 20 is target 5, letter d. The swap writes the copy taken when remembering, and the
    // labels stay with the places.
    SwapWithRemembered(20, rows);
    EXPECT_EQ(NameAt(3), QStringLiteral("A1-20"));
    EXPECT_EQ(Place(3).RoundScore[0], 200);
    EXPECT_EQ(NameAt(20), QStringLiteral("A1-3"));
    EXPECT_EQ(Place(20).RoundScore[0], 100);
    EXPECT_EQ(ToQString(Place(20).TargetLabel), QStringLiteral(" 5d"));
    // The entries naming the two places trade places, and group 2's entry naming place 3 is left
    // alone.
    EXPECT_EQ(Member(1, 0), std::make_pair(20, 1));
    EXPECT_EQ(Member(99, 4), std::make_pair(3, 1));
    EXPECT_EQ(Member(50, 1), std::make_pair(3, 2));
    // The remembered place's row comes first, then the clicked one.
    EXPECT_EQ(rows, (ChangedRows{3, 20}));

    // Two entries naming one place: only the last one follows.
    SetMember(2, 0, 20, 1);
    SetMember(7, 3, 20, 1);
    RememberArcher(20);
    // Teams 2 and 7 both name place 20, and only team 7's entry moves to 3. Team 99 named place 3,
    // the only entry there, so it moves to 20.
    SwapWithRemembered(3, rows);
    EXPECT_EQ(Member(2, 0), std::make_pair(20, 1));
    EXPECT_EQ(Member(7, 3), std::make_pair(3, 1));
    EXPECT_EQ(Member(99, 4), std::make_pair(20, 1));

    // The remembered place itself: its data as they were when remembered come back.
    RememberArcher(3);
    SetText(Place(3).Name, u"edited");
    // Swapping with itself writes back the copy taken by RememberArcher, so the edit made
    // afterwards is lost.
    SwapWithRemembered(3, rows);
    EXPECT_EQ(NameAt(3), QStringLiteral("A1-3"));
}

class NewStartNumberTest : public TargetGridCommandsTest {
protected:
    // Each showing of the dialog types the next entry; an empty queue cancels.
    struct Entry {
        QString keys;
        // 0 leaves MoveTargetGroup as it is, so the move stays in the current group.
        int group;
    };
    std::vector<Entry> entries;
    // Counts how many times the dialog was shown.
    int shown = 0;
    // Wraps MoveArcherToStartNumber: the lambda plays the dialog, writing the typed keys into
    // NewStartNumberKeys and, when asked, the target group; returning false is a cancel.
    bool Move(int p)
    {
        return MoveArcherToStartNumber(
            p,
            [this] {
                if (shown >= static_cast<int>(entries.size()))
                    return false;
                const Entry& e = entries[shown++];
                SetText(NewStartNumberKeys, e.keys);
                if (e.group)
                    MoveTargetGroup = e.group;
                return true;
            },
            rows);
    }
};

TEST_F(NewStartNumberTest, TypedKeysDecideThePlace)
{
    struct Case {
        const char* what;
        QString keys;
        bool moved;
        int slot;
        QStringList boxes;
    };
    // 5a is place (5-1)*4 + 1 = 17 and 12d is (12-1)*4 + 4 = 48. " 1a" names place 1 itself, which
    // is occupied by the archer being moved.
    const Case cases[] = {
        {"one character ends silently", QStringLiteral("5"), false, 0, {}},
        {"nothing typed", QString(), false, 0, {}},
        {"5a is place 17", QStringLiteral("5a"), true, 17, {}},
        {"12d", QStringLiteral("12d"), true, 48, {}},
        {"capital letter", QStringLiteral("5A"), false, 0, {QStringLiteral("Ungültige Startnummer")}},
        {"backspace is kept", QStringLiteral("12\b3a"), false, 0, {QStringLiteral("Ungültige Startnummer")}},
        {"own place", QStringLiteral(" 1a"), false, 0, {QStringLiteral("Platz ist belegt")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTournamentData();
        testsupport::Boxes().Clear();
        Put(1);
        // Only one entry is queued, so after a refused entry the next dialog cancels and Move
        // returns false.
        entries = {{c.keys, 0}};
        shown = 0;
        EXPECT_EQ(Move(1), c.moved);
        EXPECT_EQ(Boxes(), c.boxes);
        if (c.moved) {
            ExpectEmpty(1);
            EXPECT_EQ(NameAt(c.slot), QStringLiteral("A1-1"));
        } else {
            EXPECT_EQ(NameAt(1), QStringLiteral("A1-1"));
        }
    }
}

TEST_F(NewStartNumberTest, RefusedEntryAsksAgainUntilAFreePlace)
{
    Put(10);
    Put(17);
    SetMember(4, 2, 10, 1);
    // 5A is invalid, 5a (place 17) is occupied and 5b (place 18) is free, so the dialog is shown
    // three times.
    entries = {{QStringLiteral("5A"), 0}, {QStringLiteral("5a"), 0}, {QStringLiteral("5b"), 0}};
    EXPECT_TRUE(Move(10));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("Ungültige Startnummer"), QStringLiteral("Platz ist belegt")}));
    EXPECT_EQ(NameAt(18), QStringLiteral("A1-10"));
    ExpectEmpty(10);
    // The team entry follows the archer to place 18.
    EXPECT_EQ(Member(4, 2), std::make_pair(18, 1));
    EXPECT_EQ(rows, (ChangedRows{18, 10}));
}

TEST_F(NewStartNumberTest, MoveIntoAnotherGroupCoversTheNewPlace)
{
    Put(10, 1, 300);
    SetMember(4, 2, 10, 1);
    // Group 2 starts with 8 places. 20c is place (20-1)*4 + 3 = 79.
    GroupArcherCount[1] = 8;
    entries = {{QStringLiteral("20c"), 2}};
    EXPECT_TRUE(Move(10));
    EXPECT_EQ(NameAt(79, 2), QStringLiteral("A1-10"));
    EXPECT_EQ(Place(79, 2).RoundScore[0], 300);
    EXPECT_EQ(Place(79, 2).Group, 2);
    ExpectEmpty(10);
    EXPECT_EQ(Member(4, 2), std::make_pair(79, 2));
    // Group 2's count grows to 80, whole targets up to target 20. The current group's count is
    // left at 40.
    EXPECT_EQ(GroupArcherCount[1], 80);
    EXPECT_EQ(CurrentGroupArcherCount, 40);
    EXPECT_EQ(rows, ChangedRows{10});  // the other group's place is in no row of this grid

    // The remembered archer moved to another group: there is no place of it left here.
    Put(12);
    RememberArcher(12);
    entries = {{QStringLiteral("1b"), 2}};
    shown = 0;
    EXPECT_TRUE(Move(12));
    // The remembered archer left this group, so SourceSlot becomes 0.
    EXPECT_EQ(SourceSlot, 0);

    // An occupied place of the other group is refused.
    Put(5, 2);
    Put(11);
    entries = {{QStringLiteral("2a"), 2}};
    shown = 0;
    // Place 5 of group 2 (2a) is occupied; after the refusal the queue is empty, the next dialog
    // cancels, and Move returns false.
    EXPECT_FALSE(Move(11));
    EXPECT_EQ(Boxes().last(), QStringLiteral("Platz ist belegt"));
    EXPECT_EQ(NameAt(11), QStringLiteral("A1-11"));
}

TEST_F(NewStartNumberTest, CancelledMoveLeavesTheRememberedArcherAlone)
{
    Put(3);
    Put(8);
    RememberArcher(3);
    // With no entry queued, the first dialog is a cancel.
    entries = {};
    EXPECT_FALSE(Move(8));
    // A cancelled move leaves the remembered place set.
    EXPECT_EQ(SourceSlot, 3);
    // "Einfuegen" still moves the archer of place 3 and leaves place 8 alone.
    EXPECT_TRUE(InsertRememberedArcher(30, rows));
    EXPECT_EQ(NameAt(30), QStringLiteral("A1-3"));
    EXPECT_EQ(NameAt(8), QStringLiteral("A1-8"));
    ExpectEmpty(3);
}

TEST_F(NewStartNumberTest, MoveOntoTheEmptiedRememberedPlaceIsNotClearedByInsert)
{
    Put(3);
    Put(8);
    RememberArcher(3);
    // Answers the delete question, so place 3, the remembered place, is emptied.
    testsupport::Boxes().QueueAnswer(Answer::Ok);
    DeleteArcher(3, rows);  // the remembered place is emptied in between
    // " 1c" is place (1-1)*4 + 3 = 3, the remembered place just emptied.
    entries = {{QStringLiteral(" 1c"), 0}};
    EXPECT_TRUE(Move(8));
    EXPECT_EQ(NameAt(3), QStringLiteral("A1-8"));
    // "Einfuegen" puts the remembered copy elsewhere and leaves the archer moved onto place 3.
    EXPECT_TRUE(InsertRememberedArcher(30, rows));
    EXPECT_EQ(NameAt(30), QStringLiteral("A1-3"));
    EXPECT_EQ(NameAt(3), QStringLiteral("A1-8"));
}

}  // namespace
