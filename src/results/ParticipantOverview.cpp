#include "results/ParticipantOverview.h"

#include "data/Text.h"
#include "output/ListColumns.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>
#include <string>

namespace {

// The counts of one line: the total and groups 1 to 6; a count not shown is blank.
struct OverviewRow {
    std::wstring name;
    int count[7] = {};
    bool shown[7] = {};
};

using OverviewColumn = ListColumn<OverviewRow>;

template <int Column> ListValue CountOf(const OverviewRow& r)
{
    return r.shown[Column] ? NumberValue(r.count[Column]) : ListValue{};
}

ListValue NameOf(const OverviewRow& r) { return TextValue(r.name); }

// The heading in 12 pt: its title, then the group numbers over the groups' columns.
const OverviewColumn OverviewHeaderColumns[] = {
    {L"", 1, Text(0, 28, 28), {{0, 80, L'l'}}, NameOf},
    {L"", 1, Whole(0, 10), {{80, 10, L'r'}}, CountOf<1>},
    {L"", 1, Whole(0, 5), {{90, 10, L'r'}}, CountOf<2>},
    {L"", 1, Whole(0, 5), {{100, 10, L'r'}}, CountOf<3>},
    {L"", 1, Whole(0, 5), {{110, 10, L'r'}}, CountOf<4>},
    {L"", 1, Whole(0, 5), {{120, 10, L'r'}}, CountOf<5>},
    {L"", 1, Whole(0, 5), {{130, 10, L'r'}}, CountOf<6>},
};
// A class (or "Gesamt") with its total and its counts in groups 1 to 6.
const OverviewColumn OverviewColumns[] = {
    {L"", 1, Text(0, 26, 26), {{0, 65, L'l'}}, NameOf},
    {L"", 1, Whole(0, 6), {{70, 10, L'r'}}, CountOf<0>},
    {L"", 1, Whole(0, 6), {{80, 10, L'r'}}, CountOf<1>},
    {L"", 1, Whole(0, 5), {{90, 10, L'r'}}, CountOf<2>},
    {L"", 1, Whole(0, 5), {{100, 10, L'r'}}, CountOf<3>},
    {L"", 1, Whole(0, 5), {{110, 10, L'r'}}, CountOf<4>},
    {L"", 1, Whole(0, 5), {{120, 10, L'r'}}, CountOf<5>},
    {L"", 1, Whole(0, 5), {{130, 10, L'r'}}, CountOf<6>},
};

}  // namespace

const ListLayout OverviewHeaderLayout = ColumnLayout<OverviewRow>(OverviewHeaderColumns, 1, 12);
const ListLayout OverviewLayout = ColumnLayout<OverviewRow>(OverviewColumns, 1, 10);

int PrintParticipantOverview(int)
{
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = OverviewHeaderLayout;

    // The heading shows the group numbers only with more than one group.
    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    OverviewRow heading;
    heading.name = L"Teilnehmer pro Klasse/Gruppe";
    if (groups > 1)
        for (int g = 1; g <= groups; ++g) {
            heading.count[g] = g;
            heading.shown[g] = true;
        }
    ListOutput(ColumnLine<OverviewRow>(OverviewHeaderColumns, heading).c_str(), 0, ListOpLine);
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = OverviewLayout;

    int grand[7] = {};
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    OverviewRow row;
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
        // The total and the counts of the groups in use (0 too); with one group only the
        // total.
        row.name = ToWide(ClassName[c]);
        for (int k = 0; k < 7; ++k) {
            row.count[k] = count[k];
            row.shown[k] = k <= groups && (k != 1 || groups >= 2);
        }
        SendColumnLine<OverviewRow>(OverviewColumns, row, OverviewLayout, ListOpLine, -1, 0);
    }

    ListOutput(L"", 1, ListOpLine);
    if (groups < 2)
        grand[1] = 0;
    // "Gesamt": a group without archers is blank.
    row.name = L"Gesamt";
    for (int k = 0; k < 7; ++k) {
        row.count[k] = grand[k];
        row.shown[k] = k == 0 || grand[k] != 0;
    }
    SendColumnLine<OverviewRow>(OverviewColumns, row, OverviewLayout, ListOpLine, -1, 0);
    return 0;
}
