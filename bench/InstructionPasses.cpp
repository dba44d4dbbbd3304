/*
 * Keeps the lists of instruction passes and ratios that benchmark files fill from their static
 * initialisers, and acts on the command line that main hands over before any benchmark runs. Each
 * list is a function-local static, so it already exists when another file's static registers into
 * it.
 */
#include "InstructionPasses.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<InstructionPass>& Passes()
{
    static std::vector<InstructionPass> passes;
    return passes;
}

std::vector<InstructionRatio>& Ratios()
{
    static std::vector<InstructionRatio> ratios;
    return ratios;
}

}  // namespace

// callgrind collects only inside this function (--toggle-collect=MeasuredPass*): it must
// keep its own name in the program.
extern "C" __attribute__((noinline)) void MeasuredPass(const std::function<void()>* run)
{
    (*run)();
    // Because this statement follows the call, the call cannot become a tail jump, and the pass
    // runs while MeasuredPass is still on the stack for callgrind to collect in.
    __asm__ volatile("" ::: "memory");
}

bool AddInstructionPass(InstructionPass pass)
{
    Passes().push_back(std::move(pass));
    return true;
}

bool AddInstructionRatio(InstructionRatio ratio)
{
    Ratios().push_back(std::move(ratio));
    return true;
}

int RunInstructionCommand(int argc, char** argv)
{
    // With no argument, -1 lets main go on to the benchmarks.
    if (argc < 2)
        return -1;
    if (std::strcmp(argv[1], "--instruction-ratios") == 0) {
        for (const InstructionRatio& r : Ratios())
            std::printf("%s|%s|%s|%g\n", r.label.c_str(), r.measured.c_str(), r.baseline.c_str(), r.goal);
        return 0;
    }
    const char* prefix = "--instructions=";
    if (std::strncmp(argv[1], prefix, std::strlen(prefix)) != 0)
        return -1;
    const std::string name = argv[1] + std::strlen(prefix);
    for (const InstructionPass& pass : Passes()) {
        if (pass.name != name)
            continue;
        if (pass.prepare)
            pass.prepare();
        // This first run is not measured.
        pass.run();
        MeasuredPass(&pass.run);
        return 0;
    }
    // An unknown pass name ends the program with code 2.
    std::fprintf(stderr, "no instruction pass %s\n", name.c_str());
    return 2;
}
