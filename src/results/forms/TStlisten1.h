#pragma once
// "Vorbereitungslisten": the eight lists before the tournament with the group choice and the
// output medium. OK produces the chosen list and closes the dialog.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QShowEvent;
class QWidget;

class TStlisten1 : public QDialog {
    Q_OBJECT
public:
    explicit TStlisten1(QWidget* parent = nullptr);

    static constexpr int HelpContext = 500;

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void RadioGroup1Click();
    void RadioGroup2Click();  // when the focus leaves the group choice
    void RadioGroup3Click();  // when the focus leaves the medium choice
    void Button1Click();

    QGroupBox* RadioGroup1;
    QGroupBox* RadioGroup2;
    QGroupBox* RadioGroup3;
    QButtonGroup* ListChoice;
    QButtonGroup* GroupChoiceButtons;
    QButtonGroup* MediumChoice;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);
    // Shows the club choice for the invoices; false when the user cancels it.
    bool ChooseClubs();
};
