/*
 * Keeps the table editor's state in globals: the tournament type being edited (the Edit* values)
 * and copies of the set's three base tables (the Base* arrays). LoadTypeForEditing fills both from
 * the files of EditTableSetCode, and the lookups BaseClassNameOf, BaseTeamClassNameOf and
 * IsBaseDistanceCode then search those copies. WriteTournamentType checks the grid cells against
 * the distance copy, rebuilds the whole type file with one record replaced or appended, and puts
 * it in place through a temporary name and a backup name. The base-table functions read a whole
 * table into grid rows sorted by number and write such rows back. EditTableSetCode has to be set
 * before a type is loaded or written.
 */
#include "tables/TableEditor.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "platform/Files.h"
#include "tables/TableRecords.h"
#include "tables/TableSets.h"
#include "tables/TableText.h"

#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

QString EditorTableSetCode;
char16_t EditTableSetCode[4];
int32_t EditTypeNo;
char16_t EditTypeName[EditTypeNameLength + 1];
int32_t EditRoundCount;
int32_t EditArrowsPerRound;
int32_t EditClassCount;
int32_t EditTeamClassCount;
int32_t EditTeamSize;
int32_t EditTeamScoredCount;
int32_t EditMaxArrowValue;
char16_t EditExtraScoringChar;
int32_t EditClassCode[ClassTableSize];
int32_t EditClassDistanceCode[ClassTableSize];
int32_t EditTeamClassCode[ClassTableSize];

int32_t BaseDistanceCount;
int32_t BaseDistanceCode[BaseTableSize];
char16_t BaseDistanceText[BaseTableSize][DistanceTextSize];
int32_t BaseClassCount;
int32_t BaseClassCode[BaseTableSize];
char16_t BaseClassName[BaseTableSize][ClassNameSize];
int32_t BaseTeamClassCount;
int32_t BaseTeamClassCode[BaseTableSize];
char16_t BaseTeamClassName[BaseTableSize][ClassNameSize];
// 1 while the base-table texts may hold data. ReadBaseCopy sets it for each line read, and
// ResetTableEditor sets it so that FreeBaseTables clears the texts; FreeBaseTables sets it back to
// 0.
int32_t BaseTablesAllocated;

const int32_t MaxArrowValueChoices[7] = {10, 9, 11, 15, 6, 20, 5};
const char16_t ExtraScoringChoices[8] = u"X96DJ7N";

int32_t EklGridModified;
int32_t MklGridModified;
int32_t DistGridModified;

namespace {

// These names carry no set code, so they lie in the same folder as the type files of every set,
// and all sets share them.
const QString TempTypeFile = QStringLiteral("zormturn.tmp");
const QString BackupTypeFile = QStringLiteral("zormturn.bak");

using tabletext::CutAtLineEnd;
using tabletext::IsTypeHeaderOf;
using tabletext::ReadBaseTableLine;
using tabletext::ShortLines;
using tabletext::TableText;

// Every line counts; the copies hold BaseTableSize entries, so lines beyond are not read.
template <size_t N> void ReadBaseCopy(TableText& file, int32_t& count, int32_t* codes, char16_t (*texts)[N])
{
    // With ShortLines::Count an empty line ends the copy, just as the end of the file does. At
    // most BaseTableSize lines are taken.
    count = 0;
    QString text;
    int number = 0;
    while (count < BaseTableSize && ReadBaseTableLine(file, ShortLines::Count, number, text)) {
        codes[count] = number;
        SetText(texts[count], text);
        ++count;
        BaseTablesAllocated = 1;
    }
}

// A trailing line feed is written as CR LF. A line without one is copied with no line end at all.
void AppendLine(QByteArray& out, const QString& line)
{
    if (line.endsWith(u'\n')) {
        out += ToLatin1Strict(line.left(line.size() - 1));
        out += "\r\n";
    } else {
        out += ToLatin1Strict(line);
    }
}

// A grid cell read as a whole number: a text that is no number (also one with a number at
// its start and something else after it) reads as 0. Blanks around the number are invisible
// in the grid and do not count.
int CellNumber(const QString& cell)
{
    // Only trailing blanks are chopped, because ParseWholeNumber accepts leading blanks but fails
    // on anything after the digits. For example, " 12 " gives 12, while "12a" and "" give 0.
    QString text = cell;
    while (text.endsWith(u' '))
        text.chop(1);
    int value = 0;
    return ParseWholeNumber(text, value) ? value : 0;
}

// "%4d", 20 to a line, a line end after every line; nothing for an empty list.
void AppendNumbers(QByteArray& out, const QStringList& cells)
{
    // For example, 25 cells give 20 fields and CR LF, then 5 fields and CR LF. The value 7 is
    // written as "   7".
    for (qsizetype i = 0; i < cells.size(); ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%4d", CellNumber(cells[i]));
        out += buf;
        if ((i + 1) % 20 == 0 || i + 1 == cells.size())
            out += "\r\n";
    }
}

}  // namespace

void ResetTableEditor()
{
    EditorTableSetCode.clear();
    std::memset(EditTableSetCode, 0, sizeof EditTableSetCode);
    EditTypeNo = 0;
    std::memset(EditTypeName, 0, sizeof EditTypeName);
    EditRoundCount = EditArrowsPerRound = EditClassCount = EditTeamClassCount = 0;
    EditTeamSize = EditTeamScoredCount = EditMaxArrowValue = 0;
    EditExtraScoringChar = 0;
    std::memset(EditClassCode, 0, sizeof EditClassCode);
    std::memset(EditClassDistanceCode, 0, sizeof EditClassDistanceCode);
    std::memset(EditTeamClassCode, 0, sizeof EditTeamClassCode);
    // Setting the flag first makes FreeBaseTables clear the texts and then leave the flag at 0.
    BaseTablesAllocated = 1;
    FreeBaseTables();
    BaseDistanceCount = BaseClassCount = BaseTeamClassCount = 0;
    std::memset(BaseDistanceCode, 0, sizeof BaseDistanceCode);
    std::memset(BaseClassCode, 0, sizeof BaseClassCode);
    std::memset(BaseTeamClassCode, 0, sizeof BaseTeamClassCode);
    EklGridModified = MklGridModified = DistGridModified = 0;
}

// If the types file is missing, this returns false before any Edit value changes. If a base table
// is missing afterwards, the type's values have already been replaced.
bool LoadTypeForEditing(int typeNo)
{
    const QString code = ToQString(EditTableSetCode);
    TableText types;
    if (!OpenTableFile(types, TournamentTypeFile, code))
        return false;
    QString line;
    if (tabletext::FindTypeHeader(types, typeNo, line)) {
        // The name field starts after "#nn " and is as wide as the writer's "%-34.34s" field. For
        // "# 5 Halle…" it yields "Halle" once the trailing blanks are chopped.
        QString name = CutAtLineEnd(line).mid(4, EditTypeNameLength);
        while (name.endsWith(u' '))
            name.chop(1);
        SetText(EditTypeName, name);
        // Values that the header line does not give keep what the Edit globals held before, which
        // is the previously loaded type or zero after ResetTableEditor.
        tabletext::ScanTypeHeaderValues(line,
                                        {&EditRoundCount,
                                         &EditArrowsPerRound,
                                         &EditClassCount,
                                         &EditTeamClassCount,
                                         &EditTeamSize,
                                         &EditTeamScoredCount,
                                         &EditMaxArrowValue},
                                        EditExtraScoringChar);
        // The counts index the number lists: keep them inside. Team classes are kept up to
        // the editor's own limit, so that saving a type does not drop the ones it holds.
        EditClassCount = std::clamp(EditClassCount, 0, MaxEditorClasses);
        EditTeamClassCount = std::clamp(EditTeamClassCount, 0, MaxEditorTeamClasses);
        // Only an upper limit is applied here, so a negative team size stays as read.
        EditTeamSize = std::min(EditTeamSize, MaxTableTeamSize);
        // FindTypeHeader stopped right after the header line, so the number lists are read from
        // the lines that follow it.
        tabletext::ReadTypeNumberLists(
            types, EditClassCount, EditClassCode, EditClassDistanceCode, EditTeamClassCount, EditTeamClassCode);
    } else {
        // A new type keeps whatever EditClassCode, EditClassDistanceCode and EditTeamClassCode
        // held; its counts of 0 mean none of those entries are used.
        SetText(EditTypeName, QStringLiteral("Neue Turnierart"));
        EditRoundCount = 2;
        EditArrowsPerRound = 30;
        EditClassCount = 0;
        EditTeamClassCount = 0;
        EditTeamSize = 3;
        EditTeamScoredCount = 3;
        EditMaxArrowValue = 10;
        EditExtraScoringChar = u'9';
    }

    TableText distances, classes, teamClasses;
    if (!OpenTableFile(distances, DistanceTableFile, code))
        return false;
    ReadBaseCopy(distances, BaseDistanceCount, BaseDistanceCode, BaseDistanceText);
    if (!OpenTableFile(classes, ClassTableFile, code))
        return false;
    ReadBaseCopy(classes, BaseClassCount, BaseClassCode, BaseClassName);
    if (!OpenTableFile(teamClasses, TeamClassTableFile, code))
        return false;
    ReadBaseCopy(teamClasses, BaseTeamClassCount, BaseTeamClassCode, BaseTeamClassName);
    return true;
}

// Only the name and distance texts are cleared; the codes and the counts stay as they are.
void FreeBaseTables()
{
    if (!BaseTablesAllocated)
        return;
    std::memset(BaseDistanceText, 0, sizeof BaseDistanceText);
    std::memset(BaseClassName, 0, sizeof BaseClassName);
    std::memset(BaseTeamClassName, 0, sizeof BaseTeamClassName);
    BaseTablesAllocated = 0;
}

QString BaseClassNameOf(int code)
{
    // The first matching entry wins, so a duplicate number after it is never reported.
    for (int i = 0; i < std::min(BaseClassCount, BaseTableSize); ++i) {
        if (BaseClassCode[i] == code)
            return ToQString(BaseClassName[i]);
    }
    return QString();
}

QString BaseTeamClassNameOf(int code)
{
    for (int i = 0; i < std::min(BaseTeamClassCount, BaseTableSize); ++i) {
        if (BaseTeamClassCode[i] == code)
            return ToQString(BaseTeamClassName[i]);
    }
    return QString();
}

bool IsBaseDistanceCode(int code)
{
    // Only the first BaseDistanceCount entries are searched, capped at the array size.
    return std::find(BaseDistanceCode, BaseDistanceCode + std::min(BaseDistanceCount, BaseTableSize), code)
           != BaseDistanceCode + std::min(BaseDistanceCount, BaseTableSize);
}

// The class count comes from the number of class cells and is not clamped here. Each class's
// distance cell must name a distance number held in the loaded copy. A missing cell reads as
// empty, that is 0, so it passes only when 0 is one of the distance numbers.
int WriteTournamentType(int typeNo, const EditedTypeLists& lists)
{
    EditClassCount = static_cast<int32_t>(lists.classNumbers.size());
    for (int i = 0; i < EditClassCount; ++i) {
        if (!IsBaseDistanceCode(CellNumber(lists.classDistances.value(i))))
            return WrongDistanceNo;
    }
    QStringList teamNumbers = lists.teamClassNumbers;
    // A grid that holds only one empty row counts as having no team classes.
    if (teamNumbers.size() == 1 && teamNumbers[0].isEmpty())
        teamNumbers.clear();
    EditTeamClassCount = static_cast<int32_t>(teamNumbers.size());

    const QString code = ToQString(EditTableSetCode);
    TableText old;
    if (!OpenTableFile(old, TournamentTypeFile, code))
        return TypeFileNotWritten;
    const QString typePath = TableFilePath(TournamentTypeFile, code);
    const QString tempPath = TableFilePath(TempTypeFile);
    const QString backupPath = TableFilePath(BackupTypeFile);
    const auto refuse = [&] {
        ShowWarning(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(typePath));
        return TypeFileNotWritten;
    };
    // The sets "tmp" and "bak" would have their type file overwritten by the rotation.
    if (typePath == tempPath || typePath == backupPath)
        return refuse();

    QByteArray out;
    QString line;
    bool found = false;
    // Everything before the record's header is copied unchanged; the header line itself is
    // consumed and replaced.
    while (old.ReadLine(99, line)) {
        if (IsTypeHeaderOf(line, typeNo)) {
            found = true;
            break;
        }
        AppendLine(out, line);
    }

    // A header line must begin a line, or the readers never find the record: a file whose
    // last line has no line end gets one before the appended record.
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += "\r\n";
    // Example: type 5 "Halle" with values 2, 30, 3, 1, 3, 3, 10 and 'X' gives "# 5 " followed by
    // the name padded to 34 characters, a blank, then " 2 30  3  1 3 3 10 X". The values therefore
    // start at position 39, which is where ScanTypeHeaderValues begins. Longer names are cut to 34
    // characters.
    char header[160];
    const QByteArray name = ToLatin1Strict(ToQString(EditTypeName));
    // A scoring code of 0 is written as a blank so that the field still appears.
    const QByteArray scoring = ToLatin1Strict(QString(QChar(EditExtraScoringChar ? EditExtraScoringChar : u' ')));
    std::snprintf(header,
                  sizeof header,
                  "#%2d %-34.34s %d %d %2d %2d %d %d %2d %c\r\n",
                  typeNo,
                  name.constData(),
                  EditRoundCount,
                  EditArrowsPerRound,
                  EditClassCount,
                  EditTeamClassCount,
                  EditTeamSize,
                  EditTeamScoredCount,
                  EditMaxArrowValue,
                  scoring.at(0));
    out += header;
    AppendNumbers(out, lists.classNumbers);
    // Distance cells beyond the number of class cells are dropped.
    AppendNumbers(out, lists.classDistances.mid(0, EditClassCount));
    AppendNumbers(out, teamNumbers);

    if (found) {
        // The old record's number lines are passed over. Copying resumes at the next line that
        // begins with '#', and if no such line follows, nothing more is copied.
        bool copying = false;
        while (old.ReadLine(99, line)) {
            copying = copying || line.startsWith(u'#');
            if (copying)
                AppendLine(out, line);
        }
    }

    // The type file keeps its name until the new one replaces it in one rename: the backup
    // is a second name of it (or a synced copy), never the file moved away.
    QString temp;
    // If this fails, no rename has happened yet and the type file is untouched.
    if (platform::WriteNewFile(tempPath, out, temp) != platform::NewFileResult::Written)
        return refuse();
    // An old backup is removed first, so the type file can be given the backup name. On failure
    // only the new temporary file is removed.
    if (!platform::RemoveFile(backupPath)
        || platform::KeepUnderSecondName(typePath, backupPath) != platform::SecondName::Given) {
        platform::RemoveFile(temp);
        return refuse();
    }
    // The backup's name is on the disk before the rename that replaces the type file, whatever
    // order the file system writes the folder's changes in.
    if (!platform::SyncFolderOf(backupPath) || !platform::RenameReplacing(temp, typePath)) {
        // The backup name is removed as well, because the type file is still in place under its
        // own name.
        platform::RemoveFile(temp);
        platform::RemoveFile(backupPath);
        return refuse();
    }
    if (!platform::SyncFolderOf(typePath))
        return refuse();
    return TypeWritten;
}

bool ParseWholeNumber(const QString& text, int& value)
{
    // The text must be optional leading blanks, an optional sign and at least one digit, with
    // nothing after the digits. For example, "  -12" gives -12, while "+", "" and "12 " give
    // false. Only after this check does LeadingInt convert the text.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
        ++i;
    if (i == digits || i != text.size())
        return false;
    value = LeadingInt(text);
    return true;
}

// ------------------------------------------------------------------ base tables

QString BaseTableFileName(BaseTable table)
{
    switch (table) {
    case BaseTable::Classes: return ClassTableFile;
    case BaseTable::TeamClasses: return TeamClassTableFile;
    // Distances, and any value outside the named cases, fall through to the distance file.
    case BaseTable::Distances: break;
    }
    return DistanceTableFile;
}

bool ReadBaseTableRows(BaseTable table, const QString& code, BaseTableRows& rows)
{
    rows.clear();
    TableText file;
    if (!OpenTableFile(file, BaseTableFileName(table), code))
        return false;
    QString text;
    int number = 0;
    while (ReadBaseTableLine(file, ShortLines::PassOver, number, text)) {
        // For example, the number 7 becomes "007". The distance text, written as four
        // right-aligned 3-wide fields, splits at positions 4, 8, 12 and 16. So "007" plus " 70  60
        // 50  30" gives the cells "007", " 70", " 60", " 50" and " 30".
        const QString nr = QString::asprintf("%3.3d", number);
        if (table == BaseTable::Distances) {
            const QString row = nr + u' ' + text.left(DistanceTextSize - 1);
            rows.push_back({row.mid(0, 3), row.mid(4, 3), row.mid(8, 3), row.mid(12, 3), row.mid(16, 3)});
        } else {
            rows.push_back({nr, text.left(ClassNameSize - 1)});
        }
    }
    if (rows.empty())
        rows.push_back(table == BaseTable::Distances ? QStringList(5, QString()) : QStringList(2, QString()));
    SortRowsByNumber(rows);
    return true;
}

void SortRowsByNumber(BaseTableRows& rows)
{
    // Rows with the same number keep their order relative to each other.
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
        return LeadingInt(a.value(0)) < LeadingInt(b.value(0));
    });
}

bool WriteBaseTableRows(BaseTable table, const QString& code, BaseTableRows& rows)
{
    const QString path = TableFilePath(BaseTableFileName(table), code);
    SortRowsByNumber(rows);
    QByteArray out;
    for (QStringList& row : rows) {
        // Short rows are padded with empty cells so that every index used below exists.
        while (row.size() < (table == BaseTable::Distances ? 5 : 2))
            row << QString();
        if (table == BaseTable::Distances) {
            for (int d = 1; d <= 4; ++d)
                row[d] = row[d].rightJustified(3, u' ');
            out += ToLatin1Strict(row[0] + QStringLiteral("  \"") + row.mid(1, 4).join(u' ') + u'"');
        } else {
            // A class row with no name is not written. Distance rows are written even when their
            // cells are blank.
            if (row[1].isEmpty())
                continue;
            out += ToLatin1Strict(row[0] + QStringLiteral("  \"") + row[1] + u'"');
        }
        out += "\r\n";
    }
    QSaveFile file(path);
    // The set code is checked before the file is opened. The old file is replaced only through
    // CommitDurably; with any earlier failure it stays as it was.
    const bool written = IsPlainSetCode(code) && file.open(QIODevice::WriteOnly) && file.write(out) == out.size()
                         && platform::CommitDurably(file);
    if (!written) {
        FatalError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path));
        return false;
    }
    return true;
}
