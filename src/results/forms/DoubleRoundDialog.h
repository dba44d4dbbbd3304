#pragma once
// "Ergebnislisten Doppelrunde": reads the totals of a second tournament file and prints the
// combined lists, one per class or one over chosen classes. The class choice is a dual list
// (available classes left, chosen ones right); the final-bracket dialog uses the same.
#include "platform/qt/RadioGroup.h"

#include "results/forms/ClassDualList.h"

class QButtonGroup;
class QPushButton;

class DoubleRoundDialog : public ClassDualListDialog {
    Q_OBJECT
public:
    explicit DoubleRoundDialog(QWidget* parent = nullptr);

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void RadioGroup1Click();
    void OKBtnClick();

    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroup3;
    // The buttons of the two groups (ids are the item indexes).
    QButtonGroup* ClassChoice;
    QButtonGroup* MediumChoice;

protected:
    void showEvent(QShowEvent* event) override;
};
