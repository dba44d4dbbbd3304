#include "results/forms/TStlisten1.h"

#include "data/Globals.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/PreparationLists.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TVereinStgeld.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

using namespace choicegroups;

TStlisten1::TStlisten1(QWidget* parent)
    : GroupListDialog(parent,
                      {QStringLiteral("Scheibeneinteilung"), QStringLiteral("Mannschaftsliste"),
                       QStringLiteral("Vereinsliste"), QStringLiteral("Namensliste"),
                       QStringLiteral("Klassenliste"), QStringLiteral("Startgeldliste gesamt"),
                       QStringLiteral("Startgeld pro Verein"), QStringLiteral("Übersichtsliste")},
                      241)
{
    setWindowTitle(QStringLiteral("Vorbereitungslisten"));
    setObjectName(QStringLiteral("Stlisten1"));
    platform::InstallHelpKey(this, HelpContext);

    connect(ListChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &TStlisten1::Button1Click);

    FormCreate();
}

void TStlisten1::FormCreate()
{
    SetItemIndex(ListChoice, PrepTargets);
}

void TStlisten1::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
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

void TStlisten1::Button1Click()
{
    TakeChoices();
    PrintPreparationList(ListChoice->checkedId(), [this] { return ChooseClubs(); });
    accept();
}

bool TStlisten1::ChooseClubs()
{
    return VereinStgeldDialog(this).exec() == QDialog::Accepted;
}
