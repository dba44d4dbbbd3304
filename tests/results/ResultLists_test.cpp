// The lists of the results dialog from the open of the output to its close.
#include "ResultsFixture.h"

#include "results/ResultLists.h"

using namespace resultsfixture;

namespace {

class ResultLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildSmallTournament();
        OutputMedium = MediumFile;
        platform::RecordingFileDialogsDouble().Clear();
    }

    // Produces `list` into a list file and returns its bytes; empty when nothing was written.
    QByteArray Produce(int list)
    {
        const QString path = dir.filePath(QStringLiteral("liste%1.lst").arg(++count));
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        PrintResultList(list);
        return testsupport::ReadBytes(path);
    }

    QTemporaryDir dir;
    int count = 0;
};

// Checked by hand: the tournament's header, then every class in table order ranked over
// all groups (equal keys share a place: 10, 10, 12); with out-of-competition scoring each
// class's marked archers follow in a list of their own; with teams the team results of
// every team class follow (the page break leaves nothing in the file).
TEST_F(ResultLists, GesamtlisteWithoutTeams)
{
    ListAllGroups = 1;  // as the dialog forces it with two groups
    for (int t = 0; t < 99; ++t)
        ClearTeam(t);
    EXPECT_GOLDEN(Produce(ResultListAll), QStringLiteral("results/golden/gesamtliste_no_teams.lst"));
}

TEST_F(ResultLists, GesamtlisteWithTeams)
{
    ListAllGroups = 1;
    OutOfCompetitionScoring = 1;
    EXPECT_GOLDEN(Produce(ResultListAll), QStringLiteral("results/golden/gesamtliste_teams.lst"));
}

TEST_F(ResultLists, HeaderFollowsTheGroupChoiceButClubsCoverAllGroups)
{
    ListAllGroups = 0;
    const QString current = QString::fromLatin1(Produce(ResultListClubs));
    EXPECT_TRUE(current.contains(QStringLiteral("G r u p p e   V o r m i t t a g")));
    EXPECT_TRUE(current.contains(QStringLiteral("Riese, Nummer 55")));
    ListAllGroups = 1;
    const QString all = QString::fromLatin1(Produce(ResultListClubs));
    EXPECT_TRUE(all.contains(QStringLiteral("K r e i s m e i s t e r s c h a f t")));
    EXPECT_EQ(all.mid(all.indexOf(QStringLiteral("\r\n\r\nBC Falke"))),
              current.mid(current.indexOf(QStringLiteral("\r\n\r\nBC Falke"))));
}

TEST_F(ResultLists, TargetListHasTheCurrentGroupsHeaderAndTotals)
{
    ListAllGroups = 1;
    const QString text = QString::fromLatin1(Produce(ResultListTargets));
    EXPECT_TRUE(text.startsWith(QString(29, u' ') + QStringLiteral("G r u p p e   V o r m i t t a g")));
    EXPECT_TRUE(text.contains(QStringLiteral("Recurve Herren           530\r\n")));
}

TEST_F(ResultLists, ListsThatHaveNothingToShowOpenNoOutput)
{
    CountryScoring = 0;
    PrintResultList(ResultListCountries);
    for (int t = 0; t < 99; ++t)
        ClearTeam(t);
    PrintResultList(ResultListTeams);
    EXPECT_TRUE(platform::RecordingFileDialogsDouble().requests.empty());
    EXPECT_FALSE(ResultListNeedsTeamClassChoice(ResultListTeams));
}

TEST_F(ResultLists, CancelledSaveDialogWritesNothing)
{
    for (int list :
         {ResultListAll, ResultListClasses, ResultListTeams, ResultListClubs, ResultListTargets, ResultListCountries}) {
        SCOPED_TRACE(list);
        platform::RecordingFileDialogsDouble().Clear();
        PrintResultList(list);  // no answer queued: the save dialog is cancelled
        EXPECT_EQ(platform::RecordingFileDialogsDouble().requests.size(), 1u);
        EXPECT_EQ(OutputCancelled, 1);
        EXPECT_EQ(OutputOpen, 0);
    }
}

TEST_F(ResultLists, TeamResultsRespectTheTeamClassChoice)
{
    SetTeam(2, u"Compound Team", u"2", {{1, 1}, {1, 2}, {1, 3}});
    TeamClassSelected[0] = 0;
    TeamClassSelected[1] = -1;  // undecided counts as chosen
    EXPECT_TRUE(ResultListNeedsTeamClassChoice(ResultListTeams));
    const QString text = QString::fromLatin1(Produce(ResultListTeams));
    EXPECT_FALSE(text.contains(QStringLiteral("Mannschaft Recurve")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mannschaft Compound")));
    EXPECT_FALSE(text.contains(QStringLiteral("K r e i s")));  // no list header
}

}  // namespace
