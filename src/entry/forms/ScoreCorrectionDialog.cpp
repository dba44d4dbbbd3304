/*
 * Builds the correction window for one archer: a start-label field, three disabled display fields,
 * and a 6×5 grid. Column 0 of the grid holds the row titles, columns 1–4 the rounds and column 5 a
 * read-only sum. An application-wide event filter, installed only while the window is shown, turns
 * Esc, Enter in Edit1, focus entering the grid and focus leaving Edit1 into the handler methods.
 * Edit1Exit selects the archer and ShowValues fills the grid. Each cell the cursor leaves is
 * stored through CurrentCellMoved and KorrGrid1CellChanging, and leaving the grid stores all
 * sixteen round cells. Once Accept has set closing_, no further stores run.
 */
#include "entry/forms/ScoreCorrectionDialog.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/RoundSums.h"
#include "entry/Correction.h"
#include "entry/forms/FieldFocus.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The grid column of each row's sum, which only code writes.
constexpr int SumCol = 5;
// The height of each row and of the header. Five rows of 25 plus 2 give FullGridHeight 127; with
// the hits row hidden, four rows give ShortGridHeight 102.
constexpr int RowHeight = 25;
}  // namespace

using namespace fieldfocus;

ScoreCorrectionDialog::ScoreCorrectionDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Korrektur"));
    setObjectName(QStringLiteral("TKorrForm1"));
    // Minimise and maximise only, no system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    resize(360, 356);

    Label1 = new platform::PlainLabel(QStringLiteral("Start-Nr."), this);
    Label1->setGeometry(16, 14, 60, 21);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Start-Nr."));
    Edit1->setGeometry(80, 14, 50, 21);
    Label1->setBuddy(Edit1);

    const char* displayNames[3] = {"Name", "Verein", "Klasse"};
    QLineEdit** displays[3] = {&Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setAccessibleName(QString::fromUtf8(displayNames[i]));
        // The display fields are disabled, so they take no focus and only show what ShowValues
        // writes; they sit at y 44, 70 and 96.
        e->setEnabled(false);
        e->setGeometry(16, 44 + 26 * i, 260, 21);
        *displays[i] = e;
    }

    KorrGrid1 = new platform::Grid(this);
    KorrGrid1->setObjectName(QStringLiteral("KorrGrid1"));
    KorrGrid1->setAccessibleName(QStringLiteral("Korrektur"));
    KorrGrid1->SetColCount(6);
    KorrGrid1->SetRowCount(5);
    KorrGrid1->SetFixedCols(1);
    KorrGrid1->SetColReadOnly(SumCol, true);
    KorrGrid1->SetDefaultRowHeight(RowHeight);
    KorrGrid1->horizontalHeader()->setFixedHeight(RowHeight);
    KorrGrid1->horizontalHeader()->setMinimumSectionSize(1);
    KorrGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KorrGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KorrGrid1->SetEnterMove(platform::Grid::EnterMove::Next);
    const int widths[6] = {50, 55, 55, 55, 55, 55};
    const char* titles[6] = {"", "Runde 1", "Runde 2", "Runde 3", "Runde 4", "Summe"};
    // Starts at 2 for the frame; with widths 50 + 5×55 the grid comes to 327 pixels wide.
    int gridWidth = 2;
    for (int c = 0; c < 6; ++c) {
        KorrGrid1->SetColWidth(c, widths[c]);
        KorrGrid1->SetCell(c, 0, QString::fromUtf8(titles[c]));
        gridWidth += widths[c];
    }
    const char* rowTitles[5] = {"", "Ringe", "Treffer", "10-er", "X/9-er"};
    // rowTitles is indexed by the grid row itself, and its entry 0 belongs to the title row.
    for (int r = RowScore; r <= RowCountB; ++r)
        KorrGrid1->SetCell(0, r, QString::fromUtf8(rowTitles[r]));
    KorrGrid1->setGeometry(16, 128, gridWidth, FullGridHeight);

    Label2 = new platform::PlainLabel(
        QStringLiteral("Bitte beachten Sie: Die Korrekturfelder werden bewusst nicht auf gültige Eingaben überprüft!"),
        this);
    Label2->setWordWrap(true);
    Label2->setGeometry(16, 262, 328, 34);
    StaticText1 =
        new platform::PlainLabel(QStringLiteral("Navigation mit Cursor und TAB. Mit ESC zurück zur Start-Nr."), this);
    QFont hintFont = font();
    hintFont.setPointSize(7);
    StaticText1->setFont(hintFont);
    StaticText1->setGeometry(16, 298, 328, 16);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // OK never takes the focus, so Accept still finds the grid or Edit1 as the focus widget and
    // stores what is being edited.
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    Button1->setGeometry(269, 320, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &ScoreCorrectionDialog::Accept);
    platform::InstallHelpKey(this, 620);

    // The start-label field comes last, so that Enter there leads into the grid.
    setTabOrder(KorrGrid1, Edit1);
    // Keys and focus changes reach eventFilter through the application while the window
    // is shown (see showEvent).
    connect(KorrGrid1, &platform::Grid::CurrentCellChanged, this, &ScoreCorrectionDialog::CurrentCellMoved);
    // The grid's exit runs once per entry: inGrid_ is cleared before KorrGrid1Exit, matching the
    // FocusIn that set it.
    connect(KorrGrid1, &platform::Grid::Exited, this, [this] {
        if (!inGrid_)
            return;
        inGrid_ = false;
        KorrGrid1Exit();
    });
}

// Resets the window for a new opening: any open cell editor is dropped, then every value and sum
// cell is emptied. The cursor tracking is cleared so that the first cursor move stores nothing.
void ScoreCorrectionDialog::FormShow()
{
    closing_ = false;
    inGrid_ = false;
    KorrGrid1->CancelEditor();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    for (int r = RowScore; r <= RowCountB; ++r)
        for (int c = 1; c <= SumCol; ++c)
            KorrGrid1->SetCell(c, r, QString());
    CorrectionIndex = 0;
    lastCol_ = -1;
    lastRow_ = -1;

    // The hits row is first shown again at full height, so a window reopened after the option was
    // switched back on shows the row.
    KorrGrid1->SetRowHidden(RowHits, false);
    KorrGrid1->resize(KorrGrid1->width(), FullGridHeight);
    QString countA, countB;
    // CorrectionRowTitles derives the captions of the two count rows from MaxArrowValue and
    // ExtraScoringChar; when it returns false, the titles already in column 0 stay.
    if (CorrectionRowTitles(MaxArrowValue, ExtraScoringChar, countA, countB)) {
        KorrGrid1->SetCell(0, RowCountA, countA);
        KorrGrid1->SetCell(0, RowCountB, countB);
    }
    if (EntryOptions[2] == 0) {
        KorrGrid1->SetRowHidden(RowHits, true);
        KorrGrid1->resize(KorrGrid1->width(), ShortGridHeight);
    }
    Edit1->setFocus(Qt::OtherFocusReason);
}

// An empty label is accepted and selects nothing. A label that SelectCorrectionArcher refuses
// shows a warning and returns false, which keeps Accept from closing. Any other label fills the
// window.
bool ScoreCorrectionDialog::Edit1Exit()
{
    const QString label = Edit1->text();
    if (label.isEmpty())
        return true;
    if (!SelectCorrectionArcher(label)) {
        ShowWarning(QStringLiteral("Ungültige Startnummer"));
        return false;
    }
    ShowValues();
    return true;
}

void ScoreCorrectionDialog::ShowValues()
{
    Edit2->setText(CorrectionName());
    Edit3->setText(CorrectionClub());
    Edit4->setText(CorrectionClassName());
    // For each value row, the four round cells come from CorrectionRowValues, and the sum over the
    // rounds is clamped to int. For example, rounds 9, 8, 10 and 7 put 34 in column 5.
    for (int r = RowScore; r <= RowCountB; ++r) {
        const int32_t* values = CorrectionRowValues(r);
        for (int round = 1; round <= 4; ++round)
            KorrGrid1->SetCell(round, r, CorrectionCellText(values[round - 1]));
        KorrGrid1->SetCell(SumCol, r, CorrectionCellText(ClampedToInt(SumOverRounds(values))));
    }
}

void ScoreCorrectionDialog::Edit1KeyPress(QKeyEvent* key)
{
    if (IsEnterKey(key))
        KorrGrid1->setFocus(Qt::TabFocusReason);
}

void ScoreCorrectionDialog::KorrGrid1Enter()
{
    // Moving the cursor here is no leaving of a cell by the user.
    lastCol_ = -1;
    lastRow_ = -1;
    // The cursor goes to round 1 of the score row. lastCol_ and lastRow_ then take the cell the
    // grid reports, so the first real move stores that cell.
    KorrGrid1->SetCurrentCell(1, RowScore);
    lastCol_ = KorrGrid1->CurrentCol();
    lastRow_ = KorrGrid1->CurrentRow();
}

// Only the round cells 1–4 of the value rows are stored; the title column, the title row and the
// sum column store nothing. StoreCorrectionCell returns the row's new sum, which refreshes column
// 5.
void ScoreCorrectionDialog::KorrGrid1CellChanging(int oldRow, int oldCol)
{
    if (oldRow < RowScore || oldRow > RowCountB || oldCol < 1 || oldCol > 4)
        return;
    const int sum = StoreCorrectionCell(oldRow, oldCol, KorrGrid1->Cell(oldCol, oldRow));
    KorrGrid1->SetCell(SumCol, oldRow, CorrectionCellText(sum));
}

// Copies the 4×4 round cells into texts[row − 1][round − 1] and stores them together. The copy is
// skipped once closing_ is set, so the focus leaving the grid as the window hides after Accept
// stores nothing more.
void ScoreCorrectionDialog::KorrGrid1Exit()
{
    if (closing_)
        return;
    QString texts[4][4];
    for (int r = RowScore; r <= RowCountB; ++r)
        for (int round = 1; round <= 4; ++round)
            texts[r - 1][round - 1] = KorrGrid1->Cell(round, r);
    StoreAllCorrectionCells(texts);
}

void ScoreCorrectionDialog::FormKeyPress(QKeyEvent* key)
{
    // Esc returns to the start label instead of closing the window.
    if (key->key() == Qt::Key_Escape)
        Edit1->setFocus(Qt::OtherFocusReason);
}

// Example: moving from (col 1, row 1) to (col 2, row 1) stores the cell at round 1 of row 1. When
// lastCol_ is -1, as after FormShow or during KorrGrid1Enter, nothing is stored, and a report of
// the same cell stores nothing either.
void ScoreCorrectionDialog::CurrentCellMoved(int col, int row)
{
    const int oldCol = lastCol_;
    const int oldRow = lastRow_;
    lastCol_ = col;
    lastRow_ = row;
    if (oldCol >= 0 && (oldCol != col || oldRow != row))
        KorrGrid1CellChanging(oldRow, oldCol);
}

// An open cell editor must commit first, and a label in Edit1 must be accepted; otherwise the
// window stays open. closing_ is set before accept(), so the hide that follows triggers no further
// store.
void ScoreCorrectionDialog::Accept()
{
    if (closing_)
        return;
    QWidget* focused = QApplication::focusWidget();
    // The focus widget can be the open cell's editor, a child of the grid, which is why
    // isAncestorOf is checked as well.
    if (focused && (focused == KorrGrid1 || KorrGrid1->isAncestorOf(focused))) {
        if (!KorrGrid1->CommitEditor())
            return;
        KorrGrid1Exit();
    } else if (focused == Edit1) {
        if (!Edit1Exit())
            return;
    }
    closing_ = true;
    accept();
}

bool ScoreCorrectionDialog::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Key preview: the window sees every key of its controls first, the open cell's
        // editor included.
        auto* widget = qobject_cast<QWidget*>(object);
        // The filter sees the keys of the whole application, so keys in other windows pass
        // untouched.
        if (!widget || widget->window() != this)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            FormKeyPress(key);
            return true;
        }
        // Enter in Edit1 is consumed, so it moves into the grid and never reaches the dialog's own
        // key handling.
        if (object == Edit1 && IsEnterKey(key)) {
            Edit1KeyPress(key);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        // Whatever brings the focus into the grid enters it, also the return from a
        // warning box that opened on the way in; a return to the grid after a box that
        // opened while it had the focus finds it entered already.
        if (object == KorrGrid1 && !inGrid_ && !closing_) {
            inGrid_ = true;
            KorrGrid1Enter();
        }
        return false;
    case QEvent::FocusOut:
        // Whether a focus loss counts as leaving Edit1 is decided by IsLeaving; a refused label
        // shows its warning here as well.
        if (object == Edit1 && !closing_ && isVisible() && IsLeaving(event))
            Edit1Exit();
        return false;
    default: return false;
    }
}

void ScoreCorrectionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The filter exists only between show and hide, so closed windows see no keys; FormShow runs
    // after the filter is installed.
    qApp->installEventFilter(this);
    // Restoring the window from the task bar is no new opening: the archer shown stays.
    if (platform::IsNewOpening(event))
        FormShow();
}

void ScoreCorrectionDialog::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void ScoreCorrectionDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(event);
        return;
    }
    // Enter that reaches the dialog itself is swallowed, so QDialog cannot close the window with
    // it.
    if (IsEnterKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void ScoreCorrectionDialog::closeEvent(QCloseEvent* event)
{
    // A close request from the window manager counts as "OK"; once the program is ending
    // after a fatal error, the window just closes.
    if (!closing_ && !platform::ProgramEndRequested()) {
        // Ignoring the request keeps the window open; Accept closes it only when the edited field
        // is taken.
        event->ignore();
        Accept();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}
