/*
 * Tracks the target shown in score entry and checks each typed value before writing it into the
 * record of one of the target's four places. SelectTarget must run before EnterFieldValue, because
 * PositionRecord and the sum check rely on the first slot, RoundCarry and RoundSum that it sets.
 */
#include "entry/ScoreEntry.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "entry/CountCaptions.h"

int32_t CurrentTarget = 0;
int32_t CurrentTargetFirstSlot = 0;
int32_t TargetCount = 0;
int32_t RoundCarry[4];
int32_t RoundSum[4];

void ResetScoreEntryState()
{
    CurrentTarget = 0;
    CurrentTargetFirstSlot = 0;
    TargetCount = 0;
    for (int p = 0; p < 4; ++p) {
        RoundCarry[p] = 0;
        RoundSum[p] = 0;
    }
}

bool CountRowCaptions(int maxArrowValue, char16_t extraScoringChar, QString& countA, QString& countB)
{
    return CountCaptions(CountCaptionWindow::ScoreEntry, maxArrowValue, extraScoringChar, countA, countB);
}

// Example: "12345" reads as 123.
int ReadTargetNumber(const QString& text) { return LeadingInt(text.left(3)); }

int ReadEntryValue(const QString& text) { return LeadingInt(text); }

namespace {
// CurrentRound is clamped to 1..4 and made zero-based, so round 0 acts as round 1 and round 7 as
// round 4.
int RoundIndex() { return std::clamp(CurrentRound, 1, 4) - 1; }
}  // namespace

bool SelectTarget(const QString& text)
{
    // Written before the range check, so a refused number still replaces CurrentTarget.
    CurrentTarget = ReadTargetNumber(text);
    if (CurrentTarget < 1 || CurrentTarget > TargetCount)
        return false;
    // Example: target 3 starts at place 9, and its positions a..d are places 9 to 12.
    CurrentTargetFirstSlot = 4 * CurrentTarget - 3;
    const int round = RoundIndex();
    for (int p = 0; p < 4; ++p) {
        const ArcherRecord& a = PositionRecord(p);
        RoundCarry[p] = 0;
        // In round 3 the carry is the sum of rounds 1 and 2.
        for (int r = 0; r < round; ++r)
            RoundCarry[p] += a.RoundScore[r];
        RoundSum[p] = RoundCarry[p] + a.RoundScore[round];
    }
    return true;
}

void StepTarget(int step)
{
    // Moves only CurrentTarget. The first slot and the round values stay as they are until
    // SelectTarget runs again.
    if (step > 0 && CurrentTarget < TargetCount)
        ++CurrentTarget;
    else if (step < 0 && CurrentTarget > 1)
        --CurrentTarget;
}

ArcherRecord& PositionRecord(int p)
{
    // Clamping keeps the index in range. Before any target is selected the first slot is 0, so
    // positions a and b both give place 1.
    const int slot = std::clamp(CurrentTargetFirstSlot + p, 1, SlotsPerGroup);
    return Archers[ArcherIndex(std::clamp(CurrentGroup, 1, MaxGroups), slot)];
}

bool EnterFieldValue(ScoreField field, int p, int value, bool quiet)
{
    ArcherRecord& a = PositionRecord(p);
    const int round = RoundIndex();
    auto refuse = [quiet](const char* text) {
        if (!quiet)
            ShowWarning(QString::fromUtf8(text));
        return false;
    };
    switch (field) {
    case ScoreField::Score: {
        // 64-bit product: a type with huge values must not wrap the limit around.
        const long long limit = static_cast<long long>(ArrowsPerRound) * MaxArrowValue;
        // Example: with 30 arrows of at most 10, the limit is 300 and 301 is refused.
        if (value < 0 || value > limit)
            return refuse("Ringzahl nicht möglich");
        a.RoundScore[round] = value;
        // RoundSum is updated at once, so a Sum entry that follows is checked against the new
        // score.
        RoundSum[p] = RoundCarry[p] + value;
        break;
    }
    case ScoreField::Sum:
        if (EntryOptions[0] && value != RoundSum[p])
            return refuse("Additionsfehler");
        a.EnteredTotal = value;
        break;
    case ScoreField::Hits:
    case ScoreField::CountA:
    case ScoreField::CountB: {
        if (value < 0 || value > ArrowsPerRound)
            return refuse("Anzahl nicht möglich");
        int32_t* target = field == ScoreField::Hits     ? a.RoundHits
                          : field == ScoreField::CountA ? a.RoundCountA
                                                        : a.RoundCountB;
        target[round] = value;
        break;
    }
    }
    DataModified = 1;
    return true;
}
