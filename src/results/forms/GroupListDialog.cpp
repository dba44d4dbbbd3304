#include "results/forms/GroupListDialog.h"

#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"

#include <QApplication>
#include <QPushButton>

using namespace choicegroups;

GroupListDialog::GroupListDialog(QWidget* parent, const QStringList& lists, int listHeight) : QDialog(parent)
{
    const int buttonY = 8 + listHeight + 11;
    setFixedSize(461, buttonY + 37);

    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Listenauswahl"), lists, this);
    RadioGroup1->setGeometry(8, 8, 217, listHeight);
    RadioGroup2 = MakeGroupChoice(this, QRect(236, 8, 217, 81));
    RadioGroup3 = MakeMediumGroup(this, QRect(236, 97, 217, 112));
    ListChoice = RadioGroup1->Buttons();
    GroupChoiceButtons = RadioGroup2->Buttons();
    MediumChoice = RadioGroup3->Buttons();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(136, buttonY, 89, 29);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(236, buttonY, 89, 29);
    Button2->setAutoDefault(false);

    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The group and medium choices take effect when the focus leaves them.
    connect(qApp, &QApplication::focusChanged, this, &GroupListDialog::FocusChanged);
}

GroupListDialog::~GroupListDialog()
{
    // The focus moves while the widgets are torn down; the application must not call back
    // into a dialog that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void GroupListDialog::RadioGroup2Click() { TakeGroupChoice(RadioGroup2); }

void GroupListDialog::RadioGroup3Click() { TakeMedium(RadioGroup3); }

void GroupListDialog::FocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this dialog leaves a choice; closing the dialog or
    // switching windows does not.
    if (!isVisible() || !Inside(this, now))
        return;
    if (FocusLeft(RadioGroup2, old, now))
        RadioGroup2Click();
    if (FocusLeft(RadioGroup3, old, now))
        RadioGroup3Click();
}

void GroupListDialog::TakeChoices()
{
    if (RadioGroup2->isEnabled())
        RadioGroup2Click();
    RadioGroup3Click();
}
