#pragma once
// "Namensliste ergänzen": the participants of the open tournament beside a name list; copies
// participants into the list, removes duplicates and saves the list as a workbook.
#include <QDialog>

#include "entry/NameList.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
namespace platform {
class Grid;
}

class NameListMergeDialog : public QDialog {
    Q_OBJECT
public:
    explicit NameListMergeDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    platform::Grid* TurnGrid1 = nullptr;
    platform::Grid* NamGrid2 = nullptr;
    QPushButton* CopySel = nullptr;
    QPushButton* CopyAll = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Lo1 = nullptr;

    static constexpr int HelpContext = 970;

    void FormShow();
    void CopyAllClick();
    void CopySelClick();
    void NamGrid2ClickSort(int column);
    void Button1Click();
    void NamGrid2CellsChanged();
    void NamGrid2RightClickCell(int row, int column);
    void NamGrid2ClickCell(int row, int column);
    void Lo1Click();
    // Removes the rows of the name list equal to the row above them.
    void RemoveDuplicateNames();

    const NameRows& NameListRows() const { return names_; }
    const NameRows& ParticipantListRows() const { return participants_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SortState {
        int column = -1;  // none until a column title has been clicked
        bool descending = false;
    };
    static void Fill(platform::Grid* grid, const NameRows& rows);
    void ShowNames() { Fill(NamGrid2, names_); }
    void ShowParticipants() { Fill(TurnGrid1, participants_); }
    void SortNames();
    void RemoveNameRow(int row);

    NameRows names_;         // title row first
    NameRows participants_;  // title row first
    SortState namesSort_;
    SortState participantsSort_;
};
