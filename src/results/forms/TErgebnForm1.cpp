#include "results/forms/TErgebnForm1.h"

#include "data/Globals.h"
#include "main/StatusPanels.h"
#include "platform/qt/QtHelp.h"
#include "results/ResultLists.h"
#include "results/forms/TMannklass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>


namespace {
QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup** buttons,
                          const QRect& geometry)
{
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(geometry);
    auto* layout = new QVBoxLayout(box);
    *buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        layout->addWidget(button);
        (*buttons)->addButton(button, i);
    }
    layout->addStretch();
    return box;
}

void SetItemIndex(QButtonGroup* group, int index)
{
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
}

bool Inside(const QWidget* box, const QWidget* widget)
{
    return widget && (widget == box || box->isAncestorOf(widget));
}
}  // namespace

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
    RadioGroup2 = MakeRadioGroup(this, QStringLiteral("Gruppenwahl"),
                                 {QStringLiteral("Aktuelle Gruppe"), QStringLiteral("Alle Gruppen")},
                                 &GroupChoiceButtons, QRect(236, 8, 217, 81));
    RadioGroup3 = MakeRadioGroup(this, QStringLiteral("Ausgabemedium"),
                                 {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")},
                                 &MediumChoice, QRect(236, 97, 217, 112));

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
    ListAllGroups = GroupChoiceButtons->checkedId() == 0 ? 0 : 1;
}

void TErgebnForm1::RadioGroup3Click()
{
    const int medium = MediumChoice->checkedId();
    if (medium < 0)
        return;
    OutputMedium = medium;
    SetStatusPanel(0, OutputMedium);
}

void TErgebnForm1::FocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this dialog leaves a choice; closing the dialog or
    // switching windows does not.
    if (!isVisible() || !Inside(this, now))
        return;
    if (Inside(RadioGroup2, old) && !Inside(RadioGroup2, now))
        RadioGroup2Click();
    if (Inside(RadioGroup3, old) && !Inside(RadioGroup3, now))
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
