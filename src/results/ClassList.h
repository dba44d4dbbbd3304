#pragma once
// "Klassenliste": for each individual class its archers in place order, of the current
// group (allGroups 0) or of all groups (1). Sends lines into an output the caller has
// opened; always returns 0.
#include "output/ListOutput.h"

int PrintClassList(int allGroups);

// The printer layout of the list's lines.
extern const ListLayout ClassListLayout;
