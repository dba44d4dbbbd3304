// Target list, class list, participant overview and team list on list files.
#include "ResultsFixture.h"

#include "results/ClassList.h"
#include "results/ParticipantOverview.h"
#include "results/TargetList.h"
#include "results/TeamList.h"

using namespace resultsfixture;

namespace {

// The lines of a list file without their trailing blanks.
QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    return lines;
}

class ParticipantLists : public ::testing::Test {
protected:
    void SetUp() override { BuildSmallTournament(); }
};

TEST_F(ParticipantLists, GoldenFiles)
{
    struct Case {
        const char* golden;
        std::function<void()> list;
    };
    // Checked by hand:
    // - targetlist_*.lst: 10 places of the current group rounded up to 3 targets, an empty
    //   line between targets, empty places with their start label only, the class name cut
    //   to 23, a class not in the table blank; with totals "%4.0d" (blank for 0).
    // - classlist_*.lst: classes in table order, each with title, heading and dashes (two
    //   blanks between the dash groups), places in group and place order, group digit
    //   first, two blanks between name and club; an unknown class is not listed.
    // - overview_two_groups.lst: group numbers over the columns, 0 for a group without
    //   archers of the class, the "Gesamt" line over every class in the table.
    // - teamlist.lst: the letter-spaced title, per team class its heading and dashes, the
    //   team name with member 0, further members only with a name, the group digit.
    const Case cases[] = {
        {"targetlist_plain.lst", [] { PrintTargetList(0); }},
        {"targetlist_totals.lst", [] { PrintTargetList(1); }},
        {"classlist_current_group.lst", [] { PrintClassList(0); }},
        {"classlist_all_groups.lst", [] { PrintClassList(1); }},
        {"overview_two_groups.lst", [] { PrintParticipantOverview(1); }},
        {"teamlist.lst", [] { PrintTeamList(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_GOLDEN(CatchListFile(c.list), QStringLiteral("results/golden/") + QString::fromLatin1(c.golden));
    }
}

TEST_F(ParticipantLists, TargetListOfAnEmptyGroupIsOneEmptyLine)
{
    CurrentGroupArcherCount = 0;
    EXPECT_EQ(CatchListFile([] { PrintTargetList(1); }), QByteArray("\r\n"));
}

TEST_F(ParticipantLists, TargetListWithoutCountryScoringShowsNoCountry)
{
    CountryScoring = 0;
    const QStringList lines = Lines(CatchListFile([] { PrintTargetList(0); }));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].mid(71, 2), QStringLiteral("  "));
    EXPECT_EQ(lines[1].mid(74, 14), QStringLiteral("Recurve Herren"));
}

TEST_F(ParticipantLists, OverviewWithOneGroupShowsOnlyTheTotalColumn)
{
    GroupCount = 1;
    const QStringList lines = Lines(CatchListFile([] { PrintParticipantOverview(1); }));
    const QStringList expected = {
        QString(),
        QStringLiteral("Teilnehmer pro Klasse/Gruppe"),
        QString(),
        QStringLiteral("Recurve Herren                 3"),
        QStringLiteral("Compound Damen                 1"),
        QStringLiteral("Blankbogen Schüler männl.A     2"),
        QString(),
        QStringLiteral("Gesamt                         6"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ParticipantLists, OverviewCountsAPlaceWithABadGroupNumberInItsOwnGroup)
{
    // Damaged group numbers in the records: they must neither index past the count columns
    // nor be lost from the totals.
    for (int bad : {0, 7, -3, 1000000}) {
        SCOPED_TRACE(bad);
        BuildSmallTournament();
        Archers[ArcherIndex(2, 56)].Group = bad;  // "Hof, Lea", class 1, group 2
        const QStringList lines = Lines(CatchListFile([] { PrintParticipantOverview(1); }));
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[3], QStringLiteral("Recurve Herren                 4     3    1"));
        EXPECT_EQ(lines.last(), QStringLiteral("Gesamt                        62     6   56"));
    }
}

TEST_F(ParticipantLists, TeamMemberWithSlotZeroIsNoMember)
{
    // Slot 0 of an unset member would name the last place of the group before it.
    SetText(Archers[ArcherIndex(1, 396)].Name, u"Falsch, Platz");
    SetText(Archers[ArcherIndex(2, 396)].Name, u"Auch, Falsch");
    ClearTeam(1);
    SetTeam(1, u"Ohne Ersten", u"2", {{1, 0}, {2, 0}, {1, 1}});
    const QStringList lines = Lines(CatchListFile([] { PrintTeamList(0); }));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Falsch"))) << lines.join(u'\n').toStdString();
    const int first = static_cast<int>(lines.indexOf(QStringLiteral("Ohne Ersten")));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first], QStringLiteral("Ohne Ersten"));
    EXPECT_EQ(lines[first + 1], QStringLiteral("                                    2  1a Riese, Nummer 1"));
}

TEST_F(ParticipantLists, TeamListWithoutTeamsHasItsTitle)
{
    ClearTeam(0);
    ClearTeam(1);
    EXPECT_EQ(Lines(CatchListFile([] { PrintTeamList(0); })),
              (QStringList{QString(), QStringLiteral("                   M a n n s c h a f t e n")}));
}

}  // namespace
