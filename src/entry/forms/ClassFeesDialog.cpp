/*
 * Shows every class of the global class tables as one grid row (code, name, distance text, fee)
 * and, when the grid is left or OK is pressed, copies each row's name, distance and fee back with
 * StoreClassRow and sets DataModified. FormShow fills the grid at each new opening and starts in
 * fee mode; SetTextsEditable switches between fee mode and text mode, where names and distances
 * can be typed instead. CurrentCellMoved keeps the cursor off read-only cells by remembering the
 * previous cell in lastCol_ and lastRow_. Every typed cell goes through CheckFeeCell by way of the
 * grid's validator, whatever its column.
 */
#include "entry/forms/ClassFeesDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "entry/InfoTexts.h"
#include "entry/forms/EditGrid.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pixel height of each data row and of the header row, both set by editgrid::Setup.
constexpr int GridRowHeight = 21;

}  // namespace

ClassFeesDialog::ClassFeesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGeldForm"));
    setWindowTitle(QStringLiteral("Startgeld pro Klasse"));

    Label1 = new platform::PlainLabel(QString::fromUtf8("Mit # kann letzter Wert übernommen werden"), this);
    Label2 = new platform::PlainLabel(
        QStringLiteral("Falls  Startgeld nicht ganzzahlig ist, bitte Dezimalpunkt verwenden, kein Komma"), this);
    Label2->setWordWrap(true);

    GeldGrid1 = new platform::Grid(this);
    GeldGrid1->setObjectName(QStringLiteral("GeldGrid1"));
    GeldGrid1->setAccessibleName(windowTitle());
    editgrid::Setup(GeldGrid1, GridRowHeight, platform::Grid::EnterMove::Down);
    GeldGrid1->SetColCount(4);
    const int widths[4] = {30, 200, 113, 58};
    // The code column gets 0; the text columns get one less than their size constants, and the fee
    // column is widened in FormShow.
    const int lengths[4] = {0, ClassNameSize - 1, DistanceTextSize - 1, FeeLength};
    const char* titles[4] = {"Kl.", "Bezeichnung", "Distanz", "EUR"};
    for (int c = 0; c < 4; ++c) {
        GeldGrid1->SetColWidth(c, widths[c]);
        GeldGrid1->SetCell(c, 0, QString::fromUtf8(titles[c]));
        GeldGrid1->SetColMaxLength(c, lengths[c]);
    }
    GeldGrid1->SetColAlignment(ColCode, Qt::AlignRight);
    GeldGrid1->SetColAlignment(ColFee, Qt::AlignRight);
    // The sum of the four widths above, 401 pixels, so that no horizontal scrolling is needed.
    editgrid::FixWidth(GeldGrid1, 30 + 200 + 113 + 58);
    // The validator ignores column and row, so name and distance cells pass through CheckFeeCell
    // too.
    GeldGrid1->SetValidator(
        [this](int col, int row, QString& text, bool& valid) { GeldGrid1CellValidate(col, row, text, valid); });

    QHBoxLayout* buttons = editgrid::OkAndEditTextsButtons(this, Button1, Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(GeldGrid1);
    layout->addLayout(buttons);
    // The dialog's size follows the layout, so the grid height set in FormShow resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(GeldGrid1, &platform::Grid::Exited, this, &ClassFeesDialog::GeldGrid1Exit);
    connect(GeldGrid1, &platform::Grid::CurrentCellChanged, this, &ClassFeesDialog::CurrentCellMoved);
    connect(Button1, &QPushButton::clicked, this, &ClassFeesDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ClassFeesDialog::Button2Click);
}

void ClassFeesDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void ClassFeesDialog::FormShow()
{
    // Any editor still open from the last opening is dropped before the cells are rewritten.
    GeldGrid1->CancelEditor();
    // With no previous cell, the first CurrentCellMoved of this opening only records where the
    // cursor is.
    lastCol_ = -1;
    lastRow_ = -1;
    // Clamped so that a bad ClassCount cannot index past the class tables; 12 classes give 13
    // rows, with the header as row 0.
    const int classes = std::clamp(int(ClassCount), 0, MaxClassCount);
    rows_ = classes;
    GeldGrid1->SetRowCount(classes + 1);
    // Room for the header, the rows and one spare row at row height + 1. With a row height of 21
    // and 10 classes this is 22 * 12 = 264, and it is capped at 385.
    GeldGrid1->setFixedHeight(std::min((GeldGrid1->DefaultRowHeight() + 1) * (classes + 2), MaxGridHeight));
    // A fee is typed with 5 characters at most, but one of 100 or more shows with 6 or more
    // ("150.00"); the cell must show it whole when it opens, or merely passing through it
    // would cut off its last digit.
    int feeLength = FeeLength;
    for (int i = 0; i < classes; ++i) {
        const QString fee = FeeCell(ClassStartFee[i]);
        feeLength = std::max(feeLength, int(fee.size()));
        GeldGrid1->SetCell(ColCode, i + 1, ClassCodeCell(ClassCode[i]));
        GeldGrid1->SetCell(ColName, i + 1, ToQString(ClassName[i]));
        GeldGrid1->SetCell(ColDistance, i + 1, ToQString(ClassDistanceText[i]));
        GeldGrid1->SetCell(ColFee, i + 1, fee);
    }
    GeldGrid1->SetColMaxLength(ColFee, feeLength);
    // Each opening starts in fee mode.
    SetTextsEditable(false);
    GeldGrid1->setFocus(Qt::OtherFocusReason);
    if (classes > 0)
        GeldGrid1->SetCurrentCell(ColFee, 1);
}

// In text mode (texts true), names and distances are editable and fees are read-only; in fee mode
// it is the reverse. The code column is left alone.
void ClassFeesDialog::SetTextsEditable(bool texts)
{
    const int fixed = editgrid::WindowColorBgr(this);
    GeldGrid1->SetColReadOnly(ColName, !texts);
    GeldGrid1->SetColReadOnly(ColDistance, !texts);
    GeldGrid1->SetColReadOnly(ColFee, texts);
    for (int row = 1; row <= rows_; ++row) {
        GeldGrid1->SetCellColor(ColName, row, texts ? platform::Grid::NoColor : fixed);
        GeldGrid1->SetCellColor(ColDistance, row, texts ? platform::Grid::NoColor : fixed);
        GeldGrid1->SetCellColor(ColFee, row, texts ? fixed : platform::Grid::NoColor);
    }
}

void ClassFeesDialog::CurrentCellMoved(int col, int row)
{
    const int fromCol = lastCol_;
    const int fromRow = lastRow_;
    lastCol_ = col;
    lastRow_ = row;
    // The method stops here when there is no previous cell, the row is the header or past the last
    // class, the cursor is in the code column, or the cell can be typed in.
    if (fromCol < 0 || row < 1 || row > rows_ || col == ColCode || GeldGrid1->IsCellEditable(col, row))
        return;
    // Cells in reading order over the three columns right of the code.
    auto position = [](int c, int r) { return (r - 1) * 3 + (c - 1); };
    const int from = position(fromCol, fromRow);
    const int to = position(col, row);
    int targetCol = fromCol;
    int targetRow = fromRow;
    // Only a move of one cell in reading order (Tab or Backtab) searches on; any other move, such
    // as a click, keeps the previous cell as the target. Example with 2 rows in fee mode: from
    // (3,1), at position 2, Tab lands on (1,2), at position 3. Step 1 scans position 4, which is
    // (2,2) and read-only, then position 5, which is (3,2) and editable.
    if (to == from + 1 || to == from - 1) {
        const int step = to - from;
        // If no editable cell lies that way, the target stays at the previous cell and the cursor
        // goes back there.
        for (int p = to + step; p >= 0 && p < rows_ * 3; p += step) {
            const int c = p % 3 + 1;
            const int r = p / 3 + 1;
            if (GeldGrid1->IsCellEditable(c, r)) {
                targetCol = c;
                targetRow = r;
                break;
            }
        }
    }
    // Moved once the grid has finished the move that brought the cursor here.
    QTimer::singleShot(0, this, [this, targetCol, targetRow] {
        // Checked again because the mode or row count may have changed before the timer fires.
        if (targetRow >= 1 && targetRow <= rows_ && GeldGrid1->IsCellEditable(targetCol, targetRow))
            GeldGrid1->SetCurrentCell(targetCol, targetRow);
    });
}

void ClassFeesDialog::Button2Click()
{
    // The open editor is discarded rather than committed before the read-only columns swap.
    GeldGrid1->CancelEditor();
    SetTextsEditable(true);
    GeldGrid1->setFocus(Qt::OtherFocusReason);
    if (rows_ > 0)
        GeldGrid1->SetCurrentCell(ColName, 1);
}

void ClassFeesDialog::GeldGrid1CellValidate(int, int, QString& text, bool& valid)
{
    // CheckFeeCell gets the text by reference and may change it in place; the cell is always
    // accepted afterwards.
    CheckFeeCell(text);
    valid = true;
}

void ClassFeesDialog::GeldGrid1Exit()
{
    // All rows are copied, in either mode, and DataModified is set even when nothing changed.
    for (int i = 0; i < rows_; ++i)
        StoreClassRow(
            i, GeldGrid1->Cell(ColName, i + 1), GeldGrid1->Cell(ColDistance, i + 1), GeldGrid1->Cell(ColFee, i + 1));
    DataModified = 1;
}

void ClassFeesDialog::Button1Click()
{
    // OK pressed while the grid still has the focus: the grid is left now.
    if (editgrid::CommitIfFocused(this, GeldGrid1))
        GeldGrid1Exit();
    // When the focus is elsewhere, the rows are not copied again here.
    accept();
}
