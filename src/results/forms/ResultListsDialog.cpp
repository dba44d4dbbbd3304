/*
 * Builds the result-list dialog on the shared group-list frame and centres it on the primary
 * screen. On each new opening FormShow loads the group and medium choices from ListAllGroups and
 * OutputMedium. With a single group the group choice is disabled; otherwise the current list
 * choice is applied through RadioGroup1Click, where ForceGroupChoice sets the group index and
 * whether it can be changed. OK takes the choices over, asks for the team classes first for lists
 * that need them, prints unless that choice was cancelled, and closes.
 */
#include "results/forms/ResultListsDialog.h"

#include "data/Globals.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/ResultLists.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TeamClassChoiceDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using namespace choicegroups;

ResultListsDialog::ResultListsDialog(QWidget* parent)
    : GroupListDialog(parent,
                      {QStringLiteral("Gesamtliste"),
                       QStringLiteral("Alle Klassen Einzel"),
                       QStringLiteral("Mannschaften"),
                       QStringLiteral("Vereinsliste"),
                       QStringLiteral("Scheibenliste mit Ringen"),
                       QStringLiteral("Länderwertung")},
                      201)
{
    setWindowTitle(QStringLiteral("Ergebnislisten"));
    setObjectName(QStringLiteral("TErgebnForm1"));
    platform::InstallHelpKey(this, HelpContext);

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &ResultListsDialog::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &ResultListsDialog::Button1Click);

    // Centred on the screen, not over the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

void ResultListsDialog::FormCreate() { RadioGroup1->SetItemIndex(ResultListAll); }

void ResultListsDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void ResultListsDialog::FormShow()
{
    RadioGroup2->SetItemIndex(ListAllGroups == 0 ? 0 : 1);
    RadioGroup3->SetItemIndex(OutputMedium);
    // Only a count of exactly 1 disables the choice here; any other count, zero included, goes
    // through RadioGroup1Click.
    if (GroupCount == 1)
        RadioGroup2->setEnabled(false);
    else
        RadioGroup1Click();
}

void ResultListsDialog::RadioGroup1Click()
{
    if (GroupCount == 1)
        return;
    const GroupChoice choice = ForceGroupChoice(RadioGroup1->ItemIndex(), GroupCount, RadioGroup2->ItemIndex());
    RadioGroup2->SetItemIndex(choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void ResultListsDialog::Button1Click()
{
    TakeChoices();
    const int list = RadioGroup1->ItemIndex();
    bool go = true;
    // When the team-class dialog is cancelled, nothing is printed, but this dialog still closes as
    // accepted.
    if (ResultListNeedsTeamClassChoice(list))
        go = ChooseTeamClasses();
    if (go)
        PrintResultList(list);
    accept();
}

// Any result other than Rejected counts as going ahead.
bool ResultListsDialog::ChooseTeamClasses() { return MannklassDialog(this).exec() != QDialog::Rejected; }
