/*
 * Copies list header texts in two blocks: any non-zero mode takes the four header lines, any mode
 * of 0 or more the five start-notice texts, so 1 takes both.
 */
#include "data/ListHeaderCopy.h"

#include "data/Text.h"

void CopyListHeader(ListHeader* dst, const ListHeader* src, int mode)
{
    if (mode != 0) {
        SetText(dst->Title, src->Title);
        SetText(dst->Subtitle, src->Subtitle);
        SetText(dst->Date, src->Date);
        SetText(dst->Place, src->Place);
    }
    if (mode >= 0) {
        SetText(dst->Discipline, src->Discipline);
        SetText(dst->Practice, src->Practice);
        SetText(dst->BowCheck, src->BowCheck);
        SetText(dst->StartTime, src->StartTime);
        SetText(dst->ExtraText, src->ExtraText);
    }
}
