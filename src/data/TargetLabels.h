#pragma once
// Start labels of the places: " 1a" for place 1 up to "99d" for place 396.
#include <QString>

// A start label to its place number 1 to 396: -1 for an empty text or one shorter than two
// characters, 0 for any other text that is not a label. "1a" reads as " 1a"; only the first
// three characters decide.
int TargetLabelToSlot(const char16_t* label);
int TargetLabelToSlot(const QString& label);
// Label "%2d%c" of a place: " 1a" for place 1, "99d" for place 396.
QString SlotLabel(int slot);
