#include "results/ClassResults.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/ListColumns.h"
#include "results/ListText.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

namespace {

// What a row of the class results shows of one archer.
struct ClassResultRow {
    int place = 0;
    std::u16string_view label, name, club, country;  // the records' text arrays
    int rounds[4] = {};
    long long hits = 0, countA = 0, countB = 0, total = 0;
};

using ClassColumn = ListColumn<ClassResultRow>;

ListValue Place(const ClassResultRow& r) { return NumberValue(r.place); }
ListValue Label(const ClassResultRow& r) { return RecordValue(r.label); }
ListValue Name(const ClassResultRow& r) { return RecordValue(r.name); }
ListValue Club(const ClassResultRow& r) { return RecordValue(r.club); }
ListValue Country(const ClassResultRow& r) { return RecordValue(r.country); }
template <int Round> ListValue Score(const ClassResultRow& r) { return NumberValue(r.rounds[Round]); }
ListValue Hits(const ClassResultRow& r) { return NumberValue(r.hits); }
ListValue CountA(const ClassResultRow& r) { return NumberValue(r.countA); }
ListValue CountB(const ClassResultRow& r) { return NumberValue(r.countB); }
ListValue Total(const ClassResultRow& r) { return NumberValue(r.total); }

// The row on the printer and in the list file. On paper the columns stand at paper[0] in
// Arial, Times and Arial Narrow, at paper[1] in Courier: its characters are 2.12 mm wide (a
// three-digit number 6.35 mm), so its columns stand far enough apart that a blank's width
// stays between two full fields, and the name and the club show 19 and 17 characters. The
// distances head the four rounds, the counts heading the hits, the counts and the total.
// The file's dashes run as they always have, not quite under the columns: one run under the
// club, the country and the blank after it, and one from the rounds to the total that stands
// a character right of them.
const ClassColumn ClassResultColumns[] = {
    {L"Pl", 1, Whole(0, 3), {{0, 5, L'r'}, {0, 6, L'r'}}, Place},
    {L"Stn", 1, RightText(1, 3), {{6, 5, L'r'}, {8, 7, L'r'}}, Label},
    {L"Name", 1, Text(1, 35, 35), {{13, 48, L'l'}, {18, 41, L'l', 19}}, Name},
    {L"Verein", 2, Text(1, 30, 30), {{63, 44, L'l'}, {61, 36, L'l', 17}}, Club},
    {L"", 0, RightText(0, 2), {{108, 4, L'r'}, {99, 5, L'r'}}, Country, DashRun::GoesOn},
    {nullptr, 4, Whole(1, 3, 0), {{114, 6, L'r'}, {106, 7, L'r'}}, Score<0>, DashRun::StartsOneLate},
    {nullptr, 0, Whole(1, 3, 0), {{123, 6, L'r'}, {115, 7, L'r'}}, Score<1>, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 3, 0), {{132, 6, L'r'}, {124, 7, L'r'}}, Score<2>, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 3, 0), {{141, 6, L'r'}, {133, 7, L'r'}}, Score<3>, DashRun::GoesOn},
    {nullptr, 4, Whole(1, 3, 0), {{150, 6, L'r'}, {142, 7, L'r'}}, Hits, DashRun::GoesOn},
    {nullptr, 0, Whole(0, 3), {{159, 4, L'r'}, {151, 7, L'r'}}, CountA, DashRun::GoesOn},
    {nullptr, 0, Whole(0, 3), {{166, 4, L'r'}, {160, 7, L'r'}}, CountB, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 4), {{172, 8, L'r'}, {169, 9, L'r'}}, Total, DashRun::GoesOn},
};

// The row on the screen: name and club narrower, the country after a blank. Its dashes run
// under the four rounds as one, and under the hits and the two counts as one.
const ClassColumn ClassResultScreenColumns[] = {
    {L"PL", 1, Whole(0, 3), {}, Place},
    {L"STN", 1, RightText(1, 3), {}, Label},
    {L"NAME", 1, Text(1, 26, 26), {}, Name},
    {L"VEREIN", 1, Text(1, 23, 23), {}, Club},
    {L"", 1, Text(1, 2, 2), {}, Country},
    {nullptr, 4, Whole(1, 3, 0), {}, Score<0>},
    {nullptr, 0, Whole(1, 3, 0), {}, Score<1>, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 3, 0), {}, Score<2>, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 3, 0), {}, Score<3>, DashRun::GoesOn},
    {nullptr, 4, Whole(1, 3, 0), {}, Hits},
    {nullptr, 0, Whole(0, 3), {}, CountA, DashRun::GoesOn},
    {nullptr, 0, Whole(0, 3), {}, CountB, DashRun::GoesOn},
    {nullptr, 0, Whole(1, 4), {}, Total},
};

}  // namespace

const ListLayout ClassResultLayout = ColumnLayout<ClassResultRow>(ClassResultColumns, 1, 8);
const ListLayout ClassResultCourierLayout = ColumnLayout<ClassResultRow>(ClassResultColumns, 0, 10, 1);

const ListLayout ClassResultTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

void Line(const std::wstring& text, int op) { ListOutput(text.c_str(), 1, op); }

}  // namespace

ClassPlacesIndex::ClassPlacesIndex()
{
    int firstGroup = 0;
    int lastGroup = 0;
    ListedGroups(ListAllGroups != 0, firstGroup, lastGroup);
    for (int g = firstGroup; g <= lastGroup; ++g) {
        const int count = std::clamp<int>(GroupArcherCount[g - 1], 0, SlotsPerGroup);
        for (int slot = 1; slot <= count; ++slot) {
            const int i = ArcherIndex(g, slot);
            if (SumOverRounds(Archers[i].RoundScore) > 0)
                byClass[ClassNumberOf(Archers[i].ClassText)].push_back(i);
        }
    }
}

const std::vector<int>& ClassPlacesIndex::Places(int classCode) const
{
    static const std::vector<int> none;
    const auto it = byClass.find(classCode);
    return it == byClass.end() ? none : it->second;
}

std::wstring ClassCountsHeading()
{
    std::wstring heading = EntryOptions[2] ? L"TR " : L"   ";
    switch (MaxArrowValue) {
    case 5: heading += L"   "; break;
    case 6: heading += L"5+6"; break;
    case 9: heading += L"  9"; break;
    case 10: heading += L" 10"; break;
    case 11: heading += L"  X"; break;
    case 15: heading += L" 15"; break;
    case 20: heading += L" 20"; break;
    default: break;
    }
    if (TwoRound3dScoring()) {
        heading += L"    GES.";
        return heading;
    }
    switch (ExtraScoringChar) {
    case u'9': heading += L"  9 GES."; break;
    case u'6': heading += L"  6 GES."; break;
    case u'J': heading += L" 16 GES."; break;
    case u'7': heading += L"  7 GES."; break;
    case u'N': heading += L"    GES."; break;
    default: heading += L"  X GES."; break;  // 'X', 'D' and anything else
    }
    return heading;
}

int PrintClassResults(const wchar_t* className, int classCode, const wchar_t* distanceText, wchar_t marker)
{
    return PrintClassResults(className, classCode, distanceText, marker, ClassPlacesIndex());
}

int PrintClassResults(const wchar_t* className, int classCode, const wchar_t* distanceText, wchar_t marker,
                      const ClassPlacesIndex& places)
{
    // 1. Layout by the list font.
    if (ListFont == 0)
        ActiveListLayout = ClassResultCourierLayout;
    else
        UseResultListFont(ClassResultLayout);
    const ListLayout resultLayout = ActiveListLayout;

    // 2.-4. The archers of the class who have scored, in group and place order; with
    // out-of-competition scoring only those whose marker is `marker`.
    std::vector<int> index;
    for (int i : places.Places(classCode))
        if (OutOfCompetitionScoring == 0 || static_cast<wchar_t>(Archers[i].Marker[0]) == marker)
            index.push_back(i);
    const int n = static_cast<int>(index.size());
    if (n == 0)
        return 0;

    // 5. Ranking.
    const std::vector<int> ranks = RankArchersByResult(index);

    // 6. Output.
    const bool screen = OutputMedium == MediumScreen;
    ListOutput(nullptr, n + 7, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLineAlt);
    ListOutput(L"", 1, ListOpLineAlt);

    const std::wstring title =
        IntermediateArrowCount != 0
            ? ListLine(L"%ls       Zwischenstand nach %d Pfeilen", className, IntermediateArrowCount)
            : ListLine(L"%ls %lc", className, static_cast<wint_t>(marker));
    PrintRankedListTitle(title, ClassResultTitleLayout, resultLayout);

    const ColumnTable<ClassResultRow> columns = screen ? ColumnTable<ClassResultRow>(ClassResultScreenColumns)
                                                        : ColumnTable<ClassResultRow>(ClassResultColumns);
    const std::wstring counts = ClassCountsHeading();
    const std::wstring heading = HeadingLine(columns, {distanceText, counts});
    Line(heading, screen ? ListOpLine : ListOpLineAlt);
    RuleOrDashes(DashLine(columns));

    ClassResultRow row;
    for (int p = 0; p < n; ++p) {
        const ArcherRecord& a = Archers[index[static_cast<size_t>(p)]];
        row.place = ranks[static_cast<size_t>(p)];
        row.label = RecordArray(a.TargetLabel);
        row.name = RecordArray(a.Name);
        row.club = RecordArray(a.Club);
        row.country = CountryScoring != 0 ? RecordArray(a.Country) : std::u16string_view(u"  ");
        std::copy(std::begin(a.RoundScore), std::end(a.RoundScore), row.rounds);
        // Round scores (0 as blanks) and sums wider than their columns keep all their digits.
        row.hits = SumOverRounds(a.RoundHits);
        row.countA = SumOverRounds(a.RoundCountA);
        row.countB = SumOverRounds(a.RoundCountB);
        if (TwoRound3dScoring()) {
            row.countA = a.RoundCountA[0];
            row.countB = 0;
        }
        row.total = SumOverRounds(a.RoundScore);
        SendColumnLine(columns, row, resultLayout, screen ? ListOpLine : ListOpLineAlt);
    }
    ListOutput(nullptr, 0, ListOpEndBlock);
    return 0;
}
