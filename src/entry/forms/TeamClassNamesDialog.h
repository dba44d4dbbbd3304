#pragma once
// "Bezeichnung Mannschaftsklassen": the name of every team class. The names are shown
// read-only until "Texte editieren"; leaving the grid (also by "OK") copies them back.
#include <QDialog>

class QPushButton;
namespace platform {
class Grid;
}

class TeamClassNamesDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { ColCode = 0, ColName = 1 };
    static constexpr int MaxGridHeight = 273;

    explicit TeamClassNamesDialog(QWidget* parent = nullptr);

    void FormShow();
    void Button2Click();
    void MKLNamGrid1Exit();
    void Button1Click();

    platform::Grid* MKLNamGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetNamesEditable(bool names);
    int rows_ = 0;
};
