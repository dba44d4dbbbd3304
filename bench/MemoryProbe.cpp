/*
 * Measures memory from /proc/self: the constructor trims the heap, resets the peak and reads the
 * resident set as the start, and Report later reads the peak and the trimmed resident set against
 * that start.
 */
#include "MemoryProbe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// A "kB" line of /proc/self/status ("VmRSS:", "VmHWM:"), or -1.
double StatusKb(const char* key)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    double kb = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, keyLength) == 0) {
            // strtod skips the spaces after the key and stops at " kB", so "VmRSS:   12345 kB"
            // gives 12345.
            kb = std::strtod(line + keyLength, nullptr);
            break;
        }
    std::fclose(f);
    return kb;
}

// Writing 5 to clear_refs sets the peak resident set back to the current one.
bool ResetPeak()
{
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

}  // namespace

MemoryProbe::MemoryProbe()
{
    // Free heap is handed back first, so that leftovers of earlier work do not raise the start.
    malloc_trim(0);
    peakReset_ = ResetPeak();
    startKb_ = StatusKb("VmRSS:");
}

void MemoryProbe::Report(benchmark::State& state) const
{
    const double peakKb = StatusKb("VmHWM:");
    // Trimming before the second reading keeps memory that was freed but still held by the
    // allocator out of "kept".
    malloc_trim(0);
    const double keptKb = StatusKb("VmRSS:");
    if (!peakReset_ || startKb_ < 0 || peakKb < 0 || keptKb < 0)
        return;
    // A peak of 51200 kB over a start of 10240 kB gives 40 MB.
    state.counters["peak_MB"] = (peakKb - startKb_) / 1024;
    state.counters["kept_MB"] = (keptKb - startKb_) / 1024;
}
