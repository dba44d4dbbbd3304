// Page decisions of the target and team lists on the printer (recording canvas).
#include "PrintedPages.h"
#include "ResultsFixture.h"

#include "platform/Printer.h"
#include "results/ClassList.h"
#include "results/TargetList.h"
#include "results/TeamList.h"

#include <QRegularExpression>

using namespace resultsfixture;

namespace {

class ParticipantListsPrinter : public ::testing::Test {
protected:
    // Every test starts from the small tournament, and the tests then add archers or teams on top
    // of it.
    void SetUp() override { BuildSmallTournament(); }
};

TEST_F(ParticipantListsPrinter, TargetListBreaksPagesOnlyBetweenTargets)
{
    // 160 archers on one target list is enough to fill at least three pages.
    for (int slot = 1; slot <= 160; ++slot)
        SetArcher(1, slot, u"Schütze, Name", u"SV Adler", u"1", u"DE", 200);
    CurrentGroupArcherCount = 160;
    const auto pages = PrintedPages([] { PrintTargetList(1); });
    ASSERT_GE(pages.size(), 3u);
    // The pattern matches target labels such as " 1a" or "40d"; the other printed texts on a page
    // do not match it.
    const QRegularExpression label(QStringLiteral("^[ 0-9][0-9][a-d]$"));
    int total = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QStringList labels = pages[p].filter(label);
        // A target's four archers are never split: every page holds a multiple of four labels, and
        // every page after the first starts at an 'a'.
        EXPECT_EQ(labels.size() % 4, 0);
        if (p > 0 && !labels.isEmpty()) {
            EXPECT_TRUE(labels.first().endsWith(u'a'));
        }
        total += labels.size();
    }
    // The total of 160 shows that page breaks neither lose nor repeat an archer.
    EXPECT_EQ(total, 160);
}

TEST_F(ParticipantListsPrinter, TeamListStartsANewPageOnlyBeforeATeam)
{
    TeamSize = 5;
    // There are 40 teams of five, whose members are slot t + 1 of group 1 repeated, enough for at
    // least two pages.
    for (int t = 0; t < 40; ++t) {
        const QString name = QStringLiteral("Team %1").arg(t + 1);
        SetTeam(t,
                reinterpret_cast<const char16_t*>(name.utf16()),
                u"2",
                {{1, t + 1}, {1, t + 1}, {1, t + 1}, {1, t + 1}, {1, t + 1}});
    }
    const auto pages = PrintedPages([] { PrintTeamList(0); });
    ASSERT_GE(pages.size(), 2u);
    for (size_t p = 1; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        ASSERT_FALSE(pages[p].isEmpty());
        // A page after the first must open on a team's name line, never on one of its member
        // lines.
        EXPECT_TRUE(pages[p].first().startsWith(QStringLiteral("Team "))) << pages[p].first().toStdString();
    }
}

TEST_F(ParticipantListsPrinter, ClassTitleIsCutTo23Characters)
{
    const auto pages = PrintedPages([] { PrintClassList(0); });
    const QStringList all = pages.front();
    // "Blankbogen Schüler männ" is exactly 23 characters, and the text that follows it must not
    // appear.
    EXPECT_TRUE(all.contains(QStringLiteral("Blankbogen Schüler männ")));
    EXPECT_FALSE(all.join(u'\n').contains(QStringLiteral("männl.A")));
}

}  // namespace
