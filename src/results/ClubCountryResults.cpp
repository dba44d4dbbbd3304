#include "results/ClubCountryResults.h"

#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "output/ListOutput.h"
#include "output/ListRow.h"
#include "results/ListText.h"
#include "results/PlaceOrders.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
// Club, label, name, country, class, total, running sum.
const ListLayout ClubResultLayout = {
    7, 1, 8,
    {1, 32, 36, 72, 75, 99, 104},
    {30, 3, 35, 2, 23, 4, 5},
    {0, 46, 53, 103, 109, 154, 163},
    {44, 5, 47, 4, 43, 7, 9},
    {'l', 'r', 'l', 'l', 'l', 'r', 'r'},
};
// Country, label, name, club, class, total, running sum.
const ListLayout CountryResultLayout = {
    7, 1, 8,
    {1, 4, 8, 44, 75, 99, 104},
    {2, 3, 35, 30, 23, 4, 5},
    {0, 6, 12, 61, 107, 150, 159},
    {4, 4, 47, 44, 43, 7, 9},
    {'l', 'r', 'l', 'l', 'l', 'r', 'r'},
};

// Rows of a club or country that carry the running sum: 2 to this.
constexpr int SummedRows = 51;

std::u16string_view ClubOf(int index)
{
    const ArcherRecord& a = Archers[index];
    return {a.Club, TextLength(a.Club, 36)};
}

std::u16string_view CountryOf(int index)
{
    const ArcherRecord& a = Archers[index];
    return {a.Country, TextLength(a.Country, 3)};
}

// The total in the list's int column.
int TotalOf(int index)
{
    return ClampedToInt(SumOverRounds(Archers[index].RoundScore));
}

// Prints the sorted places in blocks of equal key, each after an empty line. `lineOf` makes a
// place's columns up to its class (the key shows on the block's first row only); the total
// follows, and on the block's rows 2 to SummedRows its running sum.
template <typename KeyOf, typename LineOf>
void PrintBlocks(const std::vector<int>& slots, KeyOf keyOf, LineOf lineOf)
{
    long runningSum = 0;
    int rows = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const int total = TotalOf(slots[i]);
        const bool first = i == 0 || keyOf(slots[i]) != keyOf(slots[i - 1]);
        bool summed = false;
        if (first) {
            ListOutput(L"", 1, ListOpLine);
            runningSum = total;
            rows = 1;
        } else {
            summed = rows < SummedRows;
            if (summed)
                runningSum += total;
            ++rows;
        }
        const std::wstring columns = lineOf(Archers[slots[i]], first);
        // On paper a total or a sum wider than its column keeps all its digits.
        ListOutputRow(summed ? FormatListRow(L"%ls %4d %5ld", columns.c_str(), total, runningSum)
                             : FormatListRow(L"%ls %4d %-5.5ls", columns.c_str(), total, L" "),
                      1, ListOpLine);
    }
    ListOutput(L"", 0, ListOpEndBlock);
}
}  // namespace

int PrintClubResults()
{
    // The font by ListFont; there is no Courier form of this list.
    UseResultListFont(ClubResultLayout);
    std::vector<int> slots = WalkAllGroups(PlaceRange::InUse, PlaceFilter::Registered);
    SortSlotsByClubAndTotal(slots.data(), static_cast<int>(slots.size()));
    PrintBlocks(slots, ClubOf, [](const ArcherRecord& a, bool first) {
        const std::wstring club = first ? ToWide(a.Club) : std::wstring(L" ");
        const std::wstring label = ToWide(a.TargetLabel);
        const std::wstring name = ToWide(a.Name);
        const std::wstring country = ToWide(a.Country);
        const std::wstring className = ClassNameOfNumber(ClassNumberOf(a.ClassText));
        return ListLine(L"%-30.30ls %ls %-35.35ls %-2ls %-23.23ls", club.c_str(), label.c_str(), name.c_str(),
                        country.c_str(), className.c_str());
    });
    return 0;
}

int PrintCountryResults()
{
    UseResultListFont(CountryResultLayout);
    std::vector<int> slots = WalkAllGroups(PlaceRange::Whole, PlaceFilter::Registered);
    SortSlotsByCountryAndTotal(slots.data(), static_cast<int>(slots.size()));
    // The class name is cut to its column: a name of 24 to 26 characters would push the
    // total and the running sum out of their columns.
    PrintBlocks(slots, CountryOf, [](const ArcherRecord& a, bool first) {
        const std::wstring country = first ? ToWide(a.Country) : std::wstring(L" ");
        const std::wstring label = ToWide(a.TargetLabel);
        const std::wstring name = ToWide(a.Name);
        const std::wstring club = ToWide(a.Club);
        const std::wstring className = ClassNameOfNumber(ClassNumberOf(a.ClassText));
        return ListLine(L"%-2ls %ls %-35.35ls %-30.30ls %-23.23ls", country.c_str(), label.c_str(), name.c_str(),
                        club.c_str(), className.c_str());
    });
    return 0;
}

int CountTeamsInUse()
{
    for (int t = 98; t >= 0; --t)
        if (TrimmedLength(Teams[t].Name) > 0 || TrimmedLength(Teams[t].ClassText) > 0)
            return t + 1;
    return 0;
}
