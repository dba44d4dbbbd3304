#include "results/TeamResults.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "output/ListRow.h"
#include "results/ListText.h"

#include <algorithm>
#include <cwchar>
#include <vector>

const ListLayout TeamResultLayout = {
    7, 1, 10,
    {1, 5, 41, 43, 47, 83, 88},
    {3, 35, 1, 3, 35, 4, 5},
    {0, 8, 70, 74, 82, 138, 150},
    {6, 57, 2, 6, 52, 8, 10},
    L"rlrrlrr",
};

const ListLayout TeamResultTitleLayout = {1, 1, 12, {1}, {1}, {0}, {176}, L"l"};

namespace {

constexpr int MaxMembers = 5;

int TeamCount()
{
    return std::clamp<int>(MaxTeams, 0, TeamTableSize - 1);
}

struct Member {
    int archer = 0;  // Archers index, 0 = none
    int group = 0;   // MemberGroup of the position
    ResultKey key;   // the member's own key; a team counts the sums of its best members
};

Member ReadMember(const TeamRecord& team, int j)
{
    Member m;
    m.archer = TeamMemberArcher(team, j);
    if (m.archer == 0)
        return m;
    m.group = team.MemberGroup[j];
    m.key = MakeResultKey(Archers[m.archer]);
    return m;
}

void Line(const std::wstring& text, int op)
{
    ListOutput(text.c_str(), 1, op);
}

}  // namespace

int TeamMemberPositions()
{
    return std::clamp<int>(TeamSize, 0, MaxMembers);
}

int TeamCountedMembers()
{
    return std::clamp<int>(TeamScoredCount, 0, TeamMemberPositions());
}

int TeamMemberArcher(const TeamRecord& team, int j)
{
    if (j < 0 || j >= TeamMemberPositions())
        return 0;
    const int slot = team.MemberSlot[j];
    const int group = team.MemberGroup[j];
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
    const wchar_t groupHeading = GroupCount == 1 ? L' ' : L'G';

    std::vector<int> index;
    const std::vector<int> places = RankTeamClass(teamClassCode, index);
    const int teams = static_cast<int>(index.size());
    if (teams == 0)
        return 0;

    const bool printer = OutputMedium == MediumPrinter;
    const int textOp = printer ? ListOpLineAlt : ListOpLine;

    ListOutput(nullptr, TeamCountedMembers() + 4, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLineAlt);
    const std::wstring title = IntermediateArrowCount != 0
        ? ListLine(L"Mannschaft %ls       Zwischenstand nach %d Pfeilen", teamClassName,
                   IntermediateArrowCount)
        : ListLine(L"Mannschaft %ls", teamClassName);
    PrintRankedListTitle(title, TeamResultTitleLayout, TeamResultLayout);
    if (!printer)
        ListOutput(L"", 1, ListOpLine);
    std::wstring heading = std::wstring(L" PL MANNSCHAFT                          G STN TEILNEHM") +
                           L"ER                               SUMME";
    heading[40] = groupHeading;
    Line(heading, textOp);
    RuleOrDashes(std::wstring(L"--- ----------------------------------- --------------") +
                 L"--------------------------- ----------");

    for (int p = 0; p < teams; ++p) {
        const TeamRecord& team = Teams[index[static_cast<size_t>(p)]];
        const int place = places[static_cast<size_t>(p)];
        const bool last = p == teams - 1;
        int totals[MaxMembers];
        int archer[MaxMembers];
        int group[MaxMembers];
        const int n = SortedTeamMembers(team, archer, totals, group);
        if (p + 1 <= detailCount) {
            int m = 0;
            for (int j = 0; j < n; ++j)
                if (totals[j] > 0)
                    ++m;
            const int s = std::min(m, TeamCountedMembers());
            long long teamTotal = 0;
            for (int j = 0; j < s; ++j)
                teamTotal += totals[j];
            ListOutput(nullptr, -m, ListOpKeepTogether);
            for (int j = 0, shown = 0; j < n && shown < m; ++j) {
                if (totals[j] <= 0)
                    continue;
                ++shown;
                const ArcherRecord& a = Archers[archer[j]];
                const wchar_t g = GroupCount == 1 ? L' ' : L"123456"[group[j]];
                const std::wstring label = RecordText(a.TargetLabel);
                const std::wstring name = RecordText(a.Name);
                const int k = shown - 1;
                ListRow text;
                if (k == 0)
                    text = FormatListRow(L"%3d %-35.35ls %lc %3ls %-35.35ls %4d", place,
                                         RecordText(team.Name).c_str(), static_cast<wint_t>(g), label.c_str(),
                                         name.c_str(), totals[j]);
                else if (k == s - 1 && s > 1)
                    text = FormatListRow(L"%-39.39ls %lc %3ls %-35.35ls %4d %5lld", L" ", static_cast<wint_t>(g),
                                         label.c_str(), name.c_str(), totals[j], teamTotal);
                else
                    text = FormatListRow(L"%-39.39ls %lc %3ls %-35.35ls %4d", L" ", static_cast<wint_t>(g),
                                         label.c_str(), name.c_str(), totals[j]);
                ListOutputRow(text, 1, ListOpLineAlt);
            }
            if (m > 0 && !last)
                ListOutput(L"", 1, textOp);
        } else {
            long long teamTotal = 0;
            for (int j = 0; j < TeamCountedMembers(); ++j)
                teamTotal += totals[j];
            ListOutputRow(FormatListRow(L"%3d %-35.35ls %-46.46ls %5lld", place, RecordText(team.Name).c_str(), L" ",
                                        teamTotal),
                          1, ListOpLineAlt);
            if (!last)
                ListOutput(L"", 1, textOp);
        }
    }
    ListOutput(nullptr, 0, ListOpEndBlock);
    return 1;
}
