/*
 * Keeps check-in state between the window and the Archers table. OpenAttendance sizes the grid
 * from the largest group and resets the journal state. AttendanceCellOf and AttendanceIndexOfCell
 * map grid cells to places, and SwitchAttendance and TakeAttendanceScan change a place's status.
 * Each change sets DataModified and is appended to the attendance log through JournalChange, which
 * warns once per opening when the append fails. CloseAttendance saves the tournament file when it
 * was changed and deletes the log only after a save that succeeded.
 */
#include "entry/CheckIn.h"

#include "data/AttendanceLog.h"
#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/TournamentLock.h"

#include <algorithm>

// OpenAttendance clamps it into 1..max(1, Groups()); AttendanceIndexOfCell reads it to find the
// places behind the grid.
int32_t AttendanceGroup = 1;
int32_t AttendanceMaxSlots = 0;
int32_t AttendanceTargetCount = 0;
int32_t AttendanceIndex = 0;
int32_t AttendanceColumn = 0;
int32_t AttendanceRow = 0;
int32_t ScanKeyCount = 0;

namespace {

// Set once the organiser has been told that the journal cannot be written.
bool JournalWarned = false;

void JournalChange(int index, int status)
{
    // A successful append ends here, and so does a failure already reported. The warning therefore
    // appears at most once until OpenAttendance clears JournalWarned.
    if (AppendAttendanceRecord(index, status) || JournalWarned)
        return;
    // Set before the lock check, so a lost lock also silences the warning for later failures.
    JournalWarned = true;
    // A lock lost to another ZORMEK has been told of: nothing is saved here at "Schließen"
    // either.
    if (platform::CheckOpenTournamentLock().state == platform::OwnLockState::Lost)
        return;
    ShowWarning(QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht geschrieben werden. Die Anwesenheit wird "
                               "erst mit „Schließen“ gespeichert.")
                    .arg(AttendanceLogPath));
}

// GroupCount as read from the file may be out of range; clamping keeps loops over groups from
// passing MaxGroups.
int Groups() { return std::clamp(GroupCount, 0, MaxGroups); }

// Places of a group, kept within the group's 396 entries of Archers whatever the file said.
int PlacesOf(int group)
{
    if (group < 1 || group > MaxGroups)
        return 0;
    // A negative stored count gives 0, and one above SlotsPerGroup gives SlotsPerGroup.
    return std::clamp(GroupArcherCount[group - 1], 0, SlotsPerGroup);
}

}  // namespace

QString CharToText(QChar c) { return QString(c); }

void OpenAttendance()
{
    DataModified = 0;
    StartAttendanceLog();
    // Cleared on each opening so that an unwritable journal is reported again once.
    JournalWarned = false;
    AttendanceMaxSlots = 0;
    for (int g = 1; g <= Groups(); ++g)
        AttendanceMaxSlots = std::max(AttendanceMaxSlots, PlacesOf(g));
    // Integer division by the four positions per target: a largest group of 30 places gives 7.
    AttendanceTargetCount = AttendanceMaxSlots / 4;
    // With no groups the clamp range is 1..1, so group 1 is shown.
    AttendanceGroup = std::clamp(CurrentGroup, 1, std::max(1, Groups()));
    ScanKeyCount = 0;
}

AttendanceCell AttendanceCellOf(int group, int slot)
{
    // Slots beyond the group's places are painted as an empty white cell.
    if (slot < 1 || slot > PlacesOf(group))
        return {true, CharToText(u' '), AttendanceWhite};
    switch (Archers[ArcherIndex(group, slot)].Status) {
    case StatusPresent: return {true, CharToText(u'X'), AttendanceGreen};
    case StatusRegistered: return {true, CharToText(u'X'), AttendanceYellow};
    case StatusEmpty: return {true, CharToText(u' '), AttendanceWhite};
    // Any other status yields change false, so the caller leaves the cell as it is.
    default: return {};
    }
}

int AttendanceIndexOfCell(int col, int row)
{
    if (row < 1 || row > 4 || col < 1)
        return 0;
    // Column c, row r is slot 4(c-1)+r: column 3, row 2 is slot 10.
    const int slot = 4 * (col - 1) + row;
    if (slot > PlacesOf(AttendanceGroup))
        return 0;
    return ArcherIndex(AttendanceGroup, slot);
}

AttendanceLabels AttendanceLabelsOf(int index)
{
    // Index 0, the spare record, and indexes past the table give empty labels.
    if (index < 1 || index >= ArcherTableSize)
        return {};
    const ArcherRecord& a = Archers[index];
    // The leading integer of the class text is looked up; an index outside the class table leaves
    // the class name empty.
    const int classIndex = ClassIndexOfCode(LeadingInt(a.ClassText, std::size(a.ClassText)));
    const QString className =
        classIndex >= 0 && classIndex < ClassTableSize ? ToQString(ClassName[classIndex]) : QString();
    return {
        QString::asprintf("%i", a.Group), ToQString(a.TargetLabel), ToQString(a.Name), ToQString(a.Club), className};
}

int SwitchAttendance(int index)
{
    ArcherRecord& a = Archers[index];
    // Only statuses 1 and 2 toggle; any other status is still journalled and still marks the data
    // modified.
    if (a.Status == StatusRegistered)
        a.Status = StatusPresent;
    else if (a.Status == StatusPresent)
        a.Status = StatusRegistered;
    DataModified = 1;
    JournalChange(index, a.Status);
    return a.Status;
}

bool CountScanKey()
{
    ++ScanKeyCount;
    // True on every ScanCodeKeys-th key: with 9, keys 1..8 return false and the 9th returns true
    // and resets the count.
    if (ScanKeyCount < ScanCodeKeys)
        return false;
    ScanKeyCount = 0;
    return true;
}

AttendanceScan TakeAttendanceScan(const QString& code)
{
    AttendanceScan scan;
    const QString shown = code.trimmed();
    // The untrimmed code is decoded; the trimmed text is used only in messages.
    if (DecodeStartCard(code, scan.place) != StartCardScan::Ok) {
        scan.message = QStringLiteral("Der gelesene Code „%1“ nennt keinen gültigen Platz.").arg(shown);
        return scan;
    }
    // Only the group is checked here against the tournament; the place is not checked against the
    // group's places.
    if (scan.place.group > Groups()) {
        scan.message =
            QStringLiteral("Der gelesene Code „%1“ gehört zu Gruppe %2, die es in diesem Turnier nicht gibt.")
                .arg(shown)
                .arg(scan.place.group);
        return scan;
    }
    // Same mapping as AttendanceIndexOfCell: target 3, position 2 is slot 10.
    scan.index = ArcherIndex(scan.place.group, 4 * (scan.place.target - 1) + scan.place.position);
    // A scan always sets present, whatever the status was, unlike the toggle in SwitchAttendance.
    Archers[scan.index].Status = StatusPresent;
    DataModified = 1;
    JournalChange(scan.index, StatusPresent);
    scan.taken = true;
    return scan;
}

bool CloseAttendance()
{
    bool saved = true;
    // When nothing changed, no save is tried and saved stays true, so the journal is still
    // deleted.
    if (DataModified > 0)
        saved = SaveTournamentFile(TournamentFilePath) == 0;
    DataModified = 0;
    if (saved)
        DeleteAttendanceLog();
    AttendanceLogOpen = 0;
    return saved;
}
