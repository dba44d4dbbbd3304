#pragma once
// "Schusszettel": prints the score sheets of a range of the current group's targets in one of
// six designs. The design and the two switches keep their state between openings; the round
// choice and the target range are set anew each time the dialog is shown.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class TSzettelform : public QDialog {
    Q_OBJECT
public:
    explicit TSzettelform(QWidget* parent = nullptr);

    static constexpr int HelpContext = 810;

    // Handlers, named as the dialog's events.
    void FormShow();
    void OKszettelClick();

    QLabel* Label1;
    QGroupBox* RadioGroup1;
    QButtonGroup* DesignChoice;
    QGroupBox* RadioGroup2;
    QButtonGroup* RoundChoice;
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
