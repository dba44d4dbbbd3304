// The import of an Excel target table: the typed range, rows into the places their labels
// name, fields cut to their records, and labels that name no place writing nowhere.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/ExcelTargetImport.h"
#include "support/TestSupport.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Every test imports into group 2, the current group, with two groups in use.
class ExcelTargetImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        GroupCount = 2;
        CurrentGroup = 2;
    }
    // Place gives the record of a slot in a group, by default group 2.
    static ArcherRecord& Place(int slot, int group = 2) { return Archers[ArcherIndex(group, slot)]; }
    static std::vector<QString> Row(const char* club, const char* sur, const char* first, const char* cls,
                                    const char* label)
    {
        return {QString::fromUtf8(club),
                QString::fromUtf8(sur),
                QString::fromUtf8(first),
                QString::fromUtf8(cls),
                QString::fromUtf8(label)};
    }
    // Table row 0 is sheet row 1, the title. Each data row holds club, surname, first name, class
    // text and target label. The last row has no label at all.
    const platform::SheetCells table = platform::SheetCells::FromRows({
        Row("Verein", "Name", "Vorname", "Kl", "Nr"),  // sheet row 1
        Row("SV A", "Meier", "Anna", "5", " 1a"),      // 2
        Row("SV B", "Koch", "Ute", "12", "1b"),        // 3
        Row("SV C", "", "", "7", "12c"),               // 4
        Row("SV D", "Leer", "", "3", ""),              // 5: no label
    });
};

// TargetImportRange takes sheet row numbers and returns table indices one lower: sheet rows 2 to 5
// give 1 to 4. Sheet row 1, the title, is refused, and so are reversed, zero, empty and negative
// numbers. A last row past the table is cut to the last index, 4, because the table has 5 rows.
// Over-long digit runs saturate instead of wrapping. On failure the outputs are not compared.
TEST_F(ExcelTargetImportTest, RangeIsCheckedAndCutToTheTable)
{
    struct Case {
        const char* first;
        const char* last;
        bool ok;
        int a;
        int b;
    } cases[] = {
        {"2", "2", true, 1, 1},
        {"2", "5", true, 1, 4},
        {"3", "999", true, 2, 4},
        {"1", "5", false, 0, 0},
        {"4", "3", false, 0, 0},
        {"0", "3", false, 0, 0},
        {"", "3", false, 0, 0},
        {"-5", "3", false, 0, 0},
        {"-99999999999", "-99999999999", false, 0, 0},  // saturated, no wrap-around
        {"2", "99999999999", true, 1, 4},
    };
    for (const Case& c : cases) {
        // The outputs start at -7 so that a stale value cannot pass for a correct result.
        int a = -7, b = -7;
        EXPECT_EQ(TargetImportRange(QString::fromUtf8(c.first), QString::fromUtf8(c.last), 5, a, b), c.ok)
            << c.first << ".." << c.last;
        if (c.ok) {
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
        }
    }
}

// Importing indices 1 to 4 yields three places, because the unlabelled row is skipped. That row is
// not counted as a bad label.
TEST_F(ExcelTargetImportTest, RowsFillTheirPlacesAndKeepTheRest)
{
    // Place 2 (" 1b") is occupied: name, club and class are overwritten, the rest stays.
    SetText(Place(2).Name, u"Alt, Otto");
    SetText(Place(2).Country, u"AT");
    Place(2).Status = StatusPresent;
    Place(2).RoundScore[1] = 280;
    DataModified = 0;

    const TargetImportResult r = ImportTargetRows(table, 1, 4);
    ASSERT_EQ(r.places.size(), 3u);
    EXPECT_TRUE(r.badLabelRows.empty());
    EXPECT_EQ(DataModified, 1);

    // The name is built as "surname, first name". The label " 1a" is read despite its leading
    // blank.
    EXPECT_EQ(ToQString(Place(1).Name), QStringLiteral("Meier, Anna"));
    EXPECT_EQ(ToQString(Place(1).Club), QStringLiteral("SV A"));
    EXPECT_EQ(ToQString(Place(1).ClassText), QStringLiteral("5"));
    EXPECT_EQ(ToQString(Place(2).Name), QStringLiteral("Koch, Ute"));
    EXPECT_EQ(ToQString(Place(2).ClassText), QStringLiteral("12"));
    EXPECT_EQ(ToQString(Place(2).Country), QStringLiteral("AT"));
    EXPECT_EQ(Place(2).Status, StatusPresent);
    EXPECT_EQ(Place(2).RoundScore[1], 280);
    // Empty surname and first name: an empty name, but the club and class are stored.
    EXPECT_EQ(r.places[2].slot, 47);
    EXPECT_EQ(ToQString(Place(47).Name), QString());
    EXPECT_EQ(ToQString(Place(47).Club), QStringLiteral("SV C"));
    EXPECT_EQ(ToQString(Place(47).ClassText), QStringLiteral("7"));
    // Only the current group is written.
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].Name), QString());
}

TEST_F(ExcelTargetImportTest, SingleRowAndEmptyLabelsAndEmptyRange)
{
    // Importing from 1 to 1 reads only that row and leaves the next place empty.
    ImportTargetRows(table, 1, 1);
    EXPECT_EQ(ToQString(Place(1).Name), QStringLiteral("Meier, Anna"));
    EXPECT_EQ(ToQString(Place(2).Name), QString());

    DataModified = 0;
    // A range made only of an unlabelled row imports no place, yet still sets DataModified.
    const TargetImportResult r = ImportTargetRows(table, 4, 4);  // no label
    EXPECT_TRUE(r.places.empty());
    EXPECT_EQ(DataModified, 1);
}

TEST_F(ExcelTargetImportTest, OutsideTextsAreCutAndBadLabelsWriteNowhere)
{
    // guard0 copies place 0 so that memcmp can later prove the bad label "0a" wrote nothing there.
    const ArcherRecord guard0 = Archers[ArcherIndex(2, 0)];
    const platform::SheetCells outside = platform::SheetCells::FromRows({
        Row("T", "", "", "", "L"),
        Row(std::string(50, 'C').c_str(), std::string(30, 'S').c_str(), std::string(30, 'F').c_str(), "12345", "99d"),
        Row("X", "Null", "", "1", "0a"),  // 2: place 0
        Row("X", "Hoch", "", "1", "1e"),  // 3
        Row("X", "Kurz", "", "1", "1"),   // 4: one character
        Row("X", "Zahl", "", "1", "12"),  // 5: a number, no position
    });
    // Texts are cut to their fields: a name of 30 characters, ", " and 8 of the first name, making
    // 40 in all; the club to 35; the class to 3.
    const TargetImportResult r = ImportTargetRows(outside, 1, 5);
    ASSERT_EQ(r.places.size(), 1u);
    // Bad labels are reported by sheet row, that is index + 1, so indices 2 to 5 give rows 3 to 6.
    // These are place 0, letter e, a single character and a bare number.
    EXPECT_EQ(r.badLabelRows, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(ToQString(Place(396).Name), QString(30, u'S') + QStringLiteral(", ") + QString(8, u'F'));
    EXPECT_EQ(ToQString(Place(396).Club), QString(35, u'C'));
    EXPECT_EQ(ToQString(Place(396).ClassText), QStringLiteral("123"));
    EXPECT_EQ(r.places[0].classText, QStringLiteral("123"));
    EXPECT_EQ(std::memcmp(&Archers[ArcherIndex(2, 0)], &guard0, sizeof guard0), 0);
    // Group 3 is not in use and stays empty.
    EXPECT_EQ(ToQString(Archers[ArcherIndex(3, 1)].Name), QString());
    EXPECT_EQ(BadLabelMessage(r.badLabelRows),
              QStringLiteral("Keine gültige Startnummer, nicht eingelesen: Zeile 3, 4, 5, 6"));
    EXPECT_EQ(BadLabelMessage({}), QString());

    // Rows beyond the table and a negative first row read nothing.
    EXPECT_TRUE(ImportTargetRows(outside, 4, 1000).places.empty());
    EXPECT_TRUE(ImportTargetRows(outside, -5, -1).places.empty());
}

}  // namespace
