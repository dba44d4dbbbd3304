#include "results/ParticipantOverview.h"

#include "data/Text.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>
#include <string>

namespace {
// The heading and the empty line after it.
const ListLayout OverviewHeaderLayout = {
    7, 1, 12,
    {1, 29, 39, 44, 49, 54, 59},
    {28, 10, 5, 5, 5, 5, 5},
    {0, 80, 90, 100, 110, 120, 130},
    {80, 10, 10, 10, 10, 10, 10},
    {'l', 'r', 'r', 'r', 'r', 'r', 'r'},
};
// Class name, total, groups 1 to 6.
const ListLayout OverviewLayout = {
    8, 1, 10,
    {1, 27, 33, 39, 44, 49, 54, 59},
    {26, 6, 6, 5, 5, 5, 5, 5},
    {0, 70, 80, 90, 100, 110, 120, 130},
    {65, 10, 10, 10, 10, 10, 10, 10},
    {'l', 'r', 'r', 'r', 'r', 'r', 'r', 'r'},
};
}  // namespace

int PrintParticipantOverview(int)
{
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = OverviewHeaderLayout;

    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    std::wstring column[7];
    for (auto& text : column)
        text = L"   ";
    if (groups > 1)
        for (int g = 1; g <= groups; ++g)
            column[g] = std::to_wstring(g);
    const std::wstring heading =
        ListLine(L"Teilnehmer pro Klasse/Gruppe %9ls %4ls %4ls %4ls %4ls %4ls", column[1].c_str(), column[2].c_str(),
                 column[3].c_str(), column[4].c_str(), column[5].c_str(), column[6].c_str());
    ListOutput(heading.c_str(), 0, ListOpLine);
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = OverviewLayout;

    int grand[7] = {};
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int c = 0; c < classes; ++c) {
        int count[7] = {};
        for (int g = 1; g <= groups; ++g) {
            for (int slot = 1; slot <= SlotsPerGroup; ++slot) {
                const ArcherRecord& a = Archers[ArcherIndex(g, slot)];
                if (ClassNumberOf(a.ClassText) != ClassCode[c])
                    continue;
                // A group number that a damaged file put out of range counts for the group
                // the place lies in, so the counts never leave their columns.
                const int group = a.Group >= 1 && a.Group <= MaxGroups ? a.Group : g;
                ++count[0];
                ++count[group];
                ++grand[0];
                ++grand[group];
            }
        }
        if (count[0] == 0)
            continue;
        for (auto& text : column)
            text = L"   ";
        for (int k = 0; k <= groups; ++k)
            column[k] = std::to_wstring(count[k]);
        if (groups < 2)
            column[1] = L"   ";
        const std::wstring line = ListLine(L"%-26.26ls %5ls %5ls %4ls %4ls %4ls %4ls %4ls", ToWide(ClassName[c]).c_str(),
                                           column[0].c_str(), column[1].c_str(), column[2].c_str(), column[3].c_str(),
                                           column[4].c_str(), column[5].c_str(), column[6].c_str());
        ListOutput(line.c_str(), 0, ListOpLine);
    }

    ListOutput(L"", 1, ListOpLine);
    if (groups < 2)
        grand[1] = 0;
    const std::wstring total = ListLine(L"Gesamt %25d %5.0d %4.0d %4.0d %4.0d %4.0d %4.0d", grand[0], grand[1], grand[2],
                                        grand[3], grand[4], grand[5], grand[6]);
    ListOutput(total.c_str(), 0, ListOpLine);
    return 0;
}
