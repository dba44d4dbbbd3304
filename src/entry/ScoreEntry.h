#pragma once
// Score entry, apart from its widgets: which target is shown, the carry of the earlier
// rounds, the checks of every typed value and its writing into the archer's record.
#include "data/Records.h"

#include <QString>

// The window's values; they live for the program run.
extern int32_t CurrentTarget;           // last target read from the target field or stepped
extern int32_t CurrentTargetFirstSlot;  // place of position a of the target shown
extern int32_t TargetCount;             // CurrentGroupArcherCount / 4
extern int32_t RoundCarry[4];           // per position: scores of the rounds before CurrentRound
extern int32_t RoundSum[4];             // per position: carry plus this round's score
void ResetScoreEntryState();

enum class ScoreField { Score = 0, Sum = 1, Hits = 2, CountA = 3, CountB = 4 };

// Captions of the two count rows for MaxArrowValue and ExtraScoringChar; false when the
// type has no captions of its own (the rows keep theirs).
bool CountRowCaptions(int maxArrowValue, char16_t extraScoringChar, QString& countA, QString& countB);

// The target number in a typed text: its first three characters read as a number.
int ReadTargetNumber(const QString& text);
// A typed value: the number at the start of the text, 0 for none.
int ReadEntryValue(const QString& text);

// Reads the target field's text into CurrentTarget; when it names a target 1..TargetCount,
// makes it the target shown (CurrentTargetFirstSlot, RoundCarry, RoundSum) and returns true.
bool SelectTarget(const QString& text);

// '+' and '-' in the target field: step CurrentTarget within 1..TargetCount.
void StepTarget(int step);

// The record of position p (0..3 for a..d) of the target shown.
ArcherRecord& PositionRecord(int p);

// Checks a value typed into a field of position p and writes it into the record. A refused
// value gives its warning (unless quiet) and writes nothing. Returns whether it was taken.
bool EnterFieldValue(ScoreField field, int p, int value, bool quiet = false);
