#pragma once
// Place tests: whether places hold an archer. Each brings the tested place's
// ArcherRecord.Status in line with its contents.

// 1 when place `slot` of `group` is occupied (its name, club or class is not blank), else 0.
// Status becomes 0 for an empty place; an occupied one gets 1 when it was 0, and 2 when its
// round scores sum above 0.
int IsSlotOccupied(int slot, int group);
// The last occupied place of a group rounded up to a whole target, stored as the group's
// GroupArcherCount and CurrentGroupArcherCount; the statuses up to there are brought in line.
int CountGroupArchers(int group);
// For the target of place `slot` in CurrentGroup: 0 when none of its four places is
// occupied, else 4 minus the empty places before the first occupied one. With warn 1 and a
// non-zero result it first warns "Scheibe ist nicht leer!".
int TargetInUse(int slot, int warn);
