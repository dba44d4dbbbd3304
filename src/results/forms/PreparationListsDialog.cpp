/*
 * Builds the preparation-list dialog on the shared group-list frame and keeps its choices in step
 * with the program's globals. On each new opening FormShow loads the group and medium choices from
 * ListAllGroups and OutputMedium, puts the list choice back on PrepTargets and disables the group
 * choice where it cannot apply. A click in the list choice lets ForcePreparationGroupChoice decide
 * the group index and whether the group choice can be changed. OK takes the group and medium
 * choices over, passes the chosen list index to PrintPreparationList with a callback for the club
 * choice, and closes the dialog.
 */
#include "results/forms/PreparationListsDialog.h"

#include "data/Globals.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/PreparationLists.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/ClubInvoicesDialog.h"

#include <QPushButton>

using namespace choicegroups;

PreparationListsDialog::PreparationListsDialog(QWidget* parent)
    : GroupListDialog(parent,
                      {QStringLiteral("Scheibeneinteilung"),
                       QStringLiteral("Mannschaftsliste"),
                       QStringLiteral("Vereinsliste"),
                       QStringLiteral("Namensliste"),
                       QStringLiteral("Klassenliste"),
                       QStringLiteral("Startgeldliste gesamt"),
                       QStringLiteral("Startgeld pro Verein"),
                       QStringLiteral("Übersichtsliste")},
                      241)
{
    setWindowTitle(QStringLiteral("Vorbereitungslisten"));
    setObjectName(QStringLiteral("TStlisten1"));
    platform::InstallHelpKey(this, HelpContext);

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &PreparationListsDialog::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &PreparationListsDialog::Button1Click);

    FormCreate();
}

void PreparationListsDialog::FormCreate() { RadioGroup1->SetItemIndex(PrepTargets); }

void PreparationListsDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void PreparationListsDialog::FormShow()
{
    // ListAllGroups 0 selects the first group button; any other value selects the second.
    RadioGroup2->SetItemIndex(ListAllGroups == 0 ? 0 : 1);
    RadioGroup3->SetItemIndex(OutputMedium);
    RadioGroup2->setEnabled(GroupCount > 1);
    // RadioGroup1Click runs only when the index actually changes, so otherwise the group choice
    // keeps what was loaded just above.
    if (RadioGroup1->ItemIndex() != PrepTargets) {
        RadioGroup1->SetItemIndex(PrepTargets);
        RadioGroup1Click();
    }
    // With more than one group, the target list and the team list leave the group choice disabled,
    // overriding the enable above.
    if (GroupCount > 1 && (RadioGroup1->ItemIndex() == PrepTargets || RadioGroup1->ItemIndex() == PrepTeams))
        RadioGroup2->setEnabled(false);
}

void PreparationListsDialog::RadioGroup1Click()
{
    // With one group or none there is nothing to force; the group choice stays as FormShow set it.
    if (GroupCount <= 1)
        return;
    const GroupChoice choice =
        ForcePreparationGroupChoice(RadioGroup1->ItemIndex(), GroupCount, RadioGroup2->ItemIndex());
    RadioGroup2->SetItemIndex(choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void PreparationListsDialog::Button1Click()
{
    TakeChoices();
    // The club choice is passed as a callback rather than a result, so its dialog opens only if
    // PrintPreparationList calls it.
    PrintPreparationList(RadioGroup1->ItemIndex(), [this] { return ChooseClubs(); });
    // The dialog closes as accepted whatever the printing did.
    accept();
}

bool PreparationListsDialog::ChooseClubs() { return VereinStgeldDialog(this).exec() == QDialog::Accepted; }
