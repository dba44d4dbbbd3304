#pragma once
// The orders of the participant lists: places by club, by name, and by club or country with
// the best total first. Each sorts indexes into Archers in place with the one Shell sort
// (data/ShellSort.h) and its own comparison; texts compare by UTF-16 code units (capitals
// before lower case, "Ä" after "z").

// Club order: by country (byCountry set), then club, then Archers index, all ascending. The
// index settles every tie, so the result is the sorted order. The club list, the start-fee
// lists with their club choice, and the start notices.
void SortSlotsByClub(int slots[], int n, int byCountry);

// Room for the sort key of a name of up to 40 characters, with its NUL.
constexpr int NameSortKeySize = 81;
constexpr int NameSortKeyMaxName = 40;
// The key by which names sort: umlauts written out ("ä" as "ae", "ß" as "sz"), A..Z in
// lower case, everything else as it is. Reads at most 40 characters of the name.
void NameSortKey(char16_t key[NameSortKeySize], const char16_t name[]);
// Name order: by the keys of the names, ascending. A place moves in front of an equal key
// too and there is no further tie-break, so places with equal keys keep the order that the
// sort gives them. The name list.
void SortSlotsByName(int slots[], int n);

// The total of the place at `index` in Archers as the club and country results show and
// sort it: in an int column.
int ClubResultTotal(int index);

// The order of the club (country) results: club (country) ascending, then total
// descending. Places of equal club and total do not move past each other, so their order is
// the one the sort leaves from place order.
void SortSlotsByClubAndTotal(int slots[], int n);
void SortSlotsByCountryAndTotal(int slots[], int n);
