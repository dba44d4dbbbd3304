#pragma once
// Small helpers that the participant and result lists share: wide printf into a line,
// bounded look-ups of class names and archers, the country column.
#include "data/Globals.h"
#include "data/Text.h"

#include <cstdint>
#include <string>

// The line made by swprintf from a wide format (%ls for texts, %lc for characters).
std::wstring ListLine(const wchar_t* format, ...);

// A record text as a wide text, never read past its array. Texts without surrogates (all
// that a list line can show) are copied unit by unit; the rest go through the full conversion.
template <size_t N> std::wstring RecordText(const char16_t (&text)[N])
{
    std::wstring wide;
    wide.reserve(N);
    for (size_t i = 0; i < N && text[i] != 0; ++i) {
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF)
            return ToWide(text, N);
        wide.push_back(static_cast<wchar_t>(text[i]));
    }
    return wide;
}

// The sum of four round values, exact: no clamping to the int range.
int64_t ExactSumOverRounds(const int32_t values[4]);

// The decimal value of a record's class text (a blank text reads as 0).
int ClassNumberOf(const char16_t* classText, size_t capacity = 4);

// The class name of a class number: the ClassName entry of its index, the blank entry
// after the last class when the number is in no class.
std::wstring ClassNameOfNumber(int classNumber);

// The country of a place when country scoring is on, else two blanks.
std::wstring CountryColumn(const ArcherRecord& archer);

// The groups a list covers: the current group, or groups 1 to GroupCount when `allGroups`;
// cut to 1..MaxGroups (first > last when there is none).
void ListedGroups(bool allGroups, int& first, int& last);

// Whether the lines go to the printer (some lists choose other operations there).
bool OutputIsPrinter();

// The places 1..n of a group that a list may read: n cut to 0..396.
int ClampedSlotCount(int count);

// Printer only: whether `lines` more lines of the active layout still fit on the page
// before the output layer would change it (it keeps three line heights free at the foot).
bool PrinterRoomFor(int lines);
