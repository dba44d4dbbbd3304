#pragma once
// The four header lines (title, subtitle, date, place) of the list header that
// EditedListHeader points to. The main window sets the caption ("Listenkopf Turnier" or
// "Listenkopf Gruppe") and the header before showing it. A line is copied into the header
// when its edit is left after it was typed in; "OK" closes with the result OK.
#include "data/Records.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class ListHeaderDialog : public QDialog {
    Q_OBJECT
public:
    explicit ListHeaderDialog(QWidget* parent = nullptr);

    void FormShow();
    // An edit left: its line goes into the header, when it was typed in.
    void lkopftz1Exit();
    void lkopftz2Exit();
    void lkopftz3Exit();
    void lkopftz4Exit();
    void Button1Click();

    QLabel* Label1;
    QLineEdit* lkopftz1;
    QLabel* Label2;
    QLineEdit* lkopftz2;
    QLabel* Label3;
    QLineEdit* lkopftz3;
    QLabel* Label4;
    QLineEdit* lkopftz4;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Runs the handler of the edit that is being left.
    void EditLeft(QLineEdit* edit);
    void TakeLine(QLineEdit* edit, decltype(ListHeader::Title) ListHeader::*line);
};
