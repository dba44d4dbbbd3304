#pragma once
// Score sheets for the current group: one A4 landscape page per target with the four
// sheets of its positions a to d, on blank paper (the form drawn first, then the data) or on
// pre-printed forms (the data only). Drawn directly on the printer; the output medium of the
// lists plays no part.
#include "platform/Printer.h"

#include <QString>

enum ScoreSheetDesign {
    SheetTargetBlank = 0,  // "Fita/Halle auf leeres Blatt"
    SheetTargetForm,       // "Fita/Halle auf Formular"
    SheetFieldBlank,       // "Feld auf leeres Blatt"
    SheetFieldForm,        // "Feld auf Formular"
    SheetThreeDBlank,      // "Wald/3D auf leeres Blatt"
    SheetThreeDForm,       // "Wald/3D auf Formular"
};

struct ScoreSheetRequest {
    QString firstTarget;  // the texts of the two target fields
    QString lastTarget;
    int round = 0;  // round index 0..RoundCount-1
    int design = SheetTargetBlank;
    bool carry = false;         // print the score of the earlier rounds (Fita/Halle)
    bool emptyTargets = false;  // print targets without archers too
};

// The first and the last target a request prints: leading numbers of the fields, the first
// raised to 0, the last lowered to the group's target count.
struct ScoreSheetRange {
    int first = 0;
    int last = 0;
};
ScoreSheetRange ScoreSheetTargets(const QString& firstText, const QString& lastText);

// The data of one target's four sheets, at the data origins 90 + 826 * p. Each text keeps
// within its box on the sheet of the design (the sheet's width, or on the Fita/Halle sheet
// the round box, the room left of it, the cell of the carry): a text too long for it is set
// narrower, then cut at the box's edge; a number stays whole.
void PrintScoreSheetData(platform::PrintCanvas& canvas, float xScale, float yScale, int target, int round, int design,
                         bool carry);

// Asks for the printer and prints the request as one job titled "ZORMEK80". Nothing is
// printed or changed when the print dialog is cancelled. False when nothing was printed
// because of the cancel or a printer error (the error is shown).
bool PrintScoreSheets(const ScoreSheetRequest& request);
