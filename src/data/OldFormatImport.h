#pragma once
// Import of tournaments of the previous file generation: a main file (".tdt") and one file
// per group (".gr1" ... ".gr6"), with 8-bit texts (ISO 8859-1) and 16-bit numbers, in the
// same section frame as the tournament file. There is no writer of the old format.
//
// The old files are outside input: every count, index and text length is checked against
// the tables before anything is written there, and a file that is cut short or holds
// values the data model cannot take is refused with a "Fehler" box.
#include <QString>

// Results of the readers.
enum V7Result {
    V7Ok = 0,       // read up to its end section
    V7NoFile = 1,   // no main file (nothing, or a folder, at its path); nothing was read
    V7Refused = 2,  // damaged, truncated or unreadable (also a FIFO, socket or device):
                    // reported; what was read so far stays
    V7Ended = 3,    // the program ends (a version below 70, or a group file missing)
};

// Reads the main file into the data model and then every group file (the caller has
// cleared the tournament data). Dbsv3dScoring is set to 0 first. A version below 70 ends
// the program through FatalError. Returns V7NoFile when `path` does not exist, else the
// result of the first reader that did not finish, else V7Ok.
int LoadV7Tournament(const QString& path);

// GroupFilePath := TournamentBasePath + ".gr" + the group's digit, then LoadV7GroupFile.
int LoadV7Group(int group);

// Reads one group file into group `group` (1..GroupCount): its places, its list header and
// IntermediateArrowCount. A file that cannot be opened, or is no regular file, shows
// "Gruppendatei nicht gefunden. Ende" (caption "Achtung") and ends the process at once
// through platform::ExitProcessNow; the result is then V7Ended.
int LoadV7GroupFile(const QString& path, int group);
