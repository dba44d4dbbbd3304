#include "data/ClassTables.h"

#include "data/Globals.h"

#include <algorithm>

int ClassIndexOfCode(int classCode)
{
    for (int i = 0; i < ClassCount; ++i)
        if (ClassCode[i] == classCode)
            return i;
    return ClassCount;
}

void FreeClassNames()
{
    // The texts live in fixed buffers; releasing them means emptying the entries that the
    // counts they were made with cover, sentinels included.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    for (int i = 0; i <= classes; ++i) {
        ClassDistanceText[i][0] = 0;
        ClassName[i][0] = 0;
    }
    for (int i = 0; i <= teamClasses; ++i)
        TeamClassName[i][0] = 0;
    ClassNamesAllocated = 0;
}
