#pragma once
// "HTML-Ausgabe": turns a saved list file into a web page.
#include <QDialog>

class QLabel;
class QPushButton;

class THtmlausgabe : public QDialog {
    Q_OBJECT
public:
    explicit THtmlausgabe(QWidget* parent = nullptr);

    void StartHtmlClick();

    QLabel* Label1;
    QPushButton* StartHtml;
    QPushButton* BitBtn2;
};
