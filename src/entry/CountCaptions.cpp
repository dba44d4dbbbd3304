/*
 * Looks up the two count-row captions in a table keyed by the highest arrow value, after applying
 * the correction window's two deviations. A null countB falls back to the extra scoring character.
 */
#include "entry/CountCaptions.h"

namespace {

struct CaptionRow {
    int maxArrowValue;
    const char16_t* countA;
    const char16_t* countB;  // null: by the extra scoring, "9-er" for '9', else "X-er"
};

// The score entry's captions.
constexpr CaptionRow Captions[] = {
    {20, u"20-er", u"16-er"},
    {15, u"15-er", u"X-er"},
    {5, u" ", u" "},
    {6, u"5+6", u"6-er"},
    {9, u"9-er", u"7-er"},
    {11, u"X-er", u"9-er"},
    {10, u"10-er", nullptr},
};

}  // namespace

bool CountCaptions(CountCaptionWindow window, int maxArrowValue, char16_t extraScoringChar, QString& countA,
                   QString& countB)
{
    if (window == CountCaptionWindow::Correction) {
        // The correction has no captions for 11; returning false leaves countA and countB
        // untouched.
        if (maxArrowValue == 11)
            return false;
        // 5 is read as 6, so the correction shows "5+6" and "6-er" where the score entry shows
        // blanks.
        if (maxArrowValue == 5)
            maxArrowValue = 6;
    }
    // The first row with a matching value wins; a value not in the table returns false.
    for (const CaptionRow& row : Captions) {
        if (row.maxArrowValue != maxArrowValue)
            continue;
        countA = QString::fromUtf16(row.countA);
        if (row.countB)
            countB = QString::fromUtf16(row.countB);
        else
            countB = extraScoringChar == u'9' ? QStringLiteral("9-er") : QStringLiteral("X-er");
        return true;
    }
    return false;
}
