/*
 * Writes the certificate data files: a header line, then one record per ranked archer or team,
 * with fields joined by the configured separator byte and each line ended by CR LF. The per-class
 * functions gather candidates from the global archer or team tables, rank them, and write at most
 * CertPlacesPerClass or CertPlacesPerTeamClass lines; a class without candidates writes nothing
 * and still counts as success. The file functions write the header, go through the classes until
 * one write fails, and write through QSaveFile, so on a failure the new file is abandoned with
 * cancelWriting. The Save functions ask for a path and report a failed write.
 */
#include "export/CertificateFiles.h"

#include "data/ArcherName.h"
#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/LentSaveDialog.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "results/Rankings.h"
#include "results/TeamResults.h"

#include <QByteArray>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace {

// Field widths in characters; longer text is cut off by Field.
constexpr int NameField = 40;
constexpr int ClubField = 30;
constexpr int ClassNameField = 49;
constexpr int TeamNameField = 35;
constexpr int MaxMembers = 5;

// One field: at most `maxChars` characters, one byte each ('?' above U+00FF).
QByteArray Field(const QString& text, int maxChars) { return ToLatin1Strict(text.left(maxChars)); }

QByteArray Number(long long value) { return QByteArray::number(value); }

// The name as stored, or first name, blank, surname when CertSwapNames is set.
QString CertificateName(const ArcherRecord& a)
{
    if (CertSwapNames == 0)
        return ToQString(a.Name);
    char16_t turned[2 * 41] = {};
    char16_t firstName[2 * 41] = {};
    char16_t surname[2 * 41] = {};
    SplitArcherName(turned, firstName, surname, a.Name);
    return ToQString(turned, std::size(turned));
}

// A short write counts as a failure.
bool WriteAll(QIODevice& file, const QByteArray& bytes) { return file.write(bytes) == bytes.size(); }

// Number of lines to write, e.g. limit 3 with 10 candidates gives 3, limit 10 with 2 candidates
// gives 2, and a negative limit gives 0.
int Lines(int limit, int candidates) { return std::max(0, std::min(limit, candidates)); }

// The end of every record: the class name, the total and the place, separated by `s`.
QByteArray RecordEnd(const QByteArray& classField, char s, long long total, int place)
{
    // E.g. with ';' as separator, class "Herren", total 312 and place 2 give "Herren;312;2" plus
    // CR LF.
    return classField + s + Number(total) + s + Number(place) + "\r\n";
}

QString SaveDialog(const QString& filter, const QString& suffix)
{
    platform::FileDialogRequest request = SaveDialog2();
    // The dialog opens in the program's "listen" folder and suggests the tournament name as the
    // file name.
    request.directory = ProgramDir + QStringLiteral("/listen");
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.fileName = TournamentName;
    return platform::Dialogs().Save(request);
}

void CannotWrite(const QString& path)
{
    platform::Messages().Error(QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.").arg(path));
}

}  // namespace

// A CertSeparator of 1 picks the second separator byte; any other value picks the first.
char CertSeparatorByte() { return static_cast<char>(CertSeparatorChars[CertSeparator == 1 ? 1 : 0]); }

bool WriteClassCertificateData(const wchar_t* className, int classCode, QIODevice& file, int group)
{
    std::vector<int> index;
    auto scan = [&](int g, int lastSlot) {
        for (int slot = 1; slot <= lastSlot; ++slot) {
            const int i = ArcherIndex(g, slot);
            const ArcherRecord& a = Archers[i];
            // An archer counts only with a matching class code and a total above 0.
            if (LeadingInt(a.ClassText) != classCode || SumOverRounds(a.RoundScore) <= 0)
                continue;
            // With OutOfCompetitionScoring set, only archers whose first marker character is a
            // blank are counted.
            if (OutOfCompetitionScoring != 0 && a.Marker[0] != u' ')
                continue;
            index.push_back(i);
        }
    };
    // A positive group scans only that group's filled slots, with its count clamped to
    // SlotsPerGroup, and a group above MaxGroups writes nothing; a group of 0 or less scans every
    // slot of every group.
    if (group > 0) {
        if (group <= MaxGroups)
            scan(group, std::clamp<int>(GroupArcherCount[group - 1], 0, SlotsPerGroup));
    } else {
        for (int g = 1; g <= std::min<int>(GroupCount, MaxGroups); ++g)
            scan(g, SlotsPerGroup);
    }
    const int n = static_cast<int>(index.size());
    if (n == 0)
        return true;
    const std::vector<int> places = RankArchersByResult(index);

    const char s = CertSeparatorByte();
    const QByteArray classField = Field(QString::fromWCharArray(className), ClassNameField);
    const int lines = Lines(CertPlacesPerClass, n);
    // Line p takes index[p] and places[p], at the same position.
    for (int p = 0; p < lines; ++p) {
        const ArcherRecord& a = Archers[index[static_cast<size_t>(p)]];
        QByteArray line = Field(CertificateName(a), NameField);
        line += s;
        line += Field(ToQString(a.Club), ClubField);
        line += s;
        line += RecordEnd(classField, s, SumOverRounds(a.RoundScore), places[static_cast<size_t>(p)]);
        if (!WriteAll(file, line))
            return false;
    }
    return true;
}

bool WriteTeamClassCertificateData(const wchar_t* teamClassName, int teamClassCode, QIODevice& file)
{
    std::vector<int> index;
    const std::vector<int> places = RankTeamClass(teamClassCode, index);
    const int n = static_cast<int>(index.size());
    if (n == 0)
        return true;

    const char s = CertSeparatorByte();
    const QByteArray classField = Field(QString::fromWCharArray(teamClassName), ClassNameField);
    const int counted = TeamCountedMembers();
    const int lines = Lines(CertPlacesPerTeamClass, n);
    for (int p = 0; p < lines; ++p) {
        const TeamRecord& team = Teams[index[static_cast<size_t>(p)]];
        int archer[MaxMembers] = {};
        int total[MaxMembers] = {};
        int group[MaxMembers] = {};
        SortedTeamMembers(team, archer, total, group);
        QByteArray line = Field(ToQString(team.Name), TeamNameField);
        line += s;
        long long teamTotal = 0;
        // Every counted member column ends with a separator even when the slot is empty, so each
        // line has as many fields as the header has NAME columns; only present members add to the
        // team total.
        for (int m = 0; m < counted; ++m) {
            if (archer[m] != 0) {
                line += Field(CertificateName(Archers[archer[m]]), NameField);
                teamTotal += total[m];
            }
            line += s;
        }
        line += RecordEnd(classField, s, teamTotal, places[static_cast<size_t>(p)]);
        if (!WriteAll(file, line))
            return false;
    }
    return true;
}

bool WriteIndividualCertificateFile(const QString& path, int group)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const char s = CertSeparatorByte();
    // Header columns match the record order: name, club, class, total, place.
    bool ok = WriteAll(file, QByteArray("NAME") + s + "VEREIN" + s + "KLASSE" + s + "RINGE" + s + "PLATZ\r\n");
    const int classes = std::clamp<int>(ClassCount, 0, ClassTableSize);
    // The loop stops at the first class that fails to write.
    for (int i = 0; ok && i < classes; ++i)
        ok = WriteClassCertificateData(ToWide(ClassName[i]).c_str(), ClassCode[i], file, group);
    if (!ok) {
        // cancelWriting discards the new file.
        file.cancelWriting();
        return false;
    }
    return platform::CommitDurably(file);
}

bool WriteTeamCertificateFile(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const char s = CertSeparatorByte();
    QByteArray header("VEREIN");
    // One NAME column per counted member, e.g. NAME1 to NAME3 for three counted members.
    for (int i = 1; i <= TeamCountedMembers(); ++i)
        header += s + QByteArray("NAME") + Number(i);
    header += s + QByteArray("KLASSE") + s + "RINGE" + s + "PLATZ\r\n";
    bool ok = WriteAll(file, header);
    // Only selected team classes are written; the count is clamped to ClassTableSize.
    const int classes = std::clamp<int>(TeamClassCount, 0, ClassTableSize);
    for (int i = 0; ok && i < classes; ++i) {
        if (TeamClassSelected[i] != 0)
            ok = WriteTeamClassCertificateData(ToWide(TeamClassName[i]).c_str(), TeamClassCode[i], file);
    }
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return platform::CommitDurably(file);
}

void SaveIndividualCertificateFile(int group)
{
    const QString path =
        SaveDialog(QStringLiteral("Urkunde Einzel (*.ude)|*.ude|Alle Dateien (*.*)|*.*"), QStringLiteral("UDE"));
    // An empty path ends without writing anything.
    if (path.isEmpty())
        return;
    if (!WriteIndividualCertificateFile(path, group))
        CannotWrite(path);
}

void SaveTeamCertificateFile()
{
    const QString path =
        SaveDialog(QStringLiteral("Urkunde Mannsch (*.udm)|*.udm|Alle Dateien (*.*)|*.*"), QStringLiteral("UDM"));
    if (path.isEmpty())
        return;
    if (!WriteTeamCertificateFile(path))
        CannotWrite(path);
}
