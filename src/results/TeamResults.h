#pragma once
// Ranked result list of one team class, and the order of a team's members by total.
#include "data/Records.h"
#include "output/ListOutput.h"
#include "results/Rankings.h"

#include <vector>

#include <string>

extern const ListLayout TeamResultLayout;
extern const ListLayout TeamResultTitleLayout;

// The Archers index of member position j of a team, or 0 when the position holds no member:
// a place below 1 or above 396, a group outside 1..6, or a position past the team size.
int TeamMemberArcher(const TeamRecord& team, int j);

// The team's ranking key: sums over its TeamScoredCount best members.
ResultKey MakeTeamKey(const TeamRecord& team);
// Member positions of a team: TeamSize cut to 0..5; counted members: TeamScoredCount cut to
// 0..the positions.
int TeamMemberPositions();
int TeamCountedMembers();
// The team's member positions ordered by their totals as SortMembersByScore orders them,
// best first: the Archers index (0 where the position holds no member, with total 0), the
// total and the member group of each. Returns the number of positions.
int SortedTeamMembers(const TeamRecord& team, int archer[], int total[], int group[]);
// The teams of a team class (team indexes below MaxTeams whose class number is
// teamClassCode), in the result ranking of their MakeTeamKey: `index` gets their team indexes in ranked order;
// the result holds their places.
std::vector<int> RankTeamClass(int teamClassCode, std::vector<int>& index);

// Writes the list of the team class `teamClassCode` into an output the caller has opened.
// The first detailCount teams are shown member by member, the rest in one line each.
// Returns 1 when the class has at least one team, else 0.
int PrintTeamClassResults(const wchar_t* teamClassName, int teamClassCode, int detailCount);

// Whether some team of the tournament belongs to team class index k.
bool TeamClassInUse(int k);
