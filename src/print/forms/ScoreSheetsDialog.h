#pragma once
// "Schusszettel": prints the score sheets of a range of the current group's targets in one of
// six designs. The design and the two switches keep their state between openings; the round
// choice and the target range are set anew each time the dialog is shown.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class ScoreSheetsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScoreSheetsDialog(QWidget* parent = nullptr);

    static constexpr int HelpContext = 810;

    // Handlers, named as the dialog's events.
    void FormShow();
    void OKszettelClick();

    QLabel* Label1;
    platform::RadioGroup* RadioGroup1;
    QButtonGroup* DesignChoice;  // the buttons of RadioGroup1
    platform::RadioGroup* RadioGroup2;
    QButtonGroup* RoundChoice;  // the buttons of RadioGroup2, one per round
    QGroupBox* Scheibenauswahl;
    QLineEdit* Scheib1;
    QLineEdit* Scheib2;
    QCheckBox* Ubertrag;
    QCheckBox* Leerscheib;
    QPushButton* OKszettel;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;
};
