#pragma once
// The seam to the installed fonts: whether the narrow list font can be used. The Qt
// implementation (platform/qt) asks the font database; FixedFonts answers as told.
namespace platform {

class Fonts {
public:
    virtual ~Fonts() = default;
    virtual bool ArialNarrowInstalled() = 0;
};

Fonts& FontInfo();
// nullptr restores the double.
void SetFonts(Fonts* fonts);

class FixedFonts : public Fonts {
public:
    bool ArialNarrowInstalled() override { return narrowInstalled; }
    bool narrowInstalled = false;
};

FixedFonts& FixedFontsDouble();

}  // namespace platform
