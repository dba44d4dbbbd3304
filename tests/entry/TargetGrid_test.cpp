// Cell checks of the target grid: what a typed cell writes into its place, the repeat
// character, the duplicate test, the class check and the class marks on "OK".
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/TargetGrid.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class TargetGridTest : public ::testing::Test {
protected:
    // Two single classes, coded 5 and 10, are the only known class numbers.
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetTargetGridState();
        GroupCount = 2;
        CurrentGroup = 1;
        ClassCount = 2;
        ClassCode[0] = 5;
        ClassCode[1] = 10;
    }

    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    static void Put(int slot, const char16_t* name, const char16_t* club, const char16_t* cls, int group = 1)
    {
        SetText(Place(slot, group).Name, name);
        SetText(Place(slot, group).Club, club);
        SetText(Place(slot, group).ClassText, cls);
    }
    // text is both input and output: after the call it holds what the cell shows.
    static TargetCellResult Type(int col, int row, QString& text, bool nameAndClubEmpty = false)
    {
        return ValidateTargetCell(col, row, text, nameAndClubEmpty);
    }
};

TEST_F(TargetGridTest, RepeatCharacterBeforeAnyEntryAndInTheNameColumn)
{
    // Before any club has been entered, "#" repeats an empty club and clears the cell.
    QString club = QStringLiteral("#");
    EXPECT_TRUE(Type(ColClub, 1, club).valid);
    EXPECT_EQ(club, QString());
    EXPECT_EQ(ToQString(Place(1).Club), QString());

    QString name = QStringLiteral("#");
    // In the name column "#" is no repeat and is stored as typed.
    Type(ColName, 2, name);
    EXPECT_EQ(ToQString(Place(2).Name), QStringLiteral("#"));

    QString country = QStringLiteral("#");
    Type(ColCountry, 3, country);
    EXPECT_EQ(ToQString(Place(3).Country), QString());
    // Each edit marks the data as modified.
    EXPECT_EQ(DataModified, 1);
}

TEST_F(TargetGridTest, RepeatCharacterTakesTheLastValues)
{
    Put(1, u"Meier, Hans", u"", u"5");
    Put(2, u"Schulz, Eva", u"", u"5");
    // Trailing blanks of a club are dropped in the record, while the cell keeps the typed text.
    QString club = QStringLiteral("SV Musterstadt   ");
    Type(ColClub, 1, club);
    EXPECT_EQ(club, QStringLiteral("SV Musterstadt   "));  // the cell keeps what was typed
    EXPECT_EQ(ToQString(Place(1).Club), QStringLiteral("SV Musterstadt"));
    QString country = QStringLiteral("D ");
    Type(ColCountry, 1, country);
    // A country keeps its blanks.
    EXPECT_EQ(ToQString(Place(1).Country), QStringLiteral("D "));  // blanks kept

    QString again = QStringLiteral("#");
    Type(ColClub, 2, again);
    // "#" fills both the cell and the place with the last club stored.
    EXPECT_EQ(again, QStringLiteral("SV Musterstadt"));
    EXPECT_EQ(ToQString(Place(2).Club), QStringLiteral("SV Musterstadt"));
    QString countryAgain = QStringLiteral("#");
    Type(ColCountry, 2, countryAgain);
    EXPECT_EQ(ToQString(Place(2).Country), QStringLiteral("D "));
    // "#" leaves the remembered values as they are.
    EXPECT_EQ(ToQString(LastClub), QStringLiteral("SV Musterstadt"));
}

TEST_F(TargetGridTest, NameSetsAndClearsTheOutOfCompetitionMarker)
{
    struct Case {
        const char16_t* typed;
        const char16_t* marker;
    };
    // A name containing "*" sets the marker to "*", and any other name, empty included, sets it to
    // " ".
    const Case cases[] = {{u"Meier, *Hans", u"*"}, {u"Meier, Hans", u" "}, {u"*", u"*"}, {u"", u" "}};
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.typed);
        Type(ColName, 7, text);
        EXPECT_EQ(ToQString(Place(7).Marker), QString::fromUtf16(c.marker)) << text.toStdString();
    }
}

TEST_F(TargetGridTest, TextsNeverOverflowTheirFields)
{
    QString name = QString(50, QLatin1Char('N'));
    Type(ColName, 1, name);
    // The name is capped at 40 characters, and the cell is set to the stored text.
    EXPECT_EQ(TextLength(Place(1).Name, 41), 40u);
    EXPECT_EQ(name, ToQString(Place(1).Name));  // the cell shows what was stored
    QString club = QString(50, QLatin1Char('C'));
    Type(ColClub, 1, club);
    EXPECT_EQ(club, ToQString(Place(1).Club));
    // A club keeps at most 35 characters.
    EXPECT_EQ(club.size(), 35);
    QString country = QStringLiteral("DEU");
    Type(ColCountry, 1, country);
    // A country keeps at most 2 characters, and the cell is trimmed to match.
    EXPECT_EQ(ToQString(Place(1).Country), QStringLiteral("DE"));
    EXPECT_EQ(country, QStringLiteral("DE"));
}

TEST_F(TargetGridTest, DuplicateEmptiesTheNewPlaceAndNamesTheOldOne)
{
    Put(5, u"Meier, Hans", u"SV A", u"5");     // " 2a"
    Put(396, u"Meier, Hans", u"SV A", u"5");   // "99d" takes part too
    Put(9, u"Meier, Hans", u"SV A", u"5", 2);  // another group is never compared
    Put(13, u"", u"", u"10");                  // a place with a class only is no duplicate
    Put(1, u"Meier, Hans", u"", u"10");
    Place(1).RoundScore[0] = 250;

    QString club = QStringLiteral("SV A");
    // After the club is typed, place 1 has the name and club of places 5 and 396. Its class (10)
    // differs from theirs (5) and the match still holds.
    const TargetCellResult r = Type(ColClub, 1, club);
    EXPECT_FALSE(r.valid);
    // The check fails and the row is emptied; the cell is cleared too.
    EXPECT_TRUE(r.emptyRow);
    EXPECT_EQ(club, QString());
    // One warning for each earlier place with the same name and club, in place order, each naming
    // that place's label.
    EXPECT_EQ(testsupport::Boxes().Texts(),
              QStringList({QStringLiteral("Teilnehmer schon vorhanden auf  2a"),
                           QStringLiteral("Teilnehmer schon vorhanden auf 99d")}));
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Warnung"));
    // The new place is emptied whole, the first one stays.
    EXPECT_EQ(ToQString(Place(1).Name), QString());
    EXPECT_EQ(ToQString(Place(1).ClassText), QString());
    EXPECT_EQ(Place(1).RoundScore[0], 0);
    EXPECT_EQ(ToQString(Place(5).Name), QStringLiteral("Meier, Hans"));
    EXPECT_EQ(ToQString(Place(13).ClassText), QStringLiteral("10"));
}

TEST_F(TargetGridTest, DifferentClubOrEmptiedClubIsNoDuplicate)
{
    Put(5, u"Meier, Hans", u"SV A", u"5");
    Put(9, u"", u"", u"5");
    Put(1, u"Meier, Hans", u"", u"10");
    QString club = QStringLiteral("SV B");
    // A different club is no match.
    EXPECT_TRUE(Type(ColClub, 1, club).valid);
    // A nameless place whose club is emptied is not a second entry of the class-only place.
    Put(2, u"", u"SV C", u"10");
    QString empty;
    // No box is shown, and place 2 keeps its class.
    EXPECT_TRUE(Type(ColClub, 2, empty).valid);
    EXPECT_EQ(ToQString(Place(2).ClassText), QStringLiteral("10"));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(TargetGridTest, ClassCheck)
{
    struct Case {
        const char* what;
        const char16_t* stored;  // class stored before
        bool occupiedByName;     // the place has a name
        bool cellsEmpty;         // name and club cells empty
        const char16_t* last;    // LastClass before
        const char16_t* typed;
        bool valid;
        const char16_t* shown;  // what the cell shows afterwards
        const char16_t* storedAfter;
        const char16_t* lastAfter;
        bool warned;
    };
    // On a place with a name, an empty, unknown or not-yet-repeatable class keeps the stored
    // class, warns and asks for focus. In an empty row an unknown class is refused without a
    // warning and nothing is stored. "5a" counts because it begins with the known number 5.
    const Case cases[] = {
        {"known class", u"5", true, false, u"", u"10", true, u"10", u"10", u"10", false},
        {"leading number", u"5", true, false, u"", u"5a", true, u"5a", u"5a", u"5a", false},
        {"repeat", u"5", true, false, u"10", u"#", true, u"10", u"10", u"10", false},
        {"repeat before any class", u"5", true, false, u"", u"#", true, u"5", u"5", u"", true},
        {"emptied on an occupied place", u"5", true, false, u"10", u"", true, u"5", u"5", u"10", true},
        {"unknown on an occupied place", u"5", true, false, u"10", u"7", true, u"5", u"5", u"10", true},
        {"emptied in an empty row", u"", false, true, u"10", u"", true, u"", u"", u"", false},
        {"unknown in an empty row", u"", false, true, u"10", u"7", false, u"7", u"", u"10", false},
        {"known in an empty row", u"", false, true, u"5", u"10", true, u"10", u"10", u"10", false},
    };
    for (const Case& c : cases) {
        // Resets the program data, the boxes and the fixture's classes, so the cases cannot affect
        // one another.
        SetUp();
        Put(3, c.occupiedByName ? u"Meier, Hans" : u"", u"", c.stored);
        SetText(LastClass, c.last);
        QString text = QString::fromUtf16(c.typed);
        const TargetCellResult r = Type(ColClass, 3, text, c.cellsEmpty);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.valid, c.valid);
        if (r.valid) {
            EXPECT_EQ(text, QString::fromUtf16(c.shown));
        }
        EXPECT_EQ(ToQString(Place(3).ClassText), QString::fromUtf16(c.storedAfter));
        EXPECT_EQ(ToQString(LastClass), QString::fromUtf16(c.lastAfter));
        EXPECT_EQ(!testsupport::Boxes().shown.empty(), c.warned);
        if (c.warned) {
            EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Ungültige Einzelklasse")});
            EXPECT_TRUE(r.focusCell);
        }
        // The class mark is removed only when the check passed without a warning.
        EXPECT_EQ(r.unmarkClass, c.valid && !c.warned);
        // Even a refused or warned entry marks the data as modified.
        EXPECT_EQ(DataModified, 1);
    }
}

TEST_F(TargetGridTest, UnknownClassPlacesCountsOccupiedPlacesUpToN)
{
    Put(1, u"A", u"", u"5");
    Put(2, u"B", u"", u"");    // no class: missing
    Put(3, u"", u"SV", u"7");  // unknown
    Put(4, u"", u"", u"");     // empty: not counted
    Put(6, u"C", u"", u"x");   // beyond n
    // Places 1 to 4 are checked. Place 2 has a name but no class and place 3 has a club and an
    // unknown class; place 4 is empty and place 6 lies beyond n, so neither counts.
    EXPECT_EQ(UnknownClassPlaces(4), (std::vector<int>{2, 3}));
    EXPECT_TRUE(UnknownClassPlaces(0).empty());
    ClassCode[1] = 0;  // a class numbered 0 makes an empty class number known
    // With a class numbered 0, place 2's empty class is known and only place 3 remains.
    EXPECT_EQ(UnknownClassPlaces(4), (std::vector<int>{3}));
}

}  // namespace
