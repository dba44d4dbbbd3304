#pragma once
// "Startgeld pro Klasse": start fee, name and distance text of every individual class in
// one grid. The fees are edited first; "Texte editieren" switches to the names and
// distance texts. "#" typed into a cell takes the last value the grid took. Leaving the
// grid (also by "OK") copies every row back into the class tables.
#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class Grid;
}

class ClassFeesDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { ColCode = 0, ColName = 1, ColDistance = 2, ColFee = 3 };
    static constexpr int MaxGridHeight = 385;
    static constexpr int FeeLength = 5;

    explicit ClassFeesDialog(QWidget* parent = nullptr);

    void FormShow();
    void Button2Click();
    void GeldGrid1CellValidate(int col, int row, QString& text, bool& valid);
    void GeldGrid1Exit();
    void Button1Click();

    QLabel* Label1;
    QLabel* Label2;
    platform::Grid* GeldGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The columns that cannot be typed in show the window colour.
    void SetTextsEditable(bool texts);
    // The columns that cannot be typed in are passed over like the code column: Tab and
    // Backtab go on to the next cell that can be typed in, a click there leaves the cursor
    // where it was.
    void CurrentCellMoved(int col, int row);
    int rows_ = 0;
    int lastCol_ = -1;
    int lastRow_ = -1;
};
