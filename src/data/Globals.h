#pragma once
// The tournament in memory: plain global tables and values that every dialog and list reads
// and writes directly. One tournament is held at a time.
#include "data/Records.h"

#include <QString>

constexpr int SlotsPerGroup = 396;
constexpr int MaxGroups = 6;
constexpr int ArcherTableSize = 2378;  // entries 1..2376; 0 and 2377 belong to no place
constexpr int TeamTableSize = 100;     // team n is entry n-1; entry 99 unused
constexpr int ClassTableSize = 200;
constexpr int MaxClassCount = 199;  // one entry stays for the blank sentinel
constexpr int MaxTeamClassCount = 36;
constexpr int DistanceTextSize = 16;  // 15 characters and the NUL
constexpr int ClassNameSize = 27;     // 26 characters and the NUL

enum OutputMediumValue { MediumScreen = 0, MediumPrinter = 1, MediumFile = 2 };

// Entry of place `slot` (1..396) of group `group` (1..6) in Archers.
inline constexpr int ArcherIndex(int group, int slot) { return (group - 1) * SlotsPerGroup + slot; }

extern ArcherRecord Archers[ArcherTableSize];
extern TeamRecord Teams[TeamTableSize];
extern ListHeader TournamentHeader;
extern ListHeader GroupHeaders[MaxGroups];

// Tournament type.
extern int32_t TournamentTypeNo;
extern char16_t TableSetCode[9];
extern int32_t RoundCount;
extern int32_t ArrowsPerRound;
extern int32_t ClassCount;
extern int32_t TeamClassCount;
extern int32_t TeamSize;
extern int32_t TeamScoredCount;
extern int32_t MaxArrowValue;
extern char16_t ExtraScoringChar;
extern int32_t Dbsv3dScoring;

// Class tables by class index; the text tables hold a blank sentinel at index ClassCount
// (TeamClassCount for the team classes). The texts are kept in fixed buffers of the widths
// the file and the lists allow.
extern int32_t ClassCode[ClassTableSize];
extern int32_t ClassDistanceCode[ClassTableSize];
extern char16_t ClassDistanceText[ClassTableSize][DistanceTextSize];
extern char16_t ClassName[ClassTableSize][ClassNameSize];
extern float ClassStartFee[ClassTableSize];
extern int32_t TeamClassCode[ClassTableSize];
extern char16_t TeamClassName[ClassTableSize][ClassNameSize];

// Tournament values kept in the file header.
extern int32_t GroupCount;
extern int32_t GroupArcherCount[MaxGroups];
extern int32_t OutOfCompetitionScoring;
extern int32_t BarcodeCardsIssued;

// Options kept in the settings file and in the tournament file, and their defaults.
constexpr int32_t DefaultEntryOption = 1;  // every value asked for
constexpr int32_t DefaultTeamDetailCount = 99;
extern int32_t EntryOptions[5];
extern int32_t CountryScoring;
extern int32_t TeamDetailCount;

// Options kept only in the settings file.
extern int32_t CertPlacesPerClass;
extern int32_t CertPlacesPerTeamClass;
extern int32_t CertSeparator;
extern int32_t CertSwapNames;
extern int32_t OutputMedium;
extern int32_t ListFont;
extern int32_t StyleIndex;
extern QString NetworkDir;
extern QString LastFile;
extern QString DataDir;
extern const char16_t CertSeparatorChars[2];

// Run-time values.
extern int32_t DataModified;
extern int32_t CurrentGroup;
extern int32_t CurrentGroupArcherCount;
extern int32_t ListAllGroups;
extern int32_t MaxTeams;
extern int32_t IntermediateArrowCount;
extern int32_t TeamClassSelected[ClassTableSize];
extern ListHeader* EditedListHeader;
extern ArcherRecord ClipboardArcher;
extern int32_t FileVersion;
extern int32_t OldClassCount;
extern int32_t OldClassCode[ClassTableSize];
extern float OldClassStartFee[ClassTableSize];
extern int32_t ClassNamesAllocated;
extern int32_t CurrentRound;
extern int32_t ArialNarrowAvailable;
extern int32_t FirstActivation;
extern int32_t OutputCancelled;
extern QString ProgramTitle;
extern QString ProgramDir;
extern QString TournamentFilePath;
extern QString TournamentBasePath;
extern QString TournamentName;
extern QString GroupFilePath;
extern QString LastFileEntry;

// Puts every value back to its state before InitProgram (texts empty, numbers 0, the
// title and FirstActivation set; the values of the tournament file through their list, so a
// value added to that list is reset too). Tests use it to start from a known state.
void ResetAllGlobals();
