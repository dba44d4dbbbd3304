#pragma once
// Check-in: which registered archers have turned up. The window shows one group as a grid of
// targets (columns) and positions a to d (rows); a double click or a scanned start notice
// switches a place's status between registered (1) and present (2). Every change goes at
// once into the check-in journal, so that a crash loses nothing.
#include "data/StartCardCode.h"

#include <QString>
#include <cstdint>

extern int32_t AttendanceGroup;        // the group shown, 1..GroupCount
extern int32_t AttendanceMaxSlots;     // the largest GroupArcherCount of all groups
extern int32_t AttendanceTargetCount;  // AttendanceMaxSlots / 4: the target columns
extern int32_t AttendanceIndex;        // Archers entry of the cell last clicked or scanned
extern int32_t AttendanceColumn;       // its grid column (target)
extern int32_t AttendanceRow;          // its grid row (position 1..4)
extern int32_t ScanKeyCount;           // keys typed into the barcode field since the last code

// Cell colours as Windows BGR numbers.
constexpr int AttendanceWhite = 0xFFFFFF;
constexpr int AttendanceGreen = 0x00FF00;
constexpr int AttendanceYellow = 0x00FFFF;
constexpr int AttendanceGridCols = 100;  // the fixed column and 99 targets
constexpr int ScanCodeKeys = 9;          // eight digits and Enter

// The character as a one-character text.
QString CharToText(QChar c);

// The data side of opening the window: DataModified := 0, a fresh journal path at the next
// change, the largest group, the target count, the shown group := CurrentGroup and no keys
// counted yet.
void OpenAttendance();

// How a grid cell of slot `slot` of `group` is painted. `change` is false for a status that
// is none of 0, 1 and 2: the cell keeps what it shows.
struct AttendanceCell {
    bool change = false;
    QString text;
    int color = AttendanceWhite;
};
AttendanceCell AttendanceCellOf(int group, int slot);

// The Archers entry of grid cell (col, row) of the shown group, or 0 when the cell is the
// title row or column or lies beyond the group's places.
int AttendanceIndexOfCell(int col, int row);

// What the five display labels show for an Archers entry.
struct AttendanceLabels {
    QString group, startLabel, name, club, className;
};
AttendanceLabels AttendanceLabelsOf(int index);

// Double click on a place: status 1 becomes 2, 2 becomes 1, anything else stays. Sets
// DataModified and journals (index, status after the step). Returns the status after it.
// A journal that cannot be written is reported once per opening of the window; the change
// stays in memory and is saved by "Schließen".
int SwitchAttendance(int index);

// Counts a key typed into the barcode field; true at the key that completes a code (the
// count then starts again).
bool CountScanKey();

// A scanned code taken from the barcode field (read as DecodeStartCard says: the first
// character and the check digit are not looked at). A code that names a group of this
// tournament, a target 1..99 and a position 1..4 is taken, also for a place beyond the
// group's places: the place is set to present, DataModified set and the change journalled.
// Otherwise nothing changes and `message` says why in German.
struct AttendanceScan {
    bool taken = false;
    StartCardPlace place;
    int index = 0;
    QString message;
};
AttendanceScan TakeAttendanceScan(const QString& code);

// "Schließen": saves the tournament when it was changed, then deletes the journal. When the
// save fails the journal is kept, so the next load replays the check-ins; returns false then.
bool CloseAttendance();
