#pragma once
// "Mannschaftsliste": for each team class its teams with their members, always all teams
// (the argument is not used). Sends lines into an output the caller has opened; always
// returns 0.
#include "output/ListOutput.h"

#include <string>

int PrintTeamList(int unused);

// printf's format of a team's first line, and the printer layout of its lines.
std::wstring TeamListRowFormat();
extern const ListLayout TeamListLayout;
