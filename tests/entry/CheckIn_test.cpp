// Check-in without the window: painting, switching, scanned codes, the journal and closing.
#include "data/AttendanceLog.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "entry/CheckIn.h"
#include "platform/ProgramEnd.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using testsupport::LogRecord;
using testsupport::ReadBytes;

namespace {

// Fixture for the check-in tests. Each test starts from a reset program state and a tournament in
// a temporary folder, with one class and two groups of different sizes, so that group limits and
// the largest-group measurement can both be checked.
class CheckInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        log = TournamentBasePath + QStringLiteral(".log");
        RoundCount = 1;
        GroupCount = 2;
        // Group 1 has 40 places and group 2 has 24. The tests show four places per target, so this
        // gives 10 and 6 targets.
        GroupArcherCount[0] = 40;
        GroupArcherCount[1] = 24;
        CurrentGroup = 1;
        ClassCount = 1;
        ClassCode[0] = 3;
        SetText(ClassName[0], QStringLiteral("Schützenklasse"));
        Place(1, 1, u"Meier, Hans", StatusRegistered);
        Place(1, 2, u"Huber, Eva", StatusPresent);
        // Place 17 of group 2 is target 5, position a, because (5 − 1) × 4 + 1 = 17. The scan and
        // label tests refer back to it.
        Place(2, 17, u"Krause, Tim", StatusRegistered);
    }
    void TearDown() override { platform::ClearProgramEndRequest(); }
    // Fills in the record at ArcherIndex(group, slot) with a label, name, club, class text "3"
    // (matching ClassCode[0]) and a status. All other fields keep whatever ResetProgramState left.
    static void Place(int group, int slot, const char16_t* name, int status)
    {
        ArcherRecord& a = Archers[ArcherIndex(group, slot)];
        a.Group = group;
        SetText(a.TargetLabel, SlotLabel(slot));
        SetText(a.Name, name);
        SetText(a.Club, u"SV Tell");
        SetText(a.ClassText, u"3");
        a.Status = status;
    }
    QTemporaryDir dir;
    QString log;
};

// Every flag is set dirty before opening, so the test shows that OpenAttendance clears each one.
// Group 2 is current, yet the grid is sized from group 1, the largest group: 40 places give 10
// targets.
TEST_F(CheckInTest, OpeningMeasuresTheLargestGroupAndStartsFresh)
{
    DataModified = 1;
    AttendanceLogOpen = 1;
    ScanKeyCount = 5;
    CurrentGroup = 2;
    OpenAttendance();
    EXPECT_EQ(DataModified, 0);
    EXPECT_EQ(AttendanceLogOpen, 0);
    EXPECT_EQ(AttendanceMaxSlots, 40);
    EXPECT_EQ(AttendanceTargetCount, 10);
    EXPECT_EQ(AttendanceGroup, 2);
    EXPECT_EQ(ScanKeyCount, 0);
}

TEST_F(CheckInTest, CellsFollowTheStatusAndStopAtTheGroupsPlaces)
{
    OpenAttendance();
    // Status 7 is neither registered, present nor empty. The test expects change == false, so the
    // cell keeps its previous text and colour.
    Archers[ArcherIndex(1, 3)].Status = 7;  // none of the three: the cell keeps its look
    struct Case {
        int group, slot;
        bool change;
        const char* text;
        int color;
    };
    // Registered shows a yellow X and present a green X. An empty place, or a place beyond the
    // group's count (slot 25 > 24), shows a white blank.
    const Case cases[] = {
        {1, 1, true, "X", AttendanceYellow},
        {1, 2, true, "X", AttendanceGreen},
        {1, 3, false, "", AttendanceWhite},
        {1, 4, true, " ", AttendanceWhite},
        {2, 17, true, "X", AttendanceYellow},
        {2, 25, true, " ", AttendanceWhite},  // beyond group 2's 24 places
    };
    for (const Case& c : cases) {
        const AttendanceCell cell = AttendanceCellOf(c.group, c.slot);
        EXPECT_EQ(cell.change, c.change) << c.group << "/" << c.slot;
        if (c.change) {
            EXPECT_EQ(cell.text, QString::fromLatin1(c.text)) << c.group << "/" << c.slot;
            EXPECT_EQ(cell.color, c.color) << c.group << "/" << c.slot;
        }
    }
    // A place of group 2 beyond its places is white even with a status left in it.
    Archers[ArcherIndex(2, 25)].Status = StatusPresent;
    EXPECT_EQ(AttendanceCellOf(2, 25).color, AttendanceWhite);
}

TEST_F(CheckInTest, OnlyCellsOfTheGroupsPlacesAreActedOn)
{
    OpenAttendance();
    AttendanceGroup = 2;
    // Cell (target, position) maps to slot (target − 1) × 4 + position: (5,1) gives 17 and (6,4)
    // gives 24. A result of 0 means no archer is acted on.
    EXPECT_EQ(AttendanceIndexOfCell(5, 1), ArcherIndex(2, 17));
    EXPECT_EQ(AttendanceIndexOfCell(6, 4), ArcherIndex(2, 24));
    EXPECT_EQ(AttendanceIndexOfCell(7, 1), 0);  // targets 7 to 10 exist only in group 1
    // Target 0, position 0 and position 5 all fall outside the 1-based target and 1–4 position
    // ranges, so each yields 0.
    EXPECT_EQ(AttendanceIndexOfCell(0, 1), 0);
    EXPECT_EQ(AttendanceIndexOfCell(1, 0), 0);
    EXPECT_EQ(AttendanceIndexOfCell(1, 5), 0);
    AttendanceGroup = 1;
    EXPECT_EQ(AttendanceIndexOfCell(10, 4), ArcherIndex(1, 40));
}

TEST_F(CheckInTest, LabelsShowTheArcherAndABlankForAnUnknownClass)
{
    // The start label for slot 17 is " 5a", meaning target 5, position a, padded to the width of
    // the two-digit targets.
    const AttendanceLabels l = AttendanceLabelsOf(ArcherIndex(2, 17));
    EXPECT_EQ(l.group, "2");
    EXPECT_EQ(l.startLabel, " 5a");
    EXPECT_EQ(l.name, "Krause, Tim");
    EXPECT_EQ(l.club, "SV Tell");
    EXPECT_EQ(l.className, QStringLiteral("Schützenklasse"));
    // Class text "77" matches no ClassCode entry, so the class name comes back blank after
    // trimming.
    SetText(Archers[ArcherIndex(2, 17)].ClassText, u"77");
    EXPECT_EQ(AttendanceLabelsOf(ArcherIndex(2, 17)).className.trimmed(), QString());
}

// Switching toggles between registered and present, and leaves an empty place empty. Each call
// still appends a journal record of index and new status, here 2, 1 and 0 in that order.
TEST_F(CheckInTest, DoubleClicksSwitchAndEveryChangeIsJournalled)
{
    OpenAttendance();
    const int hans = ArcherIndex(1, 1);
    const int empty = ArcherIndex(1, 4);
    EXPECT_EQ(SwitchAttendance(hans), StatusPresent);
    EXPECT_EQ(SwitchAttendance(hans), StatusRegistered);
    EXPECT_EQ(SwitchAttendance(empty), StatusEmpty);
    EXPECT_EQ(DataModified, 1);
    EXPECT_EQ(ReadBytes(log), LogRecord(hans, 2) + LogRecord(hans, 1) + LogRecord(empty, 0));
}

TEST_F(CheckInTest, AJournalThatCannotBeWrittenIsReportedOnce)
{
    // The folder does not exist, so the journal cannot be written. Switches and scans must still
    // change the table, but the failure is shown in a single message box per opening.
    TournamentBasePath = dir.path() + QStringLiteral("/fehlt/Kreis");
    OpenAttendance();
    EXPECT_EQ(SwitchAttendance(ArcherIndex(1, 1)), StatusPresent);
    EXPECT_TRUE(TakeAttendanceScan(Ean8Text(StartCardCode(2, 5, 1))).taken);
    EXPECT_EQ(Archers[ArcherIndex(2, 17)].Status, StatusPresent);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().shown[0].text.contains(QStringLiteral("/fehlt/Kreis.log")));
    OpenAttendance();  // the next opening tells again
    SwitchAttendance(ArcherIndex(1, 1));
    EXPECT_EQ(testsupport::Boxes().shown.size(), 2u);
}

// Scanner input is counted key by key. The ninth key reports a complete code and resets the count
// to 0, so the tenth key starts a new code.
TEST_F(CheckInTest, TheNinthKeyCompletesACode)
{
    OpenAttendance();
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(CountScanKey()) << k;
    EXPECT_TRUE(CountScanKey());
    EXPECT_EQ(ScanKeyCount, 0);
    EXPECT_FALSE(CountScanKey());
}

TEST_F(CheckInTest, AScannedStartNoticeSetsItsPlacePresent)
{
    OpenAttendance();
    // StartCardCode(2, 5, 1) is group 2, target 5, position 1, which resolves to slot 17 through
    // the same formula as the grid cells.
    const AttendanceScan scan = TakeAttendanceScan(Ean8Text(StartCardCode(2, 5, 1)));
    ASSERT_TRUE(scan.taken) << scan.message.toStdString();
    EXPECT_EQ(scan.index, ArcherIndex(2, 17));
    EXPECT_EQ(scan.place.group, 2);
    EXPECT_EQ(Archers[scan.index].Status, StatusPresent);
    EXPECT_EQ(DataModified, 1);
    EXPECT_EQ(ReadBytes(log), LogRecord(scan.index, 2));

    // As the notice says: a code of a place beyond the group's places is taken all the same.
    const AttendanceScan far = TakeAttendanceScan(Ean8Text(StartCardCode(2, 99, 4)));
    ASSERT_TRUE(far.taken);
    EXPECT_EQ(far.index, ArcherIndex(2, 396));
}

TEST_F(CheckInTest, TheCheckDigitAndTheFirstCharacterOfACodeAreNotExamined)
{
    OpenAttendance();
    Place(1, 5, u"Lang, Uwe", StatusRegistered);
    // In "20010219" the middle digits give group 1, target 2, position 1, which is slot 5. The
    // last digit is ignored, so the wrong check digit does not matter.
    const AttendanceScan typo = TakeAttendanceScan(QStringLiteral("20010219"));  // check digit 8 typed as 9
    ASSERT_TRUE(typo.taken) << typo.message.toStdString();
    EXPECT_EQ(typo.index, ArcherIndex(1, 5));
    // Only the leading character differs from a normal code for group 2, target 5, position 1. It
    // is ignored, and the scan lands on slot 17.
    const AttendanceScan first = TakeAttendanceScan(QStringLiteral("30020514"));
    ASSERT_TRUE(first.taken) << first.message.toStdString();
    EXPECT_EQ(first.index, ArcherIndex(2, 17));
    EXPECT_EQ(Archers[ArcherIndex(1, 5)].Status, StatusPresent);
    EXPECT_EQ(Archers[ArcherIndex(2, 17)].Status, StatusPresent);
    EXPECT_EQ(ReadBytes(log), LogRecord(ArcherIndex(1, 5), 2) + LogRecord(ArcherIndex(2, 17), 2));
}

TEST_F(CheckInTest, CodesThatNameNoPlaceOfTheTournamentChangeNothing)
{
    OpenAttendance();
    const ArcherRecord before = Archers[ArcherIndex(1, 1)];
    // Each code is either the wrong length or names a group or position outside the tournament.
    // Every rejection message must quote the code as read.
    const QString codes[] = {
        QStringLiteral("200205"),             // taken early after a Backspace: 6 digits
        QStringLiteral("02002051"),           // a stray key before the code
        Ean8Text(StartCardCode(3, 1, 1)),     // group 3 of a two-group tournament
        Ean8Text(QStringLiteral("2000011")),  // group 0
        Ean8Text(QStringLiteral("2001005")),  // position 5
    };
    for (const QString& code : codes) {
        const AttendanceScan scan = TakeAttendanceScan(code);
        EXPECT_FALSE(scan.taken) << code.toStdString();
        EXPECT_TRUE(scan.message.contains(code)) << scan.message.toStdString();
    }
    EXPECT_EQ(TakeAttendanceScan(Ean8Text(StartCardCode(3, 1, 1))).message,
              QStringLiteral("Der gelesene Code „20030117“ gehört zu Gruppe 3, die es in diesem Turnier nicht gibt."));
    // Rejected codes must leave no trace: the data stays unmodified, no journal file is created,
    // and no table entry past group 2 gains a status.
    EXPECT_EQ(DataModified, 0);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].Status, before.Status);
    for (int i = ArcherIndex(3, 1); i < ArcherTableSize; ++i)
        ASSERT_EQ(Archers[i].Status, StatusEmpty) << i;
}

TEST_F(CheckInTest, ClosingSavesAndDeletesTheJournal)
{
    OpenAttendance();
    SwitchAttendance(ArcherIndex(1, 1));
    ASSERT_TRUE(QFile::exists(log));
    // Closing after a change saves the tournament file, deletes the journal and clears both flags.
    // The saved bytes must match TournamentFileBytes().
    EXPECT_TRUE(CloseAttendance());
    EXPECT_EQ(DataModified, 0);
    EXPECT_EQ(AttendanceLogOpen, 0);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(QFile::exists(TournamentFilePath));
    EXPECT_EQ(ReadBytes(TournamentFilePath), TournamentFileBytes());
}

TEST_F(CheckInTest, ClosingWithoutChangesSavesNothing)
{
    OpenAttendance();
    // Nothing was changed, so closing succeeds without creating a tournament file.
    EXPECT_TRUE(CloseAttendance());
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
}

TEST_F(CheckInTest, AFailedSaveKeepsTheJournalForTheNextLoad)
{
    // The tournament's folder is gone: the save cannot write, the check-ins must survive.
    TournamentBasePath = dir.path() + QStringLiteral("/fehlt/Kreis");
    TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    OpenAttendance();
    // OpenAttendance derived the journal path inside the missing folder. It is pointed back at the
    // valid folder here so that a journal exists when the save fails.
    AttendanceLogPath = log;  // the journal itself could still be written beside it
    AttendanceLogOpen = 1;
    SwitchAttendance(ArcherIndex(1, 1));
    ASSERT_TRUE(QFile::exists(log));
    // The failed save returns false, keeps the journal for the next load and shows one message
    // box.
    EXPECT_FALSE(CloseAttendance());
    EXPECT_TRUE(QFile::exists(log));
    EXPECT_EQ(testsupport::Boxes().shown.size(), 1u);
}

}  // namespace
