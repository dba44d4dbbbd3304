#include "results/TargetList.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListColumns.h"
#include "results/ListText.h"

namespace {

struct TargetRow {
    std::wstring label, name, club, country, className;
    bool withTotal = false;
    int total = 0;
};

using TargetColumn = ListColumn<TargetRow>;

// Label, name, club, country, class and, in "Scheibenliste mit Ringen", the total (blank
// when 0); without totals the line ends in five blanks.
const TargetColumn TargetListColumns[] = {
    {L"", 1, RightText(0, 3), {{0, 6, L'r'}}, [](const TargetRow& r) { return TextValue(r.label); }},
    {L"", 1, Text(1, 35, 35), {{8, 60, L'l'}}, [](const TargetRow& r) { return TextValue(r.name); }},
    {L"", 1, Text(1, 30, 30), {{67, 52, L'l'}}, [](const TargetRow& r) { return TextValue(r.club); }},
    {L"", 1, Text(1, 2, 2), {{120, 4, L'l'}}, [](const TargetRow& r) { return TextValue(r.country); }},
    {L"", 1, Text(1, 23, 23), {{127, 49, L'l'}}, [](const TargetRow& r) { return TextValue(r.className); }},
    {L"",
     1,
     Whole(1, 4, 0),
     {{170, 8, L'r'}},
     [](const TargetRow& r) { return r.withTotal ? NumberValue(r.total) : ListValue{}; }},
};

}  // namespace

const ListLayout TargetListLayout = ColumnLayout<TargetRow>(TargetListColumns, 1, 10);

int PrintTargetList(int withTotals)
{
    ActiveListLayout = TargetListLayout;
    ListOutput(L"", 1, ListOpLine);
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return 0;
    const int n = ClampedSlotCount((CurrentGroupArcherCount + 3) / 4 * 4);
    if (n == 0)
        return 0;
    const bool printer = OutputIsPrinter();
    TargetRow row;
    row.withTotal = withTotals != 0;
    for (int slot = 1; slot <= n; ++slot) {
        if (slot > 1 && (slot - 1) % 4 == 0) {
            // A target's four places stay on one page. Nine line heights are not always
            // room enough for the empty line and four places at the list's line advance, so
            // the page also changes when they would not fit.
            if (printer && (ListPageControl(-3) < 9 * PrintLineHeight || !PrinterRoomFor(5)))
                ListPageControl(-1);
            else
                ListOutput(L"", 1, ListOpLine);
        }
        const ArcherRecord& a = Archers[ArcherIndex(CurrentGroup, slot)];
        row.label = ToWide(a.TargetLabel);
        row.name = ToWide(a.Name);
        row.club = ToWide(a.Club);
        row.country = CountryColumn(a);
        row.className = ClassNameOfNumber(ClassNumberOf(a.ClassText));
        row.total = ClampedToInt(SumOverRounds(a.RoundScore));
        SendColumnLine<TargetRow>(TargetListColumns, row, TargetListLayout, printer ? ListOpLineAlt : ListOpLine);
    }
    ListOutput(L"", 0, ListOpEndBlock);
    return 0;
}
