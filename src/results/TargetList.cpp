#include "results/TargetList.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListRow.h"
#include "results/ListText.h"

namespace {
// Label, name, club, country, class, total.
const ListLayout TargetListLayout = {
    6, 1, 10,
    {1, 5, 41, 72, 75, 99},
    {3, 35, 30, 2, 23, 4},
    {0, 8, 67, 120, 127, 170},
    {6, 60, 52, 4, 49, 8},
    {'r', 'l', 'l', 'l', 'l', 'r'},
};
}  // namespace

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
        const std::wstring label = ToWide(a.TargetLabel);
        const std::wstring name = ToWide(a.Name);
        const std::wstring club = ToWide(a.Club);
        const std::wstring country = CountryColumn(a);
        const std::wstring className = ClassNameOfNumber(ClassNumberOf(a.ClassText));
        ListRow line;
        if (withTotals)
            line = FormatListRow(L"%3ls %-35.35ls %-30.30ls %-2.2ls %-23.23ls %4.0d", label.c_str(), name.c_str(),
                                 club.c_str(), country.c_str(), className.c_str(), ClampedToInt(SumOverRounds(a.RoundScore)));
        else
            line = FormatListRow(L"%3ls %-35.35ls %-30.30ls %-2.2ls %-23.23ls     ", label.c_str(), name.c_str(),
                                 club.c_str(), country.c_str(), className.c_str());
        ListOutputRow(line, 1, printer ? ListOpLineAlt : ListOpLine);
    }
    ListOutput(L"", 0, ListOpEndBlock);
    return 0;
}
