#pragma once
// "Auswahl für Finalrunde": the classes and the field size of a knock-out final; OK prints
// the first round of the bracket and closes the dialog. The field size chosen last stays
// while the program runs.
#include "results/forms/ClassDualList.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TFinalListDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFinalListDlg(QWidget* parent = nullptr);

    static constexpr int HelpContext = 830;

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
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
    // Prints the bracket of the classes in DstList and closes the output.
    void PrintFinalBracket(int places, int medium);

    QListWidget* SrcList;
    QListWidget* DstList;
    QToolButton* IncludeBtn;
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QGroupBox* RadioGroup1;
    QGroupBox* RadioGroup3;
    QButtonGroup* FieldSizeChoice;
    QButtonGroup* MediumChoice;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    classlists::Controls lists;
};
