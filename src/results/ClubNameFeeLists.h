#pragma once
// The participant lists sorted by club or by name: "Vereinsliste", "Namensliste", the
// start-fee list of all clubs and the start-fee invoices per club.
#include "output/ListOutput.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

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

// The printer layouts of the lists.
extern const ListLayout ClubParticipantLayout;
extern const ListLayout NameListLayout;
extern const ListLayout StartFeeListLayout;
extern const ListLayout StartFeeInvoiceLayout;
