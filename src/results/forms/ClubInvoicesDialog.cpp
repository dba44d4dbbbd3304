/*
 * Lets the user pick the clubs that get start-fee invoices. A grid shows one row per club from
 * ClubRows and is refilled on each new opening. Through SetClubRowSelection the invoice code gets
 * two callbacks: one asks whether a row is selected, the other clears the selection. Both
 * accepting buttons leave the choice in the grid's selection, and "alle Vereine" selects every row
 * first. The destructor withdraws the callbacks.
 */
#include "results/forms/ClubInvoicesDialog.h"

#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "results/ClubNameFeeLists.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// QPointer becomes null when the dialog is destroyed, so the next VereinStgeldDialog call makes a
// new one.
QPointer<ClubInvoicesDialog> VereinStgeld;
}

ClubInvoicesDialog& VereinStgeldDialog(QWidget* parent)
{
    if (!VereinStgeld)
        VereinStgeld = new ClubInvoicesDialog(parent);
    return *VereinStgeld;
}

ClubInvoicesDialog::ClubInvoicesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vereine"));
    setObjectName(QStringLiteral("TVereinStgeld"));
    setFixedSize(330, 420);

    Label1 = new platform::PlainLabel(QStringLiteral("Startgeldrechnung drucken für:"), this);
    Label1->setGeometry(8, 8, 314, 20);

    VereinsGrid1 = new platform::Grid(this);
    VereinsGrid1->setGeometry(8, 32, 314, 330);
    VereinsGrid1->setAccessibleName(QStringLiteral("Vereine"));
    VereinsGrid1->SetTitleRow(true);
    VereinsGrid1->SetColCount(3);
    VereinsGrid1->SetFixedCols(1);
    VereinsGrid1->SetEditable(false);
    VereinsGrid1->SetRowSelect(true);
    VereinsGrid1->SetMultiSelect(true);
    VereinsGrid1->SetColWidth(0, 30);
    VereinsGrid1->SetColWidth(1, 30);
    VereinsGrid1->SetColWidth(2, 200);
    VereinsGrid1->SetCell(0, 0, QStringLiteral("Nr"));
    VereinsGrid1->SetCell(1, 0, QStringLiteral("Land"));
    VereinsGrid1->SetCell(2, 0, QString());
    // Only the title row exists until FillClubGrid runs.
    VereinsGrid1->SetRowCount(1);

    Button1 = new QPushButton(QStringLiteral("alle Vereine"), this);
    Button1->setGeometry(8, 378, 100, 29);
    Button2 = new QPushButton(QStringLiteral("ausgewählte"), this);
    Button2->setGeometry(115, 378, 100, 29);
    Button3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button3->setGeometry(222, 378, 100, 29);
    Button3->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, &ClubInvoicesDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ClubInvoicesDialog::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    // The invoices read which rows are selected and clear the selection when done.
    QPointer<platform::Grid> grid = VereinsGrid1;
    // The callbacks hold a QPointer to the grid, so once the grid is gone the row test answers
    // false and clearing does nothing.
    SetClubRowSelection([grid](int row) { return grid && grid->SelectedRows().contains(row); },
                        [grid] {
                            if (grid)
                                grid->clearSelection();
                        });
}

// Withdraws the callbacks so the invoice code no longer reaches this dialog's grid.
ClubInvoicesDialog::~ClubInvoicesDialog() { SetClubRowSelection(nullptr, nullptr); }

void ClubInvoicesDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void ClubInvoicesDialog::FormShow() { FillClubGrid(); }

void ClubInvoicesDialog::FillClubGrid()
{
    const std::vector<ClubRow> rows = ClubRows();
    // The extra row is the title row. Grid row r shows rows[r-1] and the number r, so three clubs
    // fill rows 1..3 numbered 1..3.
    VereinsGrid1->SetRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        VereinsGrid1->SetCell(0, r, QString::number(r));
        VereinsGrid1->SetCell(1, r, rows[i].country);
        VereinsGrid1->SetCell(2, r, rows[i].club);
    }
}

void ClubInvoicesDialog::Button1Click()
{
    // Selecting every row before accepting makes the invoices treat all clubs as chosen.
    VereinsGrid1->selectAll();
    accept();
}

void ClubInvoicesDialog::Button2Click() { accept(); }
