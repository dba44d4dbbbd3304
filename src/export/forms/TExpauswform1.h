#pragma once
// "Exportieren": the registered archers as a sorted Excel workbook or an unsorted text
// table for a spreadsheet program.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

class TExpauswform1 : public QDialog {
    Q_OBJECT
public:
    explicit TExpauswform1(QWidget* parent = nullptr);

    static constexpr int HelpContext = 920;

    void FormShow();
    void Buttok1Click();

    QLabel* Panel1;
    QGroupBox* RadioGroup1;  // "Ausgabeformat": 0 "xls-Datei (sortiert)", 1 "txt-Datei (unsortiert)"
    QButtonGroup* FormatChoice;
    QPushButton* Buttok1;
    QPushButton* Buttcancel1;

protected:
    void showEvent(QShowEvent* event) override;
};
