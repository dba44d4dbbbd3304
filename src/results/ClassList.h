#pragma once
// "Klassenliste": for each individual class its archers in place order, of the current
// group (allGroups 0) or of all groups (1). Sends lines into an output the caller has
// opened; always returns 0.
#include "output/ListOutput.h"

#include <string>

int PrintClassList(int allGroups);

// printf's format of an archer's line, and the printer layout of the list's lines.
std::wstring ClassListRowFormat();
extern const ListLayout ClassListLayout;
