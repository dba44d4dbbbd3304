// The options take-overs: each one rewrites the settings file; the entry switches refuse
// "Ringe" and "Summe" both off.
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "entry/Options.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

// Each test writes its settings to zormek.ini in a fresh temporary ProgramDir, and Ini reads that
// file back.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path();
    }
    QByteArray Ini() const { return ReadBytes(dir.path() + "/zormek.ini"); }

    QTemporaryDir dir;
};

// These labels differ from the correction titles: 5 gives "5-er" with the extra character, 6 gives
// "5+6-er", and 10 gives "Zehner". The value 11 is refused and the out-parameters keep their old
// text.
TEST(CountSwitchLabels, FollowTheHighestArrowValue)
{
    struct Case {
        int max;
        char16_t extra;
        const char* tens;
        const char* second;
    };
    const Case cases[] = {{20, u'X', "20-er", "16-er"},
                          {15, u'X', "15-er", "X-er"},
                          {5, u'X', "5-er", "X-er"},
                          {6, u'X', "5+6-er", "6-er"},
                          {9, u'X', "9-er", "7-er"},
                          {10, u'X', "Zehner", "X-er"},
                          {10, u'9', "Zehner", "9-er"}};
    for (const Case& c : cases) {
        QString tens, second;
        ASSERT_TRUE(CountSwitchLabels(c.max, c.extra, tens, second)) << c.max;
        EXPECT_EQ(tens, QString::fromUtf8(c.tens)) << c.max;
        EXPECT_EQ(second, QString::fromUtf8(c.second)) << c.max;
    }
    QString tens = QStringLiteral("keep"), second = QStringLiteral("keep");
    EXPECT_FALSE(CountSwitchLabels(11, u'X', tens, second));
    EXPECT_EQ(tens, QStringLiteral("keep"));
    EXPECT_EQ(second, QStringLiteral("keep"));
}

TEST_F(OptionsTest, EntrySwitchesNeedRingsOrSum)
{
    // The five switches are written in order as 0 or 1 on the RINGOPTION line, ending in CR LF.
    const bool sumOnly[5] = {false, true, false, true, false};
    EXPECT_TRUE(TakeEntryOptions(sumOnly));
    EXPECT_EQ(DataModified, 1);
    EXPECT_TRUE(Ini().startsWith("RINGOPTION 0 1 0 1 0\r\n"));
    EXPECT_TRUE(Boxes().shown.empty());

    DataModified = 0;
    // Switches 0 and 1, rings and sum, are both off here, so the choice is refused with one
    // warning.
    const bool none[5] = {false, false, false, false, true};
    EXPECT_FALSE(TakeEntryOptions(none));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Von Ringen und Summe muss mindestens eines eingestellt sein"));
    // Kept as set, but neither written nor marked.
    EXPECT_EQ(EntryOptions[0] + EntryOptions[1], 0);
    EXPECT_EQ(EntryOptions[4], 1);
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Ini().startsWith("RINGOPTION 0 1 0 1 0\r\n"));
}

TEST_F(OptionsTest, TypedCountsAreReadAsTheirLeadingInteger)
{
    CertSeparator = 1;
    // The URKUNDE line holds the two counts read as leading integers, then the two flags as 0 or
    // 1. For example "x3" reads as 0, " 12a" as 12 and "-4" as -4. Certificate options never set
    // DataModified.
    TakeCertificateOptions(QStringLiteral("5"), QStringLiteral("x3"), false, true);
    EXPECT_TRUE(Ini().contains("\r\nURKUNDE 5 0 0 1\r\n"));
    EXPECT_EQ(DataModified, 0);

    TakeCertificateOptions(QStringLiteral(" 12a"), QStringLiteral("-4"), true, false);
    EXPECT_TRUE(Ini().contains("\r\nURKUNDE 12 -4 1 0\r\n"));

    // A long run of digits saturates instead of wrapping round to a small count.
    TakeTeamDetailCount(QStringLiteral("99999999999"));
    EXPECT_EQ(TeamDetailCount, 2147483647);
    TakeTeamDetailCount(QStringLiteral("viele"));
    EXPECT_EQ(TeamDetailCount, 0);
    EXPECT_TRUE(Ini().contains("\r\nMVOLL 0\r\n"));
    EXPECT_EQ(DataModified, 0);
}

TEST_F(OptionsTest, RadioChoicesSetPanelsAndOnlyCountryMarksTheTournament)
{
    // Country scoring sets status panel 1, writes "LAND 1" and marks the tournament changed.
    TakeCountryScoring(1);
    EXPECT_EQ(StatusPanelText(1), QString::fromUtf8("Länderwertung: Ein"));
    EXPECT_EQ(DataModified, 1);
    EXPECT_TRUE(Ini().contains("\r\nLAND 1\r\n"));

    DataModified = 0;
    // Out-of-competition scoring sets panel 2, and the list font writes FONT 2 on the following
    // line. Neither sets DataModified.
    TakeOutOfCompetitionScoring(1);
    EXPECT_EQ(StatusPanelText(2), QString::fromUtf8("Außer Konkurrenz: Ein"));
    TakeListFont(2);
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Ini().contains("\r\nAUSSERK 1\r\nFONT 2\r\n"));
}

}  // namespace
