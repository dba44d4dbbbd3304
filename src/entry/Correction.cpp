/*
 * Links the correction window to one Archers record. SelectCorrectionArcher sets CorrectionIndex
 * from a start label of CurrentGroup, and every other function reaches the record through
 * CorrectionRecord, which pulls an out-of-range index back to 0. CorrectionRowValues maps grid
 * rows to the record's four per-round arrays. StoreCorrectionCell writes one cell and returns the
 * row sum, while StoreAllCorrectionCells writes all sixteen; both set DataModified.
 */
#include "entry/Correction.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/CountCaptions.h"

#include <algorithm>

int32_t CorrectionIndex = 0;

bool CorrectionRowTitles(int maxArrowValue, char16_t extraScoringChar, QString& countA, QString& countB)
{
    return CountCaptions(CountCaptionWindow::Correction, maxArrowValue, extraScoringChar, countA, countB);
}

// Left-aligned in at least four characters: 7 becomes "7   ".
QString CorrectionCellText(int value) { return QString::asprintf("%-4d", value); }

int CorrectionCellValue(const QString& text) { return LeadingInt(text); }

bool SelectCorrectionArcher(const QString& label)
{
    const int slot = TargetLabelToSlot(label);
    // The slot and CurrentGroup are both checked before ArcherIndex is used, so a bad label or
    // group keeps the previous choice.
    if (slot < 1 || slot > SlotsPerGroup || CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return false;
    CorrectionIndex = ArcherIndex(CurrentGroup, slot);
    return true;
}

ArcherRecord& CorrectionRecord()
{
    // Anything outside the places goes to the spare record 0, never past the table.
    if (CorrectionIndex < 0 || CorrectionIndex >= ArcherTableSize)
        CorrectionIndex = 0;
    return Archers[CorrectionIndex];
}

int32_t* CorrectionRowValues(int row)
{
    ArcherRecord& a = CorrectionRecord();
    switch (row) {
    case RowScore: return a.RoundScore;
    case RowHits: return a.RoundHits;
    case RowCountA: return a.RoundCountA;
    case RowCountB: return a.RoundCountB;
    default: return nullptr;
    }
}

QString CorrectionName() { return ToQString(CorrectionRecord().Name); }

QString CorrectionClub() { return ToQString(CorrectionRecord().Club); }

QString CorrectionClassName()
{
    // Clamped into the table, so a negative index from ClassIndexOfCode shows the name at index 0
    // instead of reading outside ClassName.
    const int index = std::clamp(ClassIndexOfCode(LeadingInt(CorrectionRecord().ClassText)), 0, ClassTableSize - 1);
    return ToQString(ClassName[index]);
}

int StoreCorrectionCell(int row, int round, const QString& text)
{
    int32_t* values = CorrectionRowValues(row);
    if (!values || round < 1 || round > 4)
        return 0;
    values[round - 1] = CorrectionCellValue(text);
    // The sum is clamped to the int range before it is stored or returned.
    const int sum = ClampedToInt(SumOverRounds(values));
    // Only the score row updates EnteredTotal; hits and counts change only their array.
    if (row == RowScore)
        CorrectionRecord().EnteredTotal = sum;
    DataModified = 1;
    return sum;
}

void StoreAllCorrectionCells(const QString texts[4][4])
{
    for (int row = RowScore; row <= RowCountB; ++row) {
        // Rows RowScore..RowCountB all map to an array in CorrectionRowValues, so values is not
        // null here.
        int32_t* values = CorrectionRowValues(row);
        for (int round = 1; round <= 4; ++round)
            values[round - 1] = CorrectionCellValue(texts[row - 1][round - 1]);
    }
    DataModified = 1;
}
