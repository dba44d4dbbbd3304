#pragma once
// "Mannschaftsliste": for each team class its teams with their members, always all teams
// (the argument is not used). Sends lines into an output the caller has opened; always
// returns 0.
int PrintTeamList(int unused);
