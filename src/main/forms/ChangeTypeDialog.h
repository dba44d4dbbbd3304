#pragma once
// "Turnierart ändern": reads another type of the tournament's table set, saves the
// tournament under a new name and ends the program.
#include <QDialog>

class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;

class ChangeTypeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChangeTypeDialog(QWidget* parent = nullptr);

    void FormShow();
    void Button1Click();

    QFrame* Panel1;
    QLabel* Warnung;
    QLabel* Label4;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* StaticText1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;
};
