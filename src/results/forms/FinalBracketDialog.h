#pragma once
// "Auswahl für Finalrunde": the classes and the field size of a knock-out final; OK prints
// the first round of the bracket and closes the dialog. The field size chosen last stays
// while the program runs.
#include "platform/qt/RadioGroup.h"

#include "results/forms/ClassDualList.h"

class QButtonGroup;
class QPushButton;

class FinalBracketDialog : public ClassDualListDialog {
    Q_OBJECT
public:
    explicit FinalBracketDialog(QWidget* parent = nullptr);

    static constexpr int HelpContext = 830;

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void OKBtnClick();
    // Prints the bracket of the classes in DstList and closes the output.
    void PrintFinalBracket(int places, int medium);

    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroup3;
    // The buttons of the two groups (ids are the item indexes).
    QButtonGroup* FieldSizeChoice;
    QButtonGroup* MediumChoice;

protected:
    void showEvent(QShowEvent* event) override;
};
