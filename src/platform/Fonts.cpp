/*
 * FontInfo() returns what SetFonts set, or a static FixedFonts double while nothing is.
 */
#include "platform/Fonts.h"

namespace platform {

namespace {
Fonts* current = nullptr;
}

FixedFonts& FixedFontsDouble()
{
    static FixedFonts fonts;
    return fonts;
}

Fonts& FontInfo() { return current ? *current : FixedFontsDouble(); }

void SetFonts(Fonts* fonts) { current = fonts; }

}  // namespace platform
