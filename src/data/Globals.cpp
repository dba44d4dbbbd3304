/*
 * Defines the storage of the one tournament held in memory and puts it back to its start state.
 * The tables and values are plain globals that every dialog and list shares. ResetAllGlobals
 * zeroes the tournament file's values through the TOURNAMENT_FILE_FIELDS list and every other
 * value by hand, restoring the title and FirstActivation.
 */
#include "data/Globals.h"

#include "data/TournamentFile.h"

#include <cstring>

// ArcherIndex maps group 1..6 and slot 1..396 onto entries 1..2376, e.g. group 2, slot 1 is 397;
// entries 0 and 2377 belong to no place.
ArcherRecord Archers[ArcherTableSize];
TeamRecord Teams[TeamTableSize];
ListHeader TournamentHeader;
ListHeader GroupHeaders[MaxGroups];

int32_t TournamentTypeNo;
char16_t TableSetCode[9];
int32_t RoundCount;
int32_t ArrowsPerRound;
int32_t ClassCount;
int32_t TeamClassCount;
int32_t TeamSize;
int32_t TeamScoredCount;
int32_t MaxArrowValue;
char16_t ExtraScoringChar;
int32_t Dbsv3dScoring;

int32_t ClassCode[ClassTableSize];
int32_t ClassDistanceCode[ClassTableSize];
char16_t ClassDistanceText[ClassTableSize][DistanceTextSize];
char16_t ClassName[ClassTableSize][ClassNameSize];
float ClassStartFee[ClassTableSize];
int32_t TeamClassCode[ClassTableSize];
char16_t TeamClassName[ClassTableSize][ClassNameSize];

int32_t GroupCount;
int32_t GroupArcherCount[MaxGroups];
int32_t OutOfCompetitionScoring;
int32_t BarcodeCardsIssued;

int32_t EntryOptions[5];
int32_t CountryScoring;
int32_t TeamDetailCount;

int32_t CertPlacesPerClass;
int32_t CertPlacesPerTeamClass;
int32_t CertSeparator;
int32_t CertSwapNames;
int32_t OutputMedium;
int32_t ListFont;
int32_t StyleIndex;
QString NetworkDir;
QString LastFile;
QString DataDir;
const char16_t CertSeparatorChars[2] = {u'\t', u';'};

int32_t DataModified;
int32_t CurrentGroup;
int32_t CurrentGroupArcherCount;
int32_t ListAllGroups;
int32_t MaxTeams;
int32_t IntermediateArrowCount;
int32_t TeamClassSelected[ClassTableSize];
ListHeader* EditedListHeader;
ArcherRecord ClipboardArcher;
int32_t FileVersion;
int32_t OldClassCount;
int32_t OldClassCode[ClassTableSize];
float OldClassStartFee[ClassTableSize];
int32_t ClassNamesAllocated;
int32_t CurrentRound;
int32_t ArialNarrowAvailable;
// Starts at 1, unlike the other run-time values, and ResetAllGlobals sets it back to 1.
int32_t FirstActivation = 1;
int32_t OutputCancelled;
QString ProgramTitle = QStringLiteral("ZORMEK 8.20");
QString ProgramDir;
QString TournamentFilePath;
QString TournamentBasePath;
QString TournamentName;
QString GroupFilePath;
QString LastFileEntry;

void ResetAllGlobals()
{
    // The values of the tournament file follow their list, so that a value added to it is
    // reset as well. None of them has a start value of its own: each starts as 0.
#define ZERO_FILE_VALUE(where, how, byDefault, newTournament, global) std::memset(&global, 0, sizeof global);
    // Each list entry expands to a memset of its global alone, the other four macro arguments
    // unused, so every such value, arrays and texts included, becomes all-zero bytes.
    TOURNAMENT_FILE_FIELDS(ZERO_FILE_VALUE)
#undef ZERO_FILE_VALUE

    CertPlacesPerClass = CertPlacesPerTeamClass = CertSeparator = CertSwapNames = 0;
    OutputMedium = ListFont = StyleIndex = 0;
    NetworkDir.clear();
    LastFile.clear();
    DataDir.clear();
    DataModified = CurrentGroup = CurrentGroupArcherCount = ListAllGroups = 0;
    MaxTeams = IntermediateArrowCount = 0;
    std::memset(TeamClassSelected, 0, sizeof TeamClassSelected);
    EditedListHeader = nullptr;
    // Zeroed byte by byte, so the clipboard place holds empty texts, status 0 and zero scores.
    std::memset(&ClipboardArcher, 0, sizeof ClipboardArcher);
    OldClassCount = 0;
    std::memset(OldClassCode, 0, sizeof OldClassCode);
    std::memset(OldClassStartFee, 0, sizeof OldClassStartFee);
    CurrentRound = ArialNarrowAvailable = 0;
    FirstActivation = 1;
    OutputCancelled = 0;
    // The title gets its start text back instead of being emptied like the other strings.
    ProgramTitle = QStringLiteral("ZORMEK 8.20");
    ProgramDir.clear();
    TournamentFilePath.clear();
    TournamentBasePath.clear();
    TournamentName.clear();
    GroupFilePath.clear();
    LastFileEntry.clear();
}
