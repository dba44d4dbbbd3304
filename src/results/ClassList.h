#pragma once
// "Klassenliste": for each individual class its archers in place order, of the current
// group (allGroups 0) or of all groups (1). Sends lines into an output the caller has
// opened; always returns 0.
int PrintClassList(int allGroups);
