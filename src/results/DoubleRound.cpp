/*
 * Ranks a double round. ReadOtherTournamentTotals reads a second tournament file into a copy of
 * its own and stores each matching archer's total in OtherRoundTotal, at the open tournament's
 * Archers index. PrintDoubleRoundList then lists the archers of the chosen classes whose totals
 * are above 0 in both tournaments, ranked by RankArchersByBothTotals. OtherRoundTotal is the state
 * the two share, so the read has to come before the print. ClassListItem and ClassCodesOfItems
 * turn class numbers into dialog items and back.
 */
#include "results/DoubleRound.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "output/ListColumns.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "results/ListText.h"
#include "results/Rankings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>

// Entry i belongs to Archers[i]; entry 0 and every entry without a match in the second file stay
// 0.
int32_t OtherRoundTotal[ArcherTableSize] = {};

namespace {

struct DoubleRoundRow {
    int place = 0;
    std::wstring name, club;
    long long first = 0, second = 0;
};

using DoubleRoundColumn = ListColumn<DoubleRoundRow>;

// Place, name, club, the two totals and their sum; a heading that stands right in its
// column is written with its blanks.
const DoubleRoundColumn DoubleRoundColumns[] = {
    {L"Pl.", 1, Whole(0, 3), {{0, 5, L'r'}}, [](const DoubleRoundRow& r) { return NumberValue(r.place); }},
    {L"Name", 1, Text(2, 35, 35), {{8, 60, L'l'}}, [](const DoubleRoundRow& r) { return TextValue(r.name); }},
    {L"Verein", 1, Text(1, 30, 30), {{70, 52, L'l'}}, [](const DoubleRoundRow& r) { return TextValue(r.club); }},
    {L" Runde 1", 1, Whole(2, 8), {{125, 12, L'r'}}, [](const DoubleRoundRow& r) { return NumberValue(r.first); }},
    {L" Runde 2", 1, Whole(1, 8), {{140, 12, L'r'}}, [](const DoubleRoundRow& r) { return NumberValue(r.second); }},
    {L"  Gesamt",
     1,
     Whole(1, 8),
     {{155, 12, L'r'}},
     [](const DoubleRoundRow& r) { return NumberValue(r.first + r.second); }},
};

// The dash line runs as it always has, one blank off under the totals.
const std::wstring DoubleRoundDashes = std::wstring(L"---  -----------------------------------") + L" "
                                       + L"------------------------------ " + L" " + L" -------------------------";

}  // namespace

const ListLayout DoubleRoundLayout = ColumnLayout<DoubleRoundRow>(DoubleRoundColumns, 1, 10);

const ListLayout DoubleRoundTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

// Name and club, each up to its NUL, as one lookup text.
std::u16string NameAndClub(const ArcherRecord& a)
{
    // The NUL between the two parts keeps apart pairs that join to the same text: name "AB" with
    // club "C" and name "A" with club "BC" give different keys.
    std::u16string key(a.Name, TextLength(a.Name, std::size(a.Name)));
    key.push_back(u'\0');
    key.append(a.Club, TextLength(a.Club, std::size(a.Club)));
    return key;
}

// Archers entries 1 through this count are read. GroupCount is cut to 0..MaxGroups, so a bad count
// cannot reach past MaxGroups groups.
int OpenTournamentEntries() { return std::clamp(GroupCount, 0, MaxGroups) * SlotsPerGroup; }

void Line(const std::wstring& text) { ListOutput(text.c_str(), 1, ListOpLine); }

}  // namespace

int ReadOtherTournamentTotals(const QString& path)
{
    std::fill(std::begin(OtherRoundTotal), std::end(OtherRoundTotal), 0);
    if (platform::NoFileAt(path))
        return OtherTotalsNoFile;

    QFile file;
    if (!platform::OpenRegularFileForReading(file, path)) {
        platform::Messages().Error(
            QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)));
        return OtherTotalsRefused;
    }
    // The second tournament goes into a copy of its own; the open one is only read.
    auto other = std::make_unique<TournamentFileData>();
    // Each listed status other than Ok returns OtherTotalsRefused; only Ok goes on to the
    // matching.
    switch (ReadTournamentData(file, *other)) {
    case TournamentReadStatus::OldVersion:
        FatalError(QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
        return OtherTotalsRefused;
    case TournamentReadStatus::Damaged:
        platform::Messages().Error(QStringLiteral("Die Turnierdatei \"%1\" ist beschädigt oder unvollständig "
                                                  "und wurde nicht gelesen.")
                                       .arg(QDir::toNativeSeparators(path)));
        return OtherTotalsRefused;
    case TournamentReadStatus::Ok: break;
    }

    // The first place of the open tournament with each name and club.
    std::unordered_map<std::u16string, int> firstPlace;
    const int entries = OpenTournamentEntries();
    // emplace leaves a key that is already present alone, so a name and club entered twice maps to
    // its lowest index. The later entry keeps total 0 and so never reaches a double-round list.
    for (int i = 1; i <= entries; ++i)
        firstPlace.emplace(NameAndClub(Archers[i]), i);

    // The second file's places in file order; a later place of the same name and club
    // overwrites an earlier one.
    for (int g = 1; g <= other->GroupCount; ++g) {
        for (int slot = 1; slot <= other->GroupArcherCount[g - 1]; ++slot) {
            const ArcherRecord& a = other->Archers[ArcherIndex(g, slot)];
            // Names of the second file that have no place in the open tournament are skipped;
            // ClampedToInt fits the round sum into the int32_t table.
            const auto found = firstPlace.find(NameAndClub(a));
            if (found != firstPlace.end())
                OtherRoundTotal[found->second] = ClampedToInt(SumOverRounds(a.RoundScore));
        }
    }
    return OtherTotalsRead;
}

QString SecondTournamentPath(const QString& chosen)
{
    const QFileInfo info(chosen);
    const QString name = info.fileName();
    // Only the file name is searched for a dot, so dots in folder names stay. For "/d/v1.2/x.ts8"
    // the name is "x.ts8" with the dot at 1, so the last 4 characters go and ".td8" follows.
    // "/d/v1.2/x" has no dot in its name and simply gets ".td8".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return chosen + QStringLiteral(".td8");
    return chosen.left(chosen.size() - (name.size() - dot)) + QStringLiteral(".td8");
}

QString ClassListItem(int classIndex)
{
    if (classIndex < 0 || classIndex >= ClassTableSize)
        return QString();
    wchar_t number[16];
    // Width 3 with precision 2 pads to at least two digits and then to three places: code 5 gives
    // " 05 ", code 12 " 12 " and code 123 "123 ".
    std::swprintf(number, 16, L"%3.2d ", ClassCode[classIndex]);
    return QString::fromWCharArray(number) + ToQString(ClassName[classIndex]);
}

std::vector<int> ClassCodesOfItems(const QStringList& items)
{
    std::vector<int> codes;
    codes.reserve(static_cast<size_t>(items.size()));
    for (const QString& item : items)
        codes.push_back(LeadingInt(item));
    return codes;
}

void PrintDoubleRoundList(const wchar_t* title, const int classCodes[], int n)
{
    // 1.-2. The archers of the classes, class by class, with a total in both tournaments.
    std::vector<int> index;
    const int entries = OpenTournamentEntries();
    // Classes are taken in the order of classCodes, and within one class the archers in Archers
    // order, so index groups the archers class by class.
    for (int k = 0; k < n; ++k) {
        for (int i = 1; i <= entries; ++i) {
            const ArcherRecord& a = Archers[i];
            if (LeadingInt(a.ClassText, std::size(a.ClassText)) != classCodes[k])
                continue;
            if (SumOverRounds(a.RoundScore) <= 0 || OtherRoundTotal[i] <= 0)
                continue;
            index.push_back(i);
        }
    }
    const int count = static_cast<int>(index.size());
    if (count == 0)
        return;
    // places[p] is the place of the archer at index[p]; the rows below pair them by that position.
    const std::vector<int> places = RankArchersByBothTotals(index, OtherRoundTotal);

    // 4. The list.
    Line(L"");
    // A null title prints as an empty line. The title layout takes the title's own length as its
    // first column's length, and DoubleRoundLayout becomes active again before the headings.
    const std::wstring titleText = title ? title : L"";
    ActiveListLayout = DoubleRoundTitleLayout;
    ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(titleText.size());
    Line(titleText);
    ActiveListLayout = DoubleRoundLayout;
    const ColumnTable<DoubleRoundRow> columns(DoubleRoundColumns);
    Line(HeadingLine(columns));
    RuleOrDashes(DoubleRoundDashes);
    DoubleRoundRow row;
    for (int p = 0; p < count; ++p) {
        const ArcherRecord& a = Archers[index[static_cast<size_t>(p)]];
        row.place = places[static_cast<size_t>(p)];
        row.name = ToWide(a.Name);
        row.club = ToWide(a.Club);
        row.first = SumOverRounds(a.RoundScore);
        row.second = OtherRoundTotal[index[static_cast<size_t>(p)]];
        SendColumnLine(columns, row, DoubleRoundLayout, ListOpLine);
    }
    // This ends the block only; the caller opened the output and closes it.
    ListOutput(L"", 0, ListOpEndBlock);
}

void PrintDoubleRoundResults(int classChoice, const std::vector<int>& chosenCodes)
{
    ListOutput(L"", 0, ListOpOpen);
    // If the open left no output and the medium is not the screen, the function returns without
    // printing or closing.
    if (OutputOpen == 0 && OutputMedium != MediumScreen)
        return;
    EditedListHeader = &TournamentHeader;
    PrintListHeader(1, &TournamentHeader);
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    if (classChoice == 0) {
        for (int i = 0; i < classes; ++i) {
            const std::wstring name = ToWide(ClassName[i]);
            const int code = ClassCode[i];
            // Each class is passed on its own, its code as a one-element array and titled with its
            // own name. A class without qualifying archers prints nothing.
            PrintDoubleRoundList(name.c_str(), &code, 1);
        }
    } else if (!chosenCodes.empty()) {
        // More codes than classes are cut to the class count; the title is the name of the first
        // chosen class.
        const int n = std::min(static_cast<int>(chosenCodes.size()), classes);
        const std::wstring name = ToWide(ClassName[ClassIndexOfCode(chosenCodes.front())]);
        PrintDoubleRoundList(name.c_str(), chosenCodes.data(), n);
    }
    ListOutput(L"", 0, ListOpClose);
}
