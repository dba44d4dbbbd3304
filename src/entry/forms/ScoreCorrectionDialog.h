#pragma once
// "Korrektur": all sixteen per-round values of one archer of the current group in a small
// grid, overwritten without checks. Every cell that is left and the leaving of the grid
// write into the record at once; the main window saves after the window closes.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

class ScoreCorrectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScoreCorrectionDialog(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;  // start label
    QLineEdit* Edit2 = nullptr;  // name
    QLineEdit* Edit3 = nullptr;  // club
    QLineEdit* Edit4 = nullptr;  // class name
    platform::Grid* KorrGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* Button1 = nullptr;

    static constexpr int FullGridHeight = 127;
    static constexpr int ShortGridHeight = 102;

    void FormShow();
    void FormKeyPress(QKeyEvent* key);
    // False when the label was refused.
    bool Edit1Exit();
    void Edit1KeyPress(QKeyEvent* key);
    void KorrGrid1Enter();
    void KorrGrid1Exit();
    void KorrGrid1CellChanging(int oldRow, int oldCol);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // "OK", and a close request from the window manager: the field being edited counts as
    // left, then the window closes.
    void Accept();
    void ShowValues();
    void CurrentCellMoved(int col, int row);

    // The cell the grid's cursor stood on, for the store when it moves on.
    int lastCol_ = -1;
    int lastRow_ = -1;
    bool closing_ = false;
    // Between the focus coming into the grid and leaving it.
    bool inGrid_ = false;
};
