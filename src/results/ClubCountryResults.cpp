#include "results/ClubCountryResults.h"

#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "output/ListOutput.h"
#include "output/ListColumns.h"
#include "results/ListText.h"
#include "results/PlaceOrders.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// What a line of the club or the country results shows.
struct PlaceResultRow {
    bool first = false;  // the first row of a club or country shows it
    std::wstring club, country, label, name, className;
    int total = 0;
    bool summed = false;
    long long sum = 0;
};

using ResultColumn = ListColumn<PlaceResultRow>;

ListValue LabelOf(const PlaceResultRow& r) { return TextValue(r.label); }
ListValue NameOf(const PlaceResultRow& r) { return TextValue(r.name); }
ListValue ClassOf(const PlaceResultRow& r) { return TextValue(r.className); }
ListValue ShownTotal(const PlaceResultRow& r) { return NumberValue(r.total); }
// Rows 2 to 51 of a block carry the running sum.
ListValue SumOf(const PlaceResultRow& r) { return r.summed ? NumberValue(r.sum) : ListValue{}; }

// Club, label, name, country, class, total, running sum.
const ResultColumn ClubResultColumns[] = {
    {L"",
     1,
     Text(0, 30, 30),
     {{0, 44, L'l'}},
     [](const PlaceResultRow& r) { return TextValue(r.first ? std::wstring_view(r.club) : L" "); }},
    {L"", 1, Plain(1), {{46, 5, L'r', 3}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{53, 47, L'l'}}, NameOf},
    {L"", 1, Text(1, 2, -1), {{103, 4, L'l'}}, [](const PlaceResultRow& r) { return TextValue(r.country); }},
    {L"", 1, Text(1, 23, 23), {{109, 43, L'l'}}, ClassOf},
    {L"", 1, Whole(1, 4), {{154, 7, L'r'}}, ShownTotal},
    {L"", 1, Whole(1, 5), {{163, 9, L'r'}}, SumOf},
};
// Country, label, name, club, class, total, running sum. The class name is cut to its
// column: a name of 24 to 26 characters would push the total and the running sum out of
// their columns.
const ResultColumn CountryResultColumns[] = {
    {L"",
     1,
     Text(0, 2, -1),
     {{0, 4, L'l'}},
     [](const PlaceResultRow& r) { return TextValue(r.first ? std::wstring_view(r.country) : L" "); }},
    {L"", 1, Plain(1), {{6, 4, L'r', 3}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{12, 47, L'l'}}, NameOf},
    {L"", 1, Text(1, 30, 30), {{61, 44, L'l'}}, [](const PlaceResultRow& r) { return TextValue(r.club); }},
    {L"", 1, Text(1, 23, 23), {{107, 43, L'l'}}, ClassOf},
    {L"", 1, Whole(1, 4), {{150, 7, L'r'}}, ShownTotal},
    {L"", 1, Whole(1, 5), {{159, 9, L'r'}}, SumOf},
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

// Prints the sorted places in blocks of equal key, each after an empty line: the key shows
// on the block's first row only, and its rows 2 to SummedRows carry the running sum.
template <typename KeyOf>
void PrintBlocks(const std::vector<int>& slots, KeyOf keyOf, ColumnTable<PlaceResultRow> columns)
{
    PlaceResultRow row;
    int rows = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const ArcherRecord& a = Archers[slots[i]];
        row.total = ClubResultTotal(slots[i]);
        row.first = i == 0 || keyOf(slots[i]) != keyOf(slots[i - 1]);
        row.summed = false;
        if (row.first) {
            ListOutput(L"", 1, ListOpLine);
            row.sum = row.total;
            rows = 1;
        } else {
            row.summed = rows < SummedRows;
            if (row.summed)
                row.sum += row.total;
            ++rows;
        }
        row.club = ToWide(a.Club);
        row.country = ToWide(a.Country);
        row.label = ToWide(a.TargetLabel);
        row.name = ToWide(a.Name);
        row.className = ClassNameOfNumber(ClassNumberOf(a.ClassText));
        // On paper a total or a sum wider than its column keeps all its digits.
        SendColumnLine(columns, row, ActiveListLayout, ListOpLine);
    }
    ListOutput(L"", 0, ListOpEndBlock);
}
}  // namespace

const ListLayout CountryResultLayout = ColumnLayout<PlaceResultRow>(CountryResultColumns, 1, 8);

const ListLayout ClubResultLayout = ColumnLayout<PlaceResultRow>(ClubResultColumns, 1, 8);

int PrintClubResults()
{
    // The font by ListFont; there is no Courier form of this list.
    UseResultListFont(ClubResultLayout);
    std::vector<int> slots = WalkAllGroups(PlaceRange::InUse, PlaceFilter::Registered);
    SortSlotsByClubAndTotal(slots.data(), static_cast<int>(slots.size()));
    PrintBlocks(slots, ClubOf, ClubResultColumns);
    return 0;
}

int PrintCountryResults()
{
    UseResultListFont(CountryResultLayout);
    std::vector<int> slots = WalkAllGroups(PlaceRange::Whole, PlaceFilter::Registered);
    SortSlotsByCountryAndTotal(slots.data(), static_cast<int>(slots.size()));
    PrintBlocks(slots, CountryOf, CountryResultColumns);
    return 0;
}

int CountTeamsInUse()
{
    for (int t = 98; t >= 0; --t)
        if (TrimmedLength(Teams[t].Name) > 0 || TrimmedLength(Teams[t].ClassText) > 0)
            return t + 1;
    return 0;
}
