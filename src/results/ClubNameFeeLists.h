#pragma once
// The participant lists sorted by club or by name: "Vereinsliste", "Namensliste", the
// start-fee list of all clubs and the start-fee invoices per club, with the sorts they (and
// the start notices) use.
#include "output/ListOutput.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

// Sorts n indices into Archers in place: by country (byCountry set), then club, then index,
// all ascending; texts by UTF-16 code units.
void SortSlotsByClub(int slots[], int n, int byCountry);

// Room for the sort key of a name of up to 40 characters, with its NUL.
constexpr int NameSortKeySize = 81;
constexpr int NameSortKeyMaxName = 40;
// The key by which names sort: umlauts written out ("ä" as "ae", "ß" as "sz"), A..Z in
// lower case, everything else as it is. Reads at most 40 characters of the name.
void NameSortKey(char16_t key[NameSortKeySize], const char16_t name[]);
// Sorts n indices into Archers in place by the keys of their names. Places with equal keys
// keep the order that the sort gives them.
void SortSlotsByName(int slots[], int n);

// The indices into Archers of the places with a status above 0: of the current group
// (allGroups 0) or of all groups (1), in group and slot order.
std::vector<int> ListPlaces(int allGroups);

// One row of the club choice for the invoices: the clubs of all groups in the order of
// SortSlotsByClub (by country with country scoring on). Row r (from 1) is the r-th club.
struct ClubRow {
    QString country;
    QString club;
};
std::vector<ClubRow> ClubRows();

// The club choice the invoices print from: whether row r (from 1) is selected, and how to
// clear the selection afterwards. The club-choice dialog installs both; without them no row
// is selected.
void SetClubRowSelection(std::function<bool(int row)> isSelected, std::function<void()> clear);

// "Vereinsliste": the places by club, each club a block. Sends lines into an output the
// caller has opened; always returns 0.
int PrintClubParticipantList(int allGroups);
// "Namensliste": the places by name. Always returns 0.
int PrintNameList(int allGroups);
// allClubs 1: "Startgeldliste gesamt", every club with its sum and the grand total.
// allClubs 0: "Startgeld pro Verein", an invoice with its own list header for each club
// selected in the club choice, a page break between two invoices. Always returns 0.
int PrintStartFeeList(int allGroups, int allClubs);

// printf's format of a line of each list: "Vereinsliste", "Namensliste", and the start-fee
// list of all clubs or an invoice.
std::wstring ClubParticipantRowFormat();
std::wstring NameListRowFormat();
std::wstring StartFeeRowFormat(bool allClubs);

// The printer layouts of the lists.
extern const ListLayout ClubParticipantLayout;
extern const ListLayout NameListLayout;
extern const ListLayout StartFeeListLayout;
extern const ListLayout StartFeeInvoiceLayout;
