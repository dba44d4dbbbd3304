#include "results/ClubNameFeeLists.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListRow.h"
#include "results/ListText.h"
#include "results/PlaceOrders.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Font index 1 is Arial, 2 Arial Narrow.
// Country, club, group, label, name, class.
const ListLayout ClubParticipantLayout = {
    6, 1, 10,
    {1, 4, 35, 37, 41, 77},
    {2, 30, 1, 3, 35, 30},
    {0, 7, 60, 63, 70, 131},
    {6, 52, 2, 6, 60, 52},
    {'l', 'l', 'r', 'r', 'l', 'l'},
};
// Group, label, name, club, country, class.
const ListLayout NameListLayout = {
    6, 1, 10,
    {1, 3, 7, 43, 74, 77},
    {1, 3, 35, 30, 2, 25},
    {0, 3, 10, 70, 124, 131},
    {2, 6, 60, 52, 4, 49},
    {'r', 'r', 'l', 'l', 'l', 'l'},
};
// Country, club, group, label, name, class, fee.
const ListLayout StartFeeListLayout = {
    7, 2, 10,
    {1, 4, 35, 37, 41, 77, 103},
    {2, 30, 1, 3, 35, 25, 7},
    {0, 6, 50, 53, 59, 110, 155},
    {4, 44, 2, 5, 47, 43, 13},
    {'l', 'l', 'r', 'r', 'l', 'l', 'r'},
};
// Group, label, name, class, fee.
const ListLayout StartFeeInvoiceLayout = {
    5, 1, 10,
    {1, 3, 7, 43, 69},
    {1, 3, 35, 25, 7},
    {0, 4, 12, 73, 126},
    {2, 6, 60, 49, 13},
    {'r', 'r', 'l', 'l', 'r'},
};
const ListLayout StartFeeInvoiceTitleLayout = {1, 1, 12, {1}, {64}, {0}, {176}, {'l'}};

std::function<bool(int)> clubRowIsSelected;
std::function<void()> clearClubRows;

template <size_t N> std::u16string_view View(const char16_t (&text)[N])
{
    return std::u16string_view(text, TextLength(text, N));
}

void Line(const std::wstring& text)
{
    ListOutput(text.c_str(), 1, ListOpLine);
}

// A line with a fee or a sum: on paper an amount past its column is printed whole.
void Row(const ListRow& row)
{
    ListOutputRow(row, 1, ListOpLine);
}

void EmptyLine()
{
    ListOutput(L"", 1, ListOpLine);
}

// What the lists show of a place.
struct Place {
    const ArcherRecord& archer;
    std::wstring label;
    std::wstring name;
    std::wstring club;
    std::wstring country;
    std::wstring className;
    float fee;
};

Place PlaceOf(int index)
{
    const ArcherRecord& a = Archers[index];
    const int classIndex = std::clamp(ClassIndexOfCode(ClassNumberOf(a.ClassText)), 0, ClassTableSize - 1);
    return Place{a,
                 ToWide(a.TargetLabel),
                 ToWide(a.Name),
                 ToWide(a.Club),
                 ToWide(a.Country),
                 ToWide(ClassName[classIndex]),
                 ClassStartFee[classIndex]};
}

std::vector<int> SortedByClub(int allGroups)
{
    std::vector<int> slots = ListPlaces(allGroups);
    SortSlotsByClub(slots.data(), static_cast<int>(slots.size()), CountryScoring);
    return slots;
}

}  // namespace

std::vector<int> ListPlaces(int allGroups)
{
    int first = 0;
    int last = 0;
    ListedGroups(allGroups != 0, first, last);
    return WalkPlaces(first, last, PlaceRange::InUse, PlaceFilter::Registered);
}

std::vector<ClubRow> ClubRows()
{
    std::vector<ClubRow> rows;
    std::u16string_view previous = u" ";
    for (int index : SortedByClub(1)) {
        const ArcherRecord& a = Archers[index];
        if (View(a.Club) == previous)
            continue;
        rows.push_back(ClubRow{ToQString(a.Country), ToQString(a.Club)});
        previous = View(a.Club);
    }
    return rows;
}

void SetClubRowSelection(std::function<bool(int row)> isSelected, std::function<void()> clear)
{
    clubRowIsSelected = std::move(isSelected);
    clearClubRows = std::move(clear);
}

int PrintClubParticipantList(int allGroups)
{
    ActiveListLayout = ClubParticipantLayout;
    EmptyLine();
    std::u16string_view previous = u" ";
    for (int index : SortedByClub(allGroups)) {
        const Place p = PlaceOf(index);
        if (View(p.archer.Club) != previous) {
            EmptyLine();
            Line(ListLine(L"%-2.2ls %-30.30ls %1d %ls %-35.35ls %-23.23ls", p.country.c_str(), p.club.c_str(),
                          p.archer.Group, p.label.c_str(), p.name.c_str(), p.className.c_str()));
            previous = View(p.archer.Club);
        } else {
            Line(ListLine(L"                                  %1d %ls %-35.35ls %-23.23ls", p.archer.Group,
                          p.label.c_str(), p.name.c_str(), p.className.c_str()));
        }
    }
    ListOutput(L"", 0, ListOpEndBlock);
    return 0;
}

int PrintNameList(int allGroups)
{
    ActiveListLayout = NameListLayout;
    EmptyLine();
    std::vector<int> slots = ListPlaces(allGroups);
    SortSlotsByName(slots.data(), static_cast<int>(slots.size()));
    for (int index : slots) {
        const Place p = PlaceOf(index);
        Line(ListLine(L"%1d %3ls %-35.35ls %-30.30ls %-2.2ls %-25.25ls", p.archer.Group, p.label.c_str(),
                      p.name.c_str(), p.club.c_str(), CountryColumn(p.archer).c_str(), p.className.c_str()));
    }
    ListOutput(L"", 0, ListOpEndBlock);
    return 0;
}

int PrintStartFeeList(int allGroups, int allClubs)
{
    EmptyLine();
    const std::vector<int> slots = SortedByClub(allGroups);
    const ListLayout& rowLayout = allClubs ? StartFeeListLayout : StartFeeInvoiceLayout;

    float clubSum = 0;
    float grandSum = 0;
    int clubNo = 0;
    bool firstInvoice = true;
    bool printing = allClubs != 0;
    std::u16string_view previous = u" ";
    ActiveListLayout = rowLayout;

    auto sumLine = [&] {
        Row(allClubs ? FormatListRow(L"%101ls %7.2f", L"=========================", clubSum)
                     : FormatListRow(L"%67ls %7.2f", L"=========================", clubSum));
        EmptyLine();
    };

    for (int index : slots) {
        const Place p = PlaceOf(index);
        if (View(p.archer.Club) != previous) {
            if (previous != u" " && printing)
                sumLine();
            // A club's fees count towards the total also when the club before had no name
            // (its sum is 0 before the first club).
            grandSum = grandSum + clubSum;
            ++clubNo;
            if (!allClubs) {
                printing = clubRowIsSelected && clubRowIsSelected(clubNo);
                if (printing) {
                    if (!firstInvoice)
                        ListOutput(L"", 1, ListOpPageBreak);
                    firstInvoice = false;
                    EditedListHeader = &TournamentHeader;
                    PrintListHeader(1, EditedListHeader);
                    ActiveListLayout = StartFeeInvoiceTitleLayout;
                    Line(ListLine(L"Startgeldrechnung für Verein:  %2ls %-30.30ls", p.country.c_str(), p.club.c_str()));
                    ActiveListLayout = StartFeeInvoiceLayout;
                    EmptyLine();
                }
            }
            if (printing) {
                if (allClubs)
                    Row(FormatListRow(L"%2ls %-30.30ls %1d %ls %-35.35ls %-25.25ls %7.2f", p.country.c_str(),
                                      p.club.c_str(), p.archer.Group, p.label.c_str(), p.name.c_str(),
                                      p.className.c_str(), p.fee));
                else
                    Row(FormatListRow(L"%1d %ls %-35.35ls %-25.25ls %7.2f", p.archer.Group, p.label.c_str(),
                                      p.name.c_str(), p.className.c_str(), p.fee));
            }
            previous = View(p.archer.Club);
            clubSum = p.fee;
        } else if (printing) {
            if (allClubs)
                Row(FormatListRow(L"%33ls %1d %ls %-35.35ls %-25.25ls %7.2f", L" ", p.archer.Group, p.label.c_str(),
                                  p.name.c_str(), p.className.c_str(), p.fee));
            else
                Row(FormatListRow(L"%1d %ls %-35.35ls %-25.25ls %7.2f", p.archer.Group, p.label.c_str(),
                                  p.name.c_str(), p.className.c_str(), p.fee));
            clubSum = clubSum + p.fee;
        }
    }
    if (printing)
        sumLine();
    grandSum = grandSum + clubSum;
    if (allClubs)
        Row(FormatListRow(L"   Gesamtsumme Startgeld %77ls%7.2f", L" ", grandSum));
    ListOutput(L"", 0, ListOpEndBlock);
    if (clearClubRows)
        clearClubRows();
    return 0;
}
