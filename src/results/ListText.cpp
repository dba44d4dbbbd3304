#include "results/ListText.h"

#include "data/Helpers.h"
#include "data/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

std::wstring ListLine(const wchar_t* format, ...)
{
    wchar_t buffer[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(n));
}

int ClassNumberOf(const char16_t* classText, size_t capacity)
{
    return LeadingInt(classText, capacity);
}

std::wstring ClassNameOfNumber(int classNumber)
{
    const int index = std::clamp(ClassIndexOfCode(classNumber), 0, ClassTableSize - 1);
    return ToWide(ClassName[index]);
}

std::wstring CountryColumn(const ArcherRecord& archer)
{
    return CountryScoring ? ToWide(archer.Country) : std::wstring(L"  ");
}

bool OutputIsPrinter()
{
    return OutputMedium == MediumPrinter;
}

int ClampedSlotCount(int count)
{
    return std::clamp(count, 0, SlotsPerGroup);
}
