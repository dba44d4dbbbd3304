#include "results/ClubNameFeeLists.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListColumns.h"
#include "results/ListText.h"
#include "results/PlaceOrders.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What a line of the club, name and start-fee lists shows; the sum lines of the fee lists
// put their "=" under the class name and the sum in the fee column.
struct PlaceRow {
    std::wstring country, club, label, name, className;
    bool withGroup = true;
    int group = 0;
    bool withFee = true;
    double fee = 0;
};

using PlaceColumn = ListColumn<PlaceRow>;

ListValue CountryOf(const PlaceRow& r) { return TextValue(r.country); }
ListValue ClubOf(const PlaceRow& r) { return TextValue(r.club); }
ListValue GroupOf(const PlaceRow& r) { return r.withGroup ? NumberValue(r.group) : ListValue{}; }
ListValue LabelOf(const PlaceRow& r) { return TextValue(r.label); }
ListValue NameOf(const PlaceRow& r) { return TextValue(r.name); }
ListValue ClassOf(const PlaceRow& r) { return TextValue(r.className); }
ListValue FeeOf(const PlaceRow& r) { return r.withFee ? DecimalValue(r.fee) : ListValue{}; }

// Font index 1 is Arial, 2 Arial Narrow. A column whose text is shorter than what the
// printer may take of the line shows that many characters on paper.
// "Vereinsliste": country, club, group, label, name, class.
const PlaceColumn ClubParticipantColumns[] = {
    {L"", 1, Text(0, 2, 2), {{0, 6, L'l'}}, CountryOf},
    {L"", 1, Text(1, 30, 30), {{7, 52, L'l'}}, ClubOf},
    {L"", 1, Whole(1, 1), {{60, 2, L'r'}}, GroupOf},
    {L"", 1, Plain(1), {{63, 6, L'r', 3}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{70, 60, L'l'}}, NameOf},
    {L"", 1, Text(1, 23, 23), {{131, 52, L'l', 30}}, ClassOf},
};
// "Namensliste": group, label, name, club, country, class.
const PlaceColumn NameListColumns[] = {
    {L"", 1, Whole(0, 1), {{0, 2, L'r'}}, GroupOf},
    {L"", 1, RightText(1, 3), {{3, 6, L'r'}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{10, 60, L'l'}}, NameOf},
    {L"", 1, Text(1, 30, 30), {{70, 52, L'l'}}, ClubOf},
    {L"", 1, Text(1, 2, 2), {{124, 4, L'l'}}, CountryOf},
    {L"", 1, Text(1, 25, 25), {{131, 49, L'l'}}, ClassOf},
};
// "Startgeldliste gesamt": country, club, group, label, name, class, fee.
const PlaceColumn StartFeeListColumns[] = {
    {L"", 1, RightText(0, 2), {{0, 4, L'l'}}, CountryOf},
    {L"", 1, Text(1, 30, 30), {{6, 44, L'l'}}, ClubOf},
    {L"", 1, Whole(1, 1), {{50, 2, L'r'}}, GroupOf},
    {L"", 1, Plain(1), {{53, 5, L'r', 3}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{59, 47, L'l'}}, NameOf},
    {L"", 1, Text(1, 25, 25), {{110, 43, L'l'}}, ClassOf},
    {L"", 1, Decimal(1, 7, 2), {{155, 13, L'r'}}, FeeOf},
};
// "Startgeld pro Verein", an invoice's lines: group, label, name, class, fee.
const PlaceColumn StartFeeInvoiceColumns[] = {
    {L"", 1, Whole(0, 1), {{0, 2, L'r'}}, GroupOf},
    {L"", 1, Plain(1), {{4, 6, L'r', 3}}, LabelOf},
    {L"", 1, Text(1, 35, 35), {{12, 60, L'l'}}, NameOf},
    {L"", 1, Text(1, 25, 25), {{73, 49, L'l'}}, ClassOf},
    {L"", 1, Decimal(1, 7, 2), {{126, 13, L'r'}}, FeeOf},
};

const ListLayout StartFeeInvoiceTitleLayout = {1, 1, 12, {1}, {64}, {0}, {176}, {'l'}};

std::function<bool(int)> clubRowIsSelected;
std::function<void()> clearClubRows;

void Line(const std::wstring& text) { ListOutput(text.c_str(), 1, ListOpLine); }

// A line of a list's columns: on paper an amount past its column is printed whole.
void Row(ColumnTable<PlaceRow> columns, const PlaceRow& row, const ListLayout& layout)
{
    SendColumnLine(columns, row, layout, ListOpLine);
}

void EmptyLine() { ListOutput(L"", 1, ListOpLine); }

// What the lists show of a place, its start fee with it.
PlaceRow PlaceOf(int index)
{
    const ArcherRecord& a = Archers[index];
    const int classIndex = std::clamp(ClassIndexOfCode(ClassNumberOf(a.ClassText)), 0, ClassTableSize - 1);
    PlaceRow row;
    row.country = ToWide(a.Country);
    row.club = ToWide(a.Club);
    row.label = ToWide(a.TargetLabel);
    row.name = ToWide(a.Name);
    row.className = ToWide(ClassName[classIndex]);
    row.group = a.Group;
    row.fee = ClassStartFee[classIndex];
    return row;
}

// The line under a club's fees: "=" under the class name, the sum under the fees.
PlaceRow SumRow(float sum)
{
    PlaceRow row;
    row.withGroup = false;
    row.label = L"   ";
    row.className = L"=========================";
    row.fee = sum;
    return row;
}

std::vector<int> SortedByClub(int allGroups)
{
    std::vector<int> slots = ListPlaces(allGroups);
    SortSlotsByClub(slots.data(), static_cast<int>(slots.size()), CountryScoring);
    return slots;
}

}  // namespace

const ListLayout ClubParticipantLayout = ColumnLayout<PlaceRow>(ClubParticipantColumns, 1, 10);
const ListLayout NameListLayout = ColumnLayout<PlaceRow>(NameListColumns, 1, 10);
const ListLayout StartFeeListLayout = ColumnLayout<PlaceRow>(StartFeeListColumns, 2, 10);
const ListLayout StartFeeInvoiceLayout = ColumnLayout<PlaceRow>(StartFeeInvoiceColumns, 1, 10);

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
        if (TextView(a.Club) == previous)
            continue;
        rows.push_back(ClubRow{ToQString(a.Country), ToQString(a.Club)});
        previous = TextView(a.Club);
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
        PlaceRow row = PlaceOf(index);
        const ArcherRecord& a = Archers[index];
        // A club's first place shows its country and club, and stands after an empty line.
        if (TextView(a.Club) != previous) {
            EmptyLine();
            previous = TextView(a.Club);
        } else {
            row.country.clear();
            row.club.clear();
        }
        Row(ClubParticipantColumns, row, ClubParticipantLayout);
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
        PlaceRow row = PlaceOf(index);
        row.country = CountryColumn(Archers[index]);
        Row(NameListColumns, row, NameListLayout);
    }
    ListOutput(L"", 0, ListOpEndBlock);
    return 0;
}

int PrintStartFeeList(int allGroups, int allClubs)
{
    EmptyLine();
    const std::vector<int> slots = SortedByClub(allGroups);
    const ColumnTable<PlaceRow> columns = allClubs ? ColumnTable<PlaceRow>(StartFeeListColumns)
                                                          : ColumnTable<PlaceRow>(StartFeeInvoiceColumns);
    const ListLayout& rowLayout = allClubs ? StartFeeListLayout : StartFeeInvoiceLayout;

    float clubSum = 0;
    float grandSum = 0;
    int clubNo = 0;
    bool firstInvoice = true;
    bool printing = allClubs != 0;
    std::u16string_view previous = u" ";
    ActiveListLayout = rowLayout;

    auto sumLine = [&] {
        Row(columns, SumRow(clubSum), rowLayout);
        EmptyLine();
    };

    for (int index : slots) {
        PlaceRow row = PlaceOf(index);
        const ArcherRecord& a = Archers[index];
        const float fee =
            ClassStartFee[std::clamp(ClassIndexOfCode(ClassNumberOf(a.ClassText)), 0, ClassTableSize - 1)];
        if (TextView(a.Club) != previous) {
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
                    Line(ListLine(
                        L"Startgeldrechnung für Verein:  %2ls %-30.30ls", row.country.c_str(), row.club.c_str()));
                    ActiveListLayout = StartFeeInvoiceLayout;
                    EmptyLine();
                }
            }
            if (printing)
                Row(columns, row, rowLayout);
            previous = TextView(a.Club);
            clubSum = fee;
        } else if (printing) {
            // Further places of a club: its country and club are left blank.
            row.country.clear();
            row.club.clear();
            Row(columns, row, rowLayout);
            clubSum = clubSum + fee;
        }
    }
    if (printing)
        sumLine();
    grandSum = grandSum + clubSum;
    if (allClubs) {
        PlaceRow total = SumRow(grandSum);
        total.club = L"Gesamtsumme Startgeld";
        total.className.clear();
        Row(columns, total, rowLayout);
    }
    ListOutput(L"", 0, ListOpEndBlock);
    if (clearClubRows)
        clearClubRows();
    return 0;
}
