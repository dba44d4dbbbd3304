// The benchmark program: runs every benchmark of bench/*.cpp, then prints the registered
// ratios from the times of this run. With "--instructions=NAME" it runs one instruction pass
// for callgrind instead (InstructionPasses.h).
#include "BenchRatios.h"
#include "InstructionPasses.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <map>

namespace {

std::vector<BenchRatio>& Ratios()
{
    static std::vector<BenchRatio> ratios;
    return ratios;
}

// Prints as the console reporter does and keeps each benchmark's time per iteration and its
// counters.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration && !run.error_occurred) {
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
                for (const auto& [name, counter] : run.counters)
                    counters[run.benchmark_name()][name] = counter.value;
            }
    }

    void PrintRatios() const
    {
        for (const BenchRatio& ratio : Ratios()) {
            double measured = 0, baseline = 0;
            if (!Sum(ratio.measured, ratio.counter, measured) || !Sum(ratio.baseline, ratio.counter, baseline)
                || baseline <= 0)
                continue;
            const double r = measured / baseline;
            const double scale = ratio.counter.empty() ? 1e3 : 1;
            const char* unit = ratio.counter.empty() ? "ms" : ratio.counter.c_str();
            std::printf("%-60s %9.3f %s / %9.3f %s = %6.2f",
                        ratio.label.c_str(),
                        measured * scale,
                        unit,
                        baseline * scale,
                        unit,
                        r);
            if (ratio.goal > 0)
                std::printf("  (goal <= %g: %s)", ratio.goal, r <= ratio.goal ? "met" : "NOT met");
            std::printf("\n");
        }
    }

private:
    // The time of the named benchmarks, or their `counter`, added up.
    bool Sum(const std::vector<std::string>& names, const std::string& counter, double& total) const
    {
        for (const std::string& name : names) {
            const double* value = counter.empty() ? Find(seconds, name) : nullptr;
            if (!counter.empty())
                if (const auto* runCounters = Find(counters, name))
                    value = Find(*runCounters, counter);
            if (!value)
                return false;
            total += *value;
        }
        return true;
    }

    template <class Value> static const Value* Find(const std::map<std::string, Value>& map, const std::string& key)
    {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }

    std::map<std::string, double> seconds;
    std::map<std::string, std::map<std::string, double>> counters;  // by benchmark, by name
};

}  // namespace

bool AddRatio(BenchRatio ratio)
{
    Ratios().push_back(std::move(ratio));
    return true;
}

int main(int argc, char** argv)
{
    // Benchmarks of forms need the application object; it runs offscreen (scripts/bench).
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (const int code = RunInstructionCommand(argc, argv); code >= 0)
        return code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of this run (figure / baseline):\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
