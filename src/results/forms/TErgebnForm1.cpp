#include "results/forms/TErgebnForm1.h"

#include "data/Globals.h"
#include "platform/qt/QtHelp.h"
#include "results/ResultLists.h"
#include "results/forms/ChoiceGroups.h"
#include "results/forms/TMannklass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using namespace choicegroups;

TErgebnForm1::TErgebnForm1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ergebnislisten"));
    setObjectName(QStringLiteral("ErgebnForm1"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(461, 257);

    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("Listenauswahl"),
                                 {QStringLiteral("Gesamtliste"), QStringLiteral("Alle Klassen Einzel"),
                                  QStringLiteral("Mannschaften"), QStringLiteral("Vereinsliste"),
                                  QStringLiteral("Scheibenliste mit Ringen"), QStringLiteral("Länderwertung")},
                                 &ListChoice, QRect(8, 8, 217, 201));
    RadioGroup2 = MakeGroupChoice(this, &GroupChoiceButtons, QRect(236, 8, 217, 81));
    RadioGroup3 = MakeMediumGroup(this, &MediumChoice, QRect(236, 97, 217, 112));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(136, 220, 89, 29);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(236, 220, 89, 29);
    Button2->setAutoDefault(false);

    connect(ListChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &TErgebnForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The group and medium choices take effect when the focus leaves them.
    connect(qApp, &QApplication::focusChanged, this, &TErgebnForm1::FocusChanged);

    // Centred on the screen, not over the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

void TErgebnForm1::FormCreate()
{
    SetItemIndex(ListChoice, ResultListAll);
}

void TErgebnForm1::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TErgebnForm1::FormShow()
{
    SetItemIndex(GroupChoiceButtons, ListAllGroups == 0 ? 0 : 1);
    SetItemIndex(MediumChoice, OutputMedium);
    if (GroupCount == 1)
        RadioGroup2->setEnabled(false);
    else
        RadioGroup1Click();
}

void TErgebnForm1::RadioGroup1Click()
{
    if (GroupCount == 1)
        return;
    const GroupChoice choice = ForceGroupChoice(ListChoice->checkedId(), GroupCount, GroupChoiceButtons->checkedId());
    SetItemIndex(GroupChoiceButtons, choice.index);
    RadioGroup2->setEnabled(choice.enabled);
}

void TErgebnForm1::RadioGroup2Click()
{
    TakeGroupChoice(GroupChoiceButtons);
}

void TErgebnForm1::RadioGroup3Click()
{
    TakeMedium(MediumChoice);
}

void TErgebnForm1::FocusChanged(QWidget* old, QWidget* now)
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

void TErgebnForm1::Button1Click()
{
    // OK pressed from the keyboard leaves no radio group first; take both choices over as
    // the mouse would.
    if (RadioGroup2->isEnabled())
        RadioGroup2Click();
    RadioGroup3Click();

    const int list = ListChoice->checkedId();
    bool go = true;
    if (ResultListNeedsTeamClassChoice(list))
        go = ChooseTeamClasses();
    if (go)
        PrintResultList(list);
    accept();
}

bool TErgebnForm1::ChooseTeamClasses()
{
    return MannklassDialog(this).exec() != QDialog::Rejected;
}
