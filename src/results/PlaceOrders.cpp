/*
 * Sorts arrays of Archers indexes in place for the participant and club lists. Each function hands
 * ShellSort a comparison that gets the later and the earlier place and says whether the later one
 * moves in front. The name order builds one key per place with NameSortKey before sorting. The
 * other orders read Archers and ClubResultTotal again on every comparison.
 */
#include "results/PlaceOrders.h"

#include "data/Globals.h"
#include "data/RoundSums.h"
#include "data/ShellSort.h"
#include "data/Text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether place a comes before place b in the club order.
bool ClubOrderBefore(int a, int b, int byCountry)
{
    // When country and club are equal, the Archers index decides, so two different places always
    // have a strict order.
    const ArcherRecord& x = Archers[a];
    const ArcherRecord& y = Archers[b];
    if (byCountry) {
        const int c = TextView(x.Country).compare(TextView(y.Country));
        if (c != 0)
            return c < 0;
    }
    const int c = TextView(x.Club).compare(TextView(y.Club));
    if (c != 0)
        return c < 0;
    return a < b;
}

// Whether place a comes before place b: its text (club or country) is smaller, or the texts
// are equal and its total is larger.
template <typename TextOf> bool TextThenTotalBefore(int a, int b, TextOf textOf)
{
    const std::u16string_view ta = textOf(Archers[a]);
    const std::u16string_view tb = textOf(Archers[b]);
    // The views compare code unit by code unit; with equal texts and equal totals the result is
    // false, so neither place moves past the other.
    if (ta != tb)
        return ta < tb;
    return ClubResultTotal(a) > ClubResultTotal(b);
}

}  // namespace

int ClubResultTotal(int index) { return ClampedToInt(SumOverRounds(Archers[index].RoundScore)); }

void SortSlotsByClub(int slots[], int n, int byCountry)
{
    ShellSort(slots, n, [&](int later, int earlier) { return ClubOrderBefore(later, earlier, byCountry); });
}

// Each source character writes one or two units, so 40 characters fill at most 80 units and the
// NUL lands at index 80 at the latest; example: "Müßig" gives "mueszig".
void NameSortKey(char16_t key[NameSortKeySize], const char16_t name[])
{
    int k = 0;
    for (int i = 0; i < NameSortKeyMaxName && name[i] != 0; ++i) {
        const char16_t c = name[i];
        const char16_t* pair = nullptr;
        switch (c) {
        case u'Ä':
        case u'ä': pair = u"ae"; break;
        case u'Ö':
        case u'ö': pair = u"oe"; break;
        case u'Ü':
        case u'ü': pair = u"ue"; break;
        case u'ß': pair = u"sz"; break;
        default: break;
        }
        if (pair) {
            key[k++] = pair[0];
            key[k++] = pair[1];
        } else {
            key[k++] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
        }
    }
    key[k] = 0;
}

void SortSlotsByName(int slots[], int n)
{
    struct Keyed {
        std::u16string key;
        int slot;
    };
    // std::max keeps a negative n from turning into a huge size_t, and the loops below then run
    // zero times.
    std::vector<Keyed> places(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const ArcherRecord& a = Archers[slots[i]];
        // The zeroed 41-unit buffer takes at most 40 copied characters, so the name passed to
        // NameSortKey always ends in a NUL, even when the record's array is full.
        char16_t name[NameSortKeyMaxName + 1] = {};
        std::copy_n(a.Name, std::min<size_t>(TextLength(a.Name, std::size(a.Name)), NameSortKeyMaxName), name);
        char16_t key[NameSortKeySize];
        NameSortKey(key, name);
        places[static_cast<size_t>(i)] = Keyed{key, slots[i]};
    }
    // A place stops moving only behind a strictly smaller key: equal keys are swapped.
    ShellSort(places.data(), n, [](const Keyed& later, const Keyed& earlier) { return !(earlier.key < later.key); });
    for (int i = 0; i < n; ++i)
        slots[i] = places[static_cast<size_t>(i)].slot;
}

void SortSlotsByClubAndTotal(int slots[], int n)
{
    // Club ascending, then the larger ClubResultTotal first; the totals are summed again on each
    // comparison.
    ShellSort(slots, n, [](int later, int earlier) {
        return TextThenTotalBefore(later, earlier, [](const ArcherRecord& a) { return TextView(a.Club); });
    });
}

void SortSlotsByCountryAndTotal(int slots[], int n)
{
    ShellSort(slots, n, [](int later, int earlier) {
        return TextThenTotalBefore(later, earlier, [](const ArcherRecord& a) { return TextView(a.Country); });
    });
}
