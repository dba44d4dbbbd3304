// Each list's column description against the printf formats and the printer layouts the
// lists were written with before: the description stands for the same format, byte for
// byte, and gives the same layout (with the Courier class results as they are spaced for a
// blank between their fields). The lines themselves are held by the golden list files.
#include "results/ClassList.h"
#include "results/ClassResults.h"
#include "results/ClubCountryResults.h"
#include "results/ClubNameFeeLists.h"
#include "results/DoubleRound.h"
#include "results/ParticipantOverview.h"
#include "results/TargetList.h"
#include "results/TeamList.h"
#include "results/TeamResults.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Describe(const ListLayout& l)
{
    std::string text =
        std::to_string(l.ColumnCount) + " font " + std::to_string(l.FontIndex) + " " + std::to_string(l.FontSize) + ":";
    for (int c = 0; c < l.ColumnCount; ++c)
        text += " (" + std::to_string(l.ColumnStart[c]) + "," + std::to_string(l.ColumnLength[c]) + ","
                + std::to_string(l.ColumnX[c]) + "," + std::to_string(l.ColumnWidth[c]) + ","
                + static_cast<char>(l.ColumnAlign[c]) + ")";
    return text;
}

std::string Narrow(const std::wstring& text) { return QString::fromStdWString(text).toStdString(); }

}  // namespace

// The formats the rows were printed with (the length modifiers of wide printf left out).
TEST(ColumnDescriptions, RowsStandForTheFormatsTheyReplace)
{
    const std::pair<std::wstring, const char*> rows[] = {
        {ClassResultRowFormat(true), "%3d %3s %-26.26s %-23.23s %-2.2s %3.0d %3.0d %3.0d %3.0d %3.0d%3d%3d %4d"},
        {ClassResultRowFormat(false), "%3d %3s %-35.35s %-30.30s%2s %3.0d %3.0d %3.0d %3.0d %3.0d%3d%3d %4d"},
        // The first member's line, and the team total after it as on the last counted
        // member's line; the other lines leave the place and the team blank.
        {TeamResultRowFormat(), "%3d %-35.35s %c %3s %-35.35s %4d %5d"},
        {TargetListRowFormat(), "%3s %-35.35s %-30.30s %-2.2s %-23.23s %4.0d"},
        {DoubleRoundRowFormat(), "%3d  %-35.35s %-30.30s  %8d %8d %8d"},
        {ClubResultRowFormat(), "%-30.30s %s %-35.35s %-2s %-23.23s %4d %5d"},
        {CountryResultRowFormat(), "%-2s %s %-35.35s %-30.30s %-23.23s %4d %5d"},
        {ClubParticipantRowFormat(), "%-2.2s %-30.30s %1d %s %-35.35s %-23.23s"},
        {NameListRowFormat(), "%1d %3s %-35.35s %-30.30s %-2.2s %-25.25s"},
        {StartFeeRowFormat(true), "%2s %-30.30s %1d %s %-35.35s %-25.25s %7.2f"},
        {StartFeeRowFormat(false), "%1d %s %-35.35s %-25.25s %7.2f"},
        {ClassListRowFormat(), "%1d %s %-35.35s  %-30.30s %-2s"},
        {TeamListRowFormat(), "%-35.35s %c %s %s"},
        // The counts were texts after a blank, "%-26.26s %5s %5s %4s ...", and "Gesamt %25d
        // %5.0d %4.0d ...": the same characters.
        {ParticipantOverviewRowFormat(), "%-26.26s%6d%6d%5d%5d%5d%5d%5d"},
    };
    for (const auto& [derived, format] : rows)
        EXPECT_EQ(Narrow(derived), format);
}

TEST(ColumnDescriptions, LayoutsAreThePrinterLayoutsOfTheLists)
{
    const std::pair<const ListLayout*, ListLayout> layouts[] = {
        {&ClassResultLayout,
         {13,
          1,
          8,
          {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
          {3, 3, 35, 30, 2, 3, 3, 3, 3, 3, 3, 3, 4},
          {0, 6, 13, 63, 108, 114, 123, 132, 141, 150, 159, 166, 172},
          {5, 5, 48, 44, 4, 6, 6, 6, 6, 6, 4, 4, 8},
          L"rrllrrrrrrrrr"}},
        {&ClassResultCourierLayout,
         {13,
          0,
          10,
          {1, 5, 9, 45, 75, 78, 82, 86, 90, 94, 97, 100, 104},
          {3, 3, 19, 17, 2, 3, 3, 3, 3, 3, 3, 3, 4},
          {0, 8, 18, 61, 99, 106, 115, 124, 133, 142, 151, 160, 169},
          {6, 7, 41, 36, 5, 7, 7, 7, 7, 7, 7, 7, 9},
          L"rrllrrrrrrrrr"}},
        {&TeamResultLayout,
         {7,
          1,
          10,
          {1, 5, 41, 43, 47, 83, 88},
          {3, 35, 1, 3, 35, 4, 5},
          {0, 8, 70, 74, 82, 138, 150},
          {6, 57, 2, 6, 52, 8, 10},
          L"rlrrlrr"}},
        {&TargetListLayout,
         {6,
          1,
          10,
          {1, 5, 41, 72, 75, 99},
          {3, 35, 30, 2, 23, 4},
          {0, 8, 67, 120, 127, 170},
          {6, 60, 52, 4, 49, 8},
          L"rllllr"}},
        {&DoubleRoundLayout,
         {6,
          1,
          10,
          {1, 6, 42, 74, 83, 92},
          {3, 35, 30, 8, 8, 8},
          {0, 8, 70, 125, 140, 155},
          {5, 60, 52, 12, 12, 12},
          L"rllrrr"}},
        {&ClubResultLayout,
         {7,
          1,
          8,
          {1, 32, 36, 72, 75, 99, 104},
          {30, 3, 35, 2, 23, 4, 5},
          {0, 46, 53, 103, 109, 154, 163},
          {44, 5, 47, 4, 43, 7, 9},
          L"lrlllrr"}},
        {&CountryResultLayout,
         {7,
          1,
          8,
          {1, 4, 8, 44, 75, 99, 104},
          {2, 3, 35, 30, 23, 4, 5},
          {0, 6, 12, 61, 107, 150, 159},
          {4, 4, 47, 44, 43, 7, 9},
          L"lrlllrr"}},
        {&ClubParticipantLayout,
         {6,
          1,
          10,
          {1, 4, 35, 37, 41, 77},
          {2, 30, 1, 3, 35, 30},
          {0, 7, 60, 63, 70, 131},
          {6, 52, 2, 6, 60, 52},
          L"llrrll"}},
        {&NameListLayout,
         {6,
          1,
          10,
          {1, 3, 7, 43, 74, 77},
          {1, 3, 35, 30, 2, 25},
          {0, 3, 10, 70, 124, 131},
          {2, 6, 60, 52, 4, 49},
          L"rrllll"}},
        {&StartFeeListLayout,
         {7,
          2,
          10,
          {1, 4, 35, 37, 41, 77, 103},
          {2, 30, 1, 3, 35, 25, 7},
          {0, 6, 50, 53, 59, 110, 155},
          {4, 44, 2, 5, 47, 43, 13},
          L"llrrllr"}},
        {&StartFeeInvoiceLayout,
         {5, 1, 10, {1, 3, 7, 43, 69}, {1, 3, 35, 25, 7}, {0, 4, 12, 73, 126}, {2, 6, 60, 49, 13}, L"rrllr"}},
        {&ClassListLayout,
         {5, 1, 10, {1, 3, 7, 44, 75}, {1, 3, 35, 30, 2}, {0, 4, 14, 72, 125}, {2, 6, 56, 52, 4}, L"rrlll"}},
        {&TeamListLayout, {4, 1, 10, {1, 37, 39, 43}, {35, 1, 3, 35}, {0, 57, 61, 70}, {56, 2, 6, 52}, L"lrrl"}},
        {&OverviewHeaderLayout,
         {7,
          1,
          12,
          {1, 29, 39, 44, 49, 54, 59},
          {28, 10, 5, 5, 5, 5, 5},
          {0, 80, 90, 100, 110, 120, 130},
          {80, 10, 10, 10, 10, 10, 10},
          L"lrrrrrr"}},
        {&OverviewLayout,
         {8,
          1,
          10,
          {1, 27, 33, 39, 44, 49, 54, 59},
          {26, 6, 6, 5, 5, 5, 5, 5},
          {0, 70, 80, 90, 100, 110, 120, 130},
          {65, 10, 10, 10, 10, 10, 10, 10},
          L"lrrrrrrr"}},
    };
    for (const auto& [derived, expected] : layouts)
        EXPECT_EQ(Describe(*derived), Describe(expected));
}
