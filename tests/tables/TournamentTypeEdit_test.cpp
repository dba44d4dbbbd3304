// The rules of the table editor's type pages without widgets: the classes a type may still
// take, moving classes under the limits of 199 classes and 99 team classes, the radio
// positions for the loaded values and back, and the save that refuses a "Nr." the readers
// could not find again.
#include "data/Globals.h"
#include "data/Text.h"
#include "support/TestSupport.h"
#include "tables/TableFileText.h"
#include "tables/TableEditor.h"
#include "tables/TableSets.h"
#include "tables/TournamentTypeEdit.h"
#include "TableEditorFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <climits>

using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

TypeRows Numbered(int from, int count, int columns)
{
    TypeRows rows;
    for (int n = from; n < from + count; ++n) {
        QStringList row{QString::number(n), QStringLiteral("Klasse %1").arg(n)};
        if (columns == 3)
            row << QStringLiteral("1");
        rows.push_back(row);
    }
    return rows;
}

class TypeEditTest : public TableEditorFilesTest {
protected:
    void SetUp() override
    {
        TableEditorFilesTest::SetUp();
        Write(QStringLiteral("zormturn.TST"),
              Header(3, QStringLiteral("Halle"), QStringLiteral("2 30  2  1 3 3 10 9")) + "  11  77\n   2   1\n   9\n"
                  + Header(10, QStringLiteral("Zehn"), QStringLiteral("4 36  0  0 3 3 10 X")));
    }
};

TEST_F(TypeEditTest, PagesShowTheTypeAndTheClassesItDoesNotUse)
{
    ASSERT_TRUE(LoadTypeForEditing(3));
    const TypePageRows rows = LoadedTypeRows();
    ASSERT_EQ(rows.distances.size(), size_t(2));
    EXPECT_EQ(rows.distances[1], QStringList({"2", " 18  18        "}));
    // Class 77 is not in the class table: its name is empty, and it is kept.
    EXPECT_EQ(rows.classes, TypeRows({{"11", QString::fromUtf8("Schüler"), "2"}, {"77", "", "1"}}));
    EXPECT_EQ(rows.availableClasses, TypeRows({{"10", "Recurve Herren"}, {"12", "Compound"}}));
    EXPECT_EQ(rows.teamClasses, TypeRows({{"9", ""}}));
    EXPECT_EQ(rows.availableTeamClasses, TypeRows({{"1", "Recurve"}, {"2", "Compound"}}));
}

TEST(TypeEditChoices, LoadedValuesAsRadioPositions)
{
    struct Case {
        int rounds, teamSize, scored, arrow;
        char16_t extra;
        TypeChoices expected;
    };
    const Case cases[] = {
        // A new type's defaults.
        {2, 3, 3, 10, u'9', {1, 1, 0, 0, 0}},
        // Below the first item chooses none, beyond the last the last.
        {0, 2, 6, 20, u'X', {NoChoice, 0, NoChoice, 2, 5}},
        {5, 5, 4, 5, u'N', {3, 6, 2, 1, 6}},
        // The smallest numbers a type file can hold (subtracting the first item overflowed).
        {INT_MIN, INT_MIN, INT_MIN + 1, 10, u'9', {NoChoice, 1, NoChoice, NoChoice, 0}},
        // A highest arrow value that is none of the seven chooses "  5   IFAA"; 'D' is "3D DBSV";
        // a code that is none of the seven leaves the group as it was.
        {1, 3, 3, 12, u'D', {0, 3, 0, 0, 6}},
        {1, 3, 3, 11, u'Q', {0, KeepChoice, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        EditRoundCount = c.rounds;
        EditTeamSize = c.teamSize;
        EditTeamScoredCount = c.scored;
        EditMaxArrowValue = c.arrow;
        EditExtraScoringChar = c.extra;
        const TypeChoices got = LoadedTypeChoices();
        SCOPED_TRACE(testing::Message() << "rounds " << c.rounds << ", arrow " << c.arrow);
        EXPECT_EQ(got.rounds, c.expected.rounds);
        EXPECT_EQ(got.extraScoring, c.expected.extraScoring);
        EXPECT_EQ(got.teamSize, c.expected.teamSize);
        EXPECT_EQ(got.teamScored, c.expected.teamScored);
        EXPECT_EQ(got.maxArrowValue, c.expected.maxArrowValue);
    }
}

TEST_F(TypeEditTest, ClassesMoveUnderTheirLimits)
{
    // "<<" with 150 classes in the type and 80 available moves 49, warns once, keeps 31.
    TypeRows type = Numbered(1, 150, 3);
    TypeRows available = Numbered(200, 80, 2);
    IncludeAllClassRows(TypeClassList, available, type);
    EXPECT_EQ(type.size(), size_t(199));
    EXPECT_EQ(type.back(), QStringList({"248", "Klasse 248", ""}));
    ASSERT_EQ(available.size(), size_t(31));
    EXPECT_EQ(available.front()[0], QStringLiteral("249"));
    ASSERT_EQ(Boxes().shown.size(), size_t(1));
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Maximalzahl 199 Klassen pro Turnier erreicht"));

    // "<" on a full list warns and moves nothing; with no row chosen nothing happens at all.
    EXPECT_FALSE(IncludeClassRow(TypeClassList, available, type, 0));
    EXPECT_EQ(available.size(), size_t(31));
    EXPECT_EQ(Boxes().shown.size(), size_t(2));
    EXPECT_FALSE(IncludeClassRow(TypeClassList, available, type, -1));
    EXPECT_EQ(Boxes().shown.size(), size_t(2));

    // Team classes stop at 99, with their own warning.
    TypeRows teams = Numbered(1, 98, 2);
    TypeRows freeTeams = Numbered(100, 3, 2);
    EXPECT_TRUE(IncludeClassRow(TypeTeamClassList, freeTeams, teams, 1));
    EXPECT_EQ(teams.back(), QStringList({"101", "Klasse 101"}));
    EXPECT_FALSE(IncludeClassRow(TypeTeamClassList, freeTeams, teams, 0));
    EXPECT_EQ(Boxes().shown.back().text, QStringLiteral("Maximalzahl 99 Klassen pro Turnier erreicht"));
    EXPECT_EQ(teams.size(), size_t(99));
}

TEST(TypeEditMoves, ClassOutAndBackLosesItsDistanceAndGoesToTheEnd)
{
    testsupport::ResetProgramState();
    TypeRows type{{"10", "Recurve", "1"}, {"11", "Blank", "2"}, {"12", "Compound", "1"}};
    TypeRows available{{"20", "Jugend"}};
    ASSERT_TRUE(ExcludeClassRow(type, available, 0));
    EXPECT_EQ(available, TypeRows({{"20", "Jugend"}, {"10", "Recurve"}}));
    ASSERT_TRUE(IncludeClassRow(TypeClassList, available, type, 1));
    EXPECT_EQ(type, TypeRows({{"11", "Blank", "2"}, {"12", "Compound", "1"}, {"10", "Recurve", ""}}));
    EXPECT_FALSE(ExcludeClassRow(type, available, -1));

    ExcludeAllClassRows(type, available);
    EXPECT_TRUE(type.empty());
    EXPECT_EQ(available, TypeRows({{"20", "Jugend"}, {"11", "Blank"}, {"12", "Compound"}, {"10", "Recurve"}}));
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST(TypeEditMoves, FirstSelectedRowThatCanMoveSwapsWithItsNeighbour)
{
    TypeRows rows{{"1"}, {"2"}, {"3"}};
    // The first row cannot go up: the next selected one does.
    EXPECT_EQ(MoveClassRow(rows, {0, 2}, -1), 1);
    EXPECT_EQ(rows, TypeRows({{"1"}, {"3"}, {"2"}}));
    EXPECT_EQ(MoveClassRow(rows, {2}, 1), -1);
    EXPECT_EQ(MoveClassRow(rows, {}, 1), -1);
    EXPECT_EQ(MoveClassRow(rows, {0}, 1), 1);
    EXPECT_EQ(rows, TypeRows({{"3"}, {"1"}, {"2"}}));
}

TEST_F(TypeEditTest, NumberOutsideOneToNinetyNineIsRefusedAndNothingWritten)
{
    EditTypeNo = 3;
    ASSERT_TRUE(LoadTypeForEditing(EditTypeNo));
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    const TypeRows classes{{"11", "", "2"}};
    // "#100" would be read back as type 10 and hide the real type 10.
    for (const char* typed : {"100", "0", "-3", "12345"}) {
        Boxes().shown.clear();
        const TypedTypeValues values{
            QString::fromLatin1(typed), QStringLiteral("Kopie"), QStringLiteral("30"), {1, 1, 0, 0, 0}};
        EXPECT_EQ(SaveEditedType(values, classes, {}), SaveTypeResult::TypeNoOutOfRange) << typed;
        ASSERT_EQ(Boxes().shown.size(), size_t(1));
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
        EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Die Nr. der Turnierart muss zwischen 1 und 99 liegen"));
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("zormturn.bak"))));
        EXPECT_EQ(EditTypeNo, 3);
        EXPECT_EQ(ToQString(EditTypeName), QStringLiteral("Halle"));
    }

    // Not a number at all: the form reports it; nothing is written either.
    EXPECT_EQ(SaveEditedType({QStringLiteral("x1"), QString(), QStringLiteral("30"), {}}, classes, {}),
              SaveTypeResult::TypeNoNotANumber);
    EXPECT_EQ(SaveEditedType({QStringLiteral("4"), QString(), QStringLiteral("3O"), {}}, classes, {}),
              SaveTypeResult::ArrowsNotANumber);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);

    // 99 is a number the readers find again.
    Boxes().shown.clear();
    EXPECT_EQ(SaveEditedType(
                  {QStringLiteral("99"), QStringLiteral("Kopie"), QStringLiteral("30"), {1, 1, 0, 0, 0}}, classes, {}),
              SaveTypeResult::Saved);
    EXPECT_TRUE(Boxes().shown.empty());
    QStringList items;
    ASSERT_TRUE(ReadTournamentTypeList(QStringLiteral("TST"), items));
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items[2].startsWith(QStringLiteral("99 Kopie"))) << items[2].toStdString();
}

TEST_F(TypeEditTest, GroupsWithoutAChoiceKeepTheLoadedValues)
{
    Write(QStringLiteral("zormturn.TST"), Header(4, QStringLiteral("Zwoelf"), QStringLiteral("1 30  0  0 3 3 12 Q")));
    ASSERT_TRUE(LoadTypeForEditing(4));
    TypeChoices none;
    none.rounds = 0;
    none.teamSize = 2;
    none.teamScored = 0;
    ASSERT_EQ(SaveEditedType({QStringLiteral("4"), QStringLiteral("Zwoelf"), QStringLiteral("30"), none}, {}, {}),
              SaveTypeResult::Saved);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))),
              Crlf(Header(4, QStringLiteral("Zwoelf"), QStringLiteral("1 30  0  0 5 3 12 Q"))));

    // Chosen items give their values: "X" and "15   Waldrunde".
    none.extraScoring = 0;
    none.maxArrowValue = 3;
    ASSERT_EQ(SaveEditedType({QStringLiteral("4"), QStringLiteral("Zwoelf"), QStringLiteral("30"), none}, {}, {}),
              SaveTypeResult::Saved);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))),
              Crlf(Header(4, QStringLiteral("Zwoelf"), QStringLiteral("1 30  0  0 5 3 15 X"))));
}

TEST_F(TypeEditTest, WrongDistanceNumberWarnsAndWritesNothing)
{
    ASSERT_TRUE(LoadTypeForEditing(3));
    const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
    EXPECT_EQ(SaveEditedType({QStringLiteral("3"), QStringLiteral("Halle"), QStringLiteral("30"), {1, 1, 0, 0, 0}},
                             {{"11", "", "3"}},
                             {}),
              SaveTypeResult::WrongDistanceNo);
    ASSERT_EQ(Boxes().shown.size(), size_t(1));
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Bei den Einzelklassen ist mindestens eine falsche Distanz-Nr. eingetragen"));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);
}

}  // namespace
