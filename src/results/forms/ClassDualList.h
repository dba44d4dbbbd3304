#pragma once
// The dual class list of the double-round and the final-bracket dialogs: the available classes
// on the left, the chosen ones on the right, and the four buttons that move them. Both dialogs
// derive from ClassDualListDialog, which holds the lists, their buttons and their handlers.
#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;
class QRect;
class QToolButton;

class ClassDualListDialog : public QDialog {
    Q_OBJECT
public:
    // Handlers, named as the dialogs' events.
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    // The dual list's helpers.
    // The index of the first selected item, -1 when none.
    static int GetFirstSelection(const QListWidget* list);
    // From the last item down to the first, every selected item moves to the end of
    // `destination` (into its sorted place when `destination` sorts).
    static void MoveSelected(QListWidget* list, QListWidget* destination);
    // Focuses `list`, selects the item at `index` (-1 takes the first, past the end the last)
    // and sets the buttons.
    void SetItem(QListWidget* list, int index);
    // ">" and ">>" enabled iff SrcList has items, "<" and "<<" iff DstList has.
    void SetButtons();

    QListWidget* SrcList = nullptr;     // sorted, multiple selection
    QListWidget* DstList = nullptr;     // in the order of insertion, multiple selection
    QToolButton* IncludeBtn = nullptr;  // ">"
    QToolButton* IncAllBtn = nullptr;   // ">>"
    QToolButton* ExcludeBtn = nullptr;  // "<"
    QToolButton* ExAllBtn = nullptr;    // "<<"
    QPushButton* OKBtn = nullptr;       // the dialog's own handler
    QPushButton* CancelBtn = nullptr;   // closes the dialog

protected:
    explicit ClassDualListDialog(QWidget* parent);

    // Makes the two lists with their captions and the four buttons between them, and connects
    // the buttons to their handlers.
    void BuildClassLists(const QString& srcCaption, const QString& dstCaption, const QRect& srcRect,
                         const QRect& dstRect);
    // "OK" (the default button) and "Abbrechen" under the lists; "Abbrechen" rejects the
    // dialog, "OK" the dialog connects itself.
    void BuildOkCancelButtons();
    // SrcList := one item per class in table order, DstList emptied.
    void FillClassLists();
    // The class numbers of DstList's items, in list order.
    std::vector<int> ChosenClassCodes() const;
};
