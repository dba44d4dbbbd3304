#pragma once
// Copying between list headers.
#include "data/Records.h"

// Mode -1 copies the four header lines (title, subtitle, date, place), 0 the five
// start-notice texts, 1 all nine.
void CopyListHeader(ListHeader* dst, const ListHeader* src, int mode);
