#pragma once
// "Auswahl Mannschaftsklassen": the team classes for which the team result list and the
// team certificate file are made. The choice is kept in TeamClassSelected (1 chosen,
// 0 not chosen, -1 not yet decided); classes that no team uses are not shown.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TeamClassChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TeamClassChoiceDialog(QWidget* parent = nullptr);

    // Handlers. MannklassGrid1ClickCell takes the row as the grid counts it with its
    // heading row: row 1 is team class 0.
    void FormShow();
    void Button1Click();
    void Button4Click();
    void MannklassGrid1ClickCell(int row, int column);
    void Butt2OkClick();
    void Butt3CancelClick();

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Butt2Ok;
    QPushButton* Butt3Cancel;
    QTableWidget* MannklassGrid1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMark(int k, bool chosen);
    void ShowAllRows();
};

// The dialog, created on first use and kept for the whole run.
extern TeamClassChoiceDialog* Mannklass;
TeamClassChoiceDialog& MannklassDialog(QWidget* parent = nullptr);
