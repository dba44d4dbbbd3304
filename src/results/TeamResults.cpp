/*
 * Ranks the teams of one team class and prints their results. RankTeamClass collects the teams of
 * the class in table order, and MakeTeamKey sums the ResultKeys of each team's best
 * TeamCountedMembers members. RankByResult then sorts the teams and gives equal keys a shared
 * place. PrintTeamClassResults prints a title and heading and then, for each team, either member
 * lines or a single summary line. Member positions become Archers indexes through
 * TeamMemberArcher, with 0 for none.
 */
#include "results/TeamResults.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/ListColumns.h"
#include "results/ListText.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

// What a line of the team results shows: a field left out of the line is blank.
struct TeamResultRow {
    bool teamShown = false;  // the place and the team's name
    int place = 0;
    std::u16string_view teamName;  // the records' text arrays
    bool memberShown = false;      // the member's group, label, name and total
    wchar_t group = L' ';
    std::u16string_view label, name;
    long long memberTotal = 0;
    long long teamTotal = 0;
};

using TeamColumn = ListColumn<TeamResultRow>;

// The row; its heading's group letter is blank with one group. The dashes run under the
// member's group, label and name as one, and under the two totals as one.
const TeamColumn TeamResultColumns[] = {
    {L" PL",
     1,
     Whole(0, 3),
     {{0, 6, L'r'}},
     [](const TeamResultRow& r) { return r.teamShown ? NumberValue(r.place) : ListValue{}; }},
    {L"MANNSCHAFT",
     1,
     Text(1, 35, 35),
     {{8, 57, L'l'}},
     [](const TeamResultRow& r) { return r.teamShown ? RecordValue(r.teamName) : ListValue{}; }},
    {nullptr,
     1,
     Character(1),
     {{70, 2, L'r'}},
     [](const TeamResultRow& r) {
         // The value points at the row's own group field, so the row must stay alive while the
         // line is built.
         return r.memberShown ? TextValue({&r.group, 1}) : ListValue{};
     }},
    {L"STN",
     1,
     RightText(1, 3),
     {{74, 6, L'r'}},
     [](const TeamResultRow& r) { return r.memberShown ? RecordValue(r.label) : ListValue{}; },
     DashRun::GoesOn},
    {L"TEILNEHMER",
     1,
     Text(1, 35, 35),
     {{82, 52, L'l'}},
     [](const TeamResultRow& r) { return r.memberShown ? RecordValue(r.name) : ListValue{}; },
     DashRun::GoesOn},
    {L"",
     1,
     Whole(1, 4),
     {{138, 8, L'r'}},
     [](const TeamResultRow& r) { return r.memberShown ? NumberValue(r.memberTotal) : ListValue{}; }},
    {L"SUMME",
     1,
     Whole(1, 5),
     {{150, 10, L'r'}},
     [](const TeamResultRow& r) { return NumberValue(r.teamTotal); },
     DashRun::GoesOn},
};

}  // namespace

const ListLayout TeamResultLayout = ColumnLayout<TeamResultRow>(TeamResultColumns, 1, 10);

const ListLayout TeamResultTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

// Bounds the local member arrays; TeamMemberPositions clamps TeamSize to it, so no loop indexes
// past them.
constexpr int MaxMembers = 5;

int TeamCount() { return std::clamp<int>(MaxTeams, 0, TeamTableSize - 1); }

struct Member {
    int archer = 0;  // Archers index, 0 = none
    int group = 0;   // MemberGroup of the position
    ResultKey key;   // the member's own key; a team counts the sums of its best members
};

Member ReadMember(const TeamRecord& team, int j)
{
    Member m;
    m.archer = TeamMemberArcher(team, j);
    // A position without a member keeps archer 0, group 0 and an all-zero key, so it sorts as
    // total 0.
    if (m.archer == 0)
        return m;
    m.group = team.MemberGroup[j];
    m.key = MakeResultKey(Archers[m.archer]);
    return m;
}

void Line(const std::wstring& text, int op) { ListOutput(text.c_str(), 1, op); }

}  // namespace

int TeamMemberPositions() { return std::clamp<int>(TeamSize, 0, MaxMembers); }

// Example: TeamSize 4 and TeamScoredCount 3 count the best 3 members, and a TeamScoredCount of 7
// is cut to 4.
int TeamCountedMembers() { return std::clamp<int>(TeamScoredCount, 0, TeamMemberPositions()); }

int TeamMemberArcher(const TeamRecord& team, int j)
{
    if (j < 0 || j >= TeamMemberPositions())
        return 0;
    const int slot = team.MemberSlot[j];
    const int group = team.MemberGroup[j];
    // Slot 0 is rejected, so index 0 never names a member and stands for none; slot 3 of group 1
    // gives SlotsPerGroup + 3.
    if (slot < 1 || slot > SlotsPerGroup || group < 0 || group >= MaxGroups)
        return 0;
    return group * SlotsPerGroup + slot;
}

ResultKey MakeTeamKey(const TeamRecord& team)
{
    const int n = TeamMemberPositions();
    Member members[MaxMembers];
    int totals[MaxMembers];
    int position[MaxMembers];
    // SortMembersByScore moves two companion arrays, but only position is needed here, so unused
    // fills the second.
    int unused[MaxMembers];
    for (int j = 0; j < n; ++j) {
        members[j] = ReadMember(team, j);
        // Member totals are ordered in the int arrays of SortMembersByScore.
        totals[j] = ClampedToInt(members[j].key.total);
        position[j] = j;
        unused[j] = 0;
    }
    SortMembersByScore(totals, position, unused, n);
    ResultKey key;
    // Sums the best members by total. Example: totals 250, 300, 280 with two counted take
    // positions 1 and 2 for a total of 580, and their hits and counts are added too.
    for (int j = 0; j < TeamCountedMembers(); ++j) {
        const Member& m = members[position[j]];
        key.total += m.key.total;
        key.hits += m.key.hits;
        key.countA += m.key.countA;
        key.countB += m.key.countB;
    }
    return key;
}

int SortedTeamMembers(const TeamRecord& team, int archer[], int total[], int group[])
{
    const int n = TeamMemberPositions();
    for (int j = 0; j < n; ++j) {
        const Member m = ReadMember(team, j);
        // Totals pass through ClampedToInt because SortMembersByScore orders int arrays; archer
        // and group move along with them.
        total[j] = ClampedToInt(m.key.total);
        archer[j] = m.archer;
        group[j] = m.group;
    }
    SortMembersByScore(total, archer, group, n);
    return n;
}

std::vector<int> RankTeamClass(int teamClassCode, std::vector<int>& index)
{
    std::vector<ResultKey> keys;
    index.clear();
    for (int t = 0; t < TeamCount(); ++t) {
        // Teams are collected in table order, which is the order that equal keys start from in
        // RankByResult.
        if (LeadingInt(Teams[t].ClassText, 4) != teamClassCode)
            continue;
        keys.push_back(MakeTeamKey(Teams[t]));
        index.push_back(t);
    }
    return RankByResult(keys, index);
}

bool TeamClassInUse(int k)
{
    if (k < 0 || k >= ClassTableSize)
        return false;
    for (int t = 0; t < TeamCount(); ++t)
        if (LeadingInt(Teams[t].ClassText, 4) == TeamClassCode[k])
            return true;
    return false;
}

int PrintTeamClassResults(const wchar_t* teamClassName, int teamClassCode, int detailCount)
{
    ActiveListLayout = TeamResultLayout;

    std::vector<int> index;
    const std::vector<int> places = RankTeamClass(teamClassCode, index);
    const int teams = static_cast<int>(index.size());
    // A class without teams prints nothing, not even its title.
    if (teams == 0)
        return 0;

    const bool printer = OutputMedium == MediumPrinter;
    const int textOp = printer ? ListOpLineAlt : ListOpLine;

    ListOutput(nullptr, TeamCountedMembers() + 4, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLineAlt);
    const std::wstring title =
        IntermediateArrowCount != 0
            ? ListLine(L"Mannschaft %ls       Zwischenstand nach %d Pfeilen", teamClassName, IntermediateArrowCount)
            : ListLine(L"Mannschaft %ls", teamClassName);
    PrintRankedListTitle(title, TeamResultTitleLayout, TeamResultLayout);
    // Outside the printer, an empty line separates the title from the heading.
    if (!printer)
        ListOutput(L"", 1, ListOpLine);
    const ColumnTable<TeamResultRow> columns(TeamResultColumns);
    Line(HeadingLine(columns, {GroupCount == 1 ? L" " : L"G"}), textOp);
    RuleOrDashes(DashLine(columns));

    TeamResultRow row;
    for (int p = 0; p < teams; ++p) {
        const TeamRecord& team = Teams[index[static_cast<size_t>(p)]];
        const bool last = p == teams - 1;
        int totals[MaxMembers];
        int archer[MaxMembers];
        int group[MaxMembers];
        const int n = SortedTeamMembers(team, archer, totals, group);
        row.place = places[static_cast<size_t>(p)];
        row.teamName = RecordArray(team.Name);
        // Example: detailCount 3 prints the teams at positions 0 to 2 with member lines and every
        // later team as one summary line; detailCount 0 prints summaries only.
        if (p + 1 <= detailCount) {
            int m = 0;
            // Members are sorted best first, so those with a positive total come first; m counts
            // them and s caps m at the counted members. Example: 4 positions, 3 counted and totals
            // 300, 280, 0, 0 give m 2, s 2 and a team total of 580.
            for (int j = 0; j < n; ++j)
                if (totals[j] > 0)
                    ++m;
            const int s = std::min(m, TeamCountedMembers());
            row.teamTotal = 0;
            for (int j = 0; j < s; ++j)
                row.teamTotal += totals[j];
            ListOutput(nullptr, -m, ListOpKeepTogether);
            // The first member's line names the team; the line of the last counted member,
            // when more than one counts, ends with the team total.
            row.memberShown = true;
            for (int j = 0, shown = 0; j < n && shown < m; ++j) {
                if (totals[j] <= 0)
                    continue;
                const int k = shown++;
                const ArcherRecord& a = Archers[archer[j]];
                row.teamShown = k == 0;
                row.group = GroupCount == 1 ? L' ' : L"123456"[group[j]];
                row.label = RecordArray(a.TargetLabel);
                row.name = RecordArray(a.Name);
                row.memberTotal = totals[j];
                // The line with k == s - 1 gets 7, which includes the seventh column, SUMME; every
                // other line gets 6. With s equal to 1, no line shows the sum.
                SendColumnLine(columns, row, TeamResultLayout, ListOpLineAlt, k == s - 1 && s > 1 ? 7 : 6);
            }
            // No empty line follows the last team, or a team whose members all have a total of 0
            // or less.
            if (m > 0 && !last)
                ListOutput(L"", 1, textOp);
        } else {
            row.teamShown = true;
            row.memberShown = false;
            row.teamTotal = 0;
            // Sums the first TeamCountedMembers sorted totals; positions without a member add 0.
            for (int j = 0; j < TeamCountedMembers(); ++j)
                row.teamTotal += totals[j];
            SendColumnLine(columns, row, TeamResultLayout, ListOpLineAlt);
            if (!last)
                ListOutput(L"", 1, textOp);
        }
    }
    ListOutput(nullptr, 0, ListOpEndBlock);
    // Returns 1 once the class has been printed, against 0 for a class without teams.
    return 1;
}
