#pragma once
// "ExcelScheibenTab": an Excel target table (archers with their start labels) beside the
// target window; column 0 numbers the sheet rows for the range dialog.
#include <QDialog>

#include "entry/ExcelTargetImport.h"

namespace platform {
class SheetView;
}

class ExcelTargetTableWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExcelTargetTableWindow(QWidget* parent = nullptr);

    platform::SheetView* scheibenexcel = nullptr;

    void FormShow();

    // The table last loaded, as the window shows it: sheet row 1 is row 0, column A column 0.
    const platform::SheetCells& Table() const;

protected:
    void showEvent(QShowEvent* event) override;
};
