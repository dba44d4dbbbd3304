#pragma once
// "Vereine": which clubs get a start-fee invoice. One row per club of all groups, numbered
// in club order; the invoices print the selected rows.
#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;
class QWidget;
namespace platform {
class Grid;
}

class ClubInvoicesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClubInvoicesDialog(QWidget* parent = nullptr);
    ~ClubInvoicesDialog() override;

    void FormShow();
    void FillClubGrid();
    void Button1Click();  // "alle Vereine"
    void Button2Click();  // "ausgewählte"

    QLabel* Label1;
    platform::Grid* VereinsGrid1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    void showEvent(QShowEvent* event) override;
};

// The one club-choice dialog, made with `parent` when first asked for.
ClubInvoicesDialog& VereinStgeldDialog(QWidget* parent);
