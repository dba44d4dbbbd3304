#pragma once
// "Ringeingabe": the scores of one round, target by target, for the current group. Each
// value is checked when its field is left and written at once into the archer's record;
// the tournament is saved whenever the cursor comes back to the target field.
#include "entry/forms/FieldEntryWindow.h"
#include "platform/qt/RadioGroup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ScoreEntryWindow : public FieldEntryWindow {
    Q_OBJECT
public:
    explicit ScoreEntryWindow(QWidget* parent = nullptr);

    static constexpr int HelpContext = 610;

    // Controls, named as the window knows them. Edits[1..32] are Edit1..Edit32 (per position
    // score, sum, hits, count A, count B, carry, name, club); Edit0 is the target field.
    platform::RadioGroup* RadioGroup1 = nullptr;
    QRadioButton* RoundItems[4] = {};
    QLineEdit* Edit0 = nullptr;
    QLineEdit* Edits[33] = {};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

    // Filled at every opening: [0] the target field, [1+8p .. 8+8p] the edits of position p.
    QLineEdit* ScoreEdits[33] = {};

    enum Slot { ScoreSlot = 1, SumSlot, HitsSlot, CountASlot, CountBSlot, CarrySlot, NameSlot, ClubSlot };
    QLineEdit* EditOf(int position, int slot) const { return ScoreEdits[slot + 8 * position]; }

    void FormShow() override;
    void RadioGroup1Click(int item);
    void Edit0Enter();
    void Edit0Exit();
    void Edit0KeyPress(QKeyEvent* key);
    void Edit1Enter(int p);
    void Edit2Enter(int p);
    void Edit3Enter(int p);
    void Edit4Enter(int p);
    void Edit5Enter(int p);
    void FieldExit(int slot, int p, bool quiet);
    void Edit1KeyPress(QLineEdit* edit);
    void FormKeyPress();
    // Button1Click ("OK") is FieldEntryWindow's.

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where an input edit sits: its position 0..3 and its slot (ScoreSlot..CountBSlot).
    bool Locate(QObject* edit, int& position, int& slot) const;
    QLineEdit* NextField(QLineEdit* from) const;
    // Moves on from a field that is passed over; its leaving writes quietly.
    void PassOver(QLineEdit* from, QLineEdit* to);
    void ShowTargetValues();
    void FieldEntered(QLineEdit* edit) override;
    void FieldLeft(QLineEdit* edit) override;

    QList<QLineEdit*> fieldOrder_;
    QLineEdit* passing_ = nullptr;
};
