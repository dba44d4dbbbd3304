#pragma once
// "Neues Turnier erstellen": the user picks a table set, then one of its types. Closed with
// "OK", ChosenTypeNo and ChosenTableSetCode name the chosen type.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class NewTournamentDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewTournamentDialog(QWidget* parent = nullptr);

    void FormShow();
    void TurnTab1Click();
    void ListBox2Click();
    void Button1Click();
    void Button2Click();

    QLabel* TabSet;
    QListWidget* TurnTab1;
    QLabel* Label1;
    QListWidget* ListBox2;
    QPushButton* Button1;
    QPushButton* Button2;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool filling_ = false;
};
