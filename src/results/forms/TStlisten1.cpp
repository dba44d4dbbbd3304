#include "results/forms/TStlisten1.h"

#include "data/Globals.h"
#include "main/StatusPanels.h"
#include "platform/qt/QtHelp.h"
#include "results/PreparationLists.h"
#include "results/forms/TVereinStgeld.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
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
    RadioGroup2 = MakeRadioGroup(this, QStringLiteral("Gruppenwahl"),
                                 {QStringLiteral("Aktuelle Gruppe"), QStringLiteral("Alle Gruppen")},
                                 &GroupChoiceButtons, QRect(236, 8, 217, 81));
    RadioGroup3 = MakeRadioGroup(this, QStringLiteral("Ausgabemedium"),
                                 {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")},
                                 &MediumChoice, QRect(236, 97, 217, 112));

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
    ListAllGroups = GroupChoiceButtons->checkedId() == 0 ? 0 : 1;
}

void TStlisten1::RadioGroup3Click()
{
    const int medium = MediumChoice->checkedId();
    if (medium < 0)
        return;
    OutputMedium = medium;
    SetStatusPanel(0, OutputMedium);
}

void TStlisten1::FocusChanged(QWidget* old, QWidget* now)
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
