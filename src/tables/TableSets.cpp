#include "tables/TableSets.h"
#include "tables/TableText.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/Text.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

char16_t NewTableSetCodes[MaxTableSets][4];
int32_t NewTypeNumbers[MaxListedTypes];
QString NewTableSetCode;
int32_t ChosenTypeNo = -1;
char16_t ChosenTableSetCode[4];
char16_t EditorTableSetCodes[MaxTableSets][4];
int32_t EditorTypeNumbers[MaxListedTypes + 1];

const QString TableSetListFile = QStringLiteral("zormtabl.tab");
const QString TournamentTypeFile = QStringLiteral("zormturn.");
const QString DistanceTableFile = QStringLiteral("zormdist.");
const QString ClassTableFile = QStringLiteral("zormklae.");
const QString TeamClassTableFile = QStringLiteral("zormklam.");

namespace {

using tabletext::CutAtLineEnd;
using tabletext::IsSpace;
using tabletext::ScanNumber;
using TextFile = tabletext::TableText;


bool OpenTableFile(TextFile& file, const QString& fileName, const QString& code)
{
    const QString path = TableFilePath(fileName, code);
    if ((code.isNull() || IsPlainSetCode(code)) && file.Open(path))
        return true;
    FatalError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path));
    return false;
}

// A type as read from the files, before it replaces the one in memory.
struct TypeTables {
    int32_t roundCount, arrowsPerRound, classCount, teamClassCount, teamSize, teamScoredCount,
        maxArrowValue;
    char16_t extraScoringChar;
    int32_t dbsv3dScoring;
    int32_t classCode[ClassTableSize];
    int32_t classDistanceCode[ClassTableSize];
    int32_t teamClassCode[ClassTableSize];
    char16_t distanceText[ClassTableSize][DistanceTextSize];
    char16_t className[ClassTableSize][ClassNameSize];
    char16_t teamClassName[ClassTableSize][ClassNameSize];
};

// Lines of a base table: "number  \"text\"". Calls take(number, text) for each line read;
// a line shorter than three characters (line end counted) is passed over, a line without a
// double quote ends the reading. A line that does not begin with a number counts for the
// number of the line before it.
template <typename Take>
void ReadBaseTable(TextFile& file, Take take)
{
    QString line;
    int number = 0;
    while (file.ReadLine(89, line)) {
        if (line.size() < 3)
            continue;
        qsizetype pos = 0;
        ScanNumber(line, pos, number);
        const qsizetype open = line.indexOf(u'"');
        if (open < 0)
            return;
        qsizetype close = line.indexOf(u'"', open + 1);
        QString text = close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
        if (close < 0)
            text = CutAtLineEnd(text, static_cast<int>(text.size()));
        take(number, text);
    }
}

void SetBlank(char16_t* text)
{
    text[0] = u' ';
    text[1] = 0;
}

}  // namespace

bool IsPlainSetCode(const QString& code)
{
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code.contains(QStringLiteral("..")))
        return false;
    return std::none_of(code.begin(), code.end(), [](QChar c) { return c.unicode() < 0x20; });
}

QString TableFilePath(const QString& fileName, const QString& code)
{
    return ProgramDir + QStringLiteral("/TABEL/") + fileName + code;
}

bool ReadTableSetListFile(int shownChars, std::vector<TableSetListEntry>& sets)
{
    sets.clear();
    TextFile file;
    if (!OpenTableFile(file, TableSetListFile, QString()))
        return false;
    QString line;
    while (static_cast<int>(sets.size()) < MaxTableSets && file.ReadLine(99, line)) {
        const QString shown = CutAtLineEnd(line, shownChars);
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
        if (!line.startsWith(u'#'))
            continue;
        const QString cut = CutAtLineEnd(line, cutAfter);
        TournamentTypeListEntry entry;
        qsizetype pos = 1;
        ScanNumber(cut, pos, entry.number, 2);
        entry.text = cut.mid(1);
        types.push_back(entry);
    }
    return true;
}

bool ReadTableSetsForNewTournament(QStringList& items)
{
    items.clear();
    std::vector<TableSetListEntry> sets;
    if (!ReadTableSetListFile(57, sets))
        return false;
    for (size_t i = 0; i < sets.size(); ++i) {
        SetText(NewTableSetCodes[i], sets[i].code);
        items << sets[i].text;
    }
    return true;
}

bool ReadTypesForNewTournament(const QString& code, QStringList& items)
{
    ChosenTypeNo = -1;
    items.clear();
    std::vector<TournamentTypeListEntry> types;
    if (!ReadTournamentTypeListFile(code, 58, types))
        return false;
    for (size_t i = 0; i < types.size(); ++i) {
        NewTypeNumbers[i] = types[i].number;
        items << types[i].text;
    }
    return true;
}

bool ReadTableSetList(QStringList& items)
{
    items.clear();
    std::vector<TableSetListEntry> sets;
    if (!ReadTableSetListFile(57, sets))
        return false;
    for (size_t i = 0; i < sets.size(); ++i) {
        SetText(EditorTableSetCodes[i], sets[i].code);
        items << sets[i].text;
    }
    return true;
}

bool ReadTournamentTypeList(const QString& code, QStringList& items)
{
    std::vector<TournamentTypeListEntry> types;
    if (!ReadTournamentTypeListFile(code, 59, types))
        return false;
    int highest = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        EditorTypeNumbers[i] = types[i].number;
        highest = std::max(highest, types[i].number);
        items << types[i].text;
    }
    EditorTypeNumbers[types.size()] = highest + 1;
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
    bool found = false;
    QString line;
    while (types.ReadLine(89, line)) {
        qsizetype pos = 1;
        int number = 0;
        if (!line.startsWith(u'#') || !ScanNumber(line, pos, number, 2) || number != typeNo)
            continue;
        found = true;
        const QString values = line.mid(39);
        pos = 0;
        int32_t* targets[] = {&t->roundCount, &t->arrowsPerRound, &t->classCount, &t->teamClassCount,
                              &t->teamSize, &t->teamScoredCount, &t->maxArrowValue};
        bool complete = true;
        for (int32_t* target : targets) {
            if (!(complete = ScanNumber(values, pos, *target)))
                break;
        }
        if (complete) {
            while (pos < values.size() && IsSpace(values.at(pos).unicode()))
                ++pos;
            if (pos < values.size())
                t->extraScoringChar = values.at(pos).unicode();
        }
        break;
    }
    if (!found) {
        FatalError(QStringLiteral("Der Turniertyp %1 wurde nicht gefunden.").arg(typeNo));
        return false;
    }
    // The counts index the class tables and the team members: keep them inside.
    t->classCount = std::clamp(t->classCount, 0, MaxClassCount);
    t->teamClassCount = std::clamp(t->teamClassCount, 0, MaxTeamClassCount);
    t->teamSize = std::clamp(t->teamSize, 0, MaxTableTeamSize);
    t->teamScoredCount = std::clamp(t->teamScoredCount, 0, MaxTableTeamSize);
    t->roundCount = std::clamp(t->roundCount, 1, 4);
    t->dbsv3dScoring = t->extraScoringChar == u'D' ? 1 : 0;
    if (t->dbsv3dScoring)
        t->extraScoringChar = u'X';
    for (int i = 0; i < t->classCount; ++i)
        types.ReadNumber(t->classCode[i]);
    for (int i = 0; i < t->classCount; ++i)
        types.ReadNumber(t->classDistanceCode[i]);
    for (int i = 0; i < t->teamClassCount; ++i)
        types.ReadNumber(t->teamClassCode[i]);

    std::memset(t->distanceText, 0, sizeof t->distanceText);
    std::memset(t->className, 0, sizeof t->className);
    std::memset(t->teamClassName, 0, sizeof t->teamClassName);
    for (int i = 0; i <= t->classCount; ++i) {
        SetBlank(t->distanceText[i]);
        SetBlank(t->className[i]);
    }
    for (int i = 0; i <= t->teamClassCount; ++i)
        SetBlank(t->teamClassName[i]);

    TextFile distances;
    if (!OpenTableFile(distances, DistanceTableFile, code))
        return false;
    ReadBaseTable(distances, [&](int number, const QString& text) {
        for (int i = 0; i < t->classCount; ++i) {
            if (t->classDistanceCode[i] == number)
                SetText(t->distanceText[i], text);
        }
    });
    TextFile classes;
    if (!OpenTableFile(classes, ClassTableFile, code))
        return false;
    ReadBaseTable(classes, [&](int number, const QString& text) {
        for (int i = 0; i < t->classCount; ++i) {
            if (t->classCode[i] == number) {
                SetText(t->className[i], text);
                break;
            }
        }
    });
    TextFile teamClasses;
    if (!OpenTableFile(teamClasses, TeamClassTableFile, code))
        return false;
    ReadBaseTable(teamClasses, [&](int number, const QString& text) {
        for (int i = 0; i < t->teamClassCount; ++i) {
            if (t->teamClassCode[i] == number) {
                SetText(t->teamClassName[i], text);
                break;
            }
        }
    });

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
