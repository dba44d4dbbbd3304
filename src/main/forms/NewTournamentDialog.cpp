/*
 * A two-step dialog for a new tournament: a table set is picked in the first list, and that fills
 * the second list with the set's tournament types. OK stays disabled until a type is selected.
 * Each new opening clears and refills both lists through FormShow, and a failed read makes the
 * dialog reject itself once it is up. OK stores the type number and the set code; every other way
 * out sets ChosenTypeNo to -1 in done.
 */
#include "main/forms/NewTournamentDialog.h"

#include "data/Text.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "tables/TableSets.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Fixed pitch keeps the columns of the header in Label1 lined up with the rows of both lists.
QFont FixedPitchFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

NewTournamentDialog::NewTournamentDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTurnierneu"));
    setWindowTitle(QStringLiteral("Neues Turnier erstellen"));
    platform::InstallHelpKey(this, 210);

    TabSet = new platform::PlainLabel(QStringLiteral("Auswahl des Tabellensatzes"), this);
    TurnTab1 = new QListWidget(this);
    TurnTab1->setObjectName(QStringLiteral("TurnTab1"));
    TabSet->setBuddy(TurnTab1);
    Label1 =
        new platform::PlainLabel(QStringLiteral("Nr Bezeichnung des Turniers           D Pf Kl Ma S W MW X"), this);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setAccessibleName(QStringLiteral("Turnierarten"));
    Label1->setBuddy(ListBox2);
    const QFont fixed = FixedPitchFont();
    TurnTab1->setFont(fixed);
    Label1->setFont(fixed);
    ListBox2->setFont(fixed);
    // Sixty of the widest glyph give room for a full row of about sixty characters, such as the
    // header line.
    ListBox2->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(60, u'M')));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Neither button becomes the default on taking the focus, so Return does not press OK or
    // Abbrechen.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabSet);
    layout->addWidget(TurnTab1);
    layout->addWidget(Label1);
    layout->addWidget(ListBox2, 1);
    layout->addLayout(buttons);

    // Only a selection counts as a click: giving a list the focus makes its first item
    // current without selecting it.
    connect(TurnTab1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_ && !TurnTab1->selectedItems().isEmpty())
            TurnTab1Click();
    });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            ListBox2Click();
    });
    connect(Button1, &QPushButton::clicked, this, &NewTournamentDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &NewTournamentDialog::Button2Click);
}

void NewTournamentDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event))
        FormShow();
}

void NewTournamentDialog::FormShow()
{
    // While the lists are cleared and refilled, filling_ makes the selection handlers do nothing,
    // so a change of selection made here does not count as a click.
    filling_ = true;
    TurnTab1->clear();
    ListBox2->clear();
    TurnTab1->setEnabled(true);
    ListBox2->setEnabled(false);
    Button1->setEnabled(false);
    QStringList sets;
    const bool read = ReadTableSetsForNewTournament(sets);
    TurnTab1->addItems(sets);
    filling_ = false;
    if (!read) {
        // The program ends: leave the dialog once it is up.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    TurnTab1->setFocus();
}

namespace {

int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Returns -1 when nothing is selected, otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace

void NewTournamentDialog::TurnTab1Click()
{
    const int row = SelectedRow(TurnTab1);
    // The row indexes NewTableSetCodes, so a row at or past MaxTableSets is ignored.
    if (row < 0 || row >= MaxTableSets)
        return;
    // One set per showing of the dialog.
    TurnTab1->setEnabled(false);
    ListBox2->setEnabled(true);
    // Kept until OK, where Button1Click copies it into ChosenTableSetCode.
    NewTableSetCode = ToQString(NewTableSetCodes[row]);
    QStringList types;
    filling_ = true;
    const bool read = ReadTypesForNewTournament(NewTableSetCode, types);
    ListBox2->addItems(types);
    filling_ = false;
    if (!read) {
        // A failed read leaves the dialog the same way as in FormShow.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    ListBox2->setFocus();
}

void NewTournamentDialog::ListBox2Click() { Button1->setEnabled(SelectedRow(ListBox2) >= 0); }

void NewTournamentDialog::Button1Click()
{
    const int row = SelectedRow(ListBox2);
    // The row indexes NewTypeNumbers, so a row at or past MaxListedTypes leaves the dialog open;
    // for example, the third row gives NewTypeNumbers[2].
    if (row < 0 || row >= MaxListedTypes)
        return;
    ChosenTypeNo = NewTypeNumbers[row];
    SetText(ChosenTableSetCode, NewTableSetCode);
    accept();
}

void NewTournamentDialog::Button2Click() { reject(); }

void NewTournamentDialog::done(int result)
{
    // "Abbrechen", Esc and the close box all leave without a type.
    if (result != QDialog::Accepted)
        ChosenTypeNo = -1;
    QDialog::done(result);
}
