#pragma once
// Passes whose processor instructions valgrind's callgrind counts (scripts/bench): wall
// time on a machine that others share varies by tens of percent, an instruction count is the
// same on every run. A pass is prepared and run once unmeasured (fonts, caches and the first
// use of each library are then behind it), then run once more inside MeasuredPass, the only
// function callgrind collects in. A ratio names two passes and the goal for their quotient.
#include <functional>
#include <string>

struct InstructionPass {
    std::string name;
    std::function<void()> prepare;
    std::function<void()> run;
};

struct InstructionRatio {
    std::string label;
    std::string measured;
    std::string baseline;
    double goal = 0;
};

// Return a value to initialise a static with.
bool AddInstructionPass(InstructionPass pass);
bool AddInstructionRatio(InstructionRatio ratio);

// "--instruction-ratios" prints the ratios, one "label|measured|baseline|goal" a line;
// "--instructions=NAME" runs that pass as described above. Returns -1 for other arguments,
// else the program's exit code.
int RunInstructionCommand(int argc, char** argv);
