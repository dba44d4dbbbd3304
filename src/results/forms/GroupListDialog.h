#pragma once
// The frame the preparation and the result list dialogs share: the list choice on the left,
// the group choice and the output medium on the right, "OK" and "Abbrechen" below. The group
// and medium choices take effect when the focus leaves them, and when OK is pressed.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QWidget;

class GroupListDialog : public QDialog {
    Q_OBJECT
public:
    ~GroupListDialog() override;

    void RadioGroup2Click();  // when the focus leaves the group choice
    void RadioGroup3Click();  // when the focus leaves the medium choice

    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroup2;
    platform::RadioGroup* RadioGroup3;
    // The buttons of the three groups (ids are the item indexes).
    QButtonGroup* ListChoice;
    QButtonGroup* GroupChoiceButtons;
    QButtonGroup* MediumChoice;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    // "Listenauswahl" with one button per list in a box `listHeight` pixels high; the dialog
    // and its buttons are placed below it. "Abbrechen" rejects; the caller connects OK.
    GroupListDialog(QWidget* parent, const QStringList& lists, int listHeight);
    // OK pressed from the keyboard leaves no radio group first: takes both choices over as
    // the mouse would.
    void TakeChoices();

private:
    void FocusChanged(QWidget* old, QWidget* now);
};
