#include "results/ClassResults.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/Text.h"
#include "output/ListRow.h"
#include "results/ListText.h"

#include <cwchar>
#include <vector>

const ListLayout ClassResultLayout = {
    13, 1, 8,
    {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
    {3, 3, 35, 30, 2, 3, 3, 3, 3, 3, 3, 3, 4},
    {0, 6, 13, 63, 108, 114, 123, 132, 141, 150, 159, 166, 172},
    {5, 5, 48, 44, 4, 6, 6, 6, 6, 6, 4, 4, 8},
    L"rrllrrrrrrrrr",
};

// Courier's characters are 2.12 mm wide, a three-digit number 6.35 mm: the columns stand
// far enough apart that a blank's width stays between two full fields, and each column has
// room for all its characters.
const ListLayout ClassResultCourierLayout = {
    13, 0, 10,
    {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
    {3, 3, 19, 17, 2, 3, 3, 3, 3, 3, 3, 3, 4},
    {0, 8, 18, 61, 99, 106, 115, 124, 133, 142, 151, 160, 169},
    {6, 7, 41, 36, 5, 7, 7, 7, 7, 7, 7, 7, 9},
    L"rrllrrrrrrrrr",
};

const ListLayout ClassResultTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

bool TwoRound3d()
{
    return Dbsv3dScoring == 1 && RoundCount == 2;
}

void Line(const std::wstring& text, int op)
{
    ListOutput(text.c_str(), 1, op);
}

const ClassPlacesIndex* activeIndex = nullptr;

}  // namespace

ClassPlacesIndex::ClassPlacesIndex() : previous(activeIndex)
{
    int firstGroup = 0;
    int lastGroup = 0;
    ListedGroups(ListAllGroups != 0, firstGroup, lastGroup);
    for (int g = firstGroup; g <= lastGroup; ++g) {
        const int count = std::clamp<int>(GroupArcherCount[g - 1], 0, SlotsPerGroup);
        for (int slot = 1; slot <= count; ++slot) {
            const int i = ArcherIndex(g, slot);
            if (ExactSumOverRounds(Archers[i].RoundScore) > 0)
                byClass[ClassNumberOf(Archers[i].ClassText)].push_back(i);
        }
    }
    activeIndex = this;
}

ClassPlacesIndex::~ClassPlacesIndex()
{
    activeIndex = previous;
}

const std::vector<int>& ClassPlacesIndex::Places(int classCode) const
{
    static const std::vector<int> none;
    const auto it = byClass.find(classCode);
    return it == byClass.end() ? none : it->second;
}

int64_t ArcherTotal(const ArcherRecord& archer)
{
    return ExactSumOverRounds(archer.RoundScore);
}

ResultKey MakeResultKey(const ArcherRecord& archer)
{
    ResultKey key;
    key.total = ExactSumOverRounds(archer.RoundScore);
    key.hits = ExactSumOverRounds(archer.RoundHits);
    if (TwoRound3d()) {
        key.countA = archer.RoundScore[1];
        key.countB = archer.RoundCountA[0];
    } else {
        key.countA = ExactSumOverRounds(archer.RoundCountA);
        key.countB = ExactSumOverRounds(archer.RoundCountB);
    }
    return key;
}

void AssignPlaces(const ResultKey keys[], int n, int places[])
{
    for (int p = 0; p < n; ++p)
        places[p] = p == 0 || keys[p] != keys[p - 1] ? p + 1 : places[p - 1];
}

std::vector<int> RankKeys(std::vector<ResultKey>& keys, std::vector<int>& index)
{
    const int n = static_cast<int>(keys.size());
    ShellSortDescending(keys.data(), index.data(), n);
    std::vector<int> places(static_cast<size_t>(n));
    AssignPlaces(keys.data(), n, places.data());
    return places;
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
    if (TwoRound3d()) {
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
    // 1. Layout by the list font.
    if (ListFont == 0)
        ActiveListLayout = ClassResultCourierLayout;
    else
        UseResultListFont(ClassResultLayout);
    const ListLayout resultLayout = ActiveListLayout;

    // 2.-4. The archers of the class who have scored, in group and place order.
    std::vector<ResultKey> keys;
    std::vector<int> index;
    auto take = [&](int i) {
        const ArcherRecord& a = Archers[i];
        if (ClassNumberOf(a.ClassText) != classCode || ExactSumOverRounds(a.RoundScore) <= 0)
            return;
        if (OutOfCompetitionScoring != 0 && static_cast<wchar_t>(a.Marker[0]) != marker)
            return;
        keys.push_back(MakeResultKey(a));
        index.push_back(i);
    };
    if (activeIndex) {
        for (int i : activeIndex->Places(classCode))
            take(i);
    } else {
        int firstGroup = 0;
        int lastGroup = 0;
        ListedGroups(ListAllGroups != 0, firstGroup, lastGroup);
        for (int g = firstGroup; g <= lastGroup; ++g) {
            const int count = std::clamp<int>(GroupArcherCount[g - 1], 0, SlotsPerGroup);
            for (int slot = 1; slot <= count; ++slot)
                take(ArcherIndex(g, slot));
        }
    }
    const int n = static_cast<int>(keys.size());
    if (n == 0)
        return 0;

    // 5. Ranking.
    const std::vector<int> places = RankKeys(keys, index);

    // 6. Output.
    const bool screen = OutputMedium == MediumScreen;
    ListOutput(nullptr, n + 7, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLineAlt);
    ListOutput(L"", 1, ListOpLineAlt);

    const std::wstring title = IntermediateArrowCount != 0
        ? ListLine(L"%ls       Zwischenstand nach %d Pfeilen", className, IntermediateArrowCount)
        : ListLine(L"%ls %lc", className, static_cast<wint_t>(marker));
    PrintRankedListTitle(title, ClassResultTitleLayout, resultLayout);

    const std::wstring counts = ClassCountsHeading();
    if (screen) {
        Line(ListLine(L"%ls %-15.15ls %ls", L"PL  STN NAME                       VEREIN                    ",
                      distanceText, counts.c_str()),
             ListOpLine);
        Line(std::wstring(L"--- --- -------------------------- ----------------------- --") +
                 L" --------------- --------- ----",
             ListOpLine);
    } else {
        Line(ListLine(L"%ls %-19.19ls %-15.15ls %ls", L"Pl  Stn Name                                Verein      ",
                      L" ", distanceText, counts.c_str()),
             ListOpLineAlt);
        RuleOrDashes(std::wstring(L"--- --- ----------------------------------- ------------") +
                     L"--------------------- ------------------------------");
    }

    const wchar_t* rowFormat = screen
        ? L"%3d %3ls %-26.26ls %-23.23ls %-2.2ls %3.0d %3.0d %3.0d %3.0d %3.0lld%3lld%3lld %4lld"
        : L"%3d %3ls %-35.35ls %-30.30ls%2ls %3.0d %3.0d %3.0d %3.0d %3.0lld%3lld%3lld %4lld";
    for (int p = 0; p < n; ++p) {
        const ArcherRecord& a = Archers[index[static_cast<size_t>(p)]];
        const long long hits = ExactSumOverRounds(a.RoundHits);
        long long countA = ExactSumOverRounds(a.RoundCountA);
        long long countB = ExactSumOverRounds(a.RoundCountB);
        if (TwoRound3d()) {
            countA = a.RoundCountA[0];
            countB = 0;
        }
        const std::wstring country = CountryScoring != 0 ? RecordText(a.Country) : std::wstring(L"  ");
        // Round scores (0 as blanks) and sums wider than their columns keep all their digits.
        ListOutputRow(FormatListRow(rowFormat, places[static_cast<size_t>(p)], RecordText(a.TargetLabel).c_str(),
                                    RecordText(a.Name).c_str(), RecordText(a.Club).c_str(), country.c_str(),
                                    a.RoundScore[0], a.RoundScore[1], a.RoundScore[2], a.RoundScore[3], hits,
                                    countA, countB, static_cast<long long>(ExactSumOverRounds(a.RoundScore))),
                      1, screen ? ListOpLine : ListOpLineAlt);
    }
    ListOutput(nullptr, 0, ListOpEndBlock);
    return 0;
}
