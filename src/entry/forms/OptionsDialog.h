#pragma once
// "Optionen für Ringeingabe usw.": the options that the settings file keeps. Each change is
// taken over when its group box or edit is left or its radio button clicked, and rewrites
// the settings file at once. The only button, "OK", closes the dialog; Esc and the window's
// close box do the same.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 910;

    explicit OptionsDialog(QWidget* parent = nullptr);
    ~OptionsDialog() override;

    void FormShow();
    void GroupBox1Exit();
    void GroupBox2Exit();
    void Edit1Exit();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void Button1Click();

    QGroupBox* GroupBox1;
    QCheckBox* iopt0;
    QCheckBox* iopt1;
    QCheckBox* iopt2;
    QCheckBox* iopt3;
    QCheckBox* iopt4;
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QCheckBox* Drehcheck;
    QLabel* Label4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* GroupBox3;
    QLabel* Label1;
    QLineEdit* Edit1;
    platform::RadioGroup* RadioGroup1;
    QButtonGroup* RadioGroup1Buttons;  // the buttons of each group
    platform::RadioGroup* RadioGroup2;
    QButtonGroup* RadioGroup2Buttons;
    platform::RadioGroup* RadioGroup3;
    QButtonGroup* RadioGroup3Buttons;
    QPushButton* Button1;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Area { None, Entry, Certificates, TeamDetail };
    Area AreaOf(QWidget* widget) const;
    void FocusChanged(QWidget* old, QWidget* now);
    // Runs the take-over of the area that the focus leaves; false when it was refused.
    bool LeaveArea(Area area);

    Area entered_ = Area::None;
    bool leaving_ = false;
    // The last leaving of the entry switches was refused with the warning.
    bool refused_ = false;
};
