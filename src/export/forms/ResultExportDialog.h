#pragma once
// "Exportieren": the registered archers as a sorted Excel workbook or an unsorted text
// table for a spreadsheet program.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;

class ResultExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResultExportDialog(QWidget* parent = nullptr);

    static constexpr int HelpContext = 920;

    void FormShow();
    void Buttok1Click();

    QLabel* Panel1;
    platform::RadioGroup* RadioGroup1;  // "Ausgabeformat": 0 "xls-Datei (sortiert)", 1 "txt-Datei (unsortiert)"
    QButtonGroup* FormatChoice;         // its buttons
    QPushButton* Buttok1;
    QPushButton* Buttcancel1;

protected:
    void showEvent(QShowEvent* event) override;
};
