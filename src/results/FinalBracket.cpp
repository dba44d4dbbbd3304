/*
 * Draws the first knock-out round. The archers of the chosen classes with a score above 0 are
 * seeded by SeedArchersForBracket, so that index[r - 1] holds the archer of rank r. Each bracket
 * position then asks BracketSeedOrder for its rank. A rank within the candidates prints that
 * archer, and any other rank prints a free pass. Lines go out through the local Line, which
 * resizes the one column of FinalBracketLayout to each text.
 */
#include "results/FinalBracket.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "results/ListText.h"
#include "results/Rankings.h"

#include <algorithm>
#include <cwchar>
#include <string>

const ListLayout FinalBracketLayout = {1, 0, 10, {1}, {42}, {0}, {176}, L"l"};

namespace {

// Each pair of neighbours adds up to the field size plus one (1 and 8, 5 and 4, 3 and 6, 7 and 2),
// and seeds 1 and 2 stand at opposite ends of the order.
constexpr int Seeds8[8] = {1, 8, 5, 4, 3, 6, 7, 2};
constexpr int Seeds16[16] = {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2};
constexpr int Seeds32[32] = {1, 32, 17, 16, 9,  24, 25, 8, 5, 28, 21, 12, 13, 20, 29, 4,
                             3, 30, 19, 14, 11, 22, 27, 6, 7, 26, 23, 10, 15, 18, 31, 2};

void Line(const std::wstring& text)
{
    ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(text.size());
    ListOutput(text.c_str(), 1, ListOpLine);
}

const wchar_t* const MatchSeparator = L"---------------------";

}  // namespace

int BracketSeedOrder(int places, int position)
{
    if (position < 0 || position >= places)
        return 0;
    switch (places) {
    case 8: return Seeds8[position];
    case 16: return Seeds16[position];
    case 32: return Seeds32[position];
    default: return 0;
    }
}

void PrintFinalBracket(int places, int medium, const std::vector<int>& classCodes)
{
    // 2. The archers with a score in the chosen classes, in all groups.
    std::vector<int> index;
    const int entries = std::clamp(GroupCount, 0, MaxGroups) * SlotsPerGroup;
    for (int code : classCodes) {
        for (int i = 1; i <= entries; ++i) {
            const ArcherRecord& a = Archers[i];
            if (LeadingInt(a.ClassText, std::size(a.ClassText)) != code || SumOverRounds(a.RoundScore) <= 0)
                continue;
            index.push_back(i);
        }
    }
    // 3. The rank is the position in the seeding order.
    SeedArchersForBracket(index);
    const int candidates = static_cast<int>(index.size());

    // 4.-5. The bracket; without any candidate there is none, not even of free passes.
    ActiveListLayout = FinalBracketLayout;
    if (candidates == 0)
        places = 0;
    const bool file = medium == MediumFile;
    const wchar_t separator = CertSeparatorChars[CertSeparator == 1 ? 1 : 0];
    for (int p = 0; p < places; ++p) {
        // Positions 0 and 1 form match 1, positions 2 and 3 form match 2, and so on.
        const int match = p / 2 + 1;
        const int rank = BracketSeedOrder(places, p);
        const bool first = p % 2 == 0;
        // With 8 places and 6 candidates, ranks 7 and 8 become free passes, so rank 1 (against 8)
        // and rank 2 (against 7) go through without an opponent.
        if (rank >= 1 && rank <= candidates) {
            const ArcherRecord& a = Archers[index[static_cast<size_t>(rank - 1)]];
            const std::wstring label = ToWide(a.TargetLabel);
            const std::wstring name = ToWide(a.Name);
            if (file) {
                Line(ListLine(L"%2d%lc%ls%lc%-35.35ls%lc%-30.30ls",
                              match,
                              static_cast<wint_t>(separator),
                              label.c_str(),
                              static_cast<wint_t>(separator),
                              name.c_str(),
                              static_cast<wint_t>(separator),
                              ToWide(a.Club).c_str()));
                // A file record ends here: no club line follows, and no separator between matches.
                continue;
            }
            // Only the first archer of a match shows the match number. With a club line under each
            // archer, a pair plus the separator after it gives five lines.
            Line(first ? ListLine(L"%2d %ls %-35.35ls", match, label.c_str(), name.c_str())
                       : ListLine(L"   %ls %-35.35ls", label.c_str(), name.c_str()));
            Line(ListLine(L"       %ls", ToWide(a.Club).c_str()));
        } else {
            // A free pass: its fields are always separated by tabs.
            if (file) {
                Line(ListLine(L"%2d\txxx\t* f r e i *\t* * * * * *", match));
                continue;
            }
            Line(first ? ListLine(L"%2d xxx * f r e i *", match) : std::wstring(L"   xxx * f r e i *"));
            Line(L"       * * * * * *");
        }
        if (!first)
            Line(MatchSeparator);
    }

    // 6. The end, also when nothing was printed.
    ListOutput(L"", 0, ListOpEndBlock);
    ListOutput(L"", 0, ListOpClose);
}
