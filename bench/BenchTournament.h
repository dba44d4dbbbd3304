#pragma once
// The full tournament the benchmarks work on: 6 groups of 396 archers with scores in four
// rounds, 24 classes, 99 teams in 6 team classes.
void FullTournament();
