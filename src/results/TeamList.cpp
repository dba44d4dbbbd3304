#include "results/TeamList.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "output/ListColumns.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>

namespace {
// The empty first line and the title, which takes characters 20 to 42 of its line.
const ListLayout TeamListTitleLayout = {1, 1, 12, {20}, {23}, {0}, {176}, {'c'}};
struct TeamListRow {
    std::wstring team;
    wchar_t group = L' ';
    std::wstring label, name;
};

using TeamListColumn = ListColumn<TeamListRow>;

// Team name, group, label, member's name; the team class's name heads the team names.
const TeamListColumn TeamListColumns[] = {
    {nullptr, 1, Text(0, 35, 35), {{0, 56, L'l'}}, [](const TeamListRow& r) { return TextValue(r.team); }},
    {L"G",
     1,
     Character(1),
     {{57, 2, L'r'}},
     [](const TeamListRow& r) {
         return TextValue({&r.group, 1});
     }},
    {L"Stn", 1, Plain(1), {{61, 6, L'r', 3}}, [](const TeamListRow& r) { return TextValue(r.label); }},
    {L"Teilnehmer", 1, Plain(1), {{70, 52, L'l', 35}}, [](const TeamListRow& r) { return TextValue(r.name); }},
};

// The dash line runs as it always has, over the members' columns in part.
constexpr const wchar_t* TeamListDashes = L"----------------------------------- ---------------------";

}  // namespace

const ListLayout TeamListLayout = ColumnLayout<TeamListRow>(TeamListColumns, 1, 10);

namespace {

// The place of a member position, or nullptr when the position holds no member: a place
// below 1 (also the slot 0 of an unset member, which would otherwise name the last place
// of the group before) or a group or place outside the table.
const ArcherRecord* MemberPlace(const TeamRecord& team, int position)
{
    const int slot = team.MemberSlot[position];
    const int group = team.MemberGroup[position];
    if (slot < 1 || slot > SlotsPerGroup || group < 0 || group >= MaxGroups)
        return nullptr;
    return &Archers[group * SlotsPerGroup + slot];
}

// Lines a team takes in the list: its first line and each further member with a name.
int TeamLineCount(const TeamRecord& team, int members)
{
    int lines = 1;
    for (int m = 1; m < members; ++m) {
        const ArcherRecord* member = MemberPlace(team, m);
        if (member && TrimmedLength(member->Name) > 0)
            ++lines;
    }
    return lines;
}

wchar_t GroupCharacter(const TeamRecord& team, int position)
{
    if (GroupCount == 1 || !MemberPlace(team, position))
        return L' ';
    return L"123456"[team.MemberGroup[position]];
}
}  // namespace

int PrintTeamList(int)
{
    ActiveListLayout = TeamListTitleLayout;
    ListOutput(L"", 1, ListOpLine);
    ListOutput(L"                   M a n n s c h a f t e n", 1, ListOpLine);
    ActiveListLayout = TeamListLayout;

    const bool printer = OutputIsPrinter();
    const ColumnTable<TeamListRow> columns(TeamListColumns);
    TeamListRow row;
    const int teams = std::clamp(MaxTeams, 0, TeamTableSize - 1);
    const int members = std::clamp(TeamSize, 1, 5);
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    for (int k = 0; k < teamClasses; ++k) {
        bool any = false;
        for (int t = 0; t < teams; ++t) {
            const TeamRecord& team = Teams[t];
            if (ClassNumberOf(team.ClassText) != TeamClassCode[k])
                continue;
            if (!any) {
                ListOutput(L"", TeamSize + 3, ListOpKeepTogether);
                ListOutput(L"", 1, ListOpLine);
                const std::wstring className = ToWide(TeamClassName[k]);
                ListOutput(HeadingLine(columns, {className}).c_str(), 1, ListOpLine);
                RuleOrDashes(TeamListDashes);
                any = true;
            } else if (printer
                       && (ListPageControl(-3) < TeamSize * PrintLineHeight
                           || !PrinterRoomFor(1 + TeamLineCount(team, members)))) {
                // A team stays on one page: TeamSize line heights alone leave too little room
                // for the empty line and the team's lines.
                ListPageControl(-1);
            } else {
                ListOutput(L"", 1, ListOpLine);
            }

            // The team's first line, with its member 0 (a blank label when that position
            // holds no member); then each further member with a name.
            const ArcherRecord* first = MemberPlace(team, 0);
            row.team = ToWide(team.Name);
            row.group = GroupCharacter(team, 0);
            row.label = first ? ToWide(first->TargetLabel) : std::wstring(L"   ");
            row.name = first ? ToWide(first->Name) : std::wstring();
            SendColumnLine(columns, row, TeamListLayout, ListOpLine);
            row.team.clear();
            for (int m = 1; m < members; ++m) {
                const ArcherRecord* member = MemberPlace(team, m);
                if (!member || TrimmedLength(member->Name) == 0)
                    continue;
                row.group = GroupCharacter(team, m);
                row.label = ToWide(member->TargetLabel);
                row.name = ToWide(member->Name);
                SendColumnLine(columns, row, TeamListLayout, ListOpLine);
            }
        }
        if (any)
            ListOutput(L"", 0, ListOpEndBlock);
    }
    return 0;
}
