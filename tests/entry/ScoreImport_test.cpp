// The score-file import: how a file is cut into lines, how a line is read, which lines are
// taken, and what the import writes, saves and reports.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "entry/ScoreImport.h"
#include "platform/ProgramEnd.h"
#include "support/NonRegularFiles.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Copies the bytes because QBuffer needs a non-const QByteArray, then collects each piece
// ReadScoreFilePiece yields until it returns false, so a test sees exactly the cut the import
// makes.
QList<QByteArray> Pieces(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QList<QByteArray> pieces;
    QByteArray piece;
    while (ReadScoreFilePiece(buffer, piece))
        pieces << piece;
    return pieces;
}

TEST(ScoreFilePieces, LineEndsCtrlZAndLongLines)
{
    // A CR LF and a lone LF both end in one "\n" in the piece, and a last line with no line end
    // comes back with no "\n".
    EXPECT_EQ(Pieces("1 1 1a 10\r\n1 1 1b 20\n1 1 1c"), (QList<QByteArray>{"1 1 1a 10\n", "1 1 1b 20\n", "1 1 1c"}));
    // A CR that ends no line stays a character of the line.
    EXPECT_EQ(Pieces("a\rb\r\n"), (QList<QByteArray>{"a\rb\n"}));
    // Nothing after a Ctrl-Z belongs to the file.
    EXPECT_EQ(Pieces("1 1 1a 10\n\x1a"
                     "1 1 1b 20\n"),
              (QList<QByteArray>{"1 1 1a 10\n"}));
    // An empty file yields no pieces at all, not one empty piece.
    EXPECT_TRUE(Pieces(QByteArray()).isEmpty());

    // 98 characters at a time; the rest of a longer line is a line of its own.
    const QByteArray head(98, 'x');
    // 98 x's plus "yz\r\n" is 102 bytes: the first piece is the 98 x's with no line end, and the
    // second is "yz\n" with its CR LF made a plain "\n".
    EXPECT_EQ(Pieces(head + "yz\r\n"), (QList<QByteArray>{head, "yz\n"}));
    // When the line end falls right after 98 characters, that "\n" is a piece of its own, which a
    // parser sees as a blank line.
    EXPECT_EQ(Pieces(head + "\n"), (QList<QByteArray>{head, "\n"}));
}

TEST(ScoreFileLines, FieldsAreReadInOrderUntilOneFails)
{
    // fields is how many fields were read before the first one that failed; every field after it
    // keeps 0 or "", even when later text would parse (see "280 x 5").
    struct Case {
        QByteArray text;
        bool blank;
        int fields, group, round;
        const char* label;
        int score, countA, countB;
    };
    const Case cases[] = {
        {"1 2 3a 280 10 5\n", false, 6, 1, 2, "3a", 280, 10, 5},
        {"1 2 3a 280\n", false, 4, 1, 2, "3a", 280, 0, 0},
        {"  1\t2  12c   -3 +4 5 trailing\n", false, 6, 1, 2, "12c", -3, 4, 5},
        {"1 2 3a 280 x 5\n", false, 4, 1, 2, "3a", 280, 0, 0},
        {"1 2 3a280\n", false, 3, 1, 2, "3a280", 0, 0, 0},
        // Only the first five characters of a long label count; the whole token is passed.
        {"1 2 10dxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 280 1 2\n", false, 6, 1, 2, "10dxx", 280, 1, 2},
        {"1 2\n", false, 2, 1, 2, "", 0, 0, 0},
        {"x 2 3a 280\n", false, 0, 0, 0, "", 0, 0, 0},
        {"-\n", false, 0, 0, 0, "", 0, 0, 0},
        {" \t\r\n", true, 0, 0, 0, "", 0, 0, 0},
        {"", true, 0, 0, 0, "", 0, 0, 0},
        // Text after a NUL byte is not read.
        {QByteArray("1 2 3a\0 280", 11), false, 3, 1, 2, "3a", 0, 0, 0},
        // Long numbers stop at the int range instead of wrapping around to a valid one.
        {"4294967297 2 3a 4294967576 99999999999 -99999999999\n",
         false,
         6,
         INT_MAX,
         2,
         "3a",
         INT_MAX,
         INT_MAX,
         INT_MIN},
    };
    // Each case's text goes into the failure message, so a broken case names its own input.
    for (const Case& c : cases) {
        const ScoreFileLine line = ParseScoreFileLine(c.text);
        EXPECT_EQ(line.blank, c.blank) << c.text.constData();
        EXPECT_EQ(line.fields, c.fields) << c.text.constData();
        EXPECT_EQ(line.group, c.group) << c.text.constData();
        EXPECT_EQ(line.round, c.round) << c.text.constData();
        EXPECT_EQ(line.label, QString::fromLatin1(c.label)) << c.text.constData();
        EXPECT_EQ(line.score, c.score) << c.text.constData();
        EXPECT_EQ(line.countA, c.countA) << c.text.constData();
        EXPECT_EQ(line.countB, c.countB) << c.text.constData();
    }
    // The byte 0xE4 comes out as "ä", read as Latin-1, and the trailing CR LF is dropped; this is
    // the text the error boxes show for a refused line.
    EXPECT_EQ(ScoreLineText("1 9 \xe4x\r\n"), QString::fromUtf8("1 9 äx"));
}

// Each test starts from cleared data with two groups and four rounds, and keeps the tournament
// file inside a temporary directory, so saves never touch a real file.
class ScoreImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        GroupCount = 2;
        GroupArcherCount[0] = 40;  // targets 1 to 10
        // 8 places in group 2 means only targets 1 and 2 exist there, so label "3a" of group 2 is
        // refused.
        GroupArcherCount[1] = 8;
        RoundCount = 4;
        TournamentBasePath = dir.filePath(QStringLiteral("turnier"));
        // The file path is the base path plus ".td8"; a test that moves one must set both, as
        // FailedSaveIsNotConfirmed does.
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    }
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("runde.ed8"));
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    // Maps a 1-based group and place number to its record in the shared Archers table.
    static ArcherRecord& Place(int group, int slot) { return Archers[ArcherIndex(group, slot)]; }
    // Returns the texts of the boxes of one kind in the order they were shown; the refused lines
    // appear as "Fehler" boxes.
    static QStringList Shown(const char* kind)
    {
        QStringList texts;
        for (const auto& box : testsupport::Boxes().shown)
            if (box.kind == QString::fromUtf8(kind))
                texts << box.text;
        return texts;
    }

    // Removed with everything in it when the fixture ends.
    QTemporaryDir dir;
};

TEST_F(ScoreImportTest, ValidLinesSetOneRoundAndBadLinesAreReported)
{
    // Place 9 carries label 3a: target 3 gives (3-1)*4 = 8, plus place a = 9.
    ArcherRecord& p3a = Place(1, 9);
    for (int r = 0; r < 4; ++r) {
        p3a.RoundScore[r] = 100 + r;
        p3a.RoundHits[r] = 30;
        p3a.RoundCountA[r] = 7;
        p3a.RoundCountB[r] = 8;
    }
    // Status and EnteredTotal are set so the test can show that the import leaves them alone.
    p3a.Status = StatusRegistered;
    p3a.EnteredTotal = 1234;
    // Place 13 is 4a; its round-2 counts are set to 9 so the line "1 2 4a 270", which has no
    // counts, must reset them to 0.
    Place(1, 13).RoundCountA[1] = 9;
    Place(1, 13).RoundCountB[1] = 9;

    // The fields of a line are group, round, label, score and two counts. The blank line is
    // neither taken nor refused.
    const QString path = Write(
        "1 2 3a 280 10 5\r\n"
        "1 2 4a 270\r\n"
        "\r\n"
        "1 1 10d 250 1 2\r\n"
        "1 1 11a 100\r\n"  // place 41: not in use
        "3 1 1a 100\r\n"   // no group 3
        "2 1 2b 300 3 4\r\n"
        "2 1 3a 300\r\n"  // group 2 has 8 places
        "1 5 1a 100\r\n"  // no round 5
        "1 0 1a 100\r\n"
        "1 1 0a 100\r\n"
        "garbage\r\n"
        "1 1 1a 10\r\n1 1 1a 20\r\n");  // a later line wins
    const ScoreImportReport report = ImportScoreFile(path);

    EXPECT_TRUE(report.opened);
    // The six lines taken are 3a, 4a, 10d, group 2's 2b and both 1a lines; the second 1a line
    // overwrites the first.
    EXPECT_EQ(report.imported, 6);
    EXPECT_EQ(report.refused, 7);
    EXPECT_TRUE(report.saved);

    // Round field 2 lands on index 1. The hits of that round are set to 0 and its counts come from
    // the line.
    EXPECT_EQ(p3a.RoundScore[1], 280);
    EXPECT_EQ(p3a.RoundHits[1], 0);
    EXPECT_EQ(p3a.RoundCountA[1], 10);
    EXPECT_EQ(p3a.RoundCountB[1], 5);
    for (int r : {0, 2, 3}) {
        EXPECT_EQ(p3a.RoundScore[r], 100 + r);
        EXPECT_EQ(p3a.RoundHits[r], 30);
        EXPECT_EQ(p3a.RoundCountA[r], 7);
    }
    EXPECT_EQ(p3a.Status, StatusRegistered);
    EXPECT_EQ(p3a.EnteredTotal, 1234);
    EXPECT_EQ(Place(1, 13).RoundScore[1], 270);
    EXPECT_EQ(Place(1, 13).RoundCountA[1], 0);
    EXPECT_EQ(Place(1, 13).RoundCountB[1], 0);
    // 10d is place (10-1)*4 + 4 = 40, the last place in use in group 1.
    EXPECT_EQ(Place(1, 40).RoundScore[0], 250);
    EXPECT_EQ(Place(1, 41).RoundScore[0], 0);
    // 2b of group 2 is place (2-1)*4 + 2 = 6.
    EXPECT_EQ(Place(2, 6).RoundScore[0], 300);
    EXPECT_EQ(Place(2, 6).RoundCountB[0], 4);
    EXPECT_EQ(Place(2, 9).RoundScore[0], 0);
    EXPECT_EQ(Place(1, 1).RoundScore[0], 20);
    // The refused "0a" line must not reach table entry 0, which is a different record from place 1
    // of group 1 (that one holds 20).
    EXPECT_EQ(Archers[0].RoundScore[0], 0);

    // Refused lines are reported in file order, each without its line end.
    EXPECT_EQ(
        Shown("Fehler"),
        (QStringList{"1 1 11a 100", "3 1 1a 100", "2 1 3a 300", "1 5 1a 100", "1 0 1a 100", "1 1 0a 100", "garbage"}));
    // Saved with the lines taken, confirmed, and then the program ends.
    ASSERT_EQ(testsupport::Boxes().shown.back().kind, QString());
    EXPECT_EQ(testsupport::Boxes().shown.back().text, QStringLiteral("Daten gespeichert"));
    EXPECT_EQ(testsupport::Boxes().shown.back().icon, platform::Icon::None);
    // What was saved equals what TournamentFileBytes builds from the data now in memory.
    EXPECT_EQ(testsupport::ReadBytes(TournamentFilePath), TournamentFileBytes());
    // Because lines were refused, ending the program is requested after the confirmation.
    EXPECT_TRUE(platform::ProgramEndRequested());
}

TEST_F(ScoreImportTest, CleanFileSavesAndTheProgramGoesOn)
{
    // Set beforehand so the test can show the save clears the modified flag.
    DataModified = 1;
    const ScoreImportReport report = ImportScoreFile(Write("1 2 3a 280 10 5\n\n"));
    EXPECT_EQ(report.imported, 1);
    EXPECT_EQ(report.refused, 0);
    // With no refused line, the confirmation is the only box.
    EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{"Daten gespeichert"});
    EXPECT_EQ(testsupport::ReadBytes(TournamentFilePath), TournamentFileBytes());
    EXPECT_EQ(DataModified, 0);
    // A clean import leaves the program running.
    EXPECT_FALSE(platform::ProgramEndRequested());
}

TEST_F(ScoreImportTest, CountsOutsideTheTablesNeverIndexPastThem)
{
    // Values no sound file holds; a line must still land only on a place of its group.
    GroupCount = 9;
    // Group 1 claims 500 places, but label 99d, place (99-1)*4 + 4 = 396, is the highest any line
    // can name, so "100a" (place 397) is refused. Group 7 is refused although GroupCount is 9, and
    // the negative count of group 2 leaves it with no usable place.
    GroupArcherCount[0] = 500;
    GroupArcherCount[1] = -3;
    ImportScoreFile(Write("7 1 1a 50\n1 1 99d 60\n2 1 1a 70\n1 1 100a 80\n"));
    EXPECT_EQ(Place(1, 396).RoundScore[0], 60);
    EXPECT_EQ(Place(2, 1).RoundScore[0], 0);
    EXPECT_EQ(Shown("Fehler"), (QStringList{"7 1 1a 50", "2 1 1a 70", "1 1 100a 80"}));
    // The last table entry stays untouched whatever the counts claim.
    EXPECT_EQ(Archers[ArcherTableSize - 1].RoundScore[0], 0);
}

TEST_F(ScoreImportTest, LongLineCountsAsSeveralLines)
{
    // The first 98 characters are a line of their own and valid; the rest is reported.
    QByteArray line = "1 1 1a 280 1 2";
    // Pads the line to exactly 98 characters so "Bemerkung\n" is cut off as the next piece and
    // refused on its own.
    line += QByteArray(98 - line.size(), ' ');
    line += "Bemerkung\n";
    ImportScoreFile(Write(line));
    EXPECT_EQ(Place(1, 1).RoundScore[0], 280);
    EXPECT_EQ(Shown("Fehler"), QStringList{"Bemerkung"});
}

TEST_F(ScoreImportTest, FileThatCannotBeOpenedImportsNothing)
{
    // Clears the boxes and any earlier end request first, so each path is judged only by its own
    // import.
    const auto refused = [&](const QString& path) {
        testsupport::Boxes().Clear();
        platform::ClearProgramEndRequest();
        ScoreImportReport report;
        // A FIFO without a writer must not hold the import up.
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, [&] { report = ImportScoreFile(path); }));
        EXPECT_FALSE(report.opened);
        EXPECT_FALSE(report.saved);
        // A missing file and a special file get the same "not found" message.
        EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{"Die Datei " + path + " wurde nicht gefunden."});
        ASSERT_FALSE(testsupport::Boxes().shown.empty());
        EXPECT_EQ(testsupport::Boxes().shown.front().kind, QStringLiteral("Fehler"));
        // Nothing was imported, so no tournament file may appear.
        EXPECT_FALSE(QFile::exists(TournamentFilePath));
        // Ending the program is requested even when nothing could be read.
        EXPECT_TRUE(platform::ProgramEndRequested());
    };
    refused(dir.filePath(QStringLiteral("fehlt.ed8")));
    // Anything but a regular file is refused the same way.
    const QString path = dir.filePath(QStringLiteral("spezial.ed8"));
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
        refused(path);
        // Removed so the next kind can be made at the same path.
        testsupport::RemoveNonRegularFile(path);
    }
}

TEST_F(ScoreImportTest, FailedSaveIsNotConfirmed)
{
    // The base path names a directory that does not exist, so the save must fail.
    TournamentBasePath = dir.filePath(QStringLiteral("fehlt/turnier"));
    TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    const ScoreImportReport report = ImportScoreFile(Write("1 2 3a 280\n"));
    // The line still counts as imported although nothing reached the disk.
    EXPECT_EQ(report.imported, 1);
    EXPECT_FALSE(report.saved);
    EXPECT_FALSE(testsupport::Boxes().Texts().contains(QStringLiteral("Daten gespeichert")));
    // The line is valid, so the one "Fehler" box comes from the failed save.
    EXPECT_EQ(Shown("Fehler").size(), 1);
}

}  // namespace
