#pragma once
// The installed fonts, asked of Qt's font database, and the Windows font names the
// program uses mapped to their metric-compatible Liberation faces.
#include "platform/Fonts.h"

namespace platform {

class QtFonts : public Fonts {
public:
    bool ArialNarrowInstalled() override;
};

// "COURIER NEW", "ARIAL", "ARIAL NARROW" and "TIMES" become Liberation Mono, Sans, Sans
// Narrow and Serif, so that printed columns keep their widths.
void MapWindowsFontNames();

}  // namespace platform
