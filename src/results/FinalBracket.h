#pragma once
// The first round of a knock-out final: the archers of the chosen classes ranked by their
// qualification score and paired by seed, with free passes where the field is not full.
#include "output/ListOutput.h"

#include <vector>

// The qualification rank (1-based) at each bracket position for a field of 8, 16 or 32;
// positions 2m and 2m+1 form match m+1. 0 for any other field size or position.
int BracketSeedOrder(int places, int position);

extern const ListLayout FinalBracketLayout;

// Prints the bracket of `places` positions for the classes `classCodes` (in the order
// chosen) into the output the caller has opened, then ends the list and closes the output.
// `medium` 2 (file) writes one separated record per position, any other medium the
// five-line matches.
void PrintFinalBracket(int places, int medium, const std::vector<int>& classCodes);
