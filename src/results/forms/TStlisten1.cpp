/*
 * Builds the preparation-list dialog on the group-list frame and ties its three choices to the
 * program's globals. Each new opening runs FormShow, which loads the group and medium choices from
 * ListAllGroups and OutputMedium and returns the list choice to PrepTargets. It also disables the
 * group choice for the target and team lists. Clicks in the list choice go through
 * ForcePreparationGroupChoice, which sets the group index and enabled state. OK takes the choices
 * over, prints the chosen list with the club choice available as a callback, and closes.
 */
#include "results/forms/TStlisten1.h"

#include "data/Globals.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/PreparationLists.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TVereinStgeld.h"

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

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &TStlisten1::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TStlisten1::Button1Click);

    FormCreate();
}

void TStlisten1::FormCreate()
{
    // FormShow sets the same index again on each new opening.
    RadioGroup1->SetItemIndex(PrepTargets);
}

void TStlisten1::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void TStlisten1::FormShow()
{
    // A ListAllGroups of 0 selects the first group button; any other value selects the second.
    RadioGroup2->SetItemIndex(ListAllGroups == 0 ? 0 : 1);
    RadioGroup3->SetItemIndex(OutputMedium);
    RadioGroup2->setEnabled(GroupCount > 1);
    // The handler runs only if the index actually changes, so an unchanged list keeps the group
    // choice loaded above.
    if (RadioGroup1->ItemIndex() != PrepTargets) {
        RadioGroup1->SetItemIndex(PrepTargets);
        RadioGroup1Click();
    }
    // This overrides the enable above for the target and team lists whenever there is more than
    // one group.
    if (GroupCount > 1 && (RadioGroup1->ItemIndex() == PrepTargets || RadioGroup1->ItemIndex() == PrepTeams))
        RadioGroup2->setEnabled(false);
}

void TStlisten1::RadioGroup1Click()
{
    // With at most one group the group choice stays as FormShow left it.
    if (GroupCount <= 1)
        return;
    const GroupChoice choice =
        ForcePreparationGroupChoice(RadioGroup1->ItemIndex(), GroupCount, RadioGroup2->ItemIndex());
    RadioGroup2->SetItemIndex(choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void TStlisten1::Button1Click()
{
    TakeChoices();
    // PrintPreparationList gets ChooseClubs as a callback, so the club dialog opens only if that
    // function calls it.
    PrintPreparationList(RadioGroup1->ItemIndex(), [this] { return ChooseClubs(); });
    accept();
}

bool TStlisten1::ChooseClubs()
{
    // Only an accepted club dialog counts; any other result means cancelled.
    return VereinStgeldDialog(this).exec() == QDialog::Accepted;
}
