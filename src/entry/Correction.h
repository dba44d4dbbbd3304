#pragma once
// Correction of one archer's per-round values, apart from its window: which record is
// shown, the texts of the grid's cells and the storing of typed cells into the record.
// Nothing typed is checked: the window exists to put right what the entry refused or got
// wrong.
#include "data/Records.h"

#include <QString>

// Archers index of the archer shown; 0 (the table's spare record) while none is chosen.
extern int32_t CorrectionIndex;

// Grid rows 1..4 and the record arrays behind them.
enum CorrectionRow { RowScore = 1, RowHits = 2, RowCountA = 3, RowCountB = 4 };

// Titles of the two count rows for MaxArrowValue and ExtraScoringChar; false for a highest
// arrow value without titles of its own (the rows then keep theirs).
bool CorrectionRowTitles(int maxArrowValue, char16_t extraScoringChar, QString& countA, QString& countB);

// A value as a cell shows it: "%-4d".
QString CorrectionCellText(int value);
// A cell's text as a value: the integer at its start, 0 when none, saturated at the int range.
int CorrectionCellValue(const QString& text);

// Reads a start label of the current group. A valid label makes its place the one shown
// (any of the 396 places, also an empty one) and returns true; an invalid label changes
// nothing and returns false.
bool SelectCorrectionArcher(const QString& label);

// The record shown and the array of a row (nullptr for rows outside 1..4).
ArcherRecord& CorrectionRecord();
int32_t* CorrectionRowValues(int row);
// The texts of the three display fields: name, club, class name.
QString CorrectionName();
QString CorrectionClub();
QString CorrectionClassName();

// A cell of round `round` (1..4) in row `row` (1..4) was left: stores its value into the
// record, sets EnteredTotal to the new sum when it is the score row, sets DataModified and
// returns the row's new sum. Cells outside the value area store nothing and return 0.
int StoreCorrectionCell(int row, int round, const QString& text);
// The grid was left: stores all sixteen cells (texts[row-1][round-1]) and sets
// DataModified; EnteredTotal stays as it is.
void StoreAllCorrectionCells(const QString texts[4][4]);
