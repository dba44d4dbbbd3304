/*
 * Shows the open tournament's participants on the left and a name list read from a workbook on the
 * right. Both are held as NameRows with the title row first and redrawn into their grids by Fill.
 * Each new opening runs FormShow, which asks for the list's file, reads its first sheet and
 * reloads the participants. ">" moves the selected participants into the list, ">>" copies all of
 * them, and clicking a column title sorts that side, reversing the order on a repeated click.
 * Changes set NameListModified; OK saves the list to a chosen file only when that flag is set, and
 * then closes.
 */
#include "entry/forms/NameListMergeDialog.h"

#include "entry/TargetGridCommands.h"
#include "export/SheetWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {

// The title row of the participants; it becomes element 0 of participants_.
NameRow ParticipantTitles() { return {QStringLiteral("Verein"), QStringLiteral("Name"), QStringLiteral("Vorname ")}; }

NameRow NameListTitles() { return {QStringLiteral("Verein"), QStringLiteral("Name"), QString()}; }

// Opening and saving both use this request, so each dialog starts in the table folder with the
// given file name.
platform::FileDialogRequest NameListRequest(const QString& fileName)
{
    platform::FileDialogRequest request;
    request.directory = TableFolder();
    request.fileName = fileName;
    request.filter = NameListFilter;
    request.defaultSuffix = QStringLiteral("xls");
    return request;
}

}  // namespace

NameListMergeDialog::NameListMergeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Namensliste ergänzen"));
    setObjectName(QStringLiteral("TNamlistedForm"));
    setFixedSize(790, 520);

    Label1 =
        new platform::PlainLabel(QStringLiteral("Namen vom Turnier links in die Namensliste rechts übertragen"), this);
    Label1->setGeometry(12, 8, 500, 18);
    Label4 = new platform::PlainLabel(QStringLiteral("(Duplikate werden entfernt)"), this);
    Label4->setGeometry(12, 26, 300, 18);
    Label5 = new platform::PlainLabel(QStringLiteral("Turnierteilnehmer"), this);
    Label5->setGeometry(12, 50, 200, 18);
    Label6 = new platform::PlainLabel(QStringLiteral("Namensliste"), this);
    Label6->setGeometry(440, 50, 200, 18);

    TurnGrid1 = new platform::Grid(this);
    TurnGrid1->setObjectName(QStringLiteral("TurnGrid1"));
    TurnGrid1->setAccessibleName(QStringLiteral("Turnierteilnehmer"));
    TurnGrid1->setGeometry(12, 70, 340, 400);
    TurnGrid1->SetColCount(3);
    TurnGrid1->SetEditable(false);
    TurnGrid1->SetRowSelect(true);
    // The left grid cannot be edited and selects whole rows, several at once, for the ">" button.
    TurnGrid1->SetMultiSelect(true);
    TurnGrid1->SetColWidth(0, 100);
    TurnGrid1->SetColWidth(1, 120);
    TurnGrid1->SetColWidth(2, 75);

    NamGrid2 = new platform::Grid(this);
    NamGrid2->setObjectName(QStringLiteral("NamGrid2"));
    NamGrid2->setAccessibleName(QStringLiteral("Namensliste"));
    NamGrid2->setGeometry(440, 70, 340, 400);
    NamGrid2->SetColCount(3);
    // Enter moves on to the next cell while names are being typed into the list.
    NamGrid2->SetEnterMove(platform::Grid::EnterMove::Next);
    NamGrid2->SetColWidth(0, 100);
    NamGrid2->SetColWidth(1, 120);
    NamGrid2->SetColWidth(2, 75);
    // The filter catches Ctrl+Delete on the list grid.
    NamGrid2->installEventFilter(this);

    CopySel = new QPushButton(QStringLiteral(">"), this);
    CopySel->setGeometry(372, 180, 48, 26);
    CopySel->setToolTip(QStringLiteral("Selektierte Namen speichern"));
    CopySel->setAccessibleName(QStringLiteral("Selektierte Namen"));
    auto* selLabel = new platform::PlainLabel(QStringLiteral("Selektierte Namen"), this);
    selLabel->setGeometry(356, 208, 84, 30);
    selLabel->setWordWrap(true);
    CopyAll = new QPushButton(QStringLiteral(">>"), this);
    CopyAll->setGeometry(372, 260, 48, 26);
    CopyAll->setToolTip(QStringLiteral("Alle Namen speichern"));
    CopyAll->setAccessibleName(QStringLiteral("Alle Namen"));
    auto* allLabel = new platform::PlainLabel(QStringLiteral("Alle Namen"), this);
    allLabel->setGeometry(366, 288, 70, 18);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(260, 484, 100, 26);
    Button1->setAutoDefault(false);
    Button3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button3->setGeometry(430, 484, 100, 26);
    Button3->setAutoDefault(false);

    PopupMenu2 = new QMenu(NamGrid2);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Lo1 = PopupMenu2->addAction(QStringLiteral("Eintrag Loeschen"));

    connect(CopySel, &QPushButton::clicked, this, &NameListMergeDialog::CopySelClick);
    connect(CopyAll, &QPushButton::clicked, this, &NameListMergeDialog::CopyAllClick);
    // OK closes with accept even when saving is skipped, cancelled or fails.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lo1, &QAction::triggered, this, &NameListMergeDialog::Lo1Click);
    // The grid signals give the column first while the handlers take the row first, so the lambdas
    // swap them.
    connect(NamGrid2, &platform::Grid::RightClickCell, this, [this](int col, int row) {
        NamGrid2RightClickCell(row, col);
    });
    connect(
        NamGrid2, &platform::Grid::CurrentCellChanged, this, [this](int col, int row) { NamGrid2ClickCell(row, col); });
    connect(NamGrid2, &platform::Grid::CellEdited, this, [this](int col, int row) {
        // A cell edit is written back into names_, so later redraws keep it; grid row r is
        // names_[r] because Fill puts the title row at row 0.
        if (row >= 0 && row < static_cast<int>(names_.size()) && col >= 0 && col < 3)
            names_[static_cast<size_t>(row)][static_cast<size_t>(col)] = NamGrid2->Cell(col, row);
        NamGrid2CellsChanged();
    });
    // A click on a title sorts; it selects no column.
    for (platform::Grid* g : {NamGrid2, TurnGrid1}) {
        g->horizontalHeader()->setSectionsClickable(true);
        disconnect(g->horizontalHeader(), &QHeaderView::sectionPressed, g, nullptr);
        disconnect(g->horizontalHeader(), &QHeaderView::sectionEntered, g, nullptr);
    }
    connect(NamGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A new column starts ascending and a repeated click reverses: column 1, then column 1
        // again, gives descending; column 0 next gives ascending.
        namesSort_.descending = column == namesSort_.column ? !namesSort_.descending : false;
        namesSort_.column = column;
        // NamGrid2ClickSort reads namesSort_.descending, so the state must be updated before this
        // call.
        NamGrid2ClickSort(column);
    });
    connect(TurnGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        participantsSort_.descending = column == participantsSort_.column ? !participantsSort_.descending : false;
        participantsSort_.column = column;
        SortNameRows(participants_, column, participantsSort_.descending);
        ShowParticipants();
    });

    // Until a file is read, each grid shows only its title row.
    names_.push_back(NameListTitles());
    participants_.push_back(ParticipantTitles());
    ShowNames();
    ShowParticipants();
}

void NameListMergeDialog::Fill(platform::Grid* grid, const NameRows& rows)
{
    // Because an open editor is cancelled here, callers that must keep an edit in progress call
    // CommitEditor before a redraw.
    grid->CancelEditor();
    grid->clearSelection();
    // The grid row count includes the title row, one grid row per element of rows.
    grid->SetRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grid->SetCell(c, static_cast<int>(r), rows[r][static_cast<size_t>(c)]);
}

void NameListMergeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event)) {
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        FormShow();
    }
}

void NameListMergeDialog::FormShow()
{
    // If the file dialog is cancelled, the list shown stays as it was; the participants are still
    // reloaded below.
    const QString path = platform::Dialogs().Open(NameListRequest(NameListFileName));
    if (!path.isEmpty()) {
        platform::SheetCells sheet;
        QString error;
        if (platform::Excel().ReadFirstSheet(path, sheet, error)) {
            NameListPath = path;
            names_ = NameRowsFromSheet(sheet);
            // An empty sheet still leaves one row at index 0, where the title row is expected, so
            // row 1 onward remain the entries.
            if (names_.empty())
                names_.push_back(NameRow{});
            // The sort last chosen by a title click is applied to the newly read list.
            SortNames();
            ShowNames();
        } else {
            platform::Messages().Warning(error);
        }
    }

    // Participants are rebuilt from the tournament on each opening, so ones moved across earlier
    // appear again.
    participants_.assign(1, ParticipantTitles());
    const NameRows rows = ParticipantRows();
    participants_.insert(participants_.end(), rows.begin(), rows.end());
    if (participantsSort_.column >= 0)
        SortNameRows(participants_, participantsSort_.column, participantsSort_.descending);
    ShowParticipants();
    // Reading the file and reloading the participants do not count as a change.
    NameListModified = 0;
}

void NameListMergeDialog::SortNames()
{
    if (namesSort_.column >= 0)
        SortNameRows(names_, namesSort_.column, namesSort_.descending);
}

void NameListMergeDialog::CopyAllClick()
{
    NamGrid2->CommitEditor();
    // Starting at index 1 skips the participants' title row; unlike ">", the participants stay on
    // the left.
    names_.insert(names_.end(), participants_.begin() + 1, participants_.end());
    SortNames();
    ShowNames();
    // Duplicates are removed only after sorting, because a row is compared with the row above it:
    // A, B, A sorts to A, A, B and loses one A.
    RemoveDuplicateNames();
    NameListModified = 1;
}

void NameListMergeDialog::CopySelClick()
{
    NamGrid2->CommitEditor();
    const QList<int> selected = TurnGrid1->SelectedRows();
    // Marking indices moves each selected row once, even if it is listed twice; the title row 0
    // and rows out of range are skipped.
    std::vector<bool> take(participants_.size(), false);
    for (int row : selected) {
        if (row < 1 || row >= static_cast<int>(participants_.size()))
            continue;
        // Moved rows are appended in selection order and are neither sorted nor checked for
        // duplicates until a sort or OK.
        names_.push_back(participants_[static_cast<size_t>(row)]);
        take[static_cast<size_t>(row)] = true;
    }
    // Unmarked rows are kept in their order, and the title row among them, since index 0 is never
    // marked.
    NameRows kept;
    for (size_t r = 0; r < participants_.size(); ++r)
        if (!take[r])
            kept.push_back(participants_[r]);
    participants_ = std::move(kept);
    ShowParticipants();
    ShowNames();
    NameListModified = 1;
}

void NameListMergeDialog::NamGrid2ClickSort(int column)
{
    NamGrid2->CommitEditor();
    SortNameRows(names_, column, namesSort_.descending);
    ShowNames();
    RemoveDuplicateNames();
}

void NameListMergeDialog::RemoveDuplicateNames()
{
    // The free function returns how many rows it dropped; only a nonzero count marks the list
    // changed and redraws it.
    if (::RemoveDuplicateNames(names_) > 0) {
        NameListModified = 1;
        ShowNames();
    }
}

void NameListMergeDialog::Button1Click()
{
    NamGrid2->CommitEditor();
    SortNames();
    ShowNames();
    RemoveDuplicateNames();
    // A list that is still unchanged after the duplicate check is not written.
    if (!NameListModified)
        return;
    const QString path = platform::Dialogs().Save(NameListRequest(NameListPath));
    // Cancelling the save dialog writes nothing and keeps NameListPath.
    if (path.isEmpty())
        return;
    // The list's file is the one last written: a file that could not be written is not
    // offered again.
    if (WriteSheetTexts(path, SheetFromNameRows(names_)))
        NameListPath = path;
    else
        platform::Messages().Warning(QStringLiteral("Die Datei ") + path
                                     + QStringLiteral(" kann nicht geschrieben werden"));
}

void NameListMergeDialog::NamGrid2CellsChanged() { NameListModified = 1; }

void NameListMergeDialog::NamGrid2RightClickCell(int row, int /*column*/)
{
    // ClickedRow is set both by a right click and by moving the current cell, and "Eintrag
    // Loeschen" removes that row.
    ClickedRow = row;
    PopupMenu2->popup(QCursor::pos());
}

void NameListMergeDialog::NamGrid2ClickCell(int row, int /*column*/) { ClickedRow = row; }

void NameListMergeDialog::Lo1Click() { RemoveNameRow(ClickedRow); }

void NameListMergeDialog::RemoveNameRow(int row)
{
    // The title row is no entry.
    if (row < 1 || row >= static_cast<int>(names_.size()))
        return;
    // A grid row is the index into names_, since the title row is element 0 of both.
    names_.erase(names_.begin() + row);
    ShowNames();
    NamGrid2CellsChanged();
}

bool NameListMergeDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Entf removes the current row of the name list.
    if (watched == NamGrid2 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key is consumed (true) so the grid does not also act on Delete; the editor is
        // cancelled before the row goes.
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            NamGrid2->CancelEditor();
            RemoveNameRow(NamGrid2->CurrentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NameListMergeDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help for HelpContext; every other key goes to QDialog, where Escape rejects.
    if (event->key() == Qt::Key_F1) {
        platform::ShowHelp(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}
