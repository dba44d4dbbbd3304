#pragma once
// The captions of the two count rows (count A, count B) by the tournament type's highest
// arrow value, shared by score entry and correction. The two windows differ in two values:
// for 5 the score entry shows blanks where the correction shows the captions of 6, and for
// 11 only the score entry has captions.
#include <QString>

enum class CountCaptionWindow { ScoreEntry, Correction };

// False when the window has no captions for the value: its rows keep theirs, and countA and
// countB are left as they are.
bool CountCaptions(CountCaptionWindow window, int maxArrowValue, char16_t extraScoringChar, QString& countA,
                   QString& countB);
