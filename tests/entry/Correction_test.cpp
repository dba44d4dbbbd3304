// Correction without its window: which record is shown and how typed cells are stored.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/Correction.h"
#include "support/TestSupport.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The fixture starts every test from cleared tournament data with two groups, group 2 current, and
// CorrectionIndex at 0, so no archer is chosen yet.
class CorrectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        // With CorrectionIndex at 0, edits made before any label is chosen land in Archers[0], as
        // the last test checks.
        CorrectionIndex = 0;
        GroupCount = 2;
        CurrentGroup = 2;
        GroupArcherCount[1] = 4;
    }
};

// Each case gives the highest arrow value and the extra ring character and expects the two
// count-row titles. The value 11 is not known, so the call returns false and the titles are not
// compared. Both 5 and 6 give "5+6" and "6-er"; the extra character shows only where it names the
// second row, as for 10 with '9'.
TEST(CorrectionTitles, CountRowsFollowTheHighestArrowValue)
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
        {5, u'X', true, "5+6", "6-er"},
        {6, u'X', true, "5+6", "6-er"},
        {9, u'X', true, "9-er", "7-er"},
        {10, u'X', true, "10-er", "X-er"},
        {10, u'9', true, "10-er", "9-er"},
        {11, u'X', false, "", ""},
    };
    for (const Case& c : cases) {
        QString a, b;
        EXPECT_EQ(CorrectionRowTitles(c.max, c.extra, a, b), c.known) << c.max;
        if (c.known) {
            EXPECT_EQ(a, QString::fromUtf8(c.a)) << c.max;
            EXPECT_EQ(b, QString::fromUtf8(c.b)) << c.max;
        }
    }
}

// A label is a target number from 1 to 99 and a letter a to d, giving slot (number - 1) * 4 +
// letter position. For example "99d" gives 98 * 4 + 4 = 396 and "1c" gives 3. Places beyond
// GroupArcherCount are accepted too.
TEST_F(CorrectionTest, LabelChoosesAnyPlaceOfTheCurrentGroup)
{
    EXPECT_TRUE(SelectCorrectionArcher(QStringLiteral("1a")));
    EXPECT_EQ(CorrectionIndex, ArcherIndex(2, 1));
    // Beyond the places in use, an empty place can be corrected too.
    EXPECT_TRUE(SelectCorrectionArcher(QStringLiteral("99d")));
    EXPECT_EQ(CorrectionIndex, ArcherIndex(2, 396));
    // Each rejected label returns false and leaves the archer chosen before, place 396, in place.
    for (const char* bad : {"0a", "1e", "x", "100a", "a"}) {
        EXPECT_FALSE(SelectCorrectionArcher(QString::fromUtf8(bad))) << bad;
        EXPECT_EQ(CorrectionIndex, ArcherIndex(2, 396)) << bad;
    }
}

// The class name is found by matching the archer's ClassText "12" against ClassCode, which gives
// index 1 and so ClassName[1].
TEST_F(CorrectionTest, DisplayTextsOfTheArcherShown)
{
    ClassCount = 2;
    ClassCode[0] = 10;
    ClassCode[1] = 12;
    SetText(ClassName[1], u"Schüler A");
    ArcherRecord& a = Archers[ArcherIndex(2, 3)];
    SetText(a.Name, u"Meier, Hans");
    SetText(a.Club, u"SV Pfeil");
    SetText(a.ClassText, u"12");
    ASSERT_TRUE(SelectCorrectionArcher(QStringLiteral("1c")));
    EXPECT_EQ(CorrectionName(), QStringLiteral("Meier, Hans"));
    EXPECT_EQ(CorrectionClub(), QStringLiteral("SV Pfeil"));
    EXPECT_EQ(CorrectionClassName(), QString::fromUtf8("Schüler A"));
    // A class text that matches no ClassCode yields an empty name, not the name of some other
    // class.
    SetText(a.ClassText, u"77");  // unknown class: the blank entry after the last
    EXPECT_EQ(CorrectionClassName(), QString());
}

// StoreCorrectionCell takes a row, a 1-based column 1 to 4 and the typed text, and stores into the
// round at column - 1.
TEST_F(CorrectionTest, LeavingACellStoresItsValueWithoutChecks)
{
    ASSERT_TRUE(SelectCorrectionArcher(QStringLiteral("1a")));
    ArcherRecord& a = Archers[CorrectionIndex];
    a.RoundScore[1] = 250;
    a.EnteredTotal = 9;

    // For the score row the return value is the new EnteredTotal, the sum of all round scores: 275
    // + 250 = 525. A trailing blank in the text is ignored.
    EXPECT_EQ(StoreCorrectionCell(RowScore, 1, QStringLiteral("275 ")), 525);
    EXPECT_EQ(a.RoundScore[0], 275);
    EXPECT_EQ(a.EnteredTotal, 525);
    EXPECT_EQ(DataModified, 1);

    DataModified = 0;
    // Other rows return the value they stored. Non-numeric text such as "zehn" is stored as 0.
    EXPECT_EQ(StoreCorrectionCell(RowHits, 2, QStringLiteral("-5")), -5);
    EXPECT_EQ(a.RoundHits[1], -5);
    EXPECT_EQ(StoreCorrectionCell(RowCountB, 4, QStringLiteral("zehn")), 0);
    EXPECT_EQ(a.EnteredTotal, 525);  // only the score row sets it
    EXPECT_EQ(DataModified, 1);

    // Huge values are kept as typed as far as an int holds them, and their sum does not
    // wrap around to a negative total.
    EXPECT_EQ(StoreCorrectionCell(RowScore, 3, QStringLiteral("99999999999")), INT_MAX);
    EXPECT_EQ(a.RoundScore[2], INT_MAX);
    EXPECT_EQ(a.EnteredTotal, INT_MAX);

    // Outside the value cells nothing is stored.
    DataModified = 0;
    // Column 5 and row 0 are outside the value cells, so both return 0 and DataModified stays
    // unset.
    EXPECT_EQ(StoreCorrectionCell(RowScore, 5, QStringLiteral("1")), 0);
    EXPECT_EQ(StoreCorrectionCell(0, 1, QStringLiteral("1")), 0);
    EXPECT_EQ(DataModified, 0);
}

// The 4×4 grid is filled with CorrectionCellText(10 * r + c), so row r and column c hold the
// number 10r + c. Row 0 is the score, row 1 the hits, row 2 count A and row 3 count B, as the
// checks below show.
TEST_F(CorrectionTest, LeavingTheGridStoresAllCellsButNotTheEnteredTotal)
{
    ASSERT_TRUE(SelectCorrectionArcher(QStringLiteral("2b")));
    ArcherRecord& a = Archers[CorrectionIndex];
    a.EnteredTotal = 17;
    QString texts[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            texts[r][c] = CorrectionCellText(10 * r + c);
    texts[0][3] = QStringLiteral("40000");
    StoreAllCorrectionCells(texts);
    EXPECT_EQ(a.RoundScore[0], 0);
    EXPECT_EQ(a.RoundScore[3], 40000);  // the whole value, as a cell that is left keeps it
    EXPECT_EQ(a.RoundHits[2], 12);
    EXPECT_EQ(a.RoundCountA[1], 21);
    EXPECT_EQ(a.RoundCountB[3], 33);
    // StoreAllCorrectionCells leaves EnteredTotal at 17, while a single score cell left through
    // StoreCorrectionCell recomputes it.
    EXPECT_EQ(a.EnteredTotal, 17);
    EXPECT_EQ(DataModified, 1);
    // Cell texts are padded with blanks to at least four characters, and longer values such as
    // -12345 are shown whole.
    EXPECT_EQ(CorrectionCellText(7), QStringLiteral("7   "));
    EXPECT_EQ(CorrectionCellText(-12345), QStringLiteral("-12345"));
}

// No label has been chosen, so the typed score goes to the spare record at index 0. The loop
// confirms that no other record received it.
TEST_F(CorrectionTest, BeforeAnArcherIsChosenEditsGoToTheSpareRecord)
{
    StoreCorrectionCell(RowScore, 1, QStringLiteral("280"));
    EXPECT_EQ(Archers[0].RoundScore[0], 280);
    for (int i = 1; i < ArcherTableSize; ++i)
        ASSERT_EQ(Archers[i].RoundScore[0], 0) << i;
}

}  // namespace
