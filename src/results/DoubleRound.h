#pragma once
// Evaluation of a double round: the same archers shoot two tournaments, each kept in its own
// tournament file. The totals of the second file are matched to the open tournament's
// archers by name and club, and the combined scores are ranked per class or over a
// chosen set of classes. Nothing of the open tournament is changed.
#include "data/Globals.h"
#include "output/ListOutput.h"
#include "results/Rankings.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

// The second tournament's total of the archer at each Archers entry; 0 when none was found.
extern int32_t OtherRoundTotal[ArcherTableSize];

extern const ListLayout DoubleRoundLayout;
extern const ListLayout DoubleRoundTitleLayout;

// Results of ReadOtherTournamentTotals.
enum OtherTotalsResult { OtherTotalsRead = 0, OtherTotalsNoFile = 1, OtherTotalsRefused = 2 };

// Reads the totals of the tournament file at `path` into OtherRoundTotal. Every total is
// set to 0 first, whatever follows, so totals of a file read earlier never mix in.
//  OtherTotalsRead (0):    the file is read.
//  OtherTotalsNoFile (1):  there is no file at `path` (nothing, or a folder).
//  OtherTotalsRefused (2): a file of an older version has ended the program through
//                          FatalError; a file that cannot be read (a FIFO, socket or
//                          device among them), or a damaged, truncated or foreign one, has
//                          been reported in a "Fehler" box.
int ReadOtherTournamentTotals(const QString& path);

// The file read for a chosen path: its extension (whatever it was) becomes ".td8", so a
// chosen backup "x.ts8" reads "x.td8" beside it; a name without extension gets ".td8".
QString SecondTournamentPath(const QString& chosen);

// The item of class index `i` in the class lists of the double-round and final dialogs:
// "%3.2d " of the class number, then the class name (sorts in class-number order).
QString ClassListItem(int classIndex);
// The class numbers at the start of class-list items, in their order.
std::vector<int> ClassCodesOfItems(const QStringList& items);

// Prints one ranked list of the archers of the n classes who have a total above 0 in both
// tournaments, into an output the caller has opened. Nothing when there are none.
void PrintDoubleRoundList(const wchar_t* title, const int classCodes[], int n);

// The whole OK of the dialog: opens the output on OutputMedium and, unless the user
// cancelled, prints the tournament's list header and either one list per class in table
// order (classChoice 0) or one list over `chosenCodes` titled with the first one's name
// (classChoice 1), then closes the output.
void PrintDoubleRoundResults(int classChoice, const std::vector<int>& chosenCodes);
