#pragma once
// "HTML-Ausgabe": turns a saved list file into a web page.
#include <QDialog>

class QLabel;
class QPushButton;

class ListToHtmlDialog : public QDialog {
    Q_OBJECT
public:
    explicit ListToHtmlDialog(QWidget* parent = nullptr);

    void StartHtmlClick();

    QLabel* Label1;
    QPushButton* StartHtml;
    QPushButton* BitBtn2;
};
