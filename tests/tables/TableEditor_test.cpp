// The table editor's files: a type loaded and written back is read by the table-set readers
// as edited, the other records keep their bytes, the type file rotates through
// "zormturn.tmp" and "zormturn.bak", and a write that fails loses nothing. The base tables
// come as sorted grid rows and go back in the readers' layout.
#include "data/Globals.h"
#include "data/Text.h"
#include "platform/ProgramEnd.h"
#include "support/BackupOrder.h"
#include "support/DiskFaults.h"
#include "support/FileCallsDouble.h"
#include "support/NonRegularFiles.h"
#include "support/StopAtEveryStep.h"
#include "support/TestSupport.h"
#include "tables/TableFileText.h"
#include "tables/TableEditor.h"
#include "tables/TableSets.h"
#include "TableEditorFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cerrno>
#include <functional>
#include <iostream>
#include <optional>

using testsupport::Boxes;
using testsupport::FileCallsDouble;
using testsupport::ReadBytes;

namespace {

// Adds helpers to the fixture's set "TST" that build type-file text and the editor's grid lists.
// Each test starts from the fixture's SetUp, so the base tables hold distances 1 and 2, classes 10
// to 12 and team classes 1 and 2.
class TableEditorTest : public TableEditorFilesTest {
protected:
    // Types 1 to 5; type 3 has two classes and one team class.
    QString FiveTypes() const
    {
        // A record is a header line, then the class codes, then one distance code per class in the
        // same order, then the team class codes, each right-aligned to four places. As the tests
        // below read them back, the header values are: rounds, arrows per round, class count, team
        // class count, team size, scored team members, highest arrow value and the extra scoring
        // character.
        QString t;
        for (int no = 1; no <= 5; ++no) {
            // Type 3 holds classes 10 and 11 shot at distances 2 and 1, team class 1, and "9" as
            // its extra character. The other four have class 12 at distance 1, a team count of 0
            // with no team line, and "X".
            if (no == 3)
                t += Header(3, QStringLiteral("Halle"), QStringLiteral("2 30  2  1 3 3 10 9"))
                     + "  10  11\n   2   1\n   1\n";
            else
                t += Header(no, QStringLiteral("Typ %1").arg(no), QStringLiteral("4 36  1  0 3 3 10 X"))
                     + "  12\n   1\n";
        }
        return t;
    }

    // Each string is one grid cell as typed, so tests can pass blanks, empty cells or non-numbers
    // through to the writer's checks.
    static EditedTypeLists Lists(const QStringList& classes, const QStringList& dists, const QStringList& teams)
    {
        return EditedTypeLists{classes, dists, teams};
    }
};

TEST_F(TableEditorTest, LoadedTypeIsWrittenInPlaceAndReadBackByTheReaders)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    // Loading type 3 fills the Edit values from its record and also loads the set's base tables.
    // The name lookups and IsBaseDistanceCode below answer from those tables, and a team class
    // code that the base table lacks (9) gives an empty name.
    ASSERT_TRUE(LoadTypeForEditing(3));
    EXPECT_EQ(ToQString(EditTypeName), QStringLiteral("Halle"));
    EXPECT_EQ(EditRoundCount, 2);
    EXPECT_EQ(EditArrowsPerRound, 30);
    EXPECT_EQ(EditClassCount, 2);
    EXPECT_EQ(EditClassCode[1], 11);
    EXPECT_EQ(EditClassDistanceCode[0], 2);
    EXPECT_EQ(EditTeamClassCode[0], 1);
    EXPECT_EQ(EditExtraScoringChar, u'9');
    EXPECT_EQ(BaseClassCount, 3);
    EXPECT_EQ(BaseClassNameOf(11), QString::fromUtf8("Schüler"));
    EXPECT_EQ(BaseTeamClassNameOf(9), QString());
    EXPECT_TRUE(IsBaseDistanceCode(2));
    EXPECT_EQ(BaseTablesAllocated, 1);

    SetText(EditTypeName, QString::fromUtf8("Halle ä \u20ac"));  // the euro sign has no 8-bit code
    EditMaxArrowValue = 5;
    EditExtraScoringChar = u'D';
    // Classes stay in the typed order (12, 10, 11), and blanks around a distance number are
    // accepted, so " 2" and "2 " both give 2. The header takes the new counts 3 and 2 and the
    // highest value 5, written right-aligned as " 5".
    ASSERT_EQ(WriteTournamentType(3, Lists({"12", "10", "11"}, {"1", " 2", "2 "}, {"2", "1"})), TypeWritten);
    EXPECT_TRUE(Boxes().shown.empty());

    // The record stands where the old one stood; the other lines keep their bytes.
    const QByteArray after = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    // The euro sign comes out as "?". Header(3, ...) starts with "# 3 ", so the old record runs
    // from that text up to the start of "# 4 ".
    const QByteArray record = Crlf(Header(3, QString::fromUtf8("Halle ä ?"), QStringLiteral("2 30  3  2 3 3  5 D"))
                                   + "  12  10  11\n   1   2   2\n   2   1\n");
    const qsizetype start = before.indexOf("# 3 ");
    const qsizetype end = before.indexOf("# 4 ");
    EXPECT_EQ(after, before.left(start) + record + before.mid(end));
    // The backup holds the whole file as it stood before the write, and no temporary file remains
    // once the rotation has finished.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.bak"))), before);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("zormturn.tmp"))));

    // The readers go by TableSetCode, not the editor's EditTableSetCode, so it is set here.
    // ClassCode[0] being 12 shows they keep the written order of the classes.
    SetText(TableSetCode, QStringLiteral("TST"));
    ASSERT_TRUE(ReadTournamentTables(3));
    EXPECT_EQ(ClassCount, 3);
    EXPECT_EQ(ClassCode[0], 12);
    EXPECT_EQ(ToQString(ClassName[2]), QString::fromUtf8("Schüler"));
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral(" 70  60  50  30"));
    EXPECT_EQ(TeamClassCount, 2);
    EXPECT_EQ(ToQString(TeamClassName[0]), QStringLiteral("Compound"));
    // MaxArrowValue follows the written 5, and the extra character "D" is read back as
    // Dbsv3dScoring 1.
    EXPECT_EQ(MaxArrowValue, 5);
    EXPECT_EQ(Dbsv3dScoring, 1);
    QStringList items;
    ASSERT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
    // Six items: the five types, plus the "Neue Turnierart" entry that, as the next test shows,
    // ends the list.
    EXPECT_EQ(items.size(), 6);
    EXPECT_TRUE(items[2].startsWith(QString::fromUtf8(" 3 Halle ä ?")));
}

TEST_F(TableEditorTest, NewTypeGetsTheDefaultsAndIsAppendedWithItsHeaderOnly)
{
    Write(QStringLiteral("zormturn.TST"),
          Header(7, QStringLiteral("Sieben"), QStringLiteral("4 36  1  0 3 3 10 X")) + "  12\n   1\n");
    QStringList items;
    ASSERT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
    ASSERT_EQ(items.last(), QStringLiteral("Neue Turnierart"));
    // EditorTypeNumbers maps an item's index to its type number. With only type 7 in the file, the
    // new-type entry offers 8, one past it.
    const int offered = EditorTypeNumbers[items.size() - 1];
    EXPECT_EQ(offered, 8);
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    // A number without a record loads the defaults checked below: 2 rounds of 30, no classes or
    // team classes, teams of 3 with 3 scored, highest value 10 and "9".
    ASSERT_TRUE(LoadTypeForEditing(offered));
    EXPECT_EQ(ToQString(EditTypeName), QStringLiteral("Neue Turnierart"));
    EXPECT_EQ(EditRoundCount, 2);
    EXPECT_EQ(EditArrowsPerRound, 30);
    EXPECT_EQ(EditClassCount, 0);
    EXPECT_EQ(EditTeamClassCount, 0);
    EXPECT_EQ(EditTeamSize, 3);
    EXPECT_EQ(EditTeamScoredCount, 3);
    EXPECT_EQ(EditMaxArrowValue, 10);
    EXPECT_EQ(EditExtraScoringChar, u'9');
    // A team grid with one empty row counts as no team classes.
    ASSERT_EQ(WriteTournamentType(offered, Lists({}, {}, {QString()})), TypeWritten);
    // Only the header line is appended, with counts 0 and 0. No class, distance or team line
    // follows it.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))),
              before + Crlf(Header(8, QStringLiteral("Neue Turnierart"), QStringLiteral("2 30  0  0 3 3 10 9"))));
    SetText(TableSetCode, QStringLiteral("TST"));
    ASSERT_TRUE(ReadTournamentTables(8));
    EXPECT_EQ(ClassCount, 0);
    EXPECT_EQ(TeamClassCount, 0);

    // A file whose last line has no line end: the appended record still begins a line.
    testsupport::WriteBytes(Path(QStringLiteral("zormturn.TST")), before.left(before.size() - 2));
    ASSERT_EQ(WriteTournamentType(9, Lists({}, {}, {})), TypeWritten);
    // The writer supplies the missing CRLF before appending, so the file equals the original bytes
    // plus the new header.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))),
              before + Crlf(Header(9, QStringLiteral("Neue Turnierart"), QStringLiteral("2 30  0  0 3 3 10 9"))));
    ASSERT_TRUE(ReadTournamentTables(9));
}

TEST_F(TableEditorTest, ChangedNumberReplacesThatRecordAndKeepsTheLoadedOne)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    ASSERT_TRUE(LoadTypeForEditing(3));
    // Type 3's edited content is saved under number 4. Record 4 is overwritten (its arrows become
    // 30 instead of 36), record 3 keeps its two classes and record 5 its class 12.
    ASSERT_EQ(WriteTournamentType(4, Lists({"10", "11"}, {"2", "1"}, {"1"})), TypeWritten);
    SetText(TableSetCode, QStringLiteral("TST"));
    ASSERT_TRUE(ReadTournamentTables(4));
    EXPECT_EQ(ToQString(ClassName[0]), QStringLiteral("Recurve Herren"));
    EXPECT_EQ(ArrowsPerRound, 30);
    ASSERT_TRUE(ReadTournamentTables(3));
    EXPECT_EQ(ClassCount, 2);
    ASSERT_TRUE(ReadTournamentTables(5));
    EXPECT_EQ(ClassCode[0], 12);
}

TEST_F(TableEditorTest, TwentyOneNumbersTakeTwoLinesAndManyTeamClassesSurviveAnEdit)
{
    // 21 classes, all at distance 1, and 40 team classes: more numbers than one line takes, and
    // more team classes than the readers keep.
    QStringList classes, dists, teams;
    for (int i = 0; i < 21; ++i) {
        classes << QString::number(100 + i);
        dists << QStringLiteral("1");
    }
    for (int i = 0; i < 40; ++i)
        teams << QString::number(i + 1);
    // An empty type file: type 1 has no record, so it loads with the defaults of a new type and
    // its record is appended.
    Write(QStringLiteral("zormturn.TST"), QString());
    ASSERT_TRUE(LoadTypeForEditing(1));
    ASSERT_EQ(WriteTournamentType(1, Lists(classes, dists, teams)), TypeWritten);
    // Counts take two places in the header, so 21 and 40 fill them exactly.
    QByteArray expected = Crlf(Header(1, QStringLiteral("Neue Turnierart"), QStringLiteral("2 30 21 40 3 3 10 9")));
    for (int i = 0; i < 21; ++i)
        expected += QByteArray::number(100 + i).rightJustified(4, ' ') + (i == 19 || i == 20 ? "\r\n" : "");
    expected += QByteArray("   1").repeated(20) + "\r\n   1\r\n";
    for (int i = 0; i < 40; ++i)
        expected += QByteArray::number(i + 1).rightJustified(4, ' ') + ((i + 1) % 20 == 0 ? "\r\n" : "");
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), expected);

    // A tournament takes 36 team classes; the editor keeps all 40 for the next save.
    SetText(TableSetCode, QStringLiteral("TST"));
    ASSERT_TRUE(ReadTournamentTables(1));
    // The readers keep no more than 36 team classes. The editor's own loader reads all 40 back, so
    // a later save from the editor keeps the last four.
    EXPECT_EQ(TeamClassCount, 36);
    ASSERT_TRUE(LoadTypeForEditing(1));
    EXPECT_EQ(EditClassCount, 21);
    EXPECT_EQ(EditClassCode[20], 120);
    EXPECT_EQ(EditTeamClassCount, 40);
    EXPECT_EQ(EditTeamClassCode[39], 40);
}

TEST_F(TableEditorTest, WrongDistanceNumberWritesNothing)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    ASSERT_TRUE(LoadTypeForEditing(3));
    // Distance 3 is not in the base table, which holds only 1 and 2; an empty cell is no number;
    // "x1" and "2x" hold letters. Each is refused before any file is touched, so neither backup
    // nor temporary file appears.
    for (const QString& dist : {QStringLiteral("3"), QString(), QStringLiteral("x1"), QStringLiteral("2x")}) {
        EXPECT_EQ(WriteTournamentType(3, Lists({"10", "11"}, {"1", dist}, {})), WrongDistanceNo);
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("zormturn.bak"))));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("zormturn.tmp"))));
    }
}

TEST_F(TableEditorTest, FailedRewriteLeavesTheTypeFileAsItWas)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    ASSERT_TRUE(LoadTypeForEditing(3));
    const QString tmp = Path(QStringLiteral("zormturn.tmp"));
    const QString bak = Path(QStringLiteral("zormturn.bak"));
    // Only the cases that need a failing file call create the double. It is reset right after the
    // write, so the next case starts without it.
    std::optional<FileCallsDouble> seam;
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"temporary file cannot be made", [&] { seam.emplace().state.open = EACCES; }},
        {"disk full", [&] { seam.emplace().state.write = ENOSPC; }},
        {"old backup cannot be deleted", [&] { QDir().mkpath(bak + QStringLiteral("/x")); }},
        {"backup cannot be kept", [&] { seam.emplace().state.link = EIO; }},
        {"backup name cannot be synced", [&] { seam.emplace().state.fsyncFolder = EIO; }},
    };
    // Each case makes one step of the rotation fail: making the temporary file, writing it,
    // removing an old backup (here a non-empty folder under that name), linking the backup, or
    // syncing the folder.
    for (const Case& c : cases) {
        Boxes().Clear();
        c.arrange();
        EXPECT_EQ(WriteTournamentType(3, Lists({"10"}, {"1"}, {})), TypeFileNotWritten) << c.what;
        seam.reset();
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before) << c.what;
        EXPECT_FALSE(QFile::exists(tmp)) << c.what;
        // The backup name may still be taken by the third case's folder, so only a regular file
        // there counts. The folder is removed at the end of each pass.
        EXPECT_FALSE(QFileInfo(bak).isFile()) << c.what;
        // Exactly one box per failure, and it names the type file, not the temporary or backup
        // file.
        ASSERT_EQ(Boxes().shown.size(), 1u) << c.what;
        EXPECT_EQ(
            Boxes().shown[0].text,
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(Path(QStringLiteral("zormturn.TST"))));
        QDir(bak).removeRecursively();
    }
    // A type file that went away meanwhile, and set codes that lead out of "TABEL" or onto
    // the rotation's own names.
    QDir(dir.path()).mkpath(QStringLiteral("TABEL/zormturn./x"));
    // "XYZ" has no type file at all, and the folder "zormturn./x" stands where the code "/x/"
    // points. Each code gives one error box on writing and also makes loading fail.
    for (const QString& code : {QStringLiteral("XYZ"), QStringLiteral("/x/"), QStringLiteral("..")}) {
        Boxes().Clear();
        SetText(EditTableSetCode, code);
        EXPECT_EQ(WriteTournamentType(3, Lists({}, {}, {})), TypeFileNotWritten);
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_FALSE(LoadTypeForEditing(3));
    }
    // With the code "tmp", the type file would carry the rotation's own temporary name. The write
    // is refused, and that file keeps the bytes written here, which equal those of the "TST" type
    // file.
    Write(QStringLiteral("zormturn.tmp"), FiveTypes());
    SetText(EditTableSetCode, QStringLiteral("tmp"));
    Boxes().Clear();
    EXPECT_EQ(WriteTournamentType(3, Lists({}, {}, {})), TypeFileNotWritten);
    EXPECT_EQ(ReadBytes(tmp), before);
}

// The backup's name is on the disk before the new type file takes the type file's name, on
// every kind of file system and whether or not an earlier backup lies there: a file system
// that writes the folder's changes in any order cannot keep the new file and lose the old.
TEST_F(TableEditorTest, TheBackupIsOnTheDiskBeforeTheTypeFileIsReplaced)
{
    const QString types = Path(QStringLiteral("zormturn.TST"));
    const QString bak = Path(QStringLiteral("zormturn.bak"));
    // Each file-system kind is played twice, without and then with an earlier backup. This checks
    // both a first backup and the replacement of an older "zormturn.bak".
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        for (const bool earlierBackup : {false, true}) {
            SCOPED_TRACE(std::string(fs.name) + (earlierBackup ? ", earlier backup" : ""));
            Write(QStringLiteral("zormturn.TST"), FiveTypes());
            QFile::remove(bak);
            if (earlierBackup)
                Write(QStringLiteral("zormturn.bak"), QStringLiteral("earlier"));
            const QByteArray before = ReadBytes(types);
            ASSERT_TRUE(LoadTypeForEditing(3));
            FileCallsDouble calls;
            // Plays this kind of file system on the double's state. FileCallsDouble::state.calls
            // then holds the calls of this write for the order check below.
            fs.PlayOn(FileCallsDouble::state);
            ASSERT_EQ(WriteTournamentType(3, Lists({"10"}, {"1"}, {})), TypeWritten);
            // Returns an empty text when the backup's name was synced before the type file was
            // replaced; otherwise it returns a description, which the failure message prints.
            const QString wrong = testsupport::BackupSyncedBeforeReplacing(
                FileCallsDouble::state.calls, QStringLiteral("zormturn.TST"), {"zormturn.bak"});
            EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
            // After a good write, the backup is the whole type file as it stood, even when an
            // earlier backup lay there.
            EXPECT_EQ(ReadBytes(bak), before);
        }
    }
}

// The type file and a base table written on a disk that fails them: the German messages,
// every table file keeps its bytes, and neither "zormturn.tmp" nor "zormturn.bak" is left.
TEST_F(TableEditorTest, WritesOnAFailingDiskKeepEveryTableFile)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QString types = Path(QStringLiteral("zormturn.TST"));
    const QString classes = Path(QStringLiteral("zormklae.TST"));
    for (const auto& fault : testsupport::DiskFaults) {
        SCOPED_TRACE(fault.name);
        // Puts the fault on the TABEL folder. Where this system cannot play the fault, the pass is
        // skipped with a note rather than failing.
        testsupport::FaultyDisk disk(fault.fault, dir.path() + QStringLiteral("/TABEL"));
        if (!disk.Ready()) {
            std::cout << "[ NOTE     ] " << fault.name << " not tried: " << disk.WhyNot().toStdString() << "\n";
            continue;
        }
        // Loaded before arming, so the fault hits only the two writes between Arm and Disarm.
        ASSERT_TRUE(LoadTypeForEditing(3));
        const QByteArray typesBefore = ReadBytes(types);
        const QByteArray classesBefore = ReadBytes(classes);
        // The folder's names before the writes; the same names afterwards mean that no temporary
        // or backup file was left behind.
        const QStringList names = disk.Names();
        Boxes().Clear();
        // A failed write may leave a program-end request. Clearing it before each pass and after
        // the loop keeps it out of the next pass and the next test.
        platform::ClearProgramEndRequest();
        disk.Arm();
        const int typeResult = WriteTournamentType(3, Lists({"10"}, {"1"}, {}));
        BaseTableRows rows{{"001", "Neu"}};
        const bool classesWritten = WriteBaseTableRows(BaseTable::Classes, QStringLiteral("TST"), rows);
        disk.Disarm();
        EXPECT_EQ(typeResult, TypeFileNotWritten);
        EXPECT_FALSE(classesWritten);
        EXPECT_EQ(ReadBytes(types), typesBefore);
        EXPECT_EQ(ReadBytes(classes), classesBefore);
        EXPECT_EQ(disk.Names(), names);
        // Two boxes in this order: the type file's write message, then the base table's. The base
        // table's text says the file was not found, though it was a write that failed.
        EXPECT_EQ(Boxes().Texts(),
                  (QStringList{QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(types),
                               QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(classes)}));
    }
    platform::ClearProgramEndRequest();
}

// "Speichern" stopped at each of its file calls, as by a kill or a power cut, on each kind
// of file system: the type file holds the old or the whole new types at every moment (the
// readers find the set), "zormturn.bak" holds nothing but an earlier version, and the next
// save goes as usual and leaves no temporary file.
TEST_F(TableEditorTest, SaveStoppedAtAnyStepLeavesTheOldOrTheNewTypeFile)
{
    const QString types = Path(QStringLiteral("zormturn.TST"));
    const QString bak = Path(QStringLiteral("zormturn.bak"));
    const QString tmp = Path(QStringLiteral("zormturn.tmp"));
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QByteArray old = ReadBytes(types);
    ASSERT_TRUE(LoadTypeForEditing(3));
    // A first save gives the bytes of the new type file. For every stopped run, prepare then puts
    // the old file back.
    ASSERT_EQ(WriteTournamentType(3, Lists({"12"}, {"1"}, {})), TypeWritten);
    const QByteArray saved = ReadBytes(types);
    const QByteArray earlier = "the backup of another set";
    const auto content = [](const QString& path) { return QFile::exists(path) ? ReadBytes(path) : QByteArray(); };
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        SCOPED_TRACE(fs.name);
        testsupport::StoppedWrite run;
        // Before each run the folder holds the old type file and a backup of another set, so that
        // backup can be told apart from the one the save itself makes.
        run.prepare = [&] {
            // (Removed first: a stopped save may have left the two names on one file.)
            for (const QString& path : {types, bak, tmp})
                QFile::remove(path);
            testsupport::WriteBytes(types, old);
            testsupport::WriteBytes(bak, earlier);
        };
        run.fileSystem = fs;
        run.write = [&] { WriteTournamentType(3, Lists({"12"}, {"1"}, {})); };
        // finished tells whether the write ran to its end; only then must the type file hold the
        // new bytes.
        run.check = [&](int step, bool finished) {
            SCOPED_TRACE(step);
            const QByteArray now = content(types);
            EXPECT_TRUE(now == old || now == saved);
            EXPECT_TRUE(!finished || now == saved);
            const QByteArray backup = content(bak);
            // A missing backup (content gives a null array) is allowed, as are the other set's
            // backup and the old type file; nothing else is.
            EXPECT_TRUE(backup.isNull() || backup == earlier || backup == old);
            QStringList items;
            EXPECT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
            EXPECT_EQ(items.size(), 6);

            // From each stopped state, a normal save must succeed. The type file becomes the new
            // one, the backup takes what the type file held at the stop, and only these two names
            // remain, so no temporary file survives.
            FileCallsDouble calls;
            fs.PlayOn(FileCallsDouble::state);
            ASSERT_EQ(WriteTournamentType(3, Lists({"12"}, {"1"}, {})), TypeWritten);
            EXPECT_EQ(ReadBytes(types), saved);
            EXPECT_EQ(ReadBytes(bak), now);
            EXPECT_EQ(QDir(dir.path() + QStringLiteral("/TABEL"))
                          .entryList(QStringList{QStringLiteral("zormturn.*")},
                                     QDir::AllEntries | QDir::Hidden | QDir::System),
                      (QStringList{"zormturn.bak", "zormturn.TST"}));
            EXPECT_TRUE(Boxes().shown.empty());
        };
        // A count above zero shows the write was stopped at one step at least.
        EXPECT_GT(testsupport::StopAtEveryStep(run), 0);
    }
}

// Something that is no regular file under "zormturn.tmp" neither holds "Speichern" up nor
// receives the types: it stays as it was, and the type file is written all the same.
TEST_F(TableEditorTest, SomethingElseUnderTheTemporaryNameNeitherBlocksNorGetsTheTypes)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    const QByteArray old = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    const QString tmp = Path(QStringLiteral("zormturn.tmp"));
    ASSERT_TRUE(LoadTypeForEditing(3));
    // Each kind of non-regular file is made under the temporary name. The write must return rather
    // than hang on it, and the type file still gets the new types while the backup gets the old
    // ones.
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        // The type file is put back each pass, so the backup again holds the old bytes.
        testsupport::WriteBytes(Path(QStringLiteral("zormturn.TST")), old);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, tmp));
        int result = -1;
        EXPECT_TRUE(
            testsupport::RunsWithoutBlocking(tmp, [&] { result = WriteTournamentType(3, Lists({"12"}, {"1"}, {})); }));
        EXPECT_EQ(result, TypeWritten);
        EXPECT_NE(ReadBytes(Path(QStringLiteral("zormturn.TST"))), old);
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.bak"))), old);
        EXPECT_FALSE(QFileInfo(tmp).isFile());
        // The special file keeps its name beside the backup and the type file, and no box is
        // shown.
        EXPECT_EQ(
            QDir(dir.path() + QStringLiteral("/TABEL"))
                .entryList(QStringList{QStringLiteral("zormturn.*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
            (QStringList{"zormturn.bak", "zormturn.tmp", "zormturn.TST"}));
        EXPECT_TRUE(Boxes().shown.empty());
        // Removed so the next kind can be made under the same name.
        testsupport::RemoveNonRegularFile(tmp);
    }
}

// The base tables are written through a temporary file that replaces the table in one
// rename (no backup is kept): stopped at any step, the table is old or new.
TEST_F(TableEditorTest, BaseTableStoppedAtAnyStepIsTheOldOrTheNewTable)
{
    const QString classes = Path(QStringLiteral("zormklae.TST"));
    const QByteArray old = ReadBytes(classes);
    testsupport::StoppedWrite run;
    run.prepare = [&] { testsupport::WriteBytes(classes, old); };
    // The set's classes table is replaced by a single row, 001 "Neu".
    run.write = [] {
        BaseTableRows rows{{"001", "Neu"}};
        WriteBaseTableRows(BaseTable::Classes, QStringLiteral("TST"), rows);
    };
    // At each stop the table is wholly old or wholly new and still readable, and no other name
    // beginning with "zormklae." is left in the folder.
    run.check = [&](int step, bool finished) {
        SCOPED_TRACE(step);
        const QByteArray now = ReadBytes(classes);
        EXPECT_TRUE(now == old || now == "001  \"Neu\"\r\n");
        EXPECT_TRUE(!finished || now != old);
        BaseTableRows rows;
        EXPECT_TRUE(ReadBaseTableRows(BaseTable::Classes, QStringLiteral("TST"), rows));
        EXPECT_EQ(QDir(dir.path() + QStringLiteral("/TABEL")).entryList(QStringList{QStringLiteral("zormklae.*")}),
                  QStringList{"zormklae.TST"});
    };
    EXPECT_GT(testsupport::StopAtEveryStep(run), 0);
}

TEST_F(TableEditorTest, TheBackupHoldsThePreviousVersionOfTheLastSavedSet)
{
    Write(QStringLiteral("zormturn.TST"), FiveTypes());
    // A second set "ABC", with one type and copies of TST's base tables.
    Write(QStringLiteral("zormturn.ABC"), Header(1, QStringLiteral("A"), QStringLiteral("4 36  0  0 3 3 10 X")));
    for (const QString& s : {QStringLiteral("zormdist."), QStringLiteral("zormklae."), QStringLiteral("zormklam.")})
        QFile::copy(Path(s + "TST"), Path(s + "ABC"));
    const QByteArray abc = ReadBytes(Path(QStringLiteral("zormturn.ABC")));
    ASSERT_TRUE(LoadTypeForEditing(1));
    ASSERT_EQ(WriteTournamentType(1, Lists({"12"}, {"1"}, {})), TypeWritten);
    const QByteArray tst = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    // A second save of TST, after which the backup holds what the first save wrote, not the file
    // from before it.
    ASSERT_EQ(WriteTournamentType(1, Lists({}, {}, {})), TypeWritten);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.bak"))), tst);
    SetText(EditTableSetCode, QStringLiteral("ABC"));
    ASSERT_TRUE(LoadTypeForEditing(1));
    // Saving ABC then replaces that backup with ABC's previous type file, because all the sets of
    // one folder share the one backup name.
    ASSERT_EQ(WriteTournamentType(1, Lists({}, {}, {})), TypeWritten);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.bak"))), abc);
}

TEST_F(TableEditorTest, HeaderValuesAsTheEditorLoadsThem)
{
    // Values need not keep the writer's widths; counts are cut into the lists' room; the name
    // loses its trailing blanks; a base table line without a double quote (an empty one too)
    // ends that table.
    Write(QStringLiteral("zormturn.TST"),
          QStringLiteral("#12 %1 4 72 250 120 9 4 12 J\n").arg(QStringLiteral("Lang  "), -34));
    // A class name of 30 "N", then an empty line, then class 11.
    Write(QStringLiteral("zormklae.TST"), QStringLiteral("010  \"%1\"\n\n011  \"B\"\n").arg(QString(30, u'N')));
    ASSERT_TRUE(LoadTypeForEditing(12));
    // arg with width -34 pads the name with blanks on the right to 34 places; the loader drops
    // those trailing blanks.
    EXPECT_EQ(ToQString(EditTypeName), QStringLiteral("Lang"));
    EXPECT_EQ(EditRoundCount, 4);
    EXPECT_EQ(EditArrowsPerRound, 72);
    // 250 classes are cut to 199 and 120 team classes to 99, and a team size of 9 comes out as 5.
    EXPECT_EQ(EditClassCount, 199);
    EXPECT_EQ(EditTeamClassCount, 99);
    EXPECT_EQ(EditTeamSize, 5);
    EXPECT_EQ(EditTeamScoredCount, 4);
    EXPECT_EQ(EditMaxArrowValue, 12);
    EXPECT_EQ(EditExtraScoringChar, u'J');
    EXPECT_EQ(BaseClassCount, 1);
    // The name is cut to 26 characters. BaseClassCount 1 shows the empty line ended the table
    // before class 011.
    EXPECT_EQ(BaseClassNameOf(10), QString(26, u'N'));
    EXPECT_EQ(BaseDistanceCount, 2);
    EXPECT_EQ(ToQString(BaseDistanceText[1]), QStringLiteral(" 18  18        "));
    // Freeing the base tables also clears the lookups, so a name asked for afterwards is empty.
    FreeBaseTables();
    EXPECT_EQ(BaseTablesAllocated, 0);
    EXPECT_EQ(BaseClassNameOf(10), QString());

    // More lines than the copies hold: the first 200 are taken.
    QString many;
    // 230 lines of classes, K1 to K230, each under its own number as code.
    for (int i = 1; i <= 230; ++i)
        many += QStringLiteral("%1  \"K%1\"\n").arg(i);
    Write(QStringLiteral("zormklae.TST"), many);
    ASSERT_TRUE(LoadTypeForEditing(12));
    // Only the first 200 lines are kept, and class 200 is found by its code.
    EXPECT_EQ(BaseClassCount, 200);
    EXPECT_EQ(BaseClassNameOf(200), QStringLiteral("K200"));
}

TEST(WholeNumber, TypedNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"8", true, 8},
                 {"  12", true, 12},
                 {"-3", true, -3},
                 {"99999999999", true, INT_MAX},
                 {"", false, 0},
                 {"12a", false, 0},
                 {"1 2", false, 0},
                 {"+", false, 0}};
    // Leading blanks and a minus sign are accepted, and a number beyond int gives INT_MAX. An
    // empty text, trailing letters, an inner blank or a lone plus sign fail. The value is checked
    // only when the parse succeeds.
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// ------------------------------------------------------------------ base tables

TEST_F(TableEditorTest, BaseTablesComeAsSortedRowsAndGoBackInTheReadersLayout)
{
    // Unsorted lines with codes of one to three digits, lines without a quote, a name whose quote
    // is never closed, and a name of 30 "E".
    Write(QStringLiteral("zormklae.TST"),
          QStringLiteral("12  \"Zwölf\"\nx\n5  \"Fünf\"\n7  \"Sieben\n011  \"%1\"\nohne\n003  \"nie\"\n")
              .arg(QString(30, u'E')));
    BaseTableRows rows;
    ASSERT_TRUE(ReadBaseTableRows(BaseTable::Classes, QStringLiteral("TST"), rows));
    // Four rows, sorted by code and padded to three digits. "Sieben" is taken though its quote is
    // not closed, the long name is cut to 26, and the lines "x" and "ohne" give no row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (QStringList{"005", "Fünf"}));
    EXPECT_EQ(rows[1], (QStringList{"007", "Sieben"}));
    EXPECT_EQ(rows[2], (QStringList{"011", QString(26, u'E')}));
    EXPECT_EQ(rows[3], (QStringList{"012", "Zwölf"}));

    ASSERT_TRUE(ReadBaseTableRows(BaseTable::Distances, QStringLiteral("TST"), rows));
    ASSERT_EQ(rows.size(), 2u);
    // Distance rows split into the code and four columns of three characters each, with blanks
    // kept.
    EXPECT_EQ(rows[0], (QStringList{"001", " 70", " 60", " 50", " 30"}));
    EXPECT_EQ(rows[1], (QStringList{"002", " 18", " 18", "   ", "   "}));

    Write(QStringLiteral("zormklam.TST"), QString());
    ASSERT_TRUE(ReadBaseTableRows(BaseTable::TeamClasses, QStringLiteral("TST"), rows));
    // An empty table comes back as a single row of two empty cells.
    EXPECT_EQ(rows, (BaseTableRows{{QString(), QString()}}));

    // Written sorted; a row without a name is dropped; distances are right-aligned and an
    // added empty distance row is written as it stands.
    BaseTableRows classes{{"012", "Zwölf"}, {"5", "Fünf"}, {"013", ""}, {"010", "Recurve \u20ac"}};
    ASSERT_TRUE(WriteBaseTableRows(BaseTable::Classes, QStringLiteral("TST"), classes));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormklae.TST"))),
              Crlf(QString::fromUtf8("5  \"Fünf\"\n010  \"Recurve ?\"\n012  \"Zwölf\"\n")));
    BaseTableRows dists{{"002", "70", "60", "5", ""}, {"", "", "", "", ""}};
    ASSERT_TRUE(WriteBaseTableRows(BaseTable::Distances, QStringLiteral("TST"), dists));
    // The caller's rows are sorted and padded in place. The empty row sorts first, so dists[1] is
    // now row 002, with each distance right-aligned to three places.
    EXPECT_EQ(dists[1], (QStringList{"002", " 70", " 60", "  5", "   "}));
    // The empty row is written with no code and 15 blanks, the width of four distances.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormdist.TST"))),
              Crlf(QStringLiteral("  \"               \"\n002  \" 70  60   5    \"\n")));

    // The readers take what was written.
    Write(QStringLiteral("zormturn.TST"),
          Header(1, QStringLiteral("T"), QStringLiteral("2 30  2  0 3 3 10 9")) + "   5  12\n   2   2\n");
    // Type 1 uses classes 5 and 12, both at distance 2, so the readers take the names and
    // distances from the tables just written.
    SetText(TableSetCode, QStringLiteral("TST"));
    ASSERT_TRUE(ReadTournamentTables(1));
    EXPECT_EQ(ToQString(ClassName[0]), QString::fromUtf8("Fünf"));
    EXPECT_EQ(ToQString(ClassName[1]), QString::fromUtf8("Zwölf"));
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral(" 70  60   5    "));
}

TEST_F(TableEditorTest, BaseTableThatCannotBeWrittenEndsTheProgramAndKeepsTheOldFile)
{
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormklae.TST")));
    BaseTableRows rows{{"001", "Neu"}};
    // Writing goes through a temporary file beside the table: a folder in the way of the
    // table makes the final step fail.
    QFile::remove(Path(QStringLiteral("zormklam.TST")));
    // A non-empty folder stands under the team-class table's name, so the final replacement of the
    // table fails.
    QDir().mkpath(Path(QStringLiteral("zormklam.TST/x")));
    EXPECT_FALSE(WriteBaseTableRows(BaseTable::TeamClasses, QStringLiteral("TST"), rows));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    // The box names the table and says it was not found, although it was the write that failed.
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(Path(QStringLiteral("zormklam.TST"))));
    // For codes with ".." and for an empty code, the write and the read each refuse with a box of
    // their own, two per code, and nothing appears outside TABEL.
    for (const QString& code : {QStringLiteral("../x"), QStringLiteral(".."), QString()}) {
        Boxes().Clear();
        EXPECT_FALSE(WriteBaseTableRows(BaseTable::Classes, code, rows));
        EXPECT_FALSE(ReadBaseTableRows(BaseTable::Classes, code, rows));
        EXPECT_EQ(Boxes().shown.size(), 2u);
    }
    // The classes table keeps its bytes through all of these refusals.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormklae.TST"))), before);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x")));
}

}  // namespace
