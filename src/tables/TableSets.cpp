/*
 * Reads the table files in the program's TABEL folder: the list of sets, each set's list of
 * tournament types for the dialogs, and the tables of one chosen type into the tournament's class
 * globals. The dialog readers keep a number array alongside each item list, so that item i can be
 * mapped back to a set code or a type number. ReadTournamentTables reads all four files of a set
 * into a heap TypeTables record seeded from the current globals, and copies it over the globals
 * only after every file was read. A missing file or a set code that is not plain raises FatalError
 * and returns false.
 */
#include "tables/TableSets.h"
#include "tables/TableRecords.h"
#include "tables/TableText.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

char16_t NewTableSetCodes[MaxTableSets][4];
int32_t NewTypeNumbers[MaxListedTypes];
QString NewTableSetCode;
// -1 while no type is chosen; ReadTypesForNewTournament sets it back to that value.
int32_t ChosenTypeNo = -1;
char16_t ChosenTableSetCode[4];
char16_t EditorTableSetCodes[MaxTableSets][4];
// There is one extra entry for the "Neue Turnierart" item that ReadTournamentTypeList appends.
int32_t EditorTypeNumbers[MaxListedTypes + 1];

const QString TableSetListFile = QStringLiteral("zormtabl.tab");
const QString TournamentTypeFile = QStringLiteral("zormturn.");
const QString DistanceTableFile = QStringLiteral("zormdist.");
const QString ClassTableFile = QStringLiteral("zormklae.");
const QString TeamClassTableFile = QStringLiteral("zormklam.");

namespace {

using tabletext::CutAtLineEnd;
using tabletext::ScanNumber;
using tabletext::ShortLines;
using TextFile = tabletext::TableText;

// Opens a file in "TABEL"; a missing file ends the program.
bool OpenInTableFolder(TextFile& file, const QString& path)
{
    if (file.Open(path))
        return true;
    FatalError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path));
    return false;
}

// A type as read from the files, before it replaces the one in memory.
struct TypeTables {
    int32_t roundCount, arrowsPerRound, classCount, teamClassCount, teamSize, teamScoredCount, maxArrowValue;
    char16_t extraScoringChar;
    // 1 when the scoring code read was 'D'.
    int32_t dbsv3dScoring;
    int32_t classCode[ClassTableSize];
    int32_t classDistanceCode[ClassTableSize];
    int32_t teamClassCode[ClassTableSize];
    char16_t distanceText[ClassTableSize][DistanceTextSize];
    char16_t className[ClassTableSize][ClassNameSize];
    char16_t teamClassName[ClassTableSize][ClassNameSize];
};

// Reads a class or team-class table: each line names the first class with its number.
template <size_t N> void NameFirstMatching(TextFile& file, const int32_t* codes, int count, char16_t (*names)[N])
{
    // `number` carries over from line to line: a line without a number is matched against the
    // number of the line before it.
    int number = 0;
    QString text;
    while (tabletext::ReadBaseTableLine(file, ShortLines::PassOver, number, text)) {
        for (int i = 0; i < count; ++i) {
            // Only the first class with that number gets the name; later duplicates keep their
            // blank name.
            if (codes[i] == number) {
                SetText(names[i], text);
                break;
            }
        }
    }
}

// A dialog's list of sets: entry i of `codes` belongs to item i.
bool ReadTableSetsInto(char16_t (*codes)[4], QStringList& items)
{
    items.clear();
    std::vector<TableSetListEntry> sets;
    if (!ReadTableSetListFile(57, sets))
        return false;
    for (size_t i = 0; i < sets.size(); ++i) {
        // ReadTableSetListFile stops at MaxTableSets entries, which is the first dimension of both
        // code arrays.
        SetText(codes[i], sets[i].code);
        items << sets[i].text;
    }
    return true;
}

// Appends a dialog's items of the set's types; entry i of `numbers` belongs to the i-th
// item appended. `highest`: the highest type number, 0 without types.
bool ReadTypesInto(const QString& code, int cutAfter, int32_t* numbers, QStringList& items, int& highest)
{
    std::vector<TournamentTypeListEntry> types;
    if (!ReadTournamentTypeListFile(code, cutAfter, types))
        return false;
    for (size_t i = 0; i < types.size(); ++i) {
        // ReadTournamentTypeListFile stops at MaxListedTypes entries, which fits both number
        // arrays. `highest` is not reset here, so the caller starts it at 0.
        numbers[i] = types[i].number;
        highest = std::max(highest, types[i].number);
        items << types[i].text;
    }
    return true;
}

void SetBlank(char16_t* text)
{
    text[0] = u' ';
    text[1] = 0;
}

}  // namespace

bool IsPlainSetCode(const QString& code)
{
    // A code that is empty, or that contains a slash, a backslash, "..", or a control character,
    // is refused. An accepted code is appended to a file name as it stands.
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code.contains(QStringLiteral("..")))
        return false;
    return std::none_of(code.begin(), code.end(), [](QChar c) { return c.unicode() < 0x20; });
}

QString TableFilePath(const QString& fileName, const QString& code)
{
    // The code is appended directly after the file name, so "zormdist." with code "abc" becomes
    // ".../TABEL/zormdist.abc".
    return ProgramDir + QStringLiteral("/TABEL/") + fileName + code;
}

bool OpenTableFile(tabletext::TableText& file, const QString& fileName, const QString& code)
{
    const QString path = TableFilePath(fileName, code);
    if (IsPlainSetCode(code))
        return OpenInTableFolder(file, path);
    // A code that is not plain is reported with the same message as a missing file.
    FatalError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path));
    return false;
}

bool ReadTableSetListFile(int shownChars, std::vector<TableSetListEntry>& sets)
{
    sets.clear();
    TextFile file;
    if (!OpenInTableFolder(file, TableFilePath(TableSetListFile)))
        return false;
    QString line;
    while (static_cast<int>(sets.size()) < MaxTableSets && file.ReadLine(99, line)) {
        const QString shown = CutAtLineEnd(line, shownChars);
        // The code and the shown text both come from the same line, cut after 3 and after
        // shownChars characters.
        sets.push_back({CutAtLineEnd(line, 3), shown});
    }
    return true;
}

bool ReadTournamentTypeListFile(const QString& code, int cutAfter, std::vector<TournamentTypeListEntry>& types)
{
    types.clear();
    TextFile file;
    if (!OpenTableFile(file, TournamentTypeFile, code))
        return false;
    QString line;
    while (static_cast<int>(types.size()) < MaxListedTypes && file.ReadLine(99, line)) {
        // The number-list lines of each type are skipped, so the limit counts header lines only.
        if (!line.startsWith(u'#'))
            continue;
        const QString cut = CutAtLineEnd(line, cutAfter);
        TournamentTypeListEntry entry;
        qsizetype pos = 1;
        // The type number is read from the two characters after '#', and the item text is
        // everything after the '#'.
        ScanNumber(cut, pos, entry.number, 2);
        entry.text = cut.mid(1);
        types.push_back(entry);
    }
    return true;
}

bool ReadTableSetsForNewTournament(QStringList& items) { return ReadTableSetsInto(NewTableSetCodes, items); }

bool ReadTypesForNewTournament(const QString& code, QStringList& items)
{
    ChosenTypeNo = -1;
    items.clear();
    int highest = 0;
    // The dialog for a new tournament cuts its lines after 58 characters, while the editor's list
    // cuts them after 59.
    return ReadTypesInto(code, 58, NewTypeNumbers, items, highest);
}

bool ReadTableSetList(QStringList& items) { return ReadTableSetsInto(EditorTableSetCodes, items); }

bool ReadTournamentTypeList(const QString& code, QStringList& items)
{
    int highest = 0;
    const qsizetype first = items.size();
    if (!ReadTypesInto(code, 59, EditorTypeNumbers, items, highest))
        return false;
    // The "Neue Turnierart" item gets the next free number. For types 1, 2 and 5, entry 3 becomes
    // 6.
    EditorTypeNumbers[items.size() - first] = highest + 1;
    items << QStringLiteral("Neue Turnierart");
    return true;
}

bool ReadTournamentTables(int typeNo)
{
    const QString code = ToQString(TableSetCode);
    auto t = std::make_unique<TypeTables>();
    // Numbers that a short list does not give keep the values they had.
    std::memcpy(t->classCode, ClassCode, sizeof ClassCode);
    std::memcpy(t->classDistanceCode, ClassDistanceCode, sizeof ClassDistanceCode);
    std::memcpy(t->teamClassCode, TeamClassCode, sizeof TeamClassCode);
    t->roundCount = RoundCount;
    t->arrowsPerRound = ArrowsPerRound;
    t->classCount = ClassCount;
    t->teamClassCount = TeamClassCount;
    t->teamSize = TeamSize;
    t->teamScoredCount = TeamScoredCount;
    t->maxArrowValue = MaxArrowValue;
    t->extraScoringChar = ExtraScoringChar;

    TextFile types;
    if (!OpenTableFile(types, TournamentTypeFile, code))
        return false;
    QString line;
    const bool found = tabletext::FindTypeHeader(types, typeNo, line);
    if (found) {
        tabletext::ScanTypeHeaderValues(line,
                                        {&t->roundCount,
                                         &t->arrowsPerRound,
                                         &t->classCount,
                                         &t->teamClassCount,
                                         &t->teamSize,
                                         &t->teamScoredCount,
                                         &t->maxArrowValue},
                                        t->extraScoringChar);
    }
    // Checked after the scan, so a missing type is reported before any list or base table is read.
    if (!found) {
        FatalError(QStringLiteral("Der Turniertyp %1 wurde nicht gefunden.").arg(typeNo));
        return false;
    }
    // The counts index the class tables and the team members: keep them inside.
    t->classCount = std::clamp(t->classCount, 0, MaxClassCount);
    t->teamClassCount = std::clamp(t->teamClassCount, 0, MaxTeamClassCount);
    t->teamSize = std::clamp(t->teamSize, 0, MaxTableTeamSize);
    t->teamScoredCount = std::clamp(t->teamScoredCount, 0, MaxTableTeamSize);
    // The round count is kept between 1 and 4, and the counts between 0 and their limits.
    t->roundCount = std::clamp(t->roundCount, 1, 4);
    t->dbsv3dScoring = t->extraScoringChar == u'D' ? 1 : 0;
    // 'D' is stored as the flag and is then treated as 'X' for scoring.
    if (t->dbsv3dScoring)
        t->extraScoringChar = u'X';
    tabletext::ReadTypeNumberLists(
        types, t->classCount, t->classCode, t->classDistanceCode, t->teamClassCount, t->teamClassCode);

    std::memset(t->distanceText, 0, sizeof t->distanceText);
    std::memset(t->className, 0, sizeof t->className);
    std::memset(t->teamClassName, 0, sizeof t->teamClassName);
    // Entries 0 through classCount are blanked, one more than the count; everything after them
    // stays zero.
    for (int i = 0; i <= t->classCount; ++i) {
        SetBlank(t->distanceText[i]);
        SetBlank(t->className[i]);
    }
    for (int i = 0; i <= t->teamClassCount; ++i)
        SetBlank(t->teamClassName[i]);

    TextFile distances;
    if (!OpenTableFile(distances, DistanceTableFile, code))
        return false;
    int number = 0;
    QString text;
    while (tabletext::ReadBaseTableLine(distances, ShortLines::PassOver, number, text)) {
        // Every class with this distance number gets the text, not just the first one as for
        // names.
        for (int i = 0; i < t->classCount; ++i) {
            if (t->classDistanceCode[i] == number)
                SetText(t->distanceText[i], text);
        }
    }
    TextFile classes;
    if (!OpenTableFile(classes, ClassTableFile, code))
        return false;
    NameFirstMatching(classes, t->classCode, t->classCount, t->className);
    TextFile teamClasses;
    if (!OpenTableFile(teamClasses, TeamClassTableFile, code))
        return false;
    NameFirstMatching(teamClasses, t->teamClassCode, t->teamClassCount, t->teamClassName);

    // Everything is read: the new type replaces the old one as a whole.
    if (ClassNamesAllocated)
        FreeClassNames();
    RoundCount = t->roundCount;
    ArrowsPerRound = t->arrowsPerRound;
    ClassCount = t->classCount;
    TeamClassCount = t->teamClassCount;
    TeamSize = t->teamSize;
    TeamScoredCount = t->teamScoredCount;
    MaxArrowValue = t->maxArrowValue;
    ExtraScoringChar = t->extraScoringChar;
    Dbsv3dScoring = t->dbsv3dScoring;
    std::memcpy(ClassCode, t->classCode, sizeof ClassCode);
    std::memcpy(ClassDistanceCode, t->classDistanceCode, sizeof ClassDistanceCode);
    std::memcpy(TeamClassCode, t->teamClassCode, sizeof TeamClassCode);
    std::memcpy(ClassDistanceText, t->distanceText, sizeof ClassDistanceText);
    std::memcpy(ClassName, t->className, sizeof ClassName);
    std::memcpy(TeamClassName, t->teamClassName, sizeof TeamClassName);
    ClassNamesAllocated = 1;
    return true;
}
