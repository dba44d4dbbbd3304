#pragma once
// Start notices: a card per archer with the tournament's title, club, name, class, target and
// group and the start-notice texts of the archer's group, sent through the output layer on
// screen, printer or list file. On the printer two notices share a page, each optionally with
// the EAN-8 barcode of its place, which the check-in reads back.
#include "data/Globals.h"
#include "output/ListOutput.h"

#include <QString>
#include <cstdint>

enum StartCardModeValue : int32_t {
    StartCardsAll = 0,     // "Alle Startkarten"
    StartCardsSingle = 1,  // "Einzelne für Gruppe "
    StartCardsRange = 2,   // "Ab lfd. Nr."
};

constexpr int StartCardSlotsSize = MaxGroups * SlotsPerGroup;

extern int32_t StartCardMode;
// Archers indices of the places to print and how many are in use.
extern int32_t StartCardSlots[StartCardSlotsSize];
extern int32_t StartCardCount;
// One column in COURIER NEW 10 pt across the 176-mm line; its length is set to each line's.
extern const ListLayout StartCardLayout;

// Fills StartCardSlots with every place of the tournament's groups whose status is above 0,
// in index order.
void CollectStartCardSlots();

// Prints the notices of slots[first] .. slots[end-1] into the open output. *half says
// whether the next notice is the upper (0) or the lower (1) one of a page and is updated.
// With `barcode` each notice on the printer gets its barcode and BarcodeCardsIssued is set.
void PrintStartCards(const int slots[], int first, int end, int* half, bool barcode);

// "OK" for a single place: the group and the start label as typed. A group outside
// 1..GroupCount or a label that names no place prints nothing. The place is printed whether
// it is occupied or not; nothing is saved.
void PrintSingleStartCard(const QString& groupText, const QString& labelText, bool barcode);

// "OK" for all notices (mode StartCardsAll) or a range of running numbers (StartCardsRange,
// 1-based positions in the list sorted by club, the end lowered to StartCardCount). Nothing
// happens without a place in use. With `barcode` BarcodeCardsIssued is set and the tournament
// file saved, on every medium and also when the output was cancelled. False when the range
// texts are refused: a start that is no number or below 1, or an end that is no number; a
// warning is then shown and nothing is printed or saved.
bool PrintStartCardList(int mode, const QString& fromText, const QString& toText, bool barcode);
