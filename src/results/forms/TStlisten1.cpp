#include "results/forms/TStlisten1.h"

#include "data/Globals.h"
#include "platform/qt/QtHelp.h"
#include "results/PreparationLists.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TVereinStgeld.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

using namespace choicegroups;

TStlisten1::TStlisten1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vorbereitungslisten"));
    setObjectName(QStringLiteral("Stlisten1"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(461, 297);

    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("Listenauswahl"),
                                 {QStringLiteral("Scheibeneinteilung"), QStringLiteral("Mannschaftsliste"),
                                  QStringLiteral("Vereinsliste"), QStringLiteral("Namensliste"),
                                  QStringLiteral("Klassenliste"), QStringLiteral("Startgeldliste gesamt"),
                                  QStringLiteral("Startgeld pro Verein"), QStringLiteral("Übersichtsliste")},
                                 &ListChoice, QRect(8, 8, 217, 241));
    RadioGroup2 = MakeGroupChoice(this, &GroupChoiceButtons, QRect(236, 8, 217, 81));
    RadioGroup3 = MakeMediumGroup(this, &MediumChoice, QRect(236, 97, 217, 112));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(136, 260, 89, 29);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(236, 260, 89, 29);
    Button2->setAutoDefault(false);

    connect(ListChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &TStlisten1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The group and medium choices take effect when the focus leaves them.
    connect(qApp, &QApplication::focusChanged, this, &TStlisten1::FocusChanged);

    FormCreate();
}

void TStlisten1::FormCreate()
{
    SetItemIndex(ListChoice, PrepTargets);
}

void TStlisten1::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TStlisten1::FormShow()
{
    SetItemIndex(GroupChoiceButtons, ListAllGroups == 0 ? 0 : 1);
    SetItemIndex(MediumChoice, OutputMedium);
    RadioGroup2->setEnabled(GroupCount > 1);
    if (ListChoice->checkedId() != PrepTargets) {
        SetItemIndex(ListChoice, PrepTargets);
        RadioGroup1Click();
    }
    if (GroupCount > 1 && (ListChoice->checkedId() == PrepTargets || ListChoice->checkedId() == PrepTeams))
        RadioGroup2->setEnabled(false);
}

void TStlisten1::RadioGroup1Click()
{
    if (GroupCount <= 1)
        return;
    const GroupChoice choice =
        ForcePreparationGroupChoice(ListChoice->checkedId(), GroupCount, GroupChoiceButtons->checkedId());
    SetItemIndex(GroupChoiceButtons, choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void TStlisten1::RadioGroup2Click()
{
    TakeGroupChoice(GroupChoiceButtons);
}

void TStlisten1::RadioGroup3Click()
{
    TakeMedium(MediumChoice);
}

void TStlisten1::FocusChanged(QWidget* old, QWidget* now)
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

void TStlisten1::Button1Click()
{
    // OK pressed from the keyboard leaves no radio group first; take both choices over as
    // the mouse would.
    if (RadioGroup2->isEnabled())
        RadioGroup2Click();
    RadioGroup3Click();

    PrintPreparationList(ListChoice->checkedId(), [this] { return ChooseClubs(); });
    accept();
}

bool TStlisten1::ChooseClubs()
{
    return VereinStgeldDialog(this).exec() == QDialog::Accepted;
}
