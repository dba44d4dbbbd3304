/*
 * Builds the team-class choice dialog, a single instance created by MannklassDialog and kept in
 * Mannklass, and mirrors the global TeamClassSelected array in a two-column grid. Each new opening
 * rebuilds the rows from TeamClassName and shows only the classes TeamClassInUse accepts. It turns
 * their undecided -1 into 0 and fits the grid height to the shown rows. A row click toggles the X
 * mark and the array entry together, and the select-all and clear buttons touch only entries not
 * at -1. OK and Abbrechen both unhide all rows before closing, and neither undoes changes already
 * written to TeamClassSelected.
 */
#include "results/forms/TeamClassChoiceDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "results/TeamResults.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

TeamClassChoiceDialog* Mannklass = nullptr;

// The parent is used only on the first call; later calls return the existing dialog whatever
// parent they pass.
TeamClassChoiceDialog& MannklassDialog(QWidget* parent)
{
    if (!Mannklass)
        Mannklass = new TeamClassChoiceDialog(parent);
    return *Mannklass;
}

namespace {

// Keeps the row count between 0 and ClassTableSize - 1; a zero or negative TeamClassCount gives an
// empty grid.
int ClassRows() { return std::clamp<int>(TeamClassCount, 0, ClassTableSize - 1); }

// All four buttons share y 8, width 97 and height 25, with x stepping by 104. Auto-default is off,
// so a focused button does not become the default for Enter.
QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent, int x)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(x, 8, 97, 25);
    return b;
}

}  // namespace

TeamClassChoiceDialog::TeamClassChoiceDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TMannklass"));
    setWindowTitle(QStringLiteral("Auswahl Mannschaftsklassen"));
    setModal(true);
    resize(426, 553);

    Button1 = MakeButton(QStringLiteral("Alle auswählen"), QStringLiteral("Button1"), this, 8);
    Button4 = MakeButton(QStringLiteral("Auswahl aufheben"), QStringLiteral("Button4"), this, 112);
    Butt2Ok = MakeButton(QStringLiteral("Ok"), QStringLiteral("Butt2Ok"), this, 216);
    Butt3Cancel = MakeButton(QStringLiteral("Abbrechen"), QStringLiteral("Butt3Cancel"), this, 320);

    Label1 = new platform::PlainLabel(QStringLiteral("Auszuwählende Mannschaftsklassen bitte anklicken:"), this);
    Label1->setGeometry(8, 48, 410, 20);

    MannklassGrid1 = new QTableWidget(0, 2, this);
    MannklassGrid1->setObjectName(QStringLiteral("MannklassGrid1"));
    MannklassGrid1->setAccessibleName(QStringLiteral("Mannschaftsklassen"));
    MannklassGrid1->setGeometry(8, 74, 410, 161);
    MannklassGrid1->setHorizontalHeaderLabels({QStringLiteral("Auswahl"), QStringLiteral("Mannschaftsklasse")});
    MannklassGrid1->setColumnWidth(0, 48);
    MannklassGrid1->setColumnWidth(1, 334);
    MannklassGrid1->verticalHeader()->hide();
    MannklassGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MannklassGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MannklassGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MannklassGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1->setBuddy(MannklassGrid1);

    connect(Button1, &QPushButton::clicked, this, &TeamClassChoiceDialog::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TeamClassChoiceDialog::Button4Click);
    connect(Butt2Ok, &QPushButton::clicked, this, &TeamClassChoiceDialog::Butt2OkClick);
    connect(Butt3Cancel, &QPushButton::clicked, this, &TeamClassChoiceDialog::Butt3CancelClick);
    // cellClicked counts data rows from 0, and the handler expects the heading counted, so one is
    // added: a click on the first class row passes 1.
    connect(MannklassGrid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        MannklassGrid1ClickCell(row + 1, column);
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TeamClassChoiceDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void TeamClassChoiceDialog::SetMark(int k, bool chosen)
{
    // A cell without an item is skipped, as before the first FormShow.
    QTableWidgetItem* item = MannklassGrid1->item(k, 0);
    if (item)
        item->setText(chosen ? QStringLiteral("X") : QStringLiteral(" "));
}

void TeamClassChoiceDialog::FormShow()
{
    const int rows = ClassRows();
    // Every row gets new items below, so a reopening shows the array's current state rather than
    // old marks.
    MannklassGrid1->setRowCount(rows);
    QFont bold = MannklassGrid1->font();
    bold.setBold(true);
    for (int k = 0; k < rows; ++k) {
        // Only 1 shows an X; 0 and -1 both show a blank.
        auto* mark = new QTableWidgetItem(TeamClassSelected[k] == 1 ? QStringLiteral("X") : QStringLiteral(" "));
        mark->setFont(bold);
        mark->setTextAlignment(Qt::AlignCenter);
        MannklassGrid1->setItem(k, 0, mark);
        MannklassGrid1->setItem(k, 1, new QTableWidgetItem(ToQString(TeamClassName[k])));
    }
    int visible = 0;
    for (int k = 0; k < rows; ++k) {
        if (TeamClassInUse(k)) {
            // A shown class that is undecided becomes not chosen; hidden classes keep -1, which
            // the select-all and clear buttons then skip.
            if (TeamClassSelected[k] == -1)
                TeamClassSelected[k] = 0;
            MannklassGrid1->setRowHidden(k, false);
            ++visible;
        } else {
            MannklassGrid1->setRowHidden(k, true);
        }
    }
    const int rowHeight = MannklassGrid1->verticalHeader()->defaultSectionSize();
    // Reserves visible + 1 rows, one more than the shown rows, plus 5 pixels; e.g. rows of 30
    // pixels with 4 shown give 155.
    const int wanted = rowHeight * (visible + 1) + 5;
    const int top = MannklassGrid1->y();
    // If the dialog is not taller than top plus wanted, the grid instead reaches down to 40 pixels
    // above the bottom, and never goes below 0.
    MannklassGrid1->resize(MannklassGrid1->width(),
                           height() > top + wanted ? wanted : std::max(0, height() - top - 40));
}

void TeamClassChoiceDialog::MannklassGrid1ClickCell(int row, int)
{
    // This converts back to the 0-based row; rows outside the grid are ignored.
    const int k = row - 1;
    if (k < 0 || k >= MannklassGrid1->rowCount())
        return;
    QTableWidgetItem* item = MannklassGrid1->item(k, 0);
    // A blank mark or a missing item counts as off, so the click turns it on; any other text turns
    // it off.
    const bool wasOff = !item || item->text() == QStringLiteral(" ");
    SetMark(k, wasOff);
    // The array is written at once, so a later Abbrechen keeps this change.
    TeamClassSelected[k] = wasOff ? 1 : 0;
}

void TeamClassChoiceDialog::Button1Click()
{
    for (int k = 0; k < MannklassGrid1->rowCount(); ++k) {
        // Entries still at -1 are hidden classes and stay undecided; hidden classes already at 0
        // or 1 are changed too.
        if (TeamClassSelected[k] != -1) {
            TeamClassSelected[k] = 1;
            SetMark(k, true);
        }
    }
}

void TeamClassChoiceDialog::Button4Click()
{
    for (int k = 0; k < MannklassGrid1->rowCount(); ++k) {
        if (TeamClassSelected[k] != -1) {
            TeamClassSelected[k] = 0;
            SetMark(k, false);
        }
    }
}

void TeamClassChoiceDialog::ShowAllRows()
{
    // All rows are unhidden before closing; the next FormShow hides the unused classes again.
    for (int k = 0; k < MannklassGrid1->rowCount(); ++k)
        MannklassGrid1->setRowHidden(k, false);
}

void TeamClassChoiceDialog::Butt2OkClick()
{
    ShowAllRows();
    accept();
}

void TeamClassChoiceDialog::Butt3CancelClick()
{
    ShowAllRows();
    reject();
}
