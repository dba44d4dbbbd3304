/*
 * Runs the attendance check-in dialog: one group at a time appears as a grid with one column per
 * target and one row per position A to D, coloured by each archer's attendance. Opening calls
 * FormShow, which opens the attendance data and restores the last group, and "Schließen" closes it
 * again. A click selects an archer and shows their data in the labels, and a double click switches
 * their status and recolours the cell. When barcode cards are issued, the scanner types into
 * Edit1. An event filter counts its keys, and each complete code marks an archer present and
 * switches to that archer's group.
 */
#include "entry/forms/CheckInWindow.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "entry/CheckIn.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Row 0 holds the target numbers and rows 1 to 4 hold positions A to D, so four places share one
// column.
constexpr int GridRows = 5;  // the title row and positions a to d
constexpr int ColWidth = 20;
constexpr int RowHeight = 25;
}  // namespace

CheckInWindow::CheckInWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Anwesenheitskontrolle"));
    setObjectName(QStringLiteral("TAnwesenform1"));
    setFixedSize(640, 330);

    QStringList groupItems;
    for (int i = 0; i < MaxGroups; ++i)
        groupItems << QStringLiteral("Gruppe %1").arg(i + 1);
    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Gruppenwahl"), groupItems, this, MaxGroups);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 8, 624, 56);
    auto* groupLayout = static_cast<QGridLayout*>(RadioGroup1->layout());
    groupLayout->setContentsMargins(8, 4, 8, 4);
    // The buttons' group tells which group button is checked, which is where the focus is returned
    // after a change.
    GroupChoice = RadioGroup1->Buttons();
    for (int i = 0; i < MaxGroups; ++i) {
        GroupItems[i] = RadioGroup1->Item(i);
        groupLayout->setColumnStretch(i, 1);  // six columns whether or not their group exists
    }
    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &CheckInWindow::RadioGroup1Click);

    AWGrid1 = new platform::Grid(this);
    AWGrid1->setObjectName(QStringLiteral("AWGrid1"));
    AWGrid1->setAccessibleName(QStringLiteral("Anwesenheit"));
    AWGrid1->setGeometry(8, 72, 624, 152);
    // The grid is read-only, so clicks only select or switch status and never start editing a
    // cell.
    AWGrid1->SetEditable(false);
    AWGrid1->SetColCount(AttendanceGridCols);
    AWGrid1->SetRowCount(GridRows);
    AWGrid1->SetFixedCols(1);
    AWGrid1->SetDefaultRowHeight(RowHeight);
    for (int c = 0; c < AttendanceGridCols; ++c) {
        AWGrid1->SetColWidth(c, ColWidth);
        AWGrid1->SetColAlignment(c, Qt::AlignHCenter);
    }
    // Five rows of 25 pixels fit the grid's height, so only the target columns need a scroll bar.
    AWGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AWGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's cell events give the row first, as the handlers take them.
    connect(AWGrid1, &QTableWidget::cellClicked, this, [this](int modelRow, int col) {
        AWGrid1ClickCell(modelRow + 1, col);
    });
    connect(AWGrid1, &QTableWidget::cellDoubleClicked, this, [this](int modelRow, int col) {
        AWGrid1DblClickCell(modelRow + 1, col);
    });

    // Each label shows one field of the archer last clicked or scanned; they sit in one row under
    // the grid.
    const struct {
        QLabel** label;
        const char* name;
        int x, width;
    } labels[] = {
        {&Label7, "Gruppe", 8, 24},
        {&Label1, "Startnummer", 40, 40},
        {&Label2, "Name", 88, 220},
        {&Label3, "Verein", 316, 200},
        {&Label4, "Klasse", 524, 108},
    };
    for (const auto& l : labels) {
        *l.label = new platform::PlainLabel(this);
        // A screen reader reads the label's text, the archer shown; what the field is
        // (the group number "2" says nothing on its own) goes with it as its description.
        (*l.label)->setAccessibleDescription(QString::fromUtf8(l.name));
        (*l.label)->setGeometry(l.x, 232, l.width, 20);
    }

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Nur für Barcodeleser"));
    Edit1->setGeometry(8, 262, 120, 24);
    // The filter lets Edit1KeyPress see every key before the field takes it.
    Edit1->installEventFilter(this);
    Label5 = new platform::PlainLabel(QStringLiteral("Nur für Barcodeleser"), this);
    Label5->setGeometry(8, 288, 160, 18);
    Label6 = new platform::PlainLabel(QStringLiteral("1 Click: Anzeigen,    Doppelclick: Status ändern"), this);
    Label6->setGeometry(180, 266, 340, 20);

    Button1 = new QPushButton(QStringLiteral("Schließen"), this);
    Button1->setGeometry(540, 290, 92, 28);
    // Enter ends every scanned code: it must never press the button.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &CheckInWindow::Button1Click);
    // The help key opens the help under HelpContext.
    platform::InstallHelpKey(this, HelpContext);
}

void CheckInWindow::showEvent(QShowEvent* event)
{
    // Only a fresh opening rebuilds the grid and opens the attendance data, so showing the window
    // again without closing it keeps its state.
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void CheckInWindow::keyPressEvent(QKeyEvent* event)
{
    // The window is left through "Schließen" (or its close box); Esc does not close it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void CheckInWindow::FormShow()
{
    OpenAttendance();
    AWGrid1->clearContents();
    // Row 0 is blanked across all columns before the targets in use are numbered, so columns past
    // AttendanceTargetCount stay empty.
    for (int c = 0; c < AWGrid1->ColCount(); ++c)
        AWGrid1->SetCell(c, 0, QString());
    for (int p = 1; p <= 4; ++p)
        AWGrid1->SetCell(0, p, QString(QChar(u'A' + p - 1)));

    // Group buttons beyond GroupCount are hidden but keep their columns, so the buttons do not
    // move.
    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    RadioGroup1->ClearChoice();
    for (int i = 0; i < MaxGroups; ++i)
        GroupItems[i]->setVisible(i < groups);

    // Numbering stops at the grid's last column even if more targets are counted.
    for (int t = 1; t <= AttendanceTargetCount && t < AWGrid1->ColCount(); ++t)
        AWGrid1->SetCell(t, 0, QString::asprintf("%i", t));
    ClearLabels();

    // The scan field exists only when BarcodeCardsIssued is 1; otherwise the focus goes to the
    // group choice.
    const bool barcode = BarcodeCardsIssued == 1;
    Edit1->setVisible(barcode);
    Label5->setVisible(barcode);
    Edit1->setEnabled(barcode);
    if (barcode) {
        Edit1->clear();
        Edit1->setFocus(Qt::OtherFocusReason);
    } else {
        RadioGroup1->setFocus(Qt::OtherFocusReason);
    }

    // The items were just refilled: choosing one always runs the click handler.
    if (AttendanceGroup >= 1 && AttendanceGroup <= groups) {
        RadioGroup1->SetItemIndex(AttendanceGroup - 1);
        RadioGroup1Click();
    }
}

int CheckInWindow::GroupItemIndex() const { return RadioGroup1->ItemIndex(); }

void CheckInWindow::RadioGroup1Click()
{
    // A negative index means no group is chosen, for example after ClearChoice.
    const int item = GroupItemIndex();
    if (item < 0)
        return;
    AttendanceGroup = item + 1;
    ShowAttendanceGroup(AttendanceGroup);
    // Switching groups drops the selection and clears the labels, since they belonged to an archer
    // of the old group.
    SetSelectionShown(false);
    ClearLabels();
    if (BarcodeCardsIssued == 1) {
        Edit1->clear();
        Edit1->setFocus(Qt::OtherFocusReason);
    } else if (QAbstractButton* checked = GroupChoice->checkedButton()) {
        checked->setFocus(Qt::OtherFocusReason);
    }
}

void CheckInWindow::ShowAttendanceGroup(int group)
{
    for (int s = 1; s <= AttendanceMaxSlots; ++s) {
        const AttendanceCell cell = AttendanceCellOf(group, s);
        if (!cell.change)
            continue;
        // Place s lies on target (s - 1) / 4 + 1 at position (s - 1) % 4 + 1; place 7, for
        // example, goes to column 2 and row 3, target 2 position C. Cells that report no change
        // are not touched.
        const int col = (s - 1) / 4 + 1;
        const int row = (s - 1) % 4 + 1;
        AWGrid1->SetCell(col, row, cell.text);
        AWGrid1->SetCellColor(col, row, cell.color);
    }
}

void CheckInWindow::AWGrid1ClickCell(int ARow, int ACol)
{
    // An index of 0 means the cell holds no archer, as with the title row, the letter column or an
    // empty place, so nothing is selected.
    const int index = AttendanceIndexOfCell(ACol, ARow);
    if (index == 0)
        return;
    // Selection is enabled only here, so the current cell is highlighted in its own darkened
    // colour.
    SetSelectionShown(true);
    AWGrid1->SetCurrentCell(ACol, ARow);
    TintSelection(ACol, ARow);
    ShowArcher(index);
    AttendanceIndex = index;
    AttendanceColumn = ACol;
    AttendanceRow = ARow;
    FocusAfterChange();
}

void CheckInWindow::AWGrid1DblClickCell(int ARow, int ACol)
{
    const int index = AttendanceIndexOfCell(ACol, ARow);
    if (index == 0)
        return;
    ShowArcher(index);
    AttendanceIndex = index;
    AttendanceColumn = ACol;
    AttendanceRow = ARow;
    // The cell is recoloured only if SwitchAttendance really changed the status: green for
    // present, yellow otherwise.
    const int before = Archers[index].Status;
    const int after = SwitchAttendance(index);
    if (after != before) {
        AWGrid1->SetCellColor(ACol, ARow, after == StatusPresent ? AttendanceGreen : AttendanceYellow);
        TintSelection(ACol, ARow);
    }
    FocusAfterChange();
}

bool CheckInWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress)
        Edit1KeyPress(static_cast<QKeyEvent*>(event));
    // The key is not consumed: it still reaches Edit1 after Edit1KeyPress has read and possibly
    // cleared the field.
    return QDialog::eventFilter(watched, event);
}

void CheckInWindow::Edit1KeyPress(QKeyEvent* key)
{
    // Keys that type a character count, Backspace, Enter and Esc among them; Tab moves the
    // focus, and arrows and modifier keys alone type nothing.
    const int k = key->key();
    const bool counts = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape
                        || (k != Qt::Key_Tab && k != Qt::Key_Backtab && !key->text().isEmpty());
    if (!counts)
        return;
    SetSelectionShown(false);
    // CountScanKey reports when enough keys have arrived to make up a whole code; until then the
    // key is only counted.
    if (!CountScanKey())
        return;

    // The code is complete. The key itself goes on to the emptied field.
    const QString code = Edit1->text().left(8);
    Edit1->clear();
    const AttendanceScan scan = TakeAttendanceScan(code);
    if (!scan.taken) {
        ShowWarning(scan.message);
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const StartCardPlace& at = scan.place;
    // The cell is coloured directly only when the scanned group is the one shown; another group is
    // drawn from the data when it is chosen below.
    if (at.group == AttendanceGroup)
        AWGrid1->SetCellColor(at.target, at.position, AttendanceGreen);
    if (GroupItemIndex() != at.group - 1) {
        RadioGroup1->SetItemIndex(at.group - 1);
        // RadioGroup1Click clears the labels, so ShowArcher has to come after it to keep the
        // scanned archer shown.
        RadioGroup1Click();
    }
    ShowArcher(scan.index);
    Edit1->setFocus(Qt::OtherFocusReason);
}

void CheckInWindow::Button1Click()
{
    // The attendance data opened in FormShow are closed before the dialog ends.
    CloseAttendance();
    accept();
}

void CheckInWindow::SetSelectionShown(bool on)
{
    if (on) {
        AWGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
        return;
    }
    AWGrid1->clearSelection();
    // NoSelection stops the grid from highlighting a cell until the next single click.
    AWGrid1->setSelectionMode(QAbstractItemView::NoSelection);
}

void CheckInWindow::TintSelection(int col, int row)
{
    // The selected cell shows its own colour, a shade darker, so that yellow and green stay
    // visible under the selection.
    const int bgr = AWGrid1->CellColor(col, row);
    QPalette tint = AWGrid1->palette();
    // Cell colours are kept as BGR integers; a cell with no colour is tinted from white, and
    // darker(125) gives 80 percent of the brightness.
    tint.setColor(QPalette::Highlight,
                  platform::Grid::FromBgr(bgr == platform::Grid::NoColor ? AttendanceWhite : bgr).darker(125));
    tint.setColor(QPalette::HighlightedText, tint.color(QPalette::Text));
    AWGrid1->setPalette(tint);
}

void CheckInWindow::ShowArcher(int index)
{
    const AttendanceLabels l = AttendanceLabelsOf(index);
    Label7->setText(l.group);
    Label1->setText(l.startLabel);
    Label2->setText(l.name);
    Label3->setText(l.club);
    Label4->setText(l.className);
}

void CheckInWindow::ClearLabels()
{
    for (QLabel* l : {Label7, Label1, Label2, Label3, Label4})
        l->clear();
}

void CheckInWindow::FocusAfterChange()
{
    // A reader's keys must never reach the grid.
    if (BarcodeCardsIssued == 1)
        Edit1->setFocus(Qt::OtherFocusReason);
    else if (QAbstractButton* checked = GroupChoice->checkedButton())
        checked->setFocus(Qt::OtherFocusReason);
    else
        RadioGroup1->setFocus(Qt::OtherFocusReason);
}
