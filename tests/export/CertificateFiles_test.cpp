// Certificate data files: ranking and cut per class, the place rule, the group choice, the
// field rules (separator, turned names, cut fields, 8 bits) and files that are whole or absent.
#include "export/CertificateFiles.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "platform/FileDialogs.h"
#include "results/ResultsFixture.h"
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using resultsfixture::SetArcher;
using resultsfixture::SetTeam;

namespace {

// Each test starts from reset program state and an empty tournament with individual classes 1 and
// 2, team classes 1 and 2, three certificate places per class, the tab as separator and names as
// entered; ProgramDir is the temporary folder, so the save dialogs propose its "listen" subfolder.
class CertificateFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        platform::RecordingFileDialogsDouble().Clear();
        MaxTeams = 99;
        GroupCount = 2;
        CurrentGroup = 1;
        RoundCount = 2;
        TeamSize = 3;
        TeamScoredCount = 3;
        CertPlacesPerClass = 3;
        CertPlacesPerTeamClass = 3;
        CertSeparator = 0;
        CertSwapNames = 0;
        ClassCount = 2;
        ClassCode[0] = 1;
        ClassCode[1] = 2;
        SetText(ClassName[0], u"Recurve Herren");
        SetText(ClassName[1], u"Compound Damen");
        TeamClassCount = 2;
        TeamClassCode[0] = 1;
        TeamClassCode[1] = 2;
        SetText(TeamClassName[0], u"Recurve");
        SetText(TeamClassName[1], u"Compound");
        // Every team class starts at -1, which the header test below shows counts as chosen, so
        // team lines of both classes are written unless a test sets a 0.
        for (int k = 0; k < ClassTableSize; ++k)
            TeamClassSelected[k] = -1;
        TournamentName = QStringLiteral("kreis");
        ProgramDir = dir.path();
    }

    // Writes the certificate lines of one class into memory: group 0 scans all groups, any other
    // number only that group. The write's result is checked here, but the bytes are returned even
    // when it fails.
    QByteArray ClassRows(int classCode, int group)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteClassCertificateData(L"Recurve Herren", classCode, buffer, group));
        return buffer.data();
    }

    // Same as ClassRows for one team class; team lines are not restricted to a group.
    QByteArray TeamRows(int teamClassCode)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteTeamClassCertificateData(L"Recurve", teamClassCode, buffer));
        return buffer.data();
    }

    // Removed with the fixture, so each test writes its files into a fresh folder.
    QTemporaryDir dir;
};

// Scores give the keys: totals in round 1, hits, count A.
struct Archer {
    const char16_t* name;
    int total;
    // Used as the second key when two totals are equal.
    int hits;
};

// One row of the table: a label shown on failure, archers placed in slots 1, 2, … of group 1, and
// the exact bytes expected.
struct PlacesCase {
    const char* what;
    std::vector<Archer> archers;
    QByteArray expected;
};

// With three places per class, case one gives 300 place 1 and the three 250s place 2, but D is
// dropped because the cut counts written lines, not places. In case two the three 300s share place
// 1 and fill all three lines.
TEST_F(CertificateFilesTest, PlacesFollowTiesAndTheCutIsByLines)
{
    const PlacesCase cases[] = {
        {"A > B = C = D: 1, 2, 2 and D not written",
         {{u"A, a", 300, 30}, {u"B, b", 250, 30}, {u"C, c", 250, 30}, {u"D, d", 250, 30}},
         "A, a\tSV\tRecurve Herren\t300\t1\r\n"
         "B, b\tSV\tRecurve Herren\t250\t2\r\n"
         "C, c\tSV\tRecurve Herren\t250\t2\r\n"},
        {"A = B = C > D: 1, 1, 1",
         {{u"A, a", 300, 30}, {u"B, b", 300, 30}, {u"C, c", 300, 30}, {u"D, d", 200, 30}},
         "A, a\tSV\tRecurve Herren\t300\t1\r\n"
         "B, b\tSV\tRecurve Herren\t300\t1\r\n"
         "C, c\tSV\tRecurve Herren\t300\t1\r\n"},
        {"equal totals ranked by hits",
         {{u"A, a", 300, 28}, {u"B, b", 300, 30}},
         "B, b\tSV\tRecurve Herren\t300\t1\r\n"
         "A, a\tSV\tRecurve Herren\t300\t2\r\n"},
    };
    for (const PlacesCase& c : cases) {
        // Each case needs an empty tournament, or archers of the previous case would remain in the
        // slots.
        ClearTournamentData();
        int slot = 1;
        for (const Archer& a : c.archers)
            SetArcher(1, slot++, a.name, u"SV", u"1", u"DE", a.total, 0, a.hits);
        // A group is scanned only up to its count, so the count must reach slot 4.
        GroupArcherCount[0] = 8;
        EXPECT_SAME_LINES(ClassRows(1, 1), c.expected) << c.what;
    }
}

// Only archers of class 1 with a score above 0 are ranked. With OutOfCompetitionScoring 1 the
// archer marked "*" is left out; with 0 it competes and takes place 1 with 300. Its class text "1
// " with a trailing blank still counts as class 1.
TEST_F(CertificateFilesTest, CandidatesNeedTheClassAScoreAndNoOutOfCompetitionMark)
{
    SetArcher(1, 1, u"Eins, A", u"SV", u"1", u"DE", 280);
    SetArcher(1, 2, u"Null, B", u"SV", u"1", u"DE", 0);      // no score
    SetArcher(1, 3, u"Andere, C", u"SV", u"2", u"DE", 290);  // other class
    SetArcher(1, 4, u"Gast, D*", u"SV", u"1 ", u"DE", 300);  // marked "*"
    GroupArcherCount[0] = 4;

    OutOfCompetitionScoring = 1;
    EXPECT_SAME_LINES(ClassRows(1, 1), QByteArray("Eins, A\tSV\tRecurve Herren\t280\t1\r\n"));
    OutOfCompetitionScoring = 0;
    EXPECT_SAME_LINES(ClassRows(1, 1),
              QByteArray("Gast, D*\tSV\tRecurve Herren\t300\t1\r\n"
                         "Eins, A\tSV\tRecurve Herren\t280\t2\r\n"));
}

// Group 2 alone ends at its count of 4, so the 270 in slot 9 is skipped. Group 0 scans every place
// of every group and ranks that 270 first.
TEST_F(CertificateFilesTest, CurrentGroupStopsAtItsCountAllGroupsScanEveryPlace)
{
    SetArcher(1, 1, u"Erste, A", u"SV", u"1", u"DE", 250);
    SetArcher(2, 1, u"Zweite, B", u"SV", u"1", u"DE", 260);
    SetArcher(2, 9, u"Hinten, C", u"SV", u"1", u"DE", 270);  // behind group 2's count
    GroupArcherCount[0] = 4;
    GroupArcherCount[1] = 4;

    EXPECT_SAME_LINES(ClassRows(1, 2), QByteArray("Zweite, B\tSV\tRecurve Herren\t260\t1\r\n"));
    EXPECT_SAME_LINES(ClassRows(1, 0),
              QByteArray("Hinten, C\tSV\tRecurve Herren\t270\t1\r\n"
                         "Zweite, B\tSV\tRecurve Herren\t260\t2\r\n"
                         "Erste, A\tSV\tRecurve Herren\t250\t3\r\n"));
}

// Separator 1 gives ';' and a swapped name "Hans Müller". The club is cut to 30 characters
// ("…Oberhausen-R"). Characters are written as 8-bit Latin-1: ü is 0xFC and ó is 0xF3, while Ł and
// ź, which Latin-1 lacks, become '?'.
TEST_F(CertificateFilesTest, FieldsAreTurnedCutAndEightBit)
{
    CertSwapNames = 1;
    CertSeparator = 1;
    SetArcher(1, 1, u"Müller, Hans", u"BC Falke von 1921 Oberhausen-Rheinhausen", u"1", u"DE", 280);
    SetArcher(1, 2, u"Anna Weber", u"Łódź SV", u"1", u"PL", 270);  // no comma: split at the blank
    SetArcher(1, 3, u"Madonna", u"SV", u"1", u"DE", 260);          // one word stays
    GroupArcherCount[0] = 4;
    // The literal is broken after \xF3 because a hex escape would otherwise also take the
    // following 'd' as a hex digit.
    EXPECT_SAME_LINES(ClassRows(1, 1),
              QByteArray("Hans M\xFCller;BC Falke von 1921 Oberhausen-R;Recurve Herren;280;1\r\n"
                         "Weber Anna;?\xF3"
                         "d? SV;Recurve Herren;270;2\r\n"
                         "Madonna;SV;Recurve Herren;260;3\r\n"));
}

// Both totals are 300 (200+100 and 100+200) with 20 hits each. Under Dbsv3dScoring the higher
// second round (200) wins place 1, yet the line shows the sum 300.
TEST_F(CertificateFilesTest, TwoRound3dRanksByTheSecondRoundButWritesThePlainTotal)
{
    Dbsv3dScoring = 1;
    // Equal totals and hits: the second round's score decides.
    SetArcher(1, 1, u"Vorne, A", u"SV", u"1", u"DE", 200, 100, 20);
    SetArcher(1, 2, u"Hinten, B", u"SV", u"1", u"DE", 100, 200, 20);
    GroupArcherCount[0] = 4;
    EXPECT_SAME_LINES(ClassRows(1, 1),
              QByteArray("Hinten, B\tSV\tRecurve Herren\t300\t1\r\n"
                         "Vorne, A\tSV\tRecurve Herren\t300\t2\r\n"));
}

// Lines list the counted members by descending score, so Weber (290) comes before Müller (280) and
// the total is 570. A missing member leaves an empty name field. A team with 0 points still gets a
// line and place 2.
TEST_F(CertificateFilesTest, TeamsCarryTheirCountedMembersAlsoWithAnEmptyPositionOrNoPoints)
{
    CertSwapNames = 1;
    SetArcher(1, 1, u"Müller, Hans", u"SV", u"1", u"DE", 280);
    SetArcher(1, 2, u"Weber, Anna", u"SV", u"1", u"DE", 290);
    SetArcher(2, 3, u"Koch, Ute", u"SV", u"1", u"DE", 0);
    SetArcher(2, 4, u"Hof, Lea", u"SV", u"1", u"DE", 0);
    // Pairs are {group index from 0, slot}; {0, 0} is an empty middle position.
    SetTeam(0, u"SV Adler 1", u"1", {{0, 1}, {0, 0}, {0, 2}});  // two members
    SetTeam(1, u"SV Null", u"1", {{1, 3}, {1, 4}, {0, 0}});     // 0 points
    // Class "2" does not belong to team class 1, so this team is never written.
    SetTeam(2, u"Andere Klasse", u"2", {{0, 1}});
    EXPECT_SAME_LINES(TeamRows(1),
              QByteArray("SV Adler 1\tAnna Weber\tHans M\xFCller\t\tRecurve\t570\t1\r\n"
                         "SV Null\tUte Koch\tLea Hof\t\tRecurve\t0\t2\r\n"));
}

// Teams of equal totals are ranked by the sums of hits, count A and count B over their
// counted members only (the best TeamScoredCount by total, in the order SortMembersByScore
// leaves equal totals); equal keys share a place, and the lines stop after
// CertPlacesPerTeamClass, also inside a tie.
TEST_F(CertificateFilesTest, TeamsRankByTheirCountedMembersTiesSharePlacesAndTheLinesStopAtTheLimit)
{
    // Only each team's two best members by total count, so third members such as B3 change
    // nothing.
    TeamScoredCount = 2;
    struct Member {
        int slot;
        const char16_t* name;
        int total, hits, countA, countB;
    };
    const Member members[] = {
        {1, u"F1, a", 300, 30, 10, 5},
        {2, u"F2, b", 300, 30, 10, 5},
        {3, u"F3, c", 100, 10, 0, 0},
        {5, u"C1, a", 300, 30, 11, 5},
        {6, u"C2, b", 290, 29, 11, 5},
        {7, u"C3, c", 50, 5, 0, 0},
        // Equal totals of D1 and D2: D2 counts (the first of them after D3 moved to the front),
        // and its count B is what puts the team above A and E.
        {9, u"D1, a", 290, 29, 10, 0},
        {10, u"D2, b", 290, 29, 10, 6},
        {11, u"D3, c", 300, 30, 10, 6},
        {13, u"A1, a", 300, 30, 10, 5},
        {14, u"A2, b", 290, 29, 10, 5},
        {15, u"A3, c", 280, 28, 10, 5},
        {17, u"E1, a", 295, 30, 10, 5},
        {18, u"E2, b", 295, 29, 10, 5},
        // B3 is not counted: its hits and counts would put the team first.
        {21, u"B1, a", 295, 28, 10, 5},
        {22, u"B2, b", 295, 28, 10, 5},
        {23, u"B3, c", 100, 30, 30, 30},
    };
    // Count A goes in through SetArcher; count B has no parameter there, so it is set directly on
    // round 0.
    for (const Member& m : members) {
        SetArcher(1, m.slot, m.name, u"SV", u"1", u"DE", m.total, 0, m.hits, m.countA);
        Archers[ArcherIndex(1, m.slot)].RoundCountB[0] = m.countB;
    }
    GroupArcherCount[0] = 24;
    // Keys over the counted members: Greife 600; Dachse 590 59 22 10; Eulen 590 59 20 12;
    // Adler and Falken 590 59 20 10; Baeren 590 56 20 10.
    SetTeam(0, u"Adler", u"1", {{0, 13}, {0, 14}, {0, 15}});
    SetTeam(1, u"Dachse", u"1", {{0, 5}, {0, 6}, {0, 7}});
    SetTeam(2, u"Eulen", u"1", {{0, 9}, {0, 10}, {0, 11}});
    SetTeam(3, u"Baeren", u"1", {{0, 21}, {0, 22}, {0, 23}});
    // An empty middle position, so E1 and E2 are the two counted members.
    SetTeam(4, u"Falken", u"1", {{0, 17}, {0, 0}, {0, 18}});
    SetTeam(5, u"Greife", u"1", {{0, 1}, {0, 2}, {0, 3}});

    // With TeamScoredCount 2 the header has only NAME1 and NAME2.
    const QByteArray head = "VEREIN\tNAME1\tNAME2\tKLASSE\tRINGE\tPLATZ\r\n";
    const QByteArray lines[] = {
        "Greife\tF1, a\tF2, b\tRecurve\t600\t1\r\n",
        "Dachse\tC1, a\tC2, b\tRecurve\t590\t2\r\n",
        "Eulen\tD3, c\tD2, b\tRecurve\t590\t3\r\n",
        "Adler\tA1, a\tA2, b\tRecurve\t590\t4\r\n",
        "Falken\tE1, a\tE2, b\tRecurve\t590\t4\r\n",
    };
    const QString udm = dir.filePath(QStringLiteral("kreis.udm"));
    // Limit 5 writes the places 1, 2, 3, 4, 4, and Baeren (place 6) never appears. Limit 4 stops
    // after Adler, so Falken is dropped although it shares place 4.
    for (int limit : {5, 4}) {
        SCOPED_TRACE(limit);
        CertPlacesPerTeamClass = limit;
        QByteArray expected = head;
        for (int k = 0; k < limit; ++k)
            expected += lines[k];
        // The file is rewritten in full on each pass, so it holds only the lines of the current
        // limit.
        ASSERT_TRUE(WriteTeamCertificateFile(udm));
        EXPECT_SAME_LINES(testsupport::ReadBytes(udm), expected);
    }
}

TEST_F(CertificateFilesTest, WholeFilesHeaderChoiceAndRefusedPath)
{
    SetArcher(1, 1, u"Eins, A", u"SV", u"2", u"DE", 280);
    GroupArcherCount[0] = 4;
    SetTeam(0, u"Team R", u"1", {{0, 1}});
    SetTeam(1, u"Team C", u"2", {{0, 1}});
    // Only Eins, in class 2, is written, and Team R's class is switched off, so only Team C
    // appears in the team file.
    TeamClassSelected[0] = 0;  // Recurve not chosen, Compound untouched (-1) counts as chosen

    const QString ude = dir.filePath(QStringLiteral("kreis.ude"));
    auto& dialogs = platform::RecordingFileDialogsDouble();
    dialogs.answers.push_back(ude);
    // Asks for a name through the dialog double, which hands back the queued path. Only group 1 is
    // scanned, and class code 2 writes the name "Compound Damen".
    SaveIndividualCertificateFile(1);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Urkunde Einzel (*.ude)|*.ude|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, QStringLiteral("UDE"));
    EXPECT_EQ(dialogs.requests[0].fileName, QStringLiteral("kreis"));
    EXPECT_EQ(dialogs.requests[0].directory, dir.path() + QStringLiteral("/listen"));
    EXPECT_TRUE(dialogs.requests[0].confirmOverwrite);
    EXPECT_SAME_LINES(testsupport::ReadBytes(ude),
              QByteArray("NAME\tVEREIN\tKLASSE\tRINGE\tPLATZ\r\n"
                         "Eins, A\tSV\tCompound Damen\t280\t1\r\n"));

    CertSeparator = 1;
    TeamScoredCount = 4;  // more than the team has positions: the header names what is written
    const QString udm = dir.filePath(QStringLiteral("kreis.udm"));
    dialogs.answers.push_back(udm);
    SaveTeamCertificateFile();
    EXPECT_EQ(dialogs.requests.back().filter, QStringLiteral("Urkunde Mannsch (*.udm)|*.udm|Alle Dateien (*.*)|*.*"));
    // Missing members leave empty name fields, hence the three separators in a row.
    EXPECT_SAME_LINES(testsupport::ReadBytes(udm),
              QByteArray("VEREIN;NAME1;NAME2;NAME3;KLASSE;RINGE;PLATZ\r\n"
                         "Team C;Eins, A;;;Compound;280;1\r\n"));
    // The direct writer uses no dialog; it rewrites the individual file with the ';' separator.
    EXPECT_TRUE(WriteIndividualCertificateFile(ude, 0));
    EXPECT_SAME_LINES(testsupport::ReadBytes(ude),
              QByteArray("NAME;VEREIN;KLASSE;RINGE;PLATZ\r\n"
                         "Eins, A;SV;Compound Damen;280;1\r\n"));

    // Cancel writes nothing; a path that cannot be written gives a box and no file.
    CertSeparator = 7;  // edited settings file: the tab
    // An empty answer means the dialog was cancelled: no box is shown and no file is written.
    dialogs.answers.push_back(QString());
    SaveIndividualCertificateFile(0);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
    // The folder "fehlt" is never created, so the file cannot be opened.
    const QString bad = dir.filePath(QStringLiteral("fehlt/kreis.ude"));
    dialogs.answers.push_back(bad);
    SaveIndividualCertificateFile(0);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(testsupport::Boxes().shown[0].text,
              QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.").arg(bad));
    EXPECT_FALSE(QFile::exists(bad));
    // Separator 7 falls back to the tab, as the header's start shows.
    EXPECT_TRUE(WriteIndividualCertificateFile(ude, 0));
    EXPECT_TRUE(testsupport::ReadBytes(ude).startsWith("NAME\tVEREIN\t"));
}

// A device that takes `room` bytes and then refuses.
class FullDevice : public QIODevice {
public:
    // The device opens itself write-only, so every write reaches writeData.
    explicit FullDevice(qint64 room) : room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // All or nothing: a chunk larger than the remaining room is refused whole, and the room is
    // left as it was.
    qint64 writeData(const char*, qint64 n) override
    {
        if (n > room)
            return -1;
        room -= n;
        return n;
    }

private:
    qint64 room;
};

// One certificate line here ("Eins, A", club, class, 280, place 1, CR LF) is at least 26 bytes,
// more than the 10 the device takes. A write must therefore be refused, and both writers have to
// report false.
TEST_F(CertificateFilesTest, AFailedWriteIsReported)
{
    SetArcher(1, 1, u"Eins, A", u"SV", u"1", u"DE", 280);
    SetTeam(0, u"Team", u"1", {{0, 1}});
    GroupArcherCount[0] = 4;
    FullDevice full(10);
    EXPECT_FALSE(WriteClassCertificateData(L"Recurve", 1, full, 1));
    FullDevice fullToo(10);
    EXPECT_FALSE(WriteTeamClassCertificateData(L"Recurve", 1, fullToo));
}

}  // namespace
