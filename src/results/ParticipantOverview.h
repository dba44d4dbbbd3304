#pragma once
// "Übersichtsliste": the number of archers per class and per group, with totals, always
// over all groups (the argument is not used). Sends lines into an output the caller has
// opened; always returns 0.
#include "output/ListOutput.h"

int PrintParticipantOverview(int unused);

// The printer layouts of the heading and the lines.
extern const ListLayout OverviewHeaderLayout;
extern const ListLayout OverviewLayout;
