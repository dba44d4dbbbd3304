#pragma once
// The screen output window: a list in a read-only fixed-pitch text field, closed with OK.
#include "output/ListWindow.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class ListScreenWindow : public QDialog {
    Q_OBJECT
public:
    explicit ListScreenWindow(QWidget* parent = nullptr);

    QPlainTextEdit* Outfield;
    QPushButton* Button1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();
};

extern ListScreenWindow* Ausgabe;

// Shows the lists of the screen medium in the Ausgabe window.
class AusgabeListWindow : public ListWindow {
public:
    void ShowList(const QStringList& lines) override;
};

// Creates the Ausgabe window (once) and makes it the screen medium's window.
void InstallAusgabe(QWidget* parent);
