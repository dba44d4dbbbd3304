/*
 * Shared helpers of the lists. Several of them overwrite ActiveListLayout (the ranked title, the
 * result font), so a caller sets its own layout after them. Others read OutputMedium, CurrentGroup
 * and the class tables, and each cuts its index to the table it reads.
 */
#include "results/ListText.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cwchar>

std::wstring ListLine(const wchar_t* format, ...)
{
    wchar_t buffer[1024];
    va_list args;
    va_start(args, format);
    // vswprintf gives a negative count when the text does not fit the 1024 characters, so a line
    // that long comes out empty rather than cut.
    const int n = std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(n));
}

void ListedGroups(bool allGroups, int& first, int& last)
{
    first = allGroups ? 1 : CurrentGroup;
    last = allGroups ? GroupCount : CurrentGroup;
    // With allGroups false and CurrentGroup 0, first becomes 1 and last 0, so a loop from first to
    // last covers no group.
    first = std::max(first, 1);
    last = std::min(last, MaxGroups);
}

int ClassNumberOf(const char16_t* classText, size_t capacity) { return LeadingInt(classText, capacity); }

std::wstring ClassNameOfNumber(int classNumber)
{
    // The clamp keeps any index that ClassIndexOfCode returns inside the ClassName table.
    const int index = std::clamp(ClassIndexOfCode(classNumber), 0, ClassTableSize - 1);
    return ToWide(ClassName[index]);
}

std::wstring CountryColumn(const ArcherRecord& archer)
{
    return CountryScoring ? ToWide(archer.Country) : std::wstring(L"  ");
}

bool OutputIsPrinter() { return OutputMedium == MediumPrinter; }

int ClampedSlotCount(int count) { return std::clamp(count, 0, SlotsPerGroup); }

bool PrinterRoomFor(int lines)
{
    const int fontIndex = std::clamp(ActiveListLayout.FontIndex, 0, 4);
    // Each line advances by 1.3 times the font's height (truncated as it goes; rounding up
    // here errs on the safe side).
    const double advance = std::ceil(ListFontHeights[fontIndex] * 1.3);
    const double reserve = 3.0 * PrintLineHeight * 1.3;
    // For example, a font height of 9 gives ceil(11.7) = 12 per line, so 4 lines need 48 plus the
    // reserve.
    return ListPageControl(-3) >= lines * advance + reserve;
}

void PrintRankedListTitle(const std::wstring& title, const ListLayout& titleLayout, const ListLayout& listLayout)
{
    if (OutputIsPrinter()) {
        ActiveListLayout = titleLayout;
        ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(title.size());
        ListOutput(title.c_str(), 1, ListOpLineAlt);
        ActiveListLayout = listLayout;
        ListOutput(L"", 1, ListOpLineAlt);
    } else {
        ListOutput(title.c_str(), 1, ListOpLine);
    }
}

void UseResultListFont(const ListLayout& layout)
{
    // The whole layout is copied and only the font index and size are replaced, so the columns
    // stay those of `layout`.
    ActiveListLayout = layout;
    switch (ListFont) {
    case 2:
        ActiveListLayout.FontIndex = 4;
        ActiveListLayout.FontSize = 9;
        break;
    case 3:
        ActiveListLayout.FontIndex = 2;
        ActiveListLayout.FontSize = 10;
        break;
    default:
        ActiveListLayout.FontIndex = 1;
        ActiveListLayout.FontSize = 8;
        break;
    }
}

void RuleOrDashes(const std::wstring& dashes)
{
    if (OutputIsPrinter())
        ListOutput(nullptr, 1, ListOpRule);
    else
        ListOutput(dashes.c_str(), 1, ListOpLine);
}

ListHeader* CurrentGroupListHeader()
{
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return &TournamentHeader;
    // GroupHeaders counts from 0, so group 1 uses entry 0.
    return &GroupHeaders[CurrentGroup - 1];
}

ListHeader* ListHeaderByGroupChoice() { return ListAllGroups == 1 ? &TournamentHeader : CurrentGroupListHeader(); }

bool OpenListWithHeader(ListHeader* header)
{
    // This is set before the open, since the header is printed from EditedListHeader.
    EditedListHeader = header;
    ListOutput(L"", 0, ListOpOpen);
    if (OutputCancelled)
        return false;
    if (header)
        PrintListHeader(1, EditedListHeader);
    return true;
}
