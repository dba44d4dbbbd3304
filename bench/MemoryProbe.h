#pragma once
// The memory a piece of work adds to the process, from its resident set: the peak while it
// ran and what it keeps afterwards. Memory that the allocator holds free is handed back
// before each reading, so that work measured after other work is not hidden in its leftovers.
#include <benchmark/benchmark.h>

class MemoryProbe {
public:
    // Starts measuring: from here the peak is counted afresh.
    MemoryProbe();
    // Puts the peak and the kept memory (in MB above the start) into the benchmark's counters
    // "peak_MB" and "kept_MB"; nothing when the kernel did not let the peak be reset.
    void Report(benchmark::State& state) const;

private:
    double startKb_ = 0;
    bool peakReset_ = false;
};
