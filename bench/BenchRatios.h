#pragma once
// Ratios between benchmarks of one run, printed after all of them: a figure of ours beside
// a baseline measured on the same machine at the same time, so that the goals hold on any
// machine. A ratio may also compare a counter of the benchmarks, such as the memory they
// added. A benchmark file registers its ratios with a static AddRatio.
#include <string>
#include <vector>

struct BenchRatio {
    std::string label;
    std::vector<std::string> measured;  // benchmark names whose times add up to the figure
    std::vector<std::string> baseline;  // ... and to the baseline
    double goal = 0;                    // the ratio must stay at or below it; 0: none
    std::string counter = {};           // compare this counter of theirs instead of their times
};

// Returns a value to initialise a static with.
bool AddRatio(BenchRatio ratio);
