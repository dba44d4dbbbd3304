#pragma once
// "TabBereich": asks which sheet rows of the Excel target table go into the target grid.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ExcelTargetTableWindow;
namespace platform {
class Grid;
}

class ExcelRowRangeDialog : public QDialog {
    Q_OBJECT
public:
    // `table` holds the rows to import, `target` is the target grid that shows the places.
    ExcelRowRangeDialog(ExcelTargetTableWindow* table, platform::Grid* target, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* AbbrButton = nullptr;

    void FormShow();
    void Edit1Exit();
    void OKButtonClick();
    void AbbrButtonClick() {}

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExcelTargetTableWindow* table_;
    platform::Grid* target_;
};
