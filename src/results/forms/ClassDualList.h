#pragma once
// The dual class list of the double-round and the final-bracket dialogs: the available classes
// on the left, the chosen ones on the right, and the four buttons that move them.
#include <QString>
#include <vector>

class QListWidget;
class QRect;
class QToolButton;
class QWidget;

// The dual class list shared by the double-round and the final-bracket dialogs.
namespace classlists {

struct Controls {
    QListWidget* SrcList = nullptr;   // sorted, multiple selection
    QListWidget* DstList = nullptr;   // in the order of insertion, multiple selection
    QToolButton* IncludeBtn = nullptr;  // ">"
    QToolButton* IncAllBtn = nullptr;   // ">>"
    QToolButton* ExcludeBtn = nullptr;  // "<"
    QToolButton* ExAllBtn = nullptr;    // "<<"
};

// Makes the two lists with their captions and the four buttons between them.
void Build(QWidget* parent, Controls& c, const QString& srcCaption, const QString& dstCaption, const QRect& srcRect,
           const QRect& dstRect);
// SrcList := one item per class in table order, DstList emptied.
void Fill(Controls& c);
// The index of the first selected item, -1 when none.
int GetFirstSelection(const QListWidget* list);
// From the last item down to the first, every selected item moves to the end of
// `destination` (into its sorted place when `destination` sorts).
void MoveSelected(QListWidget* list, QListWidget* destination);
// Every item in order to `destination`, `list` emptied.
void MoveAll(QListWidget* list, QListWidget* destination);
// Focuses `list` and selects the item at `index` (-1 takes the first, past the end the last).
void SelectItem(QListWidget* list, int index);
// ">" and ">>" enabled iff SrcList has items, "<" and "<<" iff DstList has.
void SetButtons(const Controls& c);
// The class numbers of DstList's items, in list order.
std::vector<int> ChosenCodes(const Controls& c);

}  // namespace classlists
