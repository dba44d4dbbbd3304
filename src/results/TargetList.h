#pragma once
// The places of the current group target by target, empty places included:
// "Scheibeneinteilung" (withTotals 0) or "Scheibenliste mit Ringen" (withTotals 1).
// Sends lines into an output the caller has opened; always returns 0.
#include "output/ListOutput.h"

#include <string>

int PrintTargetList(int withTotals);

// The printer layout of the list.
extern const ListLayout TargetListLayout;
