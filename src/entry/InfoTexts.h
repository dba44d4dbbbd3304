#pragma once
// Texts and values of the tournament that the lists and start notices print, as the "Info"
// dialogs show and take them: list-header lines, start-notice texts, start fees, class and
// team-class names.
#include "data/Records.h"

#include <QString>

// The last value that the fee grid took; "#" typed into a cell of the fee grid stands for
// it. Empty at start, kept for the whole run, never saved.
extern QString LastFeeEntry;

// Longest texts the start-notice dialog takes; the memo counts each line break as two.
constexpr int ExtraTextLimit = 240;

// A class or team-class code as the grids show it: at least two digits, width 3.
QString ClassCodeCell(int code);
// A start fee as the fee grid shows it: two decimals, width at least 5; empty for 0.
QString FeeCell(float fee);

// The check of a fee-grid cell when its edit ends: "#" becomes LastFeeEntry, anything else
// becomes the new LastFeeEntry. Always accepted.
void CheckFeeCell(QString& text);

// The decimal number at the start of a typed fee (blanks, a sign, digits with a decimal
// point, not a comma: "12,50" gives 12); 0 when the text does not start with a number.
float LeadingFee(const QString& text);

// Copies one fee-grid row back into class index `index`: the fee from its leading number,
// the name and the distance cut to their fields.
void StoreClassRow(int index, const QString& name, const QString& distance, const QString& fee);

// The extra text of a start notice (lines separated by CR LF) as the memo shows it, and
// back. Line breaks count two characters each against ExtraTextLimit.
QString ExtraTextForMemo(const ListHeader& header);
void StoreExtraText(ListHeader& header, const QString& memo);
int ExtraTextLength(const QString& memo);
