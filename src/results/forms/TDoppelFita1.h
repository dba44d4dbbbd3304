#pragma once
// "Ergebnislisten Doppelrunde": reads the totals of a second tournament file and prints the
// combined lists, one per class or one over chosen classes. The class choice is a dual list
// (available classes left, chosen ones right); the final-bracket dialog uses the same.
#include "results/forms/ClassDualList.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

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
