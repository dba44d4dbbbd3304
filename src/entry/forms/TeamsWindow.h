#pragma once
// "Mannschaften": teams are put together by hand. The list on the left shows all 99 teams;
// one team at a time is shown and edited on the right, every field written into its record
// when it is left. A right click on the list deletes the team shown last.
#include "entry/forms/FieldEntryWindow.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class Grid;
}

class TeamsWindow : public FieldEntryWindow {
    Q_OBJECT
public:
    explicit TeamsWindow(QWidget* parent = nullptr);

    static constexpr int HelpContext = 420;

    // Controls, named as the window knows them.
    platform::Grid* StringGrid1 = nullptr;  // the teams: "Nr", "Mannschaft", "Kl"
    platform::Grid* StringGrid2 = nullptr;  // the tournament's team classes
    QMenu* PopupMenu1 = nullptr;
    QAction* Mloeschen = nullptr;    // "Mannsch. löschen"
    QLineEdit* Edit1 = nullptr;      // team number
    QLineEdit* Edit2 = nullptr;      // team name
    QLineEdit* Edit3 = nullptr;      // team class
    QLineEdit* GroupEdits[5] = {};   // Edit4, Edit6, Edit8, Edit10, Edit12
    QLineEdit* LabelEdits[5] = {};   // Edit5, Edit7, Edit9, Edit11, Edit13
    QLineEdit* nam[5] = {};          // nam1..nam5
    QLineEdit* ver[5] = {};          // ver1..ver5
    QLineEdit* klas[5] = {};         // klas1..klas5
    QLabel* GroupLabel = nullptr;    // "Gruppe"
    QCheckBox* Vpruef = nullptr;     // "Vereinsprüfung aus"
    QPushButton* Button1 = nullptr;  // "OK"
    QLabel* Label6 = nullptr;

    // The 13 edits in entry order: number, name, class, then group and start label of each
    // member row; and the display edits of the five rows.
    QLineEdit* TeamEditFields[13] = {};
    QLineEdit* MemberNameFields[5] = {};
    QLineEdit* MemberClubFields[5] = {};
    QLineEdit* MemberClassFields[5] = {};

    void FormCreate();
    void FormShow() override;
    void ClearTeamFields(int first);
    void ShowTeam(int team);
    void StringGrid1SelectCell(int col, int row);
    void MloeschenClick();
    void Edit1Exit();
    void Edit2Enter();
    void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void Edit4Exit(int row);
    void Edit5Exit(int row);
    void Edit1KeyPress(QLineEdit* edit);
    // Button1Click ("OK") is FieldEntryWindow's.

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ClearMemberDisplay(int row);
    // Empties a refused member's row and puts the cursor where it is entered again.
    void EmptyRefusedRow(int row);
    void FieldEntered(QLineEdit* edit) override;
    void FieldLeft(QLineEdit* edit) override;
    int RowOf(QLineEdit* edit, QLineEdit* const (&fields)[5]) const;

    QWidget* entryOrder_[14] = {};
    bool filling_ = false;
};
