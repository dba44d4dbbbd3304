/*
 * Builds the six-entry result-list dialog over the group-list frame and centres it on the primary
 * screen. FormShow runs on a new opening and loads the group and medium choices from ListAllGroups
 * and OutputMedium. For a single group it disables the group choice; otherwise it applies the list
 * choice through RadioGroup1Click, where ForceGroupChoice sets the group index and its enabled
 * state. Button1Click takes the choices over, shows the team-class dialog for lists that need it,
 * prints unless that dialog was cancelled, and always accepts.
 */
#include "results/forms/TErgebnForm1.h"

#include "data/Globals.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/ResultLists.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TMannklass.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using namespace choicegroups;

TErgebnForm1::TErgebnForm1(QWidget* parent)
    : GroupListDialog(parent,
                      {QStringLiteral("Gesamtliste"), QStringLiteral("Alle Klassen Einzel"),
                       QStringLiteral("Mannschaften"), QStringLiteral("Vereinsliste"),
                       QStringLiteral("Scheibenliste mit Ringen"), QStringLiteral("Länderwertung")},
                      201)
{
    setWindowTitle(QStringLiteral("Ergebnislisten"));
    setObjectName(QStringLiteral("ErgebnForm1"));
    platform::InstallHelpKey(this, HelpContext);

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &TErgebnForm1::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TErgebnForm1::Button1Click);

    // Centred on the screen, not over the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

void TErgebnForm1::FormCreate()
{
    // Only the constructor runs this, and FormShow leaves the list choice alone, so later openings
    // keep the list chosen last.
    RadioGroup1->SetItemIndex(ResultListAll);
}

void TErgebnForm1::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void TErgebnForm1::FormShow()
{
    RadioGroup2->SetItemIndex(ListAllGroups == 0 ? 0 : 1);
    RadioGroup3->SetItemIndex(OutputMedium);
    if (GroupCount == 1)
        RadioGroup2->setEnabled(false);
    else
        RadioGroup1Click();
}

void TErgebnForm1::RadioGroup1Click()
{
    // With one group, the group choice stays disabled as FormShow left it.
    if (GroupCount == 1)
        return;
    const GroupChoice choice = ForceGroupChoice(RadioGroup1->ItemIndex(), GroupCount, RadioGroup2->ItemIndex());
    RadioGroup2->SetItemIndex(choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void TErgebnForm1::Button1Click()
{
    TakeChoices();
    const int list = RadioGroup1->ItemIndex();
    bool go = true;
    // A cancelled team-class choice skips printing, but the dialog still closes as accepted.
    if (ResultListNeedsTeamClassChoice(list))
        go = ChooseTeamClasses();
    if (go)
        PrintResultList(list);
    accept();
}

bool TErgebnForm1::ChooseTeamClasses()
{
    // This uses the single dialog kept in Mannklass; any result but Rejected lets printing go on.
    return MannklassDialog(this).exec() != QDialog::Rejected;
}
