#pragma once
// "Datensicherung": saves a copy of the tournament under another name; the open
// tournament's own file stays the one later saves go to.
#include <QDialog>

class QLabel;
class QPushButton;

class SaveCopyDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveCopyDialog(QWidget* parent = nullptr);

    void Button1Click();

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
};
