// Score entry without its window: target choice, carry, the checks of every typed value.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/ScoreEntry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The fixture sets 2 rounds of 30 arrows with a highest value of 10, so a round scores at most
// 300. All five entry switches are on, and round 1 of 3 targets in group 2 is current.
class ScoreEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetScoreEntryState();
        CurrentGroup = 2;
        RoundCount = 2;
        ArrowsPerRound = 30;
        MaxArrowValue = 10;
        for (int& o : EntryOptions)
            o = 1;
        CurrentRound = 1;
        TargetCount = 3;
    }
    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(CurrentGroup, slot)]; }
};

// These captions differ from the correction titles: 5 gives blanks, 11 is known ("X-er", "9-er"),
// and only 12 is refused.
TEST(ScoreEntryCaptions, CountRowsFollowTheHighestArrowValue)
{
    struct Case {
        int max;
        char16_t extra;
        bool known;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {20, u'X', true, "20-er", "16-er"},
        {15, u'X', true, "15-er", "X-er"},
        {5, u'X', true, " ", " "},
        {6, u'X', true, "5+6", "6-er"},
        {9, u'X', true, "9-er", "7-er"},
        {11, u'X', true, "X-er", "9-er"},
        {10, u'X', true, "10-er", "X-er"},
        {10, u'9', true, "10-er", "9-er"},
        {12, u'X', false, "", ""},
    };
    for (const Case& c : cases) {
        QString a, b;
        EXPECT_EQ(CountRowCaptions(c.max, c.extra, a, b), c.known) << c.max;
        if (c.known) {
            EXPECT_EQ(a, QString::fromUtf8(c.a)) << c.max;
            EXPECT_EQ(b, QString::fromUtf8(c.b)) << c.max;
        }
    }
}

TEST(ScoreEntryReading, TypedNumbersAreReadWithoutWrapAround)
{
    EXPECT_EQ(ReadTargetNumber(QStringLiteral("7x")), 7);
    // Only the first three characters are read, so "1234" gives 123.
    EXPECT_EQ(ReadTargetNumber(QStringLiteral("1234")), 123);  // three characters at most
    EXPECT_EQ(ReadTargetNumber(QStringLiteral(" 12")), 12);
    EXPECT_EQ(ReadTargetNumber(QString()), 0);
    EXPECT_EQ(ReadEntryValue(QString()), 0);
    EXPECT_EQ(ReadEntryValue(QStringLiteral("x")), 0);
    // 2^32 + 300 would wrap around to a valid 300.
    EXPECT_EQ(ReadEntryValue(QStringLiteral("4294967596")), INT_MAX);
    EXPECT_EQ(ReadEntryValue(QStringLiteral("-4294967296")), INT_MIN);
}

TEST_F(ScoreEntryTest, SelectTargetShowsOnlyTargetsInUse)
{
    // Targets outside 1 to TargetCount and unreadable text are refused, and no target is shown.
    for (const char* bad : {"0", "4", "-1", "x"}) {
        EXPECT_FALSE(SelectTarget(QString::fromUtf8(bad))) << bad;
        EXPECT_EQ(CurrentTargetFirstSlot, 0) << bad;
    }
    EXPECT_EQ(CurrentTarget, 0);  // the bad number is kept
    Place(5).RoundScore[0] = 280;
    Place(5).RoundScore[1] = 270;
    CurrentRound = 2;
    // Target 2 starts at slot (2 - 1) * 4 + 1 = 5. In round 2, RoundCarry holds the earlier
    // rounds' score, 280, and RoundSum adds this round: 280 + 270 = 550.
    EXPECT_TRUE(SelectTarget(QStringLiteral("2")));
    EXPECT_EQ(CurrentTargetFirstSlot, 5);
    EXPECT_EQ(RoundCarry[0], 280);
    EXPECT_EQ(RoundSum[0], 550);
    // The refused number 9 stays in CurrentTarget, while the shown target, slot 5, is unchanged.
    EXPECT_FALSE(SelectTarget(QStringLiteral("9")));
    EXPECT_EQ(CurrentTarget, 9);
    EXPECT_EQ(CurrentTargetFirstSlot, 5);  // the target shown stays
}

TEST_F(ScoreEntryTest, StepTargetStopsAtTheEnds)
{
    // With no target shown (0), stepping down stays at 0. Steps never go past 1 or TargetCount, 3.
    StepTarget(-1);
    EXPECT_EQ(CurrentTarget, 0);  // before any target was shown
    CurrentTarget = 3;
    StepTarget(+1);
    EXPECT_EQ(CurrentTarget, 3);
    CurrentTarget = 1;
    StepTarget(-1);
    EXPECT_EQ(CurrentTarget, 1);
    StepTarget(+1);
    EXPECT_EQ(CurrentTarget, 2);
}

TEST_F(ScoreEntryTest, LimitsOfScoresAndCounts)
{
    // Scores may range from 0 to 30 × 10 = 300, and hits and counts from 0 to 30. A refused value
    // is not stored, shows one message and leaves DataModified at 0.
    ASSERT_TRUE(SelectTarget(QStringLiteral("1")));
    struct Case {
        ScoreField field;
        int value;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {ScoreField::Score, 300, true, ""},
        {ScoreField::Score, 301, false, "Ringzahl nicht möglich"},
        {ScoreField::Score, -1, false, "Ringzahl nicht möglich"},
        {ScoreField::Score, 0, true, ""},
        {ScoreField::Score, INT_MAX, false, "Ringzahl nicht möglich"},
        {ScoreField::Hits, 30, true, ""},
        {ScoreField::Hits, 31, false, "Anzahl nicht möglich"},
        {ScoreField::CountA, 30, true, ""},
        {ScoreField::CountA, 31, false, "Anzahl nicht möglich"},
        {ScoreField::CountB, -1, false, "Anzahl nicht möglich"},
        {ScoreField::CountB, 0, true, ""},
    };
    for (const Case& c : cases) {
        // Place 1 is reset for every case so that each stored value is checked against 0.
        Place(1) = ArcherRecord{};
        testsupport::Boxes().Clear();
        DataModified = 0;
        EXPECT_EQ(EnterFieldValue(c.field, 0, c.value), c.ok) << c.value;
        EXPECT_EQ(DataModified, c.ok ? 1 : 0);
        const int stored = c.field == ScoreField::Score    ? Place(1).RoundScore[0]
                           : c.field == ScoreField::Hits   ? Place(1).RoundHits[0]
                           : c.field == ScoreField::CountA ? Place(1).RoundCountA[0]
                                                           : Place(1).RoundCountB[0];
        EXPECT_EQ(stored, c.ok ? c.value : 0);
        if (c.ok)
            EXPECT_TRUE(testsupport::Boxes().shown.empty());
        else
            EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(ScoreEntryTest, RunningTotalIsCheckedAgainstCarryAndScore)
{
    Place(9).RoundScore[0] = 280;
    CurrentRound = 2;
    // Target 3 starts at slot 9. Its carry from round 1 is 280, and the round-2 score goes into
    // RoundScore[1].
    ASSERT_TRUE(SelectTarget(QStringLiteral("3")));
    EXPECT_EQ(RoundCarry[0], 280);
    ASSERT_TRUE(EnterFieldValue(ScoreField::Score, 0, 270));
    EXPECT_EQ(Place(9).RoundScore[1], 270);
    // The typed sum must equal carry plus score, 280 + 270 = 550. For 549 the entry is refused
    // with "Additionsfehler" and EnteredTotal stays 0.
    EXPECT_FALSE(EnterFieldValue(ScoreField::Sum, 0, 549));
    EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Additionsfehler")});
    EXPECT_EQ(Place(9).EnteredTotal, 0);
    EXPECT_TRUE(EnterFieldValue(ScoreField::Sum, 0, 550));
    EXPECT_EQ(Place(9).EnteredTotal, 550);

    // Without score entry the typed total is stored as it is, and no score changes.
    EntryOptions[0] = 0;
    EXPECT_TRUE(EnterFieldValue(ScoreField::Sum, 0, 12345));
    EXPECT_EQ(Place(9).EnteredTotal, 12345);
    EXPECT_EQ(Place(9).RoundScore[1], 270);
}

TEST_F(ScoreEntryTest, QuietRefusalWritesNothingAndSaysNothing)
{
    ASSERT_TRUE(SelectTarget(QStringLiteral("1")));
    Place(2).RoundCountA[0] = 7;
    // Index 1 is the second place on target 1, slot 2. The trailing true refuses 99 silently: no
    // box, no store, no DataModified.
    EXPECT_FALSE(EnterFieldValue(ScoreField::CountA, 1, 99, true));
    EXPECT_EQ(Place(2).RoundCountA[0], 7);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
    EXPECT_EQ(DataModified, 0);
}

}  // namespace
