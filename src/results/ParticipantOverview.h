#pragma once
// "Übersichtsliste": the number of archers per class and per group, with totals, always
// over all groups (the argument is not used). Sends lines into an output the caller has
// opened; always returns 0.
#include "output/ListOutput.h"

#include <string>

int PrintParticipantOverview(int unused);

// printf's format of a class's line, and the printer layouts of the heading and the lines.
std::wstring ParticipantOverviewRowFormat();
extern const ListLayout OverviewHeaderLayout;
extern const ListLayout OverviewLayout;
