#pragma once
// The tournament file (".td8"): a 26-byte header, then sections introduced by "@@" and a
// 16-bit tag, ended by "###" and the end section 99. Little-endian, no padding; the three
// records are stored exactly as they lie in memory.
//
// Every save keeps the file it replaces as ".ts8" beside it; while a save runs, the ".ts8"
// before that lies there for a moment as ".tsa".
#include "data/Globals.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Results of LoadTournamentFile.
enum LoadResult { LoadOk = 0, LoadNoFile = 1, LoadRefused = 2 };

// Reads the file at `path` into the data model. Every value of the field list below is
// replaced: by the file's, or by its default where the file does not hold it, so nothing of
// the tournament open before is kept. Dbsv3dScoring is set to 0 first in every case.
//  LoadOk (0):      the file is read; the out-of-competition panel shows its value.
//  LoadNoFile (1):  no file at `path`; nothing else is changed.
//  LoadRefused (2): nothing of the file was taken and the data model is as it was at the
//                   call. A file of an older version has ended the program through
//                   FatalError; a damaged, truncated or foreign file has been reported in a
//                   "Fehler" box and the program goes on. The caller must not treat the
//                   tournament as opened then.
int LoadTournamentFile(const QString& path);

// Writes the whole data model to `path` and clears DataModified; returns 0.
// The new content goes to a temporary file beside `path` first (`path` + ".tmp", or a name
// of its own when something that is no regular file stands there); only when every byte of
// it is on the disk are the backups rotated: B.ts8 -> B.tsa, then the file at `path` gets
// the name B.ts8 as well (a hard link, or a synced copy where the file system has none),
// then these names reach the disk (a sync of their folder), then the new file replaces
// `path` in one rename, then B.tsa is deleted. So `path` holds the old or the whole new file
// at every moment, and a power cut never keeps the new `path` without its backup. A backup name is never replaced, so a
// leftover B.tsa keeps B.ts8 as it is, and `path` is then replaced without a new backup.
// B is TournamentBasePath when `path` is TournamentFilePath; for any other path (a copy
// under another name, a converted old-format tournament) B is `path` without its
// extension, so the open tournament's own ".td8" and ".ts8" are never touched by it.
// When the file (or its backup) cannot be written, nothing on disk changes, DataModified
// stays set, and FatalError reports it ("Fehler beim Öffnen der td8-Ausgabedatei" or
// "Fehler beim Schreiben der td8-Ausgabedatei"); the result is then 1.
int SaveTournamentFile(const QString& path);

// True when the last call of SaveTournamentFile wrote to `path` and failed (the exit uses it
// so that it does not try the same failed save again once the program is ending). A failed
// copy under another name does not count for the open tournament's own file.
bool TournamentSaveFailedFor(const QString& path);

// The bytes SaveTournamentFile writes for the data model as it stands. Like the save, it
// stores 'D' in ExtraScoringChar when Dbsv3dScoring is set.
QByteArray TournamentFileBytes();

// Every value the tournament file keeps, in the order of the file, each with the global
// that holds it in memory. This list is the one place a value of the file is named: the
// copy a load reads into (TournamentFileData), the reader, the writer, the defaults, and the
// capture and commit that make a load all-or-nothing all follow from it. A field lies in the
// header or in the section of the given tag; "how" says how its bytes look and what a
// reader accepts (a value range, a count the table allows); "default" is what a load leaves
// in it when the file does not hold it, so that nothing of the tournament open before stays.
// "new" says what a tournament opened or created starts with before its file is read or its
// type set (NewTournament below): what "Neues Turnier" carries over from the tournament open
// before it is marked Kept. Every reset of these values follows the list: the start values of
// the program (InitProgram, through SetDefaultsOfAllValues), the emptying of a tournament
// (ClearTournamentData), the reset for each tournament file opened or created
// (SetDefaultsOfValuesMarked) and the tests' reset of the whole program (ResetAllGlobals).
// The places, the ways of storing and the defaults are defined in TournamentFile.cpp, beside
// the reader and writer that use them; a section's fields must stay together, header first.
// A value is an int32_t (a switch too, as 0 or 1), a char16_t, a float, one of the three
// records, or a fixed array of these: the build refuses any other type, bool among them.
//
// Adding a value: only as a section of its own, at the end. The header and the sections of
// the first layout (2, 5, 11, 12, 13, 22, 30) carry no length: their fields are read one
// after the other, so a value added to any of them shifts every byte behind it, and every
// file written before then loads wrongly or is refused as damaged (a number added at the end
// of section 5 reads the marker "@@" of the next section, 16448, and the class texts behind
// it are lost). A new value therefore gets a new tag, one no file has used (not 4, not 99,
// none of the list), and its fields go after the group section's, at the end of the list
// (the build refuses a new section anywhere else), each with its default and with what a new
// tournament does with it. A file written before it lacks that section and loads with the
// value's default; this program as it was, like the one before it, stops reading after the
// group section, so it still loads a file that has the new one. It keeps nothing of what it
// did not read, though: when it saves that file, the new section is gone, and the next load
// by a newer program gives the value its default again.
// tests/data/fixtures/EveryValue.td8 is a file of the first layout with every value set: it
// must keep loading with every value it was saved with (TournamentFileLayout_test).
//
// The list is a table: kept out of automatic formatting.
// clang-format off
//        where                how                           default                        new      global
#define TOURNAMENT_FILE_FIELDS(FIELD)                                                                                         \
    FIELD(InHeader,            AsInt16(),                    Zero(),                        Kept,    TournamentTypeNo)        \
    FIELD(InHeader,            AsVersion(),                  Zero(),                        Kept,    FileVersion)             \
    FIELD(InHeader,            AsTableSetCode(),             Zero(),                        Kept,    TableSetCode)            \
    FIELD(InHeader,            AsInt16(1, MaxGroups),        Value(1),                      Reset,   GroupCount)              \
    FIELD(InHeader,            AsInt16(0, SlotsPerGroup),    Zero(),                        Kept,    GroupArcherCount)        \
    FIELD(InHeader,            AsInt16(),                    Zero(),                        Kept,    OutOfCompetitionScoring) \
    FIELD(InHeader,            AsInt16(),                    Zero(),                        Kept,    BarcodeCardsIssued)      \
    FIELD(TagTournamentHeader, AsRecord(),                   Zero(),                        Cleared, TournamentHeader)        \
    FIELD(TagTypeValues,       AsInt16(0, RoundsPerArcher),  Zero(),                        Kept,    RoundCount)              \
    FIELD(TagTypeValues,       AsInt16(),                    Zero(),                        Kept,    ArrowsPerRound)          \
    FIELD(TagTypeValues,       AsInt16(0, MaxClassCount),    Zero(),                        Kept,    ClassCount)              \
    FIELD(TagTypeValues,       AsInt16(0, MaxClassCount),    Zero(),                        Kept,    TeamClassCount)          \
    FIELD(TagTypeValues,       AsInt16(0, MembersPerTeam),   Zero(),                        Kept,    TeamSize)                \
    FIELD(TagTypeValues,       AsInt16(0, MembersPerTeam),   Zero(),                        Kept,    TeamScoredCount)         \
    FIELD(TagTypeValues,       AsInt16(),                    Zero(),                        Kept,    MaxArrowValue)           \
    FIELD(TagTypeValues,       AsInt16(),                    Zero(),                        Kept,    CountryScoring)          \
    FIELD(TagTypeValues,       AsInt16(),                    Value(DefaultTeamDetailCount), Kept,    TeamDetailCount)         \
    FIELD(TagTypeValues,       AsScoringChar(),              Zero(),                        Kept,    ExtraScoringChar)        \
    FIELD(TagTypeValues,       WithFieldAbove(),             Zero(),                        Reset,   Dbsv3dScoring)           \
    FIELD(TagTypeValues,       AsInt16(),                    Value(DefaultEntryOption),     Kept,    EntryOptions)            \
    FIELD(TagClassTexts,       AsTextPerClass(Classes),      Zero(),                        Kept,    ClassDistanceText)       \
    FIELD(TagClassTexts,       AsTextPerClass(Classes),      Zero(),                        Kept,    ClassName)               \
    FIELD(TagClassTexts,       AsTextPerClass(TeamClasses),  Zero(),                        Kept,    TeamClassName)           \
    FIELD(TagClassTexts,       WithFieldAbove(),             Zero(),                        Kept,    ClassNamesAllocated)     \
    FIELD(TagClassCodes,       AsInt16PerClass(Classes),     Zero(),                        Kept,    ClassDistanceCode)       \
    FIELD(TagClassCodes,       AsInt16PerClass(Classes),     Zero(),                        Kept,    ClassCode)               \
    FIELD(TagClassCodes,       AsInt16PerClass(TeamClasses), Zero(),                        Kept,    TeamClassCode)           \
    FIELD(TagStartFees,        AsFloatPerClass(Classes),     Zero(),                        Reset,   ClassStartFee)           \
    FIELD(TagTeams,            AsNamedTeams(),               Zero(),                        Cleared, Teams)                   \
    FIELD(TagGroups,           AsGroupHeadersAndPlaces(),    Zero(),                        Kept,    GroupHeaders)            \
    FIELD(TagGroups,           WithFieldAbove(),             ClearedPlaces(),               Cleared, Archers)
// clang-format on

// Everything a tournament file carries, read apart from the data model so that a damaged
// file changes nothing: one member of the same name and type per global of the list.
#define TOURNAMENT_FILE_MEMBER(where, how, byDefault, newTournament, global) decltype(::global) global;
struct TournamentFileData {
    TOURNAMENT_FILE_FIELDS(TOURNAMENT_FILE_MEMBER)
};
#undef TOURNAMENT_FILE_MEMBER

enum class TournamentReadStatus { Ok, OldVersion, Damaged };

// What a tournament opened or created gets of a value of the list (its column "new"):
//  Kept:    the value of the tournament open before it, until a loaded file replaces it; a
//           new tournament keeps it (the new-tournament command sets the type, and the type's
//           tables the class tables).
//  Cleared: its default, given when the tournament's places, teams and header are emptied
//           (ClearTournamentData, which runs for every tournament opened or created and
//           before an old-format import).
//  Reset:   its default, given for every tournament opened or created (ResetForTournamentFile);
//           emptying the places, teams and header alone (as before an old-format import)
//           keeps it.
enum class NewTournament { Kept, Cleared, Reset };

// Gives every global of the list that is marked `mark` its default.
void SetDefaultsOfValuesMarked(NewTournament mark);
// Gives every global of the list its default, whatever its mark: the start values of the
// program (InitProgram), so that a value added to the list has its default before any
// tournament is opened.
void SetDefaultsOfAllValues();

// Copies every global of the list into `data`, and back.
void CaptureTournamentData(TournamentFileData& data);
void CommitTournamentData(const TournamentFileData& data);
// Sets every value of `data` to the default the list gives it.
void SetTournamentDefaults(TournamentFileData& data);

// Reads a tournament file from `device` into `data`, which it first sets to the defaults:
// a value the file does not hold (a section it lacks) has its default afterwards. Damaged: the file is too short for
// its header or ends before its group section or end section, a section is cut short, or
// it holds a value outside the range the list above gives it (groups 1..6, places 0..396
// per group, classes and team classes 0..199, rounds 0..4, team size 0..5), a team entry
// outside 0..98 or a negative text length. A team member on a place outside 1..396 or in
// a group outside 0..5 is emptied (place 0, group 0). Texts longer than their field are
// cut to it, and every text read ends with a NUL in its last unit.
TournamentReadStatus ReadTournamentData(QIODevice& device, TournamentFileData& data);
