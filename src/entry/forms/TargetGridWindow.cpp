/*
 * Places the current group's archers on their targets. Grid rows 1..SlotsPerGroup are the places,
 * and columns ColName..ColCountry hold each place's data. Each cell passes through
 * ValidateTargetCell when it is left, and the group's archer count is taken again each time. A
 * right click stores the place in ClickedRow for the popup commands. "Umsetzen" and "Tauschen"
 * remember an archer, which enables "Einfuegen" or "Tauschpartner". Every command returns
 * ChangedRows, which ShowRows redraws. OK checks for missing classes before it closes. Controls
 * sit at fixed positions, and FormResize moves them from the outer height.
 */
#include "entry/forms/TargetGridWindow.h"

#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/TargetGrid.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/NameListWindow.h"
#include "entry/forms/ExcelRowRangeDialog.h"
#include "entry/forms/MoveArcherDialog.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// One title row plus one row per place.
constexpr int GridRows = SlotsPerGroup + 1;
constexpr int ClassRowHeight = 18;
constexpr int GridRowHeight = 20;
// Title bar and borders of the frame the layout was made for.
constexpr int FrameHeight = 39;
}  // namespace

TargetGridWindow::TargetGridWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Scheibeneinteilung"));
    setObjectName(QStringLiteral("TScheibenform"));
    // Modal to the main window only, so that windows opened beside it stay usable.
    setWindowModality(Qt::WindowModal);
    resize(742, 514);

    AGrid1 = new platform::Grid(this);
    AGrid1->setObjectName(QStringLiteral("AGrid1"));
    AGrid1->setAccessibleName(QStringLiteral("Scheibeneinteilung"));
    AGrid1->setGeometry(8, 8, 526, 447);

    AStringGrid2 = new platform::Grid(this);
    AStringGrid2->setObjectName(QStringLiteral("AStringGrid2"));
    AStringGrid2->setAccessibleName(QStringLiteral("Klassen"));
    AStringGrid2->setGeometry(545, 8, 190, 400);

    StaticText1 = new platform::PlainLabel(
        QStringLiteral("Für Zusatzfunktionen Start-Nr. mit rechter Maustaste anklicken"), this);
    StaticText2 = new platform::PlainLabel(QStringLiteral("Mit # letzten Verein oder Klasse übernehmen"), this);
    QFont hintFont = font();
    hintFont.setPointSize(7);
    StaticText1->setFont(hintFont);
    StaticText2->setFont(hintFont);
    StaticText1->setGeometry(8, 454, 300, 20);
    StaticText2->setGeometry(310, 454, 232, 20);

    // The right column below the class list: two rows of buttons.
    Button2 = new QPushButton(QStringLiteral("Lade Namen"), this);
    Button2->setGeometry(545, 432, 92, 20);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(643, 432, 92, 20);
    ZeigeTab = new QPushButton(QStringLiteral("ZeigeExcelTab"), this);
    ZeigeTab->setGeometry(545, 454, 92, 20);
    LadExcel = new QPushButton(QStringLiteral("Lade Excel"), this);
    LadExcel->setGeometry(643, 454, 92, 20);
    // None of the four buttons may become the default button, so Enter in a grid cell never
    // presses one. keyPressEvent swallows any Enter that reaches the window.
    for (QPushButton* b : {Button1, Button2, ZeigeTab, LadExcel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Every cell the grid commits is routed here before it is accepted.
    AGrid1->SetValidator(
        [this](int col, int row, QString& text, bool& valid) { AGrid1CellValidate(col, row, text, valid); });
    connect(Button1, &QPushButton::clicked, this, &TargetGridWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TargetGridWindow::Button2Click);
    connect(ZeigeTab, &QPushButton::clicked, this, &TargetGridWindow::ZeigeTabClick);
    connect(LadExcel, &QPushButton::clicked, this, &TargetGridWindow::LadExcelClick);

    PopupMenu1 = new QMenu(AGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The helper adds one menu line and connects it to its handler.
    const auto item = [this](const char* caption, void (TargetGridWindow::*handler)()) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    Umsetzen1 = item("Umsetzen", &TargetGridWindow::Umsetzen1Click);
    Einfuegen1 = item("Einfuegen", &TargetGridWindow::Einfuegen1Click);
    auschen1 = item("Tauschen mit...", &TargetGridWindow::Tauschen1Click);
    Tauschpartner1 = item("Tauschpartner", &TargetGridWindow::Tauschpartner1Click);
    Loeschen1 = item("Loeschen", &TargetGridWindow::Loeschen1Click);
    Scheiberein1 = item("Scheibe rein", &TargetGridWindow::Scheiberein1Click);
    Scheiberaus1 = item("Scheibe raus", &TargetGridWindow::Scheiberaus1Click);
    NeueNummer1 = item("Neue Nr,Gruppe", &TargetGridWindow::NeueNummer1Click);
    PopupMenu1->addAction(QString());  // the menu's last, empty line does nothing
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TargetGridWindow::PopupMenu1Popup);
    connect(AGrid1, &platform::Grid::RightClickCell, this, &TargetGridWindow::AGrid1RightClickCell);

    // Umsetzform is only used through the callback in NeueNummer1Click.
    Umsetzform = new MoveArcherDialog(this);
    // Children of this window, so that its modality does not block them.
    Namenform = new NameListWindow(this);
    ExcelScheibenTab = new ExcelTargetTableWindow(this);
    TabBereichForm = new ExcelRowRangeDialog(ExcelScheibenTab, AGrid1, this);

    // Grid setup runs once here. FormShow refreshes the contents at every opening.
    FormCreate();
}

void TargetGridWindow::FormCreate()
{
    AGrid1->SetColCount(5);
    AGrid1->SetRowCount(GridRows);
    // Column 0 (StNr) stays fixed and only shows the place label written below.
    AGrid1->SetFixedCols(1);
    const int widths[5] = {30, 220, 202, 28, 30};
    const char* titles[5] = {"StNr", "Name Vorname", "Verein", "Kl", "Ld."};
    for (int c = 0; c < 5; ++c) {
        AGrid1->SetColWidth(c, widths[c]);
        AGrid1->SetCell(c, 0, QString::fromUtf8(titles[c]));
        // Each column's input length comes from TargetGridFieldLength.
        AGrid1->SetColMaxLength(c, TargetGridFieldLength[c]);
    }
    for (int row = 1; row < GridRows; ++row)
        AGrid1->SetCell(ColStartLabel, row, SlotLabel(row));
    AGrid1->SetDefaultRowHeight(GridRowHeight);
    AGrid1->SetAlwaysEdit(true);
    AGrid1->SetEnterMove(platform::Grid::EnterMove::Next);
    AGrid1->SetStretchLastCol(true);
    AGrid1->SetBands(4, BandColor, ColName, ColCountry);
    AGrid1->SetCurrentCell(ColName, 1);

    AStringGrid2->SetTitleRow(false);
    AStringGrid2->SetColCount(2);
    AStringGrid2->SetEditable(false);
    AStringGrid2->SetDefaultRowHeight(ClassRowHeight);
    AStringGrid2->SetColWidth(0, 25);
    AStringGrid2->SetColWidth(1, 142);
    // Excel loading stays disabled until ZeigeTabClick finds a loaded table.
    LadExcel->setEnabled(false);
}

void TargetGridWindow::FormShow()
{
    AGrid1->CancelEditor();
    const bool country = CountryScoring == 1;
    AGrid1->SetColHidden(ColCountry, !country);
    // The country column is shown only when CountryScoring is 1. Without it, the grid is 28 pixels
    // narrower.
    AGrid1->resize(country ? 526 : 498, AGrid1->height());

    for (int row = 1; row < GridRows; ++row) {
        for (int c = ColName; c <= ColCountry; ++c)
            AGrid1->SetCell(c, row, row <= CurrentGroupArcherCount ? TargetCellText(c, row) : QString());
    }

    // A negative ClassCount gives an empty class list, and a count above MaxClassCount is cut to
    // it.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    AStringGrid2->SetRowCount(classes);
    for (int i = 0; i < classes; ++i) {
        // Width 3 with precision 2 turns class 5 into " 05".
        AStringGrid2->SetCell(0, i, QString::asprintf("%3.2d", ClassCode[i]));
        AStringGrid2->SetCell(1, i, ToQString(ClassName[i]));
    }
    FormResize();
    // A remembered archer does not outlive the opening in which it was remembered.
    Einfuegen1->setEnabled(false);
    Tauschpartner1->setEnabled(false);
    // The name list opened in an earlier session is no longer counted, so OK will not close it.
    NameListShown = 0;
    AGrid1->setFocus(Qt::OtherFocusReason);
    int col = AGrid1->CurrentCol();
    // Example: the last opening ended in the country column, which is now hidden, so the cursor
    // goes back to ColName. Row 0, the title, is never made current.
    if (col < ColName || AGrid1->IsColHidden(col))
        col = ColName;
    AGrid1->SetCurrentCell(col, std::max(1, AGrid1->CurrentRow()));
}

void TargetGridWindow::AGrid1CellValidate(int col, int row, QString& text, bool& valid)
{
    // The title row and the StNr column pass through without a check, and valid is left as it was.
    if (row < 1 || row > SlotsPerGroup || col < ColName || col > ColCountry)
        return;
    const bool nameAndClubEmpty = AGrid1->Cell(ColName, row).isEmpty() && AGrid1->Cell(ColClub, row).isEmpty();
    const TargetCellResult r = ValidateTargetCell(col, row, text, nameAndClubEmpty);
    // An emptied row has all of its data cells cleared.
    if (r.emptyRow) {
        for (int c = ColName; c <= ColCountry; ++c)
            AGrid1->SetCell(c, row, QString());
    }
    if (r.focusCell)
        AGrid1->SetCurrentCell(ColClass, row);
    // The club cell's colour replaces the red mark that MarkUnknownClasses put on the class cell.
    if (r.unmarkClass)
        AGrid1->SetCellColor(ColClass, row, AGrid1->CellColor(ColClub, row));
    valid = r.valid;
    // The group counts its places at once, as the window's close counts them: a save while
    // the window is still open (the session manager's checkpoint, the end when the display
    // goes) writes every place committed so far, also one beyond the targets counted before.
    CountGroupArchers(CurrentGroup);
}

int TargetGridWindow::MarkUnknownClasses(int n)
{
    // Each place that is returned gets its class cell painted in MarkColor.
    const std::vector<int> places = UnknownClassPlaces(n);
    for (int p : places)
        AGrid1->SetCellColor(ColClass, p, MarkColor);
    return static_cast<int>(places.size());
}

void TargetGridWindow::Button1Click()
{
    // The cell being edited counts as left.
    AGrid1->CommitEditor();
    const int n = CountGroupArchers(CurrentGroup);
    const int m = MarkUnknownClasses(n);
    // Example: with m = 2 the question reads "Es fehlen 2 Klassenangaben! Korrigieren?". Yes
    // returns with the red marks left for correction.
    if (m > 0) {
        const platform::Answer a = platform::Messages().Ask(
            QStringLiteral("Achtung"),
            QStringLiteral("Es fehlen ") + IntToText(m) + QStringLiteral(" Klassenangaben! Korrigieren?"),
            platform::Buttons::YesNo,
            platform::Icon::None);
        if (a == platform::Answer::Yes)
            return;
    }
    // If No is chosen, the marks on places 1..n are removed by restoring the club cell's colour.
    for (int row = 1; row <= n; ++row)
        AGrid1->SetCellColor(ColClass, row, AGrid1->CellColor(ColClub, row));
    if (NameListShown > 0)
        Namenform->close();
    NameListShown = 0;
    ExcelScheibenTab->close();
    DataModified = 1;
    LadExcel->setEnabled(false);
    AGrid1->CancelEditor();
    accept();
}

int TargetGridWindow::OuterHeight() const
{
    // The layout is measured from the outer height of a window with the classic frame,
    // whatever frame the window manager draws, so that it looks the same everywhere.
    return height() + FrameHeight;
}

void TargetGridWindow::FormResize()
{
    // Example: at the initial height of 514, h is 553. The grid then gets 486, the hint line and
    // lower buttons y 493, the upper buttons y 471, and the class list at most 464.
    const int h = OuterHeight();
    AGrid1->resize(AGrid1->width(), std::max(0, h - 67));
    for (QWidget* w : {static_cast<QWidget*>(StaticText1),
                       static_cast<QWidget*>(StaticText2),
                       static_cast<QWidget*>(ZeigeTab),
                       static_cast<QWidget*>(LadExcel)})
        w->move(w->x(), h - 60);
    Button2->move(Button2->x(), h - 82);
    Button1->move(Button1->x(), h - 82);
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    AStringGrid2->resize(AStringGrid2->width(),
                         std::max(0, std::min(h - 89, (AStringGrid2->DefaultRowHeight() + 1) * (classes + 1))));
}

void TargetGridWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event)) {
        // Each new opening is centred on its screen's available area before the contents are
        // loaded.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        FormShow();
    }
}

void TargetGridWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TargetGridWindow::closeEvent(QCloseEvent* event)
{
    // The close box: no class check; a value still in its cell counts as entered.
    if (!platform::ProgramEndRequested())
        AGrid1->CommitEditor();
    AGrid1->CancelEditor();
    QDialog::closeEvent(event);
}

void TargetGridWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 opens this window's help page and goes no further.
        platform::ShowHelp(HelpContext);
        return;
    }
    // Neither Esc nor Enter closes this window.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void TargetGridWindow::ShowRows(const ChangedRows& rows)
{
    for (int row : rows) {
        // Rows that are not place numbers are skipped, and only the data columns are redrawn.
        if (!IsPlaceNumber(row))
            continue;
        for (int c = ColName; c <= ColCountry; ++c)
            AGrid1->SetCell(c, row, TargetCellText(c, row));
    }
}

void TargetGridWindow::AGrid1RightClickCell(int /*col*/, int row)
{
    // DataModified is set by every right click, including one on the title row.
    DataModified = 1;
    // The title row is no place: no command may act on a place 0.
    if (!IsPlaceNumber(row))
        return;
    // A name picked in the name list is pasted instead of opening the menu.
    if (NamePicked && PastePickedNameInto(row))
        return;
    // The menu commands act on ClickedRow, not on the grid's current cell.
    ClickedRow = row;
    PopupMenu1->popup(QCursor::pos());
}

void TargetGridWindow::PopupMenu1Popup()
{
    // Only these two lines are re-enabled for each popup. "Einfuegen" and "Tauschpartner" keep the
    // state left by the remembering commands.
    Umsetzen1->setEnabled(true);
    Loeschen1->setEnabled(true);
}

void TargetGridWindow::Umsetzen1Click()
{
    // "Umsetzen" and "Tauschen" both remember the archer. They differ only in which follow-up line
    // they enable.
    RememberArcher(ClickedRow);
    Einfuegen1->setEnabled(true);
}

void TargetGridWindow::Einfuegen1Click()
{
    ChangedRows rows;
    // "Einfuegen" is disabled only when the insert succeeds, so a failed insert can be tried again
    // at another place.
    if (InsertRememberedArcher(ClickedRow, rows))
        Einfuegen1->setEnabled(false);
    ShowRows(rows);
}

void TargetGridWindow::Tauschen1Click()
{
    RememberArcher(ClickedRow);
    Tauschpartner1->setEnabled(true);
}

void TargetGridWindow::Tauschpartner1Click()
{
    ChangedRows rows;
    SwapWithRemembered(ClickedRow, rows);
    // The partner line is disabled whatever the swap returns.
    Tauschpartner1->setEnabled(false);
    ShowRows(rows);
}

void TargetGridWindow::Loeschen1Click()
{
    ChangedRows rows;
    DeleteArcher(ClickedRow, rows);
    ShowRows(rows);
}

void TargetGridWindow::Scheiberein1Click()
{
    ChangedRows rows;
    InsertTarget(ClickedRow, rows);
    ShowRows(rows);
}

void TargetGridWindow::Scheiberaus1Click()
{
    ChangedRows rows;
    RemoveTarget(ClickedRow, rows);
    ShowRows(rows);
}

void TargetGridWindow::NeueNummer1Click()
{
    ChangedRows rows;
    MoveArcherToStartNumber(
        ClickedRow, [this] { return Umsetzform->exec() == QDialog::Accepted; }, rows);
    // A remembered archer who has just left the group is forgotten: inserting or swapping
    // the copy would put the archer into the group a second time.
    if (!IsPlaceNumber(SourceSlot)) {
        Einfuegen1->setEnabled(false);
        Tauschpartner1->setEnabled(false);
    }
    ShowRows(rows);
}

// ------------------------------------------------------------------ name list, Excel table

void TargetGridWindow::Button2Click()
{
    Namenform->show();
    Namenform->raise();
    Namenform->activateWindow();
    // OK closes the name list only when this flag is 1.
    NameListShown = 1;
}

void TargetGridWindow::ZeigeTabClick()
{
    // When no table is loaded, the window closes again at once and Excel loading stays disabled.
    ExcelScheibenTab->show();
    if (ExcelTableLoaded == 1) {
        ExcelScheibenTab->raise();
        ExcelScheibenTab->activateWindow();
        LadExcel->setEnabled(true);
    } else {
        ExcelScheibenTab->close();
    }
}

void TargetGridWindow::LadExcelClick()
{
    // The import rewrites cells: the cell being edited counts as left before it.
    AGrid1->CommitEditor();
    AGrid1->CancelEditor();
    // The row-range dialog works on the Excel table and AGrid1, which it was given at
    // construction.
    TabBereichForm->exec();
}

bool TargetGridWindow::PastePickedNameInto(int row)
{
    NameRow picked;
    // A group outside 1..MaxGroups pastes nothing, and NamePicked is left unchanged.
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return false;
    if (!Namenform->RowAt(ClickedRow, picked)) {
        // The picked row has gone with a list loaded since: nothing left to paste.
        NamePicked = false;
        return false;
    }
    // The open editor is closed first so that it cannot overwrite the pasted cells.
    AGrid1->CancelEditor();
    PastedCells cells = PickedNameCells(picked);
    AGrid1->SetCell(ColName, row, cells.name);
    AGrid1->SetCell(ColClub, row, cells.club);
    AGrid1->SetCell(ColClass, row, QString());
    // The class is cleared and made current, so the user types it next.
    AGrid1->SetCurrentCell(ColClass, row);
    AGrid1->setFocus(Qt::OtherFocusReason);
    // The pasted cells are then stored into the place through PastePickedName.
    PastePickedName(row, picked, cells);
    return true;
}
