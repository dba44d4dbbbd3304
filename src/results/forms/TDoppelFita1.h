#pragma once
// "Ergebnislisten Doppelrunde": reads the totals of a second tournament file and prints the
// combined lists, one per class or one over chosen classes. The class choice is a dual list
// (available classes left, chosen ones right); the final-bracket dialog uses the same.
#include <QDialog>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRect;
class QToolButton;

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

class TDoppelFita1 : public QDialog {
    Q_OBJECT
public:
    explicit TDoppelFita1(QWidget* parent = nullptr);

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void RadioGroup1Click();
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void OKBtnClick();
    // The dual list's helpers.
    static int GetFirstSelection(const QListWidget* list);
    static void MoveSelected(QListWidget* list, QListWidget* destination);
    void SetItem(QListWidget* list, int index);
    void SetButtons();

    QListWidget* SrcList;
    QListWidget* DstList;
    QToolButton* IncludeBtn;
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QGroupBox* RadioGroup1;
    QGroupBox* RadioGroup3;
    QButtonGroup* ClassChoice;
    QButtonGroup* MediumChoice;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    classlists::Controls lists;
};
