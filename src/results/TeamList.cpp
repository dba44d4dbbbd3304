#include "results/TeamList.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "output/ListOutput.h"
#include "results/ListText.h"

#include <algorithm>

namespace {
// The empty first line and the title, which takes characters 20 to 42 of its line.
const ListLayout TeamListTitleLayout = {1, 1, 12, {20}, {23}, {0}, {176}, {'c'}};
// Team name, group, label, member's name.
const ListLayout TeamListLayout = {
    4, 1, 10,
    {1, 37, 39, 43},
    {35, 1, 3, 35},
    {0, 57, 61, 70},
    {56, 2, 6, 52},
    {'l', 'r', 'r', 'l'},
};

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
                const std::wstring heading =
                    ListLine(L"%-34ls %ls", ToWide(TeamClassName[k]).c_str(), L" G Stn Teilnehmer");
                ListOutput(heading.c_str(), 1, ListOpLine);
                RuleOrDashes(L"----------------------------------- ---------------------");
                any = true;
            } else if (printer && (ListPageControl(-3) < TeamSize * PrintLineHeight ||
                                   !PrinterRoomFor(1 + TeamLineCount(team, members)))) {
                // A team stays on one page: TeamSize line heights alone leave too little room
                // for the empty line and the team's lines.
                ListPageControl(-1);
            } else {
                ListOutput(L"", 1, ListOpLine);
            }

            const ArcherRecord* first = MemberPlace(team, 0);
            const std::wstring label = first ? ToWide(first->TargetLabel) : std::wstring(L"   ");
            const std::wstring name = first ? ToWide(first->Name) : std::wstring();
            const std::wstring line = ListLine(L"%-35.35ls %lc %ls %ls", ToWide(team.Name).c_str(),
                                               GroupCharacter(team, 0), label.c_str(), name.c_str());
            ListOutput(line.c_str(), 1, ListOpLine);
            for (int m = 1; m < members; ++m) {
                const ArcherRecord* member = MemberPlace(team, m);
                if (!member || TrimmedLength(member->Name) == 0)
                    continue;
                const std::wstring memberLine =
                    ListLine(L"                                    %lc %ls %ls", GroupCharacter(team, m),
                             ToWide(member->TargetLabel).c_str(), ToWide(member->Name).c_str());
                ListOutput(memberLine.c_str(), 1, ListOpLine);
            }
        }
        if (any)
            ListOutput(L"", 0, ListOpEndBlock);
    }
    return 0;
}
