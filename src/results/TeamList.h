#pragma once
// "Mannschaftsliste": for each team class its teams with their members, always all teams
// (the argument is not used). Sends lines into an output the caller has opened; always
// returns 0.
#include "output/ListOutput.h"

int PrintTeamList(int unused);

// The printer layout of a team's lines.
extern const ListLayout TeamListLayout;
