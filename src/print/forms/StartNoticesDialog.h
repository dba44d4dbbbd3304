#pragma once
// "Startbenachrichtigungen": prints the start notices of all archers, of one place or of a
// range of running numbers on screen, printer or list file, on the printer with barcodes on
// request. The place list is gathered anew and "Alle Startkarten" chosen at every showing.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

class StartNoticesDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartNoticesDialog(QWidget* parent = nullptr);
    ~StartNoticesDialog() override;

    static constexpr int HelpContext = 820;

    // Handlers, named as the dialog's events.
    void FormShow();
    void OKBtnClick();
    void RadioGroup3Exit();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    // The group and start-label fields are left: false (after a warning, with the focus
    // back in the field) when the text names no group or no start label.
    bool Edit1Exit();
    bool Edit2Exit();

    QLabel* Label1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* Label3;
    QLineEdit* Edit4;
    platform::RadioGroup* RadioGroup3;
    QButtonGroup* MediumChoice;  // its buttons
    QCheckBox* BcCheck;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);
    void EnableEdits(bool single, bool range);
    // Warns about a field that did not pass its check and puts the focus back; false.
    bool RefuseField(QLineEdit* edit, const QString& warning);
    bool checking = false;
};
