/*
 * Fills a two-column grid with the code and name of each team class from the global team-class
 * tables each time the dialog is newly opened, with one title row above them. The names start
 * read-only and tinted in the window colour. Button2 unlocks them for typing and sets DataModified
 * at once. Leaving the grid, or pressing OK while the grid still has the focus, copies every shown
 * name back into TeamClassName and sets DataModified. rows_ holds the number of classes the last
 * FormShow drew, and every later pass touches only those rows.
 */
#include "entry/forms/TeamClassNamesDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "entry/InfoTexts.h"
#include "entry/forms/EditGrid.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Row height handed to editgrid::Setup for every row of the grid.
constexpr int GridRowHeight = 21;

}  // namespace

TeamClassNamesDialog::TeamClassNamesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TMKLNamForm"));
    setWindowTitle(QStringLiteral("Bezeichnung Mannschaftsklassen"));

    MKLNamGrid1 = new platform::Grid(this);
    MKLNamGrid1->setObjectName(QStringLiteral("MKLNamGrid1"));
    MKLNamGrid1->setAccessibleName(windowTitle());
    editgrid::Setup(MKLNamGrid1, GridRowHeight, platform::Grid::EnterMove::Next);
    MKLNamGrid1->SetColCount(2);
    MKLNamGrid1->SetColWidth(ColCode, 30);
    MKLNamGrid1->SetColWidth(ColName, 190);
    MKLNamGrid1->SetCell(ColCode, 0, QStringLiteral("Kl."));
    MKLNamGrid1->SetCell(ColName, 0, QStringLiteral("Bezeichnung"));
    MKLNamGrid1->SetColMaxLength(ColName, ClassNameSize - 1);
    MKLNamGrid1->SetColAlignment(ColCode, Qt::AlignRight);
    editgrid::FixWidth(MKLNamGrid1, 30 + 190);

    QHBoxLayout* buttons = editgrid::OkAndEditTextsButtons(this, Button1, Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MKLNamGrid1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(MKLNamGrid1, &platform::Grid::Exited, this, &TeamClassNamesDialog::MKLNamGrid1Exit);
    connect(Button1, &QPushButton::clicked, this, &TeamClassNamesDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TeamClassNamesDialog::Button2Click);
}

// Only a new opening refills the grid, so a show event that is not a new opening keeps the current
// contents and edit state.
void TeamClassNamesDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void TeamClassNamesDialog::FormShow()
{
    MKLNamGrid1->CancelEditor();
    // TeamClassCount is clamped into 0..MaxClassCount so the loop never reads past the class
    // tables and the row count is never negative; the grid gets one row per class plus the title
    // row.
    const int classes = std::clamp(int(TeamClassCount), 0, MaxClassCount);
    rows_ = classes;
    MKLNamGrid1->SetRowCount(classes + 1);
    // Height grows with the rows and stops at MaxGridHeight, e.g. with 21-pixel rows and 5 classes
    // it is 21 * 6 + 2 = 128; from 12 classes on it stays at 273.
    MKLNamGrid1->setFixedHeight(std::min(MKLNamGrid1->DefaultRowHeight() * (classes + 1) + 2, MaxGridHeight));
    for (int i = 0; i < classes; ++i) {
        MKLNamGrid1->SetCell(ColCode, i + 1, ClassCodeCell(TeamClassCode[i]));
        MKLNamGrid1->SetCell(ColName, i + 1, ToQString(TeamClassName[i]));
    }
    // Each fresh opening locks the names again, even if they were unlocked when the dialog was
    // last closed.
    SetNamesEditable(false);
    MKLNamGrid1->setFocus(Qt::OtherFocusReason);
    if (classes > 0)
        MKLNamGrid1->SetCurrentCell(ColName, 1);
}

void TeamClassNamesDialog::SetNamesEditable(bool names)
{
    MKLNamGrid1->SetColReadOnly(ColName, !names);
    const int fixed = editgrid::WindowColorBgr(this);
    // Rows start at 1 because row 0 holds the titles.
    for (int row = 1; row <= rows_; ++row)
        MKLNamGrid1->SetCellColor(ColName, row, names ? platform::Grid::NoColor : fixed);
}

void TeamClassNamesDialog::Button2Click()
{
    MKLNamGrid1->CancelEditor();
    SetNamesEditable(true);
    MKLNamGrid1->setFocus(Qt::OtherFocusReason);
    if (rows_ > 0)
        MKLNamGrid1->SetCurrentCell(ColName, 1);
    DataModified = 1;
}

void TeamClassNamesDialog::MKLNamGrid1Exit()
{
    // Row i + 1 goes to TeamClassName[i]; this runs on every exit, even if nothing was typed, and
    // DataModified is set either way.
    for (int i = 0; i < rows_; ++i)
        SetText(TeamClassName[i], MKLNamGrid1->Cell(ColName, i + 1));
    DataModified = 1;
}

void TeamClassNamesDialog::Button1Click()
{
    // OK pressed while the grid still has the focus: the grid is left now.
    if (editgrid::CommitIfFocused(this, MKLNamGrid1))
        MKLNamGrid1Exit();
    accept();
}
