// Reading the table sets: the shipped default set, the header columns, the clamps that keep
// outside input inside the tables, the base-table line rules and the list readers.
#include "data/Globals.h"
#include "data/Text.h"
#include "platform/ProgramEnd.h"
#include "support/NonRegularFiles.h"
#include "support/TestSupport.h"
#include "tables/TableSets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using testsupport::Boxes;

namespace {

// Each test gets its own temporary program directory with an empty TABEL folder and the set code
// TST, so the readers see only the files that test writes; the directory is removed with the
// fixture.
class TableSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The readers fill program-wide globals, so state left by an earlier test is cleared
        // before anything is written or read.
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        // The readers look for every table file under ProgramDir + "/TABEL/", as the paths in the
        // error texts checked below show.
        QDir(dir.path()).mkdir(QStringLiteral("TABEL"));
        ProgramDir = dir.path();
        // The set code is the extension of the type and base-table files, which is why WriteSet
        // names them *.TST.
        SetText(TableSetCode, QStringLiteral("TST"));
    }

    // Writes a table file as 8-bit text with CR LF line ends.
    void Write(const QString& name, const QString& text)
    {
        QString crlf = text;
        // Latin-1 gives one byte per character, so "ü" in the class table becomes the single byte
        // that the 8-bit reader turns back into "ü".
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        testsupport::WriteBytes(dir.path() + QStringLiteral("/TABEL/") + name, crlf.toLatin1());
    }

    // A complete set "TST" with the given type file and simple base tables.
    void WriteSet(const QString& types)
    {
        Write(QStringLiteral("zormturn.TST"), types);
        // Each base-table line is a three-digit number followed by quoted text; the distance texts
        // fill the 15 characters that ClassDistanceText keeps.
        Write(QStringLiteral("zormdist.TST"), QStringLiteral("001  \" 70  60  50  30\"\n002  \" 18  18        \"\n"));
        // Class codes 10 and 11 and team class code 1 are the codes that the type headers in the
        // tests refer to.
        Write(QStringLiteral("zormklae.TST"), QStringLiteral("010  \"Recurve Herren\"\n011  \"Schüler\"\n"));
        Write(QStringLiteral("zormklam.TST"), QStringLiteral("001  \"Recurve\"\n"));
    }

    // Entries below ClassCount hold the names read, the entry at ClassCount holds a single blank,
    // and entries beyond it are empty QStrings.
    static QString Name(int i) { return ToQString(ClassName[i]); }

    QTemporaryDir dir;
};

TEST_F(TableSetsTest, ShippedDefaultSetReadsEveryTypeWithItsClasses)
{
    // Points the readers at the data folder of the source tree named by ZORMEK_SOURCE_DIR instead
    // of the temporary directory.
    ProgramDir = QString::fromLocal8Bit(qgetenv("ZORMEK_SOURCE_DIR")) + QStringLiteral("/data");
    QStringList sets;
    ASSERT_TRUE(ReadTableSetsForNewTournament(sets));
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(ToQString(NewTableSetCodes[0]), QStringLiteral("DSB"));
    QStringList types;
    // Fills NewTypeNumbers in list order; the loop below reads each type by that number rather
    // than by its position.
    ASSERT_TRUE(ReadTypesForNewTournament(QStringLiteral("DSB"), types));
    ASSERT_EQ(types.size(), 5);
    // ReadTournamentTables takes its files from TableSetCode, not from the set chosen in the list,
    // so the code must be set before reading.
    SetText(TableSetCode, QStringLiteral("DSB"));
    for (int i = 0; i < types.size(); ++i) {
        ASSERT_TRUE(ReadTournamentTables(NewTypeNumbers[i])) << i;
        EXPECT_GT(ClassCount, 0);
        EXPECT_GT(TeamClassCount, 0);
        for (int c = 0; c < ClassCount; ++c) {
            EXPECT_GT(TextLength(ClassName[c]), 1u) << "type " << i << " class " << c;
            // Every shipped distance text has the full 15 characters, spaces included.
            EXPECT_EQ(TextLength(ClassDistanceText[c]), 15u) << "type " << i << " class " << c;
        }
        for (int c = 0; c < TeamClassCount; ++c)
            EXPECT_GT(TextLength(TeamClassName[c]), 1u);
        // Checked for each type: every new read must move the blank sentinel to the new end of
        // both lists.
        EXPECT_EQ(Name(ClassCount), QStringLiteral(" "));
        EXPECT_EQ(ToQString(TeamClassName[TeamClassCount]), QStringLiteral(" "));
    }
    ASSERT_TRUE(ReadTournamentTables(1));
    EXPECT_EQ(RoundCount, 4);
    EXPECT_EQ(ArrowsPerRound, 36);
    EXPECT_EQ(MaxArrowValue, 10);
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral(" 90  70  50  30"));
    EXPECT_EQ(Name(6), QString::fromUtf8("Recurve Schüler m"));
    // An empty box list means no read reported an error.
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(TableSetsTest, HeaderColumnsAndTheThreeLists)
{
    // Values need not keep the writer's widths; 21 classes take two lines; the team list
    // follows the distance list.
    QString types = QStringLiteral("# 3 %1 4 72 21 2  5 4 6 N\n").arg(QStringLiteral("Feld"), -34);
    // List 0 writes class codes 100 to 120 and list 1 distance codes 1 and 2 in turn, with a line
    // break after the 20th and the 21st value, so each list spans two lines and numbers are read
    // across line ends.
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < 21; ++i)
            types += QStringLiteral("%1").arg(list == 0 ? 100 + i : (i % 2) + 1, 4) + (i == 19 || i == 20 ? "\n" : "");
    }
    // Team class codes follow both class lists, on their own line.
    types += QStringLiteral("   7   8\n");
    // Type 1 comes first with its own two list lines, so finding type 3 means passing over lines
    // that are not headers.
    WriteSet(QStringLiteral("# 1 %1 2 30  1  0 3 3 10 9\n  10\n   2\n").arg(QStringLiteral("Halle"), -34) + types);
    ASSERT_TRUE(ReadTournamentTables(3));
    EXPECT_EQ(RoundCount, 4);
    EXPECT_EQ(ArrowsPerRound, 72);
    EXPECT_EQ(ClassCount, 21);
    EXPECT_EQ(TeamClassCount, 2);
    EXPECT_EQ(TeamSize, 5);
    EXPECT_EQ(TeamScoredCount, 4);
    EXPECT_EQ(MaxArrowValue, 6);
    EXPECT_EQ(ExtraScoringChar, u'N');
    EXPECT_EQ(ClassCode[0], 100);
    EXPECT_EQ(ClassCode[20], 120);
    // Distance code i % 2 + 1 gives 1 for class 0 and 2 for class 1; code 2 picks the " 18  18"
    // line of zormdist.
    EXPECT_EQ(ClassDistanceCode[0], 1);
    EXPECT_EQ(ClassDistanceCode[1], 2);
    EXPECT_EQ(TeamClassCode[0], 7);
    EXPECT_EQ(TeamClassCode[1], 8);
    EXPECT_EQ(ToQString(ClassDistanceText[1]), QStringLiteral(" 18  18        "));
    EXPECT_EQ(Name(0), QStringLiteral(" "));  // class 100 is in no line of the class table

    // Reading type 1 after type 3 replaces all 21 classes with its single class 10.
    ASSERT_TRUE(ReadTournamentTables(1));
    EXPECT_EQ(ClassCount, 1);
    EXPECT_EQ(Name(0), QStringLiteral("Recurve Herren"));
    EXPECT_EQ(Name(1), QStringLiteral(" "));
    EXPECT_EQ(Name(2), QString());  // the previous type's texts are gone
}

TEST_F(TableSetsTest, ThreeDCodeIsReadAsXWithTheFlagAndResetByTheNextType)
{
    // Type 1 has no classes and no team classes, so no list line follows its header and type 2's
    // header comes next; its 'D' column is the 3D code.
    WriteSet(QStringLiteral("# 1 %1 2 24  0  0 3 3 11 D\n# 2 %2 2 30  0  0 3 3 10 9\n")
                 .arg(QStringLiteral("3D"), -34)
                 .arg(QStringLiteral("Halle"), -34));
    ASSERT_TRUE(ReadTournamentTables(1));
    // 'D' is stored as 'X' and is remembered only in Dbsv3dScoring.
    EXPECT_EQ(ExtraScoringChar, u'X');
    EXPECT_EQ(Dbsv3dScoring, 1);
    EXPECT_EQ(ClassCount, 0);
    ASSERT_TRUE(ReadTournamentTables(2));  // header lines follow each other directly
    // Type 2's '9' clears the flag that the previous read set.
    EXPECT_EQ(ExtraScoringChar, u'9');
    EXPECT_EQ(Dbsv3dScoring, 0);
}

TEST_F(TableSetsTest, TypesThatCannotBeFoundEndTheProgramAndChangeNothing)
{
    // The first header does not start in the first column and is not recognised; the number field
    // is two characters wide, so "#100" is not type 100; type 7 has no header at all.
    WriteSet(QStringLiteral(" # 4 %1 2 30  1  0 3 3 10 9\n  10\n   2\n#100 %1 2 30  1  0 3 3 10 9\n  10\n   2\n")
                 .arg(QStringLiteral("Halle"), -34));
    // Values from an earlier read that a failed read must leave as they were.
    RoundCount = 3;
    ClassCount = 2;
    SetText(ClassName[0], QStringLiteral("Alt"));
    ClassNamesAllocated = 1;
    struct Case {
        int typeNo;
        QString message;
    } cases[] = {
        {4, QStringLiteral("Der Turniertyp 4 wurde nicht gefunden.")},  // header begins with a blank
        {100, QStringLiteral("Der Turniertyp 100 wurde nicht gefunden.")},
        {7, QStringLiteral("Der Turniertyp 7 wurde nicht gefunden.")},
    };
    for (const Case& c : cases) {
        Boxes().Clear();
        // Each failure shows exactly one error box naming the type number asked for.
        EXPECT_FALSE(ReadTournamentTables(c.typeNo));
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_EQ(Boxes().shown[0].text, c.message);
    }
    EXPECT_EQ(RoundCount, 3);
    EXPECT_EQ(ClassCount, 2);
    EXPECT_EQ(Name(0), QStringLiteral("Alt"));
}

TEST_F(TableSetsTest, MissingFilesAndUnsafeSetCodesEndTheProgramBeforeAnythingIsReplaced)
{
    // A team class count of 1 makes this type need the team class table zormklam.
    WriteSet(QStringLiteral("# 1 %1 2 30  1  1 3 3 10 9\n  10\n   2\n   1\n").arg(QStringLiteral("Halle"), -34));
    QFile::remove(dir.path() + QStringLiteral("/TABEL/zormklam.TST"));
    ClassCount = 2;
    SetText(ClassName[0], QStringLiteral("Alt"));
    EXPECT_FALSE(ReadTournamentTables(1));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Die Datei %1/TABEL/zormklam.TST wurde nicht gefunden.").arg(dir.path()));
    // ClassCount and the old name survive the failed read.
    EXPECT_EQ(ClassCount, 2);
    EXPECT_EQ(Name(0), QStringLiteral("Alt"));

    // A set code from a tournament file or the set list must not lead out of "TABEL".
    QDir(dir.path()).mkpath(QStringLiteral("TABEL/zormturn./x"));
    QFile::copy(dir.path() + QStringLiteral("/TABEL/zormturn.TST"),
                dir.path() + QStringLiteral("/TABEL/zormturn./x/y"));
    // Codes with a slash, a backslash or ".." are refused with the same not-found text as a
    // missing file.
    for (const QString& code : {QStringLiteral("/x/y"), QStringLiteral("\\.."), QStringLiteral("..")}) {
        Boxes().Clear();
        SetText(TableSetCode, code);
        EXPECT_FALSE(ReadTournamentTables(1)) << code.toStdString();
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_TRUE(Boxes().shown[0].text.endsWith(QStringLiteral(" wurde nicht gefunden.")));
    }
    EXPECT_FALSE(IsPlainSetCode(QString()));
    EXPECT_TRUE(IsPlainSetCode(QStringLiteral("DSB")));
}

// A table file that is no regular file ends the program like a missing one, at once (a FIFO
// without a writer would hold it for ever), before anything is replaced.
TEST_F(TableSetsTest, TableFileThatIsNoRegularFileCountsAsMissing)
{
    WriteSet(QStringLiteral("# 1 %1 2 30  1  1 3 3 10 9\n  10\n   2\n   1\n").arg(QStringLiteral("Halle"), -34));
    // Only the first reader needs the set list; the other four go through ReadTournamentTables(1),
    // which needs all four table files of set TST.
    Write(QStringLiteral("zormtabl.tab"), QStringLiteral("TST Testsatz\n"));
    const struct {
        const char* file;
        std::function<bool()> read;
    } readers[] = {
        {"zormtabl.tab",
         [] {
             QStringList items;
             return ReadTableSetsForNewTournament(items);
         }},
        {"zormturn.TST", [] { return ReadTournamentTables(1); }},
        {"zormdist.TST", [] { return ReadTournamentTables(1); }},
        {"zormklae.TST", [] { return ReadTournamentTables(1); }},
        {"zormklam.TST", [] { return ReadTournamentTables(1); }},
    };
    for (const auto& reader : readers) {
        // Each file in turn is taken away, replaced by every kind of non-regular file, and
        // restored at the end.
        const QString path = dir.path() + QStringLiteral("/TABEL/") + QLatin1String(reader.file);
        const QByteArray bytes = testsupport::ReadBytes(path);
        QFile::remove(path);
        for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
            SCOPED_TRACE(std::string(reader.file) + " as " + special.name);
            ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
            Boxes().Clear();
            // The previous round left a program end request behind; clearing it lets the check
            // below see the one this read makes.
            platform::ClearProgramEndRequest();
            ClassCount = 2;
            SetText(ClassName[0], QStringLiteral("Alt"));
            bool read = true;
            // Fails if the read waits on the special file instead of returning.
            EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, [&] { read = reader.read(); }));
            EXPECT_FALSE(read);
            EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path)});
            EXPECT_TRUE(platform::ProgramEndRequested());
            EXPECT_EQ(ClassCount, 2);
            EXPECT_EQ(Name(0), QStringLiteral("Alt"));
            testsupport::RemoveNonRegularFile(path);
        }
        // Restores the original bytes so that the next reader finds a complete set.
        testsupport::WriteBytes(path, bytes);
    }
}

TEST_F(TableSetsTest, CountsOutsideTheTablesAreCutIntoRange)
{
    struct Case {
        QString values;
        int rounds, classes, teamClasses, teamSize, scored;
    } cases[] = {
        {QStringLiteral("9 30 250 40 9 8 10 X"), 4, 199, 36, 5, 5},
        {QStringLiteral("0 30 -5 -3 -1 -2 10 X"), 1, 0, 0, 0, 0},
    };
    // First case: 9 rounds become 4, 250 classes 199, 40 team classes 36, a team size of 9 becomes
    // 5 and 8 scored become 5. Second case: 0 rounds become 1 and every negative count becomes 0.
    for (const Case& c : cases) {
        QString types = QStringLiteral("# 1 %1 ").arg(QStringLiteral("Grenzen"), -34) + c.values + "\n";
        // 300 codes, 10 and 11 in turn, twenty to a line.
        for (int i = 0; i < 300; ++i)
            types += QStringLiteral("%1").arg(10 + i % 2, 4) + ((i + 1) % 20 == 0 ? "\n" : "");
        WriteSet(types + "\n");
        ASSERT_TRUE(ReadTournamentTables(1)) << c.values.toStdString();
        EXPECT_EQ(RoundCount, c.rounds);
        EXPECT_EQ(ClassCount, c.classes);
        EXPECT_EQ(TeamClassCount, c.teamClasses);
        EXPECT_EQ(TeamSize, c.teamSize);
        EXPECT_EQ(TeamScoredCount, c.scored);
        // The sentinel sits at the clamped count, not at the count written in the header.
        EXPECT_EQ(Name(ClassCount), QStringLiteral(" "));
        EXPECT_EQ(ToQString(TeamClassName[TeamClassCount]), QStringLiteral(" "));
    }
    EXPECT_EQ(Name(1), QString());  // the negative counts made no entries besides the sentinel
}

TEST_F(TableSetsTest, BaseTableLineRules)
{
    // Four classes with codes 10, 10, 12 and 13 and distance codes 5, 5, 6 and 7; one team class
    // with code 1.
    Write(QStringLiteral("zormturn.TST"),
          QStringLiteral("# 1 %1 2 30  4  1 3 3 10 X\n  10  10  12  13\n   5   5   6   7\n   1\n")
              .arg(QStringLiteral("T"), -34));
    // The empty line and the line holding only "1" do not stop the reading, since the lines for
    // 006 and 007 are still read.
    Write(QStringLiteral("zormdist.TST"),
          QStringLiteral("005  \" 70  60  50  30\"\n\n1\n006  \" 50  40  30  20 und mehr\"\n007  \"offen\n"));
    Write(QStringLiteral("zormklae.TST"),
          QStringLiteral("010  \"Erste\"\n012  \"Alt\"\n012  \"Neu\"\nohne Anfuehrung\n013  \"nie gelesen\"\n"));
    // Blanks before the number are allowed; of the quoted name only its first 26 characters are
    // expected.
    Write(QStringLiteral("zormklam.TST"), QStringLiteral("  1  \"Eine Mannschaftsklasse mit 30 Z\"\n"));
    ASSERT_TRUE(ReadTournamentTables(1));
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral(" 70  60  50  30"));  // shared distance set
    EXPECT_EQ(ToQString(ClassDistanceText[1]), QStringLiteral(" 70  60  50  30"));
    EXPECT_EQ(ToQString(ClassDistanceText[2]), QStringLiteral(" 50  40  30  20"));  // cut to 15
    EXPECT_EQ(ToQString(ClassDistanceText[3]), QStringLiteral("offen"));            // no closing quote
    EXPECT_EQ(Name(0), QStringLiteral("Erste"));
    EXPECT_EQ(Name(1), QStringLiteral(" "));    // same number twice: only the first class
    EXPECT_EQ(Name(2), QStringLiteral("Neu"));  // a later line overwrites
    EXPECT_EQ(Name(3), QStringLiteral(" "));    // after the line without quotes nothing is read
    EXPECT_EQ(ToQString(TeamClassName[0]), QStringLiteral("Eine Mannschaftsklasse mit"));
}

TEST_F(TableSetsTest, ListReadersCutLinesAndCountTypes)
{
    QString setList;
    // Twenty-two lines of 74 characters: the reader stops at 20 entries and keeps 57 characters of
    // each line.
    for (int i = 0; i < 22; ++i)
        setList += QStringLiteral("S%1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(70, u'x') + "\n";
    Write(QStringLiteral("zormtabl.tab"), setList);
    QStringList items;
    ASSERT_TRUE(ReadTableSetList(items));
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items[0].size(), 57);
    // The set codes are kept beside the list, in the same order.
    EXPECT_EQ(ToQString(EditorTableSetCodes[19]), QStringLiteral("S19"));

    // A type line of 59 characters: 57 after the "#" in the new-tournament dialog, 58 in
    // the editor.
    QString types;
    // Fifty-two headers with no lists between them; the 51st carries number 99 instead of 51.
    for (int n = 1; n <= 52; ++n)
        types +=
            QStringLiteral("#%1 %2 2 300 100 36 5 5 10 X\n").arg(n == 51 ? 99 : n, 2).arg(QStringLiteral("T"), -34);
    Write(QStringLiteral("zormturn.TST"), types);
    ASSERT_TRUE(ReadTypesForNewTournament(QStringLiteral("TST"), items));
    // The new-tournament list stops at 50 types, so types 99 and 52 are left out.
    ASSERT_EQ(items.size(), 50);
    EXPECT_EQ(items[0].size(), 57);
    EXPECT_EQ(NewTypeNumbers[49], 50);
    items.clear();
    ASSERT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
    ASSERT_EQ(items.size(), 51);
    EXPECT_EQ(items[0].size(), 58);
    // The editor list appends an entry for a new type after the types it read.
    EXPECT_EQ(items[50], QStringLiteral("Neue Turnierart"));
    EXPECT_EQ(EditorTypeNumbers[50], 51);  // type 99 is the 51st and not among the first 50

    Write(QStringLiteral("zormturn.TST"), QString());
    items.clear();
    ASSERT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
    EXPECT_EQ(items, QStringList{QStringLiteral("Neue Turnierart")});
    // For an empty type file that entry is the only one and carries number 1.
    EXPECT_EQ(EditorTypeNumbers[0], 1);

    QFile::remove(dir.path() + QStringLiteral("/TABEL/zormtabl.tab"));
    // Without the set list the new-tournament reader fails with one error box naming the missing
    // file.
    EXPECT_FALSE(ReadTableSetsForNewTournament(items));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Die Datei %1/TABEL/zormtabl.tab wurde nicht gefunden.").arg(dir.path()));
}

}  // namespace
