#include "results/ClassResults.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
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

const ListLayout ClassResultCourierLayout = {
    13, 0, 10,
    {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
    {3, 3, 19, 17, 2, 3, 3, 3, 3, 3, 3, 3, 4},
    {0, 8, 17, 60, 97, 103, 111, 119, 127, 135, 142, 150, 158},
    {6, 6, 40, 36, 4, 6, 6, 6, 6, 6, 6, 6, 8},
    L"rrllrrrrrrrrr",
};

const ListLayout ClassResultTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

void Line(const std::wstring& text, int op)
{
    ListOutput(text.c_str(), 1, op);
}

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
        const long long hits = SumOverRounds(a.RoundHits);
        long long countA = SumOverRounds(a.RoundCountA);
        long long countB = SumOverRounds(a.RoundCountB);
        if (TwoRound3dScoring()) {
            countA = a.RoundCountA[0];
            countB = 0;
        }
        const std::wstring country = CountryScoring != 0 ? RecordText(a.Country) : std::wstring(L"  ");
        // Round scores (0 as blanks) and sums wider than their columns keep all their digits.
        ListOutputRow(FormatListRow(rowFormat, ranks[static_cast<size_t>(p)], RecordText(a.TargetLabel).c_str(),
                                    RecordText(a.Name).c_str(), RecordText(a.Club).c_str(), country.c_str(),
                                    a.RoundScore[0], a.RoundScore[1], a.RoundScore[2], a.RoundScore[3], hits,
                                    countA, countB, static_cast<long long>(SumOverRounds(a.RoundScore))),
                      1, screen ? ListOpLine : ListOpLineAlt);
    }
    ListOutput(nullptr, 0, ListOpEndBlock);
    return 0;
}
