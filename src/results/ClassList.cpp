#include "results/ClassList.h"

#include "data/Text.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>

namespace {
// The empty lines around a class title and the title; a title is cut after 23 characters
// on the printer.
const ListLayout ClassListTitleLayout = {1, 1, 12, {1}, {23}, {0}, {176}, {'l'}};
// Group, label, name, club, country.
const ListLayout ClassListLayout = {
    5, 1, 10,
    {1, 3, 7, 44, 75},
    {1, 3, 35, 30, 2},
    {0, 4, 14, 72, 125},
    {2, 6, 56, 52, 4},
    {'r', 'r', 'l', 'l', 'l'},
};

void PrintClassHead(int classIndex)
{
    ActiveListLayout = ClassListTitleLayout;
    ListOutput(L"", 8, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLine);
    const std::wstring title = ListLine(L"%ls", ToWide(ClassName[classIndex]).c_str());
    ListOutput(title.c_str(), 1, ListOpLine);
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = ClassListLayout;
    ListOutput(L"  STN NAME                                 VEREIN", 1, ListOpLine);
    RuleOrDashes(
        ListLine(L"%ls %ls", L"----- ----------------------------------- ", L"---------------------------------"));
}
}  // namespace

int PrintClassList(int allGroups)
{
    int first = 0;
    int last = 0;
    ListedGroups(allGroups != 0, first, last);
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int c = 0; c < classes; ++c) {
        bool any = false;
        for (int g = first; g <= last; ++g) {
            const int n = ClampedSlotCount(GroupArcherCount[g - 1]);
            for (int slot = 1; slot <= n; ++slot) {
                const ArcherRecord& a = Archers[ArcherIndex(g, slot)];
                if (ClassNumberOf(a.ClassText) != ClassCode[c])
                    continue;
                if (!any) {
                    PrintClassHead(c);
                    any = true;
                }
                const std::wstring line = ListLine(L"%1d %ls %-35.35ls  %-30.30ls %-2ls", a.Group,
                                                   ToWide(a.TargetLabel).c_str(), ToWide(a.Name).c_str(),
                                                   ToWide(a.Club).c_str(), CountryColumn(a).c_str());
                ListOutput(line.c_str(), 1, ListOpLine);
            }
        }
        if (any)
            ListOutput(L"", 0, ListOpEndBlock);
    }
    return 0;
}
