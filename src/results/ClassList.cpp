/*
 * Prints the class list: for each class in ClassCode order, every archer of the listed groups
 * whose class text maps to that class's code, in group and slot order. A class gets its title and
 * column heading only when its first archer is found, and an end-block after its rows, so a class
 * without archers prints nothing. Title and rows use different layouts through the shared
 * ActiveListLayout, which PrintClassHead leaves set to the row layout.
 */
#include "results/ClassList.h"

#include "data/Text.h"
#include "output/ListColumns.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>

namespace {
// The empty lines around a class title and the title; a title is cut after 23 characters
// on the printer.
const ListLayout ClassListTitleLayout = {1, 1, 12, {1}, {23}, {0}, {176}, {'l'}};
struct ClassListRow {
    int group = 0;
    std::wstring label, name, club, country;
};

using ClassListColumn = ListColumn<ClassListRow>;

// Group, label, name, club, country; the club's heading stands over the country as well.
// The dashes run under the group and label as one, and under the club and country as one.
const ClassListColumn ClassListColumns[] = {
    {L"", 1, Whole(0, 1), {{0, 2, L'r'}}, [](const ClassListRow& r) { return NumberValue(r.group); }},
    {L"STN", 1, Plain(1), {{4, 6, L'r', 3}}, [](const ClassListRow& r) { return TextValue(r.label); }, DashRun::GoesOn},
    {L"NAME", 1, Text(1, 35, 35), {{14, 56, L'l'}}, [](const ClassListRow& r) { return TextValue(r.name); }},
    {L"VEREIN", 2, Text(2, 30, 30), {{72, 52, L'l'}}, [](const ClassListRow& r) { return TextValue(r.club); }},
    {L"",
     0,
     Text(1, 2, -1),
     {{125, 4, L'l'}},
     [](const ClassListRow& r) { return TextValue(r.country); },
     DashRun::GoesOn},
};

}  // namespace

// Built from the same column table that the heading and SendColumnLine use, so the printer
// positions agree with the row values.
const ListLayout ClassListLayout = ColumnLayout<ClassListRow>(ClassListColumns, 1, 10);

namespace {

void PrintClassHead(int classIndex)
{
    // The title layout must be active while the blank and title lines are sent. Switching back
    // before the heading leaves ClassListLayout active for the rows the caller sends next.
    ActiveListLayout = ClassListTitleLayout;
    ListOutput(L"", 8, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLine);
    // The title takes its name by the loop index, while archers are matched by the ClassCode at
    // that same index.
    const std::wstring title = ListLine(L"%ls", ToWide(ClassName[classIndex]).c_str());
    ListOutput(title.c_str(), 1, ListOpLine);
    ListOutput(L"", 1, ListOpLine);
    ActiveListLayout = ClassListLayout;
    const ColumnTable<ClassListRow> columns(ClassListColumns);
    ListOutput(HeadingLine(columns).c_str(), 1, ListOpLine);
    RuleOrDashes(DashLine(columns));
}
}  // namespace

int PrintClassList(int allGroups)
{
    int first = 0;
    int last = 0;
    ListedGroups(allGroups != 0, first, last);
    // A negative count lists no class, and a count above MaxClassCount is capped so the index
    // stays within the class tables.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    // One row object is reused, and every field is overwritten before each line.
    ClassListRow row;
    for (int c = 0; c < classes; ++c) {
        bool any = false;
        for (int g = first; g <= last; ++g) {
            const int n = ClampedSlotCount(GroupArcherCount[g - 1]);
            for (int slot = 1; slot <= n; ++slot) {
                const ArcherRecord& a = Archers[ArcherIndex(g, slot)];
                // An archer whose class number matches no ClassCode entry is never listed.
                if (ClassNumberOf(a.ClassText) != ClassCode[c])
                    continue;
                if (!any) {
                    PrintClassHead(c);
                    any = true;
                }
                row.group = a.Group;
                row.label = ToWide(a.TargetLabel);
                row.name = ToWide(a.Name);
                row.club = ToWide(a.Club);
                row.country = CountryColumn(a);
                SendColumnLine<ClassListRow>(ClassListColumns, row, ClassListLayout, ListOpLine);
            }
        }
        // Only a class that printed a head gets an end-block, so empty classes leave no trace in
        // the output.
        if (any)
            ListOutput(L"", 0, ListOpEndBlock);
    }
    return 0;
}
