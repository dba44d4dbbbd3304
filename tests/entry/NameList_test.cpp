// The name list: sorting after a click on a column title, duplicate removal, the participants
// offered to the editor, and the pasting of a picked name into a place.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// R builds a name row from club, surname and first name, in that order.
NameRow R(const char* club, const char* surname, const char* first)
{
    return {QString::fromUtf8(club), QString::fromUtf8(surname), QString::fromUtf8(first)};
}

// The tests run in group 1 of two groups, with the name list state reset.
class NameListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetNameListState();
        GroupCount = 2;
        CurrentGroup = 1;
    }
    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    // Put fills name, club and class "5". The places it fills count as participants below, while a
    // place with only a name and status 0 does not.
    static void Put(int slot, const char16_t* name, const char16_t* club, int group = 1)
    {
        SetText(Place(slot, group).Name, name);
        SetText(Place(slot, group).Club, club);
        SetText(Place(slot, group).ClassText, u"5");
        IsSlotOccupied(slot, group);
    }
};

// Row 0 is the title and keeps its place. Equal surnames are ordered by first name, then by club.
// Lowercase "meier" sorts after every "Meier", so the comparison is case-sensitive.
TEST_F(NameListTest, SurnameSortUsesFirstNameThenClubAndKeepsTitleRow)
{
    NameRows rows = {R("Verein", "Name", "Vorname"),
                     R("SV B", "Meier", "Anna"),
                     R("SV A", "Abel", "Tom"),
                     R("SV A", "Meier", "Anna"),
                     R("SV C", "Meier", "Zoe"),
                     R("SV Z", "meier", "Bob")};
    SortNameRows(rows, NameColSurname, false);
    EXPECT_EQ(rows,
              (NameRows{R("Verein", "Name", "Vorname"),
                        R("SV A", "Abel", "Tom"),
                        R("SV A", "Meier", "Anna"),
                        R("SV B", "Meier", "Anna"),
                        R("SV C", "Meier", "Zoe"),
                        R("SV Z", "meier", "Bob")}));
    // Descending reverses the surname only; the tie keys stay ascending.
    SortNameRows(rows, NameColSurname, true);
    EXPECT_EQ(rows[1], R("SV Z", "meier", "Bob"));
    EXPECT_EQ(rows[2], R("SV A", "Meier", "Anna"));
    EXPECT_EQ(rows[3], R("SV B", "Meier", "Anna"));
    EXPECT_EQ(rows.back(), R("SV A", "Abel", "Tom"));
    // Another column sorts by itself alone; equal rows keep their order.
    SortNameRows(rows, NameColClub, false);
    EXPECT_EQ(rows[1], R("SV A", "Meier", "Anna"));
    EXPECT_EQ(rows[2], R("SV A", "Abel", "Tom"));
}

// Ü and Ö sort as U and O: "Müller" falls between "Meier" and "Mz", and "Öhler" falls after "Mz".
TEST_F(NameListTest, UmlautsSortWithTheirBaseLetters)
{
    NameRows rows = {R("Verein", "Name", "Vorname"),
                     R("", "Zander", ""),
                     R("", "Mz", ""),
                     R("", "Müller", ""),
                     R("", "Meier", ""),
                     R("", "Öhler", "")};
    SortNameRows(rows, NameColSurname, false);
    EXPECT_EQ(rows,
              (NameRows{R("Verein", "Name", "Vorname"),
                        R("", "Meier", ""),
                        R("", "Müller", ""),
                        R("", "Mz", ""),
                        R("", "Öhler", ""),
                        R("", "Zander", "")}));
}

// Only adjacent equal rows are removed, and the title row is included in the comparison. The
// return value is the number removed: 1 title copy + 2 "Abel" copies = 3. The last "Abel" stays
// because "Bebel" separates it from the others.
TEST_F(NameListTest, DuplicateRemovalComparesNeighboursIncludingTitleRow)
{
    NameRows rows = {R("Verein", "Name", ""),
                     R("Verein", "Name", ""),
                     R("SV", "Abel", "Tom"),
                     R("SV", "Abel", "Tom"),
                     R("SV", "Abel", "Tom"),
                     R("SV", "Bebel", "X"),
                     R("SV", "Abel", "Tom")};
    EXPECT_EQ(RemoveDuplicateNames(rows), 3);
    EXPECT_EQ(
        rows,
        (NameRows{R("Verein", "Name", ""), R("SV", "Abel", "Tom"), R("SV", "Bebel", "X"), R("SV", "Abel", "Tom")}));
    NameRows title = {R("Verein", "Name", "")};
    EXPECT_EQ(RemoveDuplicateNames(title), 0);
    // A full sheet of empty rows (a stray cell far down) shrinks to one row in one pass;
    // removing row by row took minutes.
    NameRows empty(65536);
    EXPECT_EQ(RemoveDuplicateNames(empty), 65535);
    EXPECT_EQ(empty.size(), 1u);
}

// Participants are listed by group, then by slot: group 1 places 2 and 7, then group 2 place 3. A
// name without a comma, such as "Hof Lea", is split at its blank.
TEST_F(NameListTest, ParticipantsAreThePlacesWithStatusOfAllGroupsInOrder)
{
    Put(3, u"Weber, Anna", u"SV B", 2);
    Put(7, u"Koch, Ute", u"SV A", 1);
    Put(2, u"Hof Lea", u"SV C", 1);
    SetText(Place(9).Name, u"Leer, Platz");  // no status: not a participant
    Place(9).Status = 0;
    EXPECT_EQ(ParticipantRows(),
              (NameRows{R("SV C", "Hof", "Lea"), R("SV A", "Koch", "Ute"), R("SV B", "Weber", "Anna")}));
}

// An empty pick gives ", ". The joined name is cut to 40 characters and the club to 35; the 35th
// character of the long club is the blank after "1888".
TEST_F(NameListTest, PickedCellsJoinAndCutNames)
{
    struct Case {
        NameRow picked;
        QString name;
        QString club;
    } cases[] = {
        {R("", "", ""), QStringLiteral(", "), QString()},
        {R("SV", "Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst"),
         QStringLiteral("Abcdefghijklmnopqrstuvwxy, Abcdefghijklm"),
         QStringLiteral("SV")},
        {R("Schützengesellschaft Hubertus 1888 e.V. Nord", "A", "B"),
         QStringLiteral("A, B"),
         QStringLiteral("Schützengesellschaft Hubertus 1888 ")},
    };
    for (const Case& c : cases) {
        const PastedCells cells = PickedNameCells(c.picked);
        EXPECT_EQ(cells.name, c.name);
        EXPECT_EQ(cells.name.size(), std::min<qsizetype>(c.name.size(), 40));
        EXPECT_EQ(cells.club, c.club);
    }
}

// Places 5 and 9 hold the same archer, and place 1 holds other data that the paste must not touch.
TEST_F(NameListTest, PasteWritesNameAndClubOnlyAndWarnsForEachDuplicate)
{
    Put(5, u"Meier, Anna", u"SV A");
    Put(9, u"Meier, Anna", u"SV A");
    Put(1, u"Alt, Otto", u"SV Alt");
    SetText(Place(1).Country, u"DE");
    SetText(Place(1).Marker, u" ");
    Place(1).RoundScore[0] = 250;
    Place(1).Status = StatusPresent;
    NamePicked = true;
    DataModified = 0;

    PastedCells cells;
    // "Anna*" differs from "Anna", so no duplicate warning appears. A successful paste clears
    // NamePicked and sets DataModified.
    ASSERT_TRUE(PastePickedName(1, R("SV A", "Meier", "Anna*"), cells));
    // The '*' is text only: the marker stays as it was.
    EXPECT_EQ(ToQString(Place(1).Name), QStringLiteral("Meier, Anna*"));
    EXPECT_EQ(ToQString(Place(1).Club), QStringLiteral("SV A"));
    EXPECT_EQ(ToQString(Place(1).ClassText), QStringLiteral("5"));
    EXPECT_EQ(ToQString(Place(1).Country), QStringLiteral("DE"));
    EXPECT_EQ(ToQString(Place(1).Marker), QStringLiteral(" "));
    EXPECT_EQ(Place(1).RoundScore[0], 250);
    EXPECT_EQ(Place(1).Status, StatusPresent);
    EXPECT_FALSE(NamePicked);
    EXPECT_EQ(DataModified, 1);
    EXPECT_TRUE(testsupport::Boxes().Texts().isEmpty());

    NamePicked = true;
    // Each other place with the same name produces one warning, labelled by target and letter:
    // slot 5 is "2a" and slot 9 is "3a". The paste is still stored.
    ASSERT_TRUE(PastePickedName(2, R("SV A", "Meier", "Anna"), cells));
    EXPECT_EQ(testsupport::Boxes().Texts(),
              (QStringList{QStringLiteral("Teilnehmer schon vorhanden auf  2a"),
                           QStringLiteral("Teilnehmer schon vorhanden auf  3a")}));
    EXPECT_EQ(ToQString(Place(2).Name), QStringLiteral("Meier, Anna"));  // the pasted archer stays

    // An empty pick stores "," (trailing blank gone).
    ASSERT_TRUE(PastePickedName(20, R("", "", ""), cells));
    EXPECT_EQ(ToQString(Place(20).Name), QStringLiteral(","));
}

TEST_F(NameListTest, PasteOutsideThePlacesWritesNothing)
{
    const ArcherRecord before = Archers[ArcherIndex(1, 396)];
    PastedCells cells;
    NamePicked = true;
    // Slots 0, -1 and 397 lie outside 1 to 396, so each paste is refused.
    for (int slot : {0, -1, 397}) {
        EXPECT_FALSE(PastePickedName(slot, R("SV", "X", "Y"), cells));
    }
    // With no current group, the paste is refused as well. NamePicked stays set and no record
    // changes, not even the spare record 0.
    CurrentGroup = 0;
    EXPECT_FALSE(PastePickedName(1, R("SV", "X", "Y"), cells));
    EXPECT_TRUE(NamePicked);
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 396)].Name), ToQString(before.Name));
    EXPECT_EQ(ToQString(Archers[0].Name), QString());
}

}  // namespace
