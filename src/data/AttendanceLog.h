#pragma once
// The check-in journal: every change of a place's check-in status is appended at once to
// TournamentBasePath + ".log", so that a crash during check-in loses nothing. Each 8-byte
// record holds the entry of Archers (int32, little-endian) and the status to set (int32).
#include <QString>
#include <cstdint>

// One record of the journal, stored as two little-endian int32 without padding.
struct AttendanceLogRecord {
    int32_t Index;   // entry of Archers: (group - 1) * 396 + slot
    int32_t Status;  // the place's status after the change
};
constexpr int AttendanceLogRecordSize = 8;
static_assert(sizeof(AttendanceLogRecord) == AttendanceLogRecordSize);

extern int32_t AttendanceLogOpen;  // the path has been built since check-in opened
extern QString AttendanceLogPath;
extern char16_t AttendanceLogPathW[256];

// The check-in window calls this when it opens: the next append builds the path anew.
void StartAttendanceLog();
// Appends one record (opened, written in one piece, synced to the disk, closed; the first
// record since the path was built syncs the journal's folder too) and returns only then, so
// that a change shown after it survives a power cut. False when the journal could not be
// written or synced (also when its name is taken by a FIFO, socket, device or folder, by a
// symbolic link, or by a second hard link of the tournament file); the program goes on.
bool AppendAttendanceRecord(int index, int status);
// Deletes the journal when one exists (the check-in window's "Schließen").
void DeleteAttendanceLog();
// After every load: applies a journal left beside the tournament file, saves the file and
// deletes the journal. Records whose entry or status is out of range are skipped; a journal
// that cannot be read (a warning; a FIFO, socket, device or folder, a symbolic link, also one
// leading nowhere, or a second hard link of the tournament file is not read either), or whose
// tournament could not be saved, is kept. Only when nothing stands at the journal's name is
// there no journal.
void ReplayAttendanceLog();
