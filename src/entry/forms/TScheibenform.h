#pragma once
// "Scheibeneinteilung": the places of the current group on their targets, typed into a grid;
// each cell is checked when it is left and goes at once into its place.
#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class Grid;
}

class TScheibenform : public QDialog {
    Q_OBJECT
public:
    explicit TScheibenform(QWidget* parent = nullptr);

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

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int OuterHeight() const;
};
