#pragma once
// The table sets in the folder "TABEL": the list of sets "zormtabl.tab" and, per set code,
// the tournament types "zormturn.", the distance sets "zormdist.", the individual classes
// "zormklae." and the team classes "zormklam.". All are 8-bit text (ISO 8859-1, CR LF).
//
// Every reader ends the program through FatalError when a file it needs cannot be opened
// ("Die Datei %s wurde nicht gefunden.") and then returns false, so that the caller goes no
// further.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

constexpr int MaxTableSets = 20;    // lines of "zormtabl.tab" that are read
constexpr int MaxListedTypes = 50;  // types listed per set
constexpr int MaxTableTeamSize = 5;

// Lists of the new-tournament dialog: entry i belongs to item i of its lists.
extern char16_t NewTableSetCodes[MaxTableSets][4];
extern int32_t NewTypeNumbers[MaxListedTypes];
extern QString NewTableSetCode;
extern int32_t ChosenTypeNo;  // -1 unless the dialog was closed with "OK"
extern char16_t ChosenTableSetCode[4];

// Lists of the table editor; the entry after the last type holds the number offered for
// "Neue Turnierart".
extern char16_t EditorTableSetCodes[MaxTableSets][4];
extern int32_t EditorTypeNumbers[MaxListedTypes + 1];

// The file names in "TABEL"; all but the set list take the set code as extension.
extern const QString TableSetListFile;    // "zormtabl.tab": one set per line
extern const QString TournamentTypeFile;  // "zormturn.": the tournament types
extern const QString DistanceTableFile;   // "zormdist.": one distance set per line
extern const QString ClassTableFile;      // "zormklae.": one individual class per line
extern const QString TeamClassTableFile;  // "zormklam.": one team class per line

// A set code becomes part of a file name: only plain codes are used (no path separators,
// no "..", no control characters, not empty).
bool IsPlainSetCode(const QString& code);
// ProgramDir/TABEL/<fileName><code>.
QString TableFilePath(const QString& fileName, const QString& code = QString());

namespace tabletext {
class TableText;
}
// Opens the file of a set for reading; a missing file, or a set code that is no plain code,
// ends the program through FatalError, and the result is false.
bool OpenTableFile(tabletext::TableText& file, const QString& fileName, const QString& code);

// One line of the set list as the lists show it.
struct TableSetListEntry {
    QString code;  // its first three characters
    QString text;  // cut at its line end and after `shownChars` characters
};
bool ReadTableSetListFile(int shownChars, std::vector<TableSetListEntry>& sets);

// One type of a set as the lists show it: its header line without the "#".
struct TournamentTypeListEntry {
    int number = 0;  // scanned "%2d" from the second character
    QString text;
};
// `cutAfter`: the header line is cut after this many characters ("#" included).
bool ReadTournamentTypeListFile(const QString& code, int cutAfter, std::vector<TournamentTypeListEntry>& types);

// The new-tournament dialog's readers: fill NewTableSetCodes / NewTypeNumbers and the items
// of its lists. ReadTypesForNewTournament sets ChosenTypeNo := -1 first.
bool ReadTableSetsForNewTournament(QStringList& items);
bool ReadTypesForNewTournament(const QString& code, QStringList& items);

// The table editor's readers: fill EditorTableSetCodes / EditorTypeNumbers and its lists;
// the type list ends with "Neue Turnierart".
bool ReadTableSetList(QStringList& items);
bool ReadTournamentTypeList(const QString& code, QStringList& items);

// Reads type `typeNo` of the set TableSetCode into the type values and the class tables.
// All four files are read before anything is replaced: on a failure (FatalError shown)
// the tournament in memory is as it was, and the result is false.
bool ReadTournamentTables(int typeNo);
