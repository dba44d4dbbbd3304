#include "results/TeamResults.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/Text.h"
#include "output/ListRow.h"
#include "results/ListText.h"

#include <algorithm>
#include <climits>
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

// Member totals go through the int arrays of SortMembersByScore.
int Saturated(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

int MemberCount()
{
    return std::clamp<int>(TeamSize, 0, MaxMembers);
}

int ScoredCount()
{
    return std::clamp<int>(TeamScoredCount, 0, MemberCount());
}

int TeamCount()
{
    return std::clamp<int>(MaxTeams, 0, TeamTableSize - 1);
}

struct Member {
    int archer = 0;  // Archers index, 0 = none
    int group = 0;   // MemberGroup of the position
    int64_t total = 0, hits = 0, countA = 0, countB = 0;
};

Member ReadMember(const TeamRecord& team, int j)
{
    Member m;
    m.archer = TeamMemberArcher(team, j);
    if (m.archer == 0)
        return m;
    const ArcherRecord& a = Archers[m.archer];
    m.group = team.MemberGroup[j];
    m.total = ExactSumOverRounds(a.RoundScore);
    m.hits = ExactSumOverRounds(a.RoundHits);
    if (Dbsv3dScoring == 1 && RoundCount == 2) {
        m.countA = a.RoundScore[1];
        m.countB = a.RoundCountA[0];
    } else {
        m.countA = ExactSumOverRounds(a.RoundCountA);
        m.countB = ExactSumOverRounds(a.RoundCountB);
    }
    return m;
}

void Line(const std::wstring& text, int op)
{
    ListOutput(text.c_str(), 1, op);
}

}  // namespace

void SortMembersByScore(int totals[], int a[], int b[], int n)
{
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int k = i + 1; k < n; ++k)
            if (totals[k] > totals[best])
                best = k;
        if (best != i) {
            std::swap(totals[i], totals[best]);
            std::swap(a[i], a[best]);
            std::swap(b[i], b[best]);
        }
    }
}

int TeamMemberArcher(const TeamRecord& team, int j)
{
    if (j < 0 || j >= MemberCount())
        return 0;
    const int slot = team.MemberSlot[j];
    const int group = team.MemberGroup[j];
    if (slot < 1 || slot > SlotsPerGroup || group < 0 || group >= MaxGroups)
        return 0;
    return group * SlotsPerGroup + slot;
}

ResultKey MakeTeamKey(const TeamRecord& team)
{
    const int n = MemberCount();
    Member members[MaxMembers];
    int totals[MaxMembers];
    int position[MaxMembers];
    int unused[MaxMembers];
    for (int j = 0; j < n; ++j) {
        members[j] = ReadMember(team, j);
        totals[j] = Saturated(members[j].total);
        position[j] = j;
        unused[j] = 0;
    }
    SortMembersByScore(totals, position, unused, n);
    ResultKey key;
    for (int j = 0; j < ScoredCount(); ++j) {
        const Member& m = members[position[j]];
        key.total += m.total;
        key.hits += m.hits;
        key.countA += m.countA;
        key.countB += m.countB;
    }
    return key;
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

    std::vector<ResultKey> keys;
    std::vector<int> index;
    for (int t = 0; t < TeamCount(); ++t) {
        if (LeadingInt(Teams[t].ClassText, 4) != teamClassCode)
            continue;
        keys.push_back(MakeTeamKey(Teams[t]));
        index.push_back(t);
    }
    const int teams = static_cast<int>(keys.size());
    if (teams == 0)
        return 0;
    const std::vector<int> places = RankKeys(keys, index);

    const bool printer = OutputMedium == MediumPrinter;
    const int textOp = printer ? ListOpLineAlt : ListOpLine;

    ListOutput(nullptr, ScoredCount() + 4, ListOpKeepTogether);
    ListOutput(L"", 1, ListOpLineAlt);
    const std::wstring title = IntermediateArrowCount != 0
        ? ListLine(L"Mannschaft %ls       Zwischenstand nach %d Pfeilen", teamClassName,
                   IntermediateArrowCount)
        : ListLine(L"Mannschaft %ls", teamClassName);
    if (printer) {
        ActiveListLayout = TeamResultTitleLayout;
        ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(title.size());
        Line(title, ListOpLineAlt);
        ActiveListLayout = TeamResultLayout;
        ListOutput(L"", 1, ListOpLineAlt);
    } else {
        Line(title, ListOpLine);
        ListOutput(L"", 1, ListOpLine);
    }
    std::wstring heading = std::wstring(L" PL MANNSCHAFT                          G STN TEILNEHM") +
                           L"ER                               SUMME";
    heading[40] = groupHeading;
    Line(heading, textOp);
    if (printer)
        ListOutput(nullptr, 1, ListOpRule);
    else
        Line(std::wstring(L"--- ----------------------------------- --------------") +
                 L"--------------------------- ----------",
             ListOpLine);

    for (int p = 0; p < teams; ++p) {
        const TeamRecord& team = Teams[index[static_cast<size_t>(p)]];
        const int place = places[static_cast<size_t>(p)];
        const bool last = p == teams - 1;
        const int n = MemberCount();
        int totals[MaxMembers];
        int archer[MaxMembers];
        int group[MaxMembers];
        for (int j = 0; j < n; ++j) {
            const Member m = ReadMember(team, j);
            totals[j] = Saturated(m.total);
            archer[j] = m.archer;
            group[j] = m.group;
        }
        SortMembersByScore(totals, archer, group, n);
        if (p + 1 <= detailCount) {
            int m = 0;
            for (int j = 0; j < n; ++j)
                if (totals[j] > 0)
                    ++m;
            const int s = std::min(m, ScoredCount());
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
            for (int j = 0; j < ScoredCount(); ++j)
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
