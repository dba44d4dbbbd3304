#pragma once
// "Anwesenheitskontrolle": one group as a grid of targets and positions a to d, coloured by
// check-in status. A double click switches a registered archer to present and back; a
// barcode reader types the code of a start notice into the barcode field.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Grid;
}

class CheckInWindow : public QDialog {
    Q_OBJECT
public:
    explicit CheckInWindow(QWidget* parent = nullptr);

    static constexpr int HelpContext = 510;

    platform::Grid* AWGrid1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QButtonGroup* GroupChoice = nullptr;  // the buttons of RadioGroup1
    QRadioButton* GroupItems[6] = {};
    QLabel* Label7 = nullptr;  // group
    QLabel* Label1 = nullptr;  // start label
    QLabel* Label2 = nullptr;  // name
    QLabel* Label3 = nullptr;  // club
    QLabel* Label4 = nullptr;  // class name
    QLineEdit* Edit1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;

    // Handlers, named as the window's events. The grid passes the row before the column.
    void FormShow();
    void RadioGroup1Click();
    void AWGrid1ClickCell(int ARow, int ACol);
    void AWGrid1DblClickCell(int ARow, int ACol);
    void Edit1KeyPress(QKeyEvent* key);
    void Button1Click();

    void ShowAttendanceGroup(int group);
    // The selected group item (0-based), -1 when none.
    int GroupItemIndex() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSelectionShown(bool on);
    void TintSelection(int col, int row);
    void ShowArcher(int index);
    void ClearLabels();
    void FocusAfterChange();
};
