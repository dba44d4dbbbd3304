#pragma once
// Club and country results: every registered archer of all groups, club by club (country
// by country), best total first, with the running sum of the best 2 to 51 totals.
// Both send lines into an output the caller has opened and return 0.
#include "output/ListOutput.h"

#include <string>

int PrintClubResults();
int PrintCountryResults();

// 1 + the highest team index whose name or team-class text is not blank; 0 when none.
int CountTeamsInUse();

// The printer layouts of the lists, in Arial 8 pt before ListFont chooses.
extern const ListLayout ClubResultLayout;
extern const ListLayout CountryResultLayout;
