#pragma once
// "Scheibeneinteilung": the places of the current group on their targets, typed into a grid;
// each cell is checked when it is left and goes at once into its place.
#include <QDialog>

#include "entry/TargetGridCommands.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class ExcelTargetTableWindow;
class NameListWindow;
class ExcelRowRangeDialog;
class MoveArcherDialog;
namespace platform {
class Grid;
}

class TargetGridWindow : public QDialog {
    Q_OBJECT
public:
    explicit TargetGridWindow(QWidget* parent = nullptr);

    // Marks the class cells of the occupied places 1..n whose class number is unknown and
    // returns how many it marked.
    int MarkUnknownClasses(int n);

    // Controls, named as the window's other commands know them.
    platform::Grid* AGrid1 = nullptr;
    platform::Grid* AStringGrid2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ZeigeTab = nullptr;
    QPushButton* LadExcel = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    // The grid's popup menu (right click on a place) and its items, in menu order.
    QMenu* PopupMenu1 = nullptr;
    QAction* Umsetzen1 = nullptr;
    QAction* Einfuegen1 = nullptr;
    QAction* auschen1 = nullptr;
    QAction* Tauschpartner1 = nullptr;
    QAction* Loeschen1 = nullptr;
    QAction* Scheiberein1 = nullptr;
    QAction* Scheiberaus1 = nullptr;
    QAction* NeueNummer1 = nullptr;
    // Asks where "Neue Nr,Gruppe" moves the archer.
    MoveArcherDialog* Umsetzform = nullptr;
    // The windows beside this one: the name list and the Excel target table, and the
    // dialog that imports rows of that table.
    NameListWindow* Namenform = nullptr;
    ExcelTargetTableWindow* ExcelScheibenTab = nullptr;
    ExcelRowRangeDialog* TabBereichForm = nullptr;

    // 1 while the name list has been shown from this window.
    int NameListShown = 0;

    static constexpr int MarkColor = 255;       // pure red
    static constexpr int BandColor = 0x00FFFF;  // yellow
    static constexpr int HelpContext = 410;

    void FormCreate();
    void FormShow();
    void AGrid1CellValidate(int col, int row, QString& text, bool& valid);
    void Button1Click();
    void FormResize();
    void Button2Click();
    void ZeigeTabClick();
    void LadExcelClick();

    void AGrid1RightClickCell(int col, int row);
    void PopupMenu1Popup();
    void Umsetzen1Click();
    void Einfuegen1Click();
    void Tauschen1Click();
    void Tauschpartner1Click();
    void Loeschen1Click();
    void Scheiberein1Click();
    void Scheiberaus1Click();
    void NeueNummer1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int OuterHeight() const;
    // Shows the places of the current group that a command changed in their rows again.
    void ShowRows(const ChangedRows& rows);
    // Pastes the name picked in the name list into `row`; false when there is none to paste.
    bool PastePickedNameInto(int row);
};
