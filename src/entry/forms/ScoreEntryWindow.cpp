/*
 * Builds the score-entry window for one target at a time. It has a round selector, a target-number
 * field Edit0 and, for each of the four positions a–d, eight line edits. Score, sum, hits, count A
 * and count B take input, while carry, name and club only show values. Edits and ScoreEdits are
 * indexed by slot + 8·p, with Edit0 at 0. FieldEntered and FieldLeft, the per-field focus
 * handlers, dispatch by slot to the EditNEnter methods and FieldExit. Entering a field that
 * EntryOptions switches off, or a position without an archer, moves the focus on through PassOver,
 * and the field left that way is exited quietly. Edit0Exit selects and shows a target, and an
 * empty target number closes the window.
 */
#include "entry/forms/ScoreEntryWindow.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "entry/ScoreEntry.h"
#include "entry/forms/FieldFocus.h"
#include "data/TournamentFile.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Indexed by slot; it gives each field's accessible name, so the score field of position b is
// named "Ringe b". Entry 0 is unused because slot 0 is Edit0's.
const char* const RowNames[9] = {"", "Ringe", "Summe", "Treffer", "Zehner", "X/9", "Übertrag", "Name", "Verein"};
const char* const RoundTexts[4] = {"1. Durchgang", "2. Durchgang", "3. Durchgang", "4. Durchgang"};
}  // namespace

using namespace fieldfocus;

ScoreEntryWindow::ScoreEntryWindow(QWidget* parent) : FieldEntryWindow(parent)
{
    setWindowTitle(QStringLiteral("Ringeingabe"));
    setObjectName(QStringLiteral("TRingform"));
    // No close box: minimise and maximise only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);

    auto* layout = new QGridLayout(this);

    QStringList roundItems;
    for (const char* text : RoundTexts)
        roundItems << QString::fromUtf8(text);
    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Durchgang"), roundItems, this, 4);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    for (int i = 0; i < 4; ++i)
        RoundItems[i] = RadioGroup1->Item(i);
    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &ScoreEntryWindow::RadioGroup1Click);
    layout->addWidget(RadioGroup1, 0, 0, 1, 5);

    auto* targetLabel = new platform::PlainLabel(QStringLiteral("Scheibe"), this);
    Edit0 = new QLineEdit(QStringLiteral("1"), this);
    Edit0->setObjectName(QStringLiteral("Edit0"));
    Edit0->setAccessibleName(QStringLiteral("Scheibe"));
    targetLabel->setBuddy(Edit0);
    layout->addWidget(targetLabel, 1, 0);
    layout->addWidget(Edit0, 1, 1);
    Edits[0] = Edit0;

    // Rows on screen: name, club, carry, then the five input rows.
    const int screenRow[9] = {0, 5, 6, 7, 8, 9, 4, 2, 3};
    auto* carryLabel = new platform::PlainLabel(QStringLiteral("Übertrag"), this);
    auto* scoreLabel = new platform::PlainLabel(QStringLiteral("Ringe"), this);
    auto* sumLabel = new platform::PlainLabel(QStringLiteral("Summe"), this);
    Label3 = new platform::PlainLabel(QStringLiteral("Treffer"), this);
    Label4 = new platform::PlainLabel(QStringLiteral("Zehner"), this);
    Label5 = new platform::PlainLabel(QStringLiteral("X/9"), this);
    layout->addWidget(carryLabel, screenRow[CarrySlot], 0);
    layout->addWidget(scoreLabel, screenRow[ScoreSlot], 0);
    layout->addWidget(sumLabel, screenRow[SumSlot], 0);
    layout->addWidget(Label3, screenRow[HitsSlot], 0);
    layout->addWidget(Label4, screenRow[CountASlot], 0);
    layout->addWidget(Label5, screenRow[CountBSlot], 0);

    for (int p = 0; p < 4; ++p) {
        for (int slot = ScoreSlot; slot <= ClubSlot; ++slot) {
            const int n = slot + 8 * p;
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit%1").arg(n));
            e->setAccessibleName(QString::fromUtf8(RowNames[slot]) + QLatin1Char(' ') + QChar(u'a' + p));
            // Carry, name and club are read-only, disabled and unfocusable, so Tab never lands on
            // them, NextField skips them, and they get no event filter.
            if (slot >= CarrySlot) {
                e->setReadOnly(true);
                e->setEnabled(false);
                e->setFocusPolicy(Qt::NoFocus);
            }
            layout->addWidget(e, screenRow[slot], 1 + p);
            Edits[n] = e;
        }
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // OK takes no focus, so clicking it does not move the focus away from the field being typed
    // in.
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    layout->addWidget(Button1, 10, 4);
    connect(Button1, &QPushButton::clicked, this, &ScoreEntryWindow::Button1Click);

    // Tab order: target field, then score, sum, hits, count A, count B of a, b, c, d.
    fieldOrder_ << Edit0;
    for (int p = 0; p < 4; ++p)
        for (int slot = ScoreSlot; slot <= CountBSlot; ++slot)
            fieldOrder_ << Edits[slot + 8 * p];
    for (int i = 1; i < fieldOrder_.size(); ++i)
        setTabOrder(fieldOrder_[i - 1], fieldOrder_[i]);
    // After count B of position d, Tab moves on to the first round button.
    setTabOrder(fieldOrder_.last(), RoundItems[0]);
    for (QLineEdit* e : fieldOrder_)
        e->installEventFilter(this);
    for (QRadioButton* r : RoundItems)
        r->installEventFilter(this);
    // ScoreEdits starts as a copy of Edits, and Locate searches it to find the position and slot
    // of a field; FormShow copies it again.
    for (int i = 0; i < 33; ++i)
        ScoreEdits[i] = Edits[i];
    platform::InstallHelpKey(this, HelpContext);
}

void ScoreEntryWindow::FormShow()
{
    ResetFieldTracking();
    passing_ = nullptr;
    for (int i = 0; i < 33; ++i)
        ScoreEdits[i] = Edits[i];

    QString countA, countB;
    if (CountRowCaptions(MaxArrowValue, ExtraScoringChar, countA, countB)) {
        Label4->setText(countA);
        Label5->setText(countB);
    }
    const bool hits = EntryOptions[2] != 0;
    Label3->setText(hits ? QStringLiteral("Treffer") : QString());
    for (int p = 0; p < 4; ++p)
        EditOf(p, HitsSlot)->setVisible(hits);

    // RoundCount is clamped to 1–4. For example, 2 shows only rounds 1 and 2, and 0 or less still
    // shows round 1.
    const int rounds = std::clamp(RoundCount, 1, 4);
    for (int i = 0; i < 4; ++i)
        RoundItems[i]->setVisible(i < rounds);
    RoundItems[0]->setChecked(true);
    RadioGroup1Click(0);

    // Integer division: 13 archers give 3 targets. With 0–3 archers there is no target, so Edit0
    // is made read-only.
    TargetCount = CurrentGroupArcherCount / 4;
    for (QLineEdit* e : ScoreEdits)
        e->clear();
    // No target is shown yet: nothing may be written before one is.
    CurrentTargetFirstSlot = 0;
    if (TargetCount >= 1) {
        Edit0->setReadOnly(false);
        Edit0->setText(QStringLiteral("1"));
        Edit0->setFocus(Qt::OtherFocusReason);
    } else {
        Edit0->setReadOnly(true);
        Edit0->setFocus(Qt::OtherFocusReason);
    }
}

void ScoreEntryWindow::RadioGroup1Click(int item)
{
    // A refused value still holds the cursor in its field: the shown values belong to the
    // round chosen so far, so the round stays.
    if (entered_ && entered_ != Edit0 && entered_->hasFocus()) {
        // The click is undone by checking the button of the round still in effect again.
        RoundItems[std::clamp(CurrentRound, 1, 4) - 1]->setChecked(true);
        return;
    }
    // Item 0–3 becomes round 1–4. Putting the focus on Edit0 enters that field, which saves any
    // unsaved changes, and leaving Edit0 later selects target 1 of the new round.
    CurrentRound = item + 1;
    Edit0->setText(QStringLiteral("1"));
    Edit0->setFocus(Qt::OtherFocusReason);
}

// Entering the target field is the save point; Enter in the last field and the end of the last
// position both lead back here.
void ScoreEntryWindow::Edit0Enter()
{
    // Saving clears DataModified; a failed save keeps it and ends the program.
    if (DataModified)
        SaveTournamentFile(TournamentFilePath);
}

void ScoreEntryWindow::ShowTargetValues()
{
    // The shown values come from CurrentRound, clamped to 1–4 and used as index 0–3. Carry and sum
    // are taken from RoundCarry and RoundSum per position.
    const int round = std::clamp(CurrentRound, 1, 4) - 1;
    for (int p = 0; p < 4; ++p) {
        const ArcherRecord& a = PositionRecord(p);
        EditOf(p, NameSlot)->setText(ToQString(a.Name));
        EditOf(p, ClubSlot)->setText(ToQString(a.Club));
        EditOf(p, CarrySlot)->setText(IntToText(RoundCarry[p]));
        EditOf(p, ScoreSlot)->setText(IntToText(a.RoundScore[round]));
        EditOf(p, SumSlot)->setText(IntToText(RoundSum[p]));
        EditOf(p, HitsSlot)->setText(IntToText(a.RoundHits[round]));
        EditOf(p, CountASlot)->setText(IntToText(a.RoundCountA[round]));
        EditOf(p, CountBSlot)->setText(IntToText(a.RoundCountB[round]));
    }
}

void ScoreEntryWindow::Edit0Exit()
{
    // A number SelectTarget accepts fills all four positions. A non-empty number it refuses warns
    // and keeps the cursor in the field. An empty field ends the entry and closes the window.
    if (SelectTarget(Edit0->text())) {
        ShowTargetValues();
        return;
    }
    if (!Edit0->text().isEmpty()) {
        ShowWarning(QStringLiteral("Ungültige Scheibennummer"));
        ReturnTo(Edit0);
        return;
    }
    ReturnTo(Edit0);
    accept();
}

void ScoreEntryWindow::Edit0KeyPress(QKeyEvent* key)
{
    // Plus and minus step the target through StepTarget and show the new number without leaving
    // the field. Enter moves to the first usable field after Edit0, and leaving Edit0 that way
    // selects the target in Edit0Exit.
    if (key->text() == QStringLiteral("+")) {
        StepTarget(+1);
        Edit0->setText(IntToText(CurrentTarget));
    } else if (key->text() == QStringLiteral("-")) {
        StepTarget(-1);
        Edit0->setText(IntToText(CurrentTarget));
    } else if (IsEnterKey(key)) {
        if (QLineEdit* next = NextField(Edit0))
            next->setFocus(Qt::OtherFocusReason);
    }
}

void ScoreEntryWindow::Edit1Enter(int p)
{
    QLineEdit* self = EditOf(p, ScoreSlot);
    // Example: a position whose slot holds no archer in CurrentGroup, or any position while no
    // target is shown, skips all its fields to the next position's score field, or from d back to
    // Edit0. An occupied position whose score entry is switched off skips only to its next usable
    // field.
    const bool occupied = CurrentTargetFirstSlot >= 1 && IsSlotOccupied(CurrentTargetFirstSlot + p, CurrentGroup);
    if (!occupied)
        PassOver(self, p < 3 ? EditOf(p + 1, ScoreSlot) : Edit0);
    else if (!EntryOptions[0])
        PassOver(self, NextField(self));
}

void ScoreEntryWindow::Edit2Enter(int p)
{
    // Each EditNEnter checks the EntryOptions switch of its own row; a switched-off row passes the
    // focus on at once.
    if (!EntryOptions[1])
        PassOver(EditOf(p, SumSlot), NextField(EditOf(p, SumSlot)));
}

void ScoreEntryWindow::Edit3Enter(int p)
{
    if (!EntryOptions[2])
        PassOver(EditOf(p, HitsSlot), NextField(EditOf(p, HitsSlot)));
}

void ScoreEntryWindow::Edit4Enter(int p)
{
    if (!EntryOptions[3])
        PassOver(EditOf(p, CountASlot), NextField(EditOf(p, CountASlot)));
}

void ScoreEntryWindow::Edit5Enter(int p)
{
    if (!EntryOptions[4])
        PassOver(EditOf(p, CountBSlot), p < 3 ? EditOf(p + 1, ScoreSlot) : Edit0);
}

// quiet is passed on to EnterFieldValue. When it is set, a refused value also leaves the cursor
// where it went.
void ScoreEntryWindow::FieldExit(int slot, int p, bool quiet)
{
    // Before a target is shown there is no record to write.
    if (CurrentTargetFirstSlot < 1)
        return;
    QLineEdit* self = EditOf(p, slot);
    // ScoreField follows the slot order from the score slot onwards, so the score slot becomes
    // ScoreField::Score.
    const ScoreField field = static_cast<ScoreField>(slot - ScoreSlot);
    const bool ok = EnterFieldValue(field, p, ReadEntryValue(self->text()), quiet);
    if (ok) {
        // When the sum is not typed by hand, a newly written score refreshes the shown sum from
        // RoundSum.
        if (field == ScoreField::Score && !EntryOptions[1])
            EditOf(p, SumSlot)->setText(IntToText(RoundSum[p]));
        return;
    }
    if (quiet)
        return;
    // A wrong total sends the cursor into the score field, which enters it: the place's
    // status is brought in line with the score just written.
    if (field == ScoreField::Sum)
        MoveInto(EditOf(p, ScoreSlot));
    else
        ReturnTo(self);
}

void ScoreEntryWindow::Edit1KeyPress(QLineEdit* edit)
{
    // Enter in count B of position d returns to Edit0, even when NextField would find another
    // field.
    QLineEdit* last = EditOf(3, CountBSlot);
    QLineEdit* next = edit == last ? Edit0 : NextField(edit);
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

void ScoreEntryWindow::FormKeyPress() { Edit0->setFocus(Qt::OtherFocusReason); }

// Only the input slots from score to count B are searched, so Edit0 and the display fields give
// false.
bool ScoreEntryWindow::Locate(QObject* edit, int& position, int& slot) const
{
    for (int p = 0; p < 4; ++p) {
        for (int s = ScoreSlot; s <= CountBSlot; ++s) {
            if (ScoreEdits[s + 8 * p] == edit) {
                position = p;
                slot = s;
                return true;
            }
        }
    }
    return false;
}

QLineEdit* ScoreEntryWindow::NextField(QLineEdit* from) const
{
    // indexOf gives -1 for a field not in the list, so the search starts at the top and finds
    // Edit0 itself. Hidden fields, such as hits when they are switched off, and disabled or
    // unfocusable fields are skipped. When nothing usable follows, the result is Edit0.
    const qsizetype at = fieldOrder_.indexOf(from);
    for (qsizetype i = at + 1; i < fieldOrder_.size(); ++i) {
        QLineEdit* e = fieldOrder_[i];
        if (!e->isHidden() && e->isEnabled() && e->focusPolicy() != Qt::NoFocus)
            return e;
    }
    return Edit0;
}

void ScoreEntryWindow::PassOver(QLineEdit* from, QLineEdit* to)
{
    if (!to || to == from)
        return;
    // passing_ marks the field being skipped, so FieldLeft exits it quietly and clears the mark.
    // If no focus-out arrived during setFocus, the mark is cleared here, so a later real leaving
    // is not taken as quiet.
    passing_ = from;
    to->setFocus(Qt::OtherFocusReason);
    if (passing_ == from)
        passing_ = nullptr;
}

void ScoreEntryWindow::FieldEntered(QLineEdit* edit)
{
    entered_ = edit;
    edit->selectAll();
    if (edit == Edit0) {
        Edit0Enter();
        return;
    }
    int p = 0, slot = 0;
    if (!Locate(edit, p, slot))
        return;
    switch (slot) {
    case ScoreSlot: Edit1Enter(p); break;
    case SumSlot: Edit2Enter(p); break;
    case HitsSlot: Edit3Enter(p); break;
    case CountASlot: Edit4Enter(p); break;
    case CountBSlot: Edit5Enter(p); break;
    default: break;
    }
}

void ScoreEntryWindow::FieldLeft(QLineEdit* edit)
{
    // The quiet mark is used only once; it is cleared before the field's exit runs.
    const bool quiet = passing_ == edit;
    if (quiet)
        passing_ = nullptr;
    if (edit == Edit0) {
        if (!quiet)
            Edit0Exit();
        return;
    }
    int p = 0, slot = 0;
    if (Locate(edit, p, slot))
        FieldExit(slot, p, quiet);
}

bool ScoreEntryWindow::eventFilter(QObject* object, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Esc in any watched field or round button returns to the target field and is consumed.
        if (key->key() == Qt::Key_Escape) {
            FormKeyPress();
            return true;
        }
        if (!edit)
            return false;
        if (edit == Edit0) {
            // Edit0 consumes only plus, minus and Enter; other keys type into it normally.
            if (key->text() == QStringLiteral("+") || key->text() == QStringLiteral("-") || IsEnterKey(key)) {
                Edit0KeyPress(key);
                return true;
            }
            return false;
        }
        if (IsEnterKey(key)) {
            Edit1KeyPress(edit);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
    // Focus events go to TrackFieldFocus and are never consumed, so the fields still get and lose
    // the focus normally.
    case QEvent::FocusOut: TrackFieldFocus(edit, event); return false;
    default: return false;
    }
}

void ScoreEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress();
        return;
    }
    // Enter that reaches the window itself is swallowed, so QDialog cannot close the window with
    // it; Esc goes back to the target field.
    if (IsEnterKey(event))
        return;
    QDialog::keyPressEvent(event);
}
