#pragma once
// The tournament type's class tables: finding a class by its number, and releasing the class
// texts before the tables are filled anew.

// The first class index whose ClassCode is classCode; ClassCount when there is none (its
// ClassName is the blank sentinel).
int ClassIndexOfCode(int classCode);
// Empties the class, distance and team-class texts of the current counts, sentinels
// included, and clears ClassNamesAllocated.
void FreeClassNames();
