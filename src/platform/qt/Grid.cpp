/*
 * An editable table of texts built on QTableWidget, in which an optional title row is kept in the
 * horizontal header, so grid row 0 is then the header and grid row n is table row n-1 (ModelRow
 * and GridRow convert between the two). The Delegate makes a QLineEdit for each edited cell, and
 * its event filter turns the editor's keys, focus loss and right clicks into LeaveEditor, which
 * checks the text through ValidateEditor and ValidateText (with the caller's validator), then
 * closes the editor and moves on. The overridden closeEditor and currentChanged route every other
 * close and move through the same check, so a refused text keeps its cell in editing. The state
 * they share is the open editor, its cell, the validating flag and a cell the validator asked to
 * move to. A cell's background is its own colour if it has one, else the band colour, else the
 * button colour for fixed columns.
 */
#include "platform/qt/Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace platform {

namespace {
// A cell's own colour is stored under this role as a BGR int; no data under it means no own
// colour.
constexpr int ColorRole = Qt::UserRole + 1;
}

// Creates the line editors, draws own and band colours, and turns the editor's keys and
// focus loss into the grid's leaving of a cell.
class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A column with no limit set, or a limit of 0, gets no limit.
        const int limit = grid_->maxLength_.value(index.column(), 0);
        if (limit > 0)
            editor->setMaxLength(limit);
        // The editor is named after the text of grid row 0 in its column (the title when a title
        // row is shown), or after the grid itself when that text is empty.
        editor->setAccessibleName(grid_->Cell(index.column(), 0).isEmpty() ? grid_->accessibleName()
                                                                           : grid_->Cell(index.column(), 0));
        // Records which editor and cell are in editing for the grid's other methods; the record is
        // cleared again in destroyEditor and CloseEditorNow.
        grid_->openEditor_ = editor;
        grid_->editorIndex_ = index;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        line->setText(index.data(Qt::EditRole).toString());
        // Everything is selected, so the first key typed replaces the cell's text.
        line->selectAll();
    }

    // The grid writes cells itself after checking them.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The record is cleared only when it is this editor, since a newer editor may already have
        // replaced it.
        if (grid_->openEditor_ == editor)
            grid_->openEditor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant own = index.data(ColorRole);
        // A band colour shows only where there is no own colour, and the button colour only where
        // there is neither.
        int bgr = own.isValid() ? own.toInt() : NoColor;
        if (bgr == NoColor)
            bgr = grid_->BandColorOf(index.column(), index.row());
        if (bgr != NoColor)
            option->backgroundBrush = QBrush(FromBgr(bgr));
        else if (index.column() < grid_->fixedCols_)
            option->backgroundBrush = grid_->palette().button();
        if (grid_->alignment_.contains(index.column()))
            option->displayAlignment = grid_->alignment_.value(index.column()) | Qt::AlignVCenter;
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor)
            return QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            // Tab is taken here rather than left to the view, so the text is checked before the
            // cursor moves.
            case Qt::Key_Tab: grid_->LeaveEditor(editor, Move::Next); return true;
            case Qt::Key_Backtab: grid_->LeaveEditor(editor, Move::Previous); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // With EnterMove::Stay, Enter still checks and closes the cell but does not move.
                grid_->LeaveEditor(editor,
                                   grid_->enterMove_ == EnterMove::Next   ? Move::Next
                                   : grid_->enterMove_ == EnterMove::Down ? Move::Down
                                                                          : Move::None);
                return true;
            case Qt::Key_Up:
            // Page keys move by one row, as the arrow keys do.
            case Qt::Key_PageUp: grid_->LeaveEditor(editor, Move::Up); return true;
            case Qt::Key_Down:
            case Qt::Key_PageDown: grid_->LeaveEditor(editor, Move::Down); return true;
            case Qt::Key_Escape:
                // Back to the cell's text; the cell stays in editing.
                editor->setText(grid_->editorIndex_.data(Qt::EditRole).toString());
                editor->selectAll();
                return true;
            default: return false;
            }
        }
        if (event->type() == QEvent::FocusOut) {
            grid_->EditorFocusLost(editor, static_cast<QFocusEvent*>(event)->reason());
            // False, so the editor still handles its own focus loss.
            return false;
        }
        // Where the grid acts on a right click, a cell in editing answers it as every other
        // cell does, instead of the text field's own menu.
        if (grid_->ActsOnRightClick()) {
            if (event->type() == QEvent::ContextMenu)
                return true;
            if (event->type() == QEvent::MouseButtonPress
                && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                // The cell is taken before leaving, because leaving can open another cell's editor
                // and with it replace editorIndex_.
                const QPersistentModelIndex at = grid_->editorIndex_;
                // The click is reported only when the cell was left and the validator did not move
                // the cursor elsewhere.
                if (grid_->LeaveOpenCellForClick())
                    grid_->ReportRightClick(at);
                return true;
            }
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Keep Tab, Enter and Esc in the cell rather than with the dialog.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Accepting the override delivers the key to the editor as a key press instead of
                // to a shortcut of the window.
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent), delegate_(new Delegate(this))
{
    setItemDelegate(delegate_);
    verticalHeader()->hide();
    // Lets rows be made as low as one pixel.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab on the grid goes through moveCursor, which follows the same order as Tab in an editor.
    setTabKeyNavigation(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Sets the edit triggers to match the grid's editable setting as it stands.
    SetAlwaysEdit(false);
}

Grid::~Grid()
{
    // An open editor is destroyed with the viewport only after this object has stopped being
    // a grid; the focus it loses then must not reach the grid through the delegate's filter.
    if (openEditor_)
        openEditor_->removeEventFilter(delegate_);
}

void Grid::SetTitleRow(bool on)
{
    // The count is read under the old title setting and set again under the new one, so the title
    // row is taken from the table rows or given back to them while the total stays the same.
    const int rows = RowCount();
    titleRows_ = on ? 1 : 0;
    horizontalHeader()->setVisible(on);
    SetRowCount(rows);
}

// The title row counts among the rows: 10 rows with a title row give 9 table rows; the result
// never drops below 0.
void Grid::SetRowCount(int rows) { setRowCount(std::max(0, rows - titleRows_)); }

void Grid::SetColCount(int cols) { setColumnCount(cols); }

void Grid::SetFixedCols(int n)
{
    fixedCols_ = n;
    viewport()->update();
}

// `row` is a grid row; null when outside the table (the title row included), and with `create` an
// empty item is made for a cell that has none.
QTableWidgetItem* Grid::ItemAt(int col, int row, bool create)
{
    const int r = ModelRow(row);
    if (col < 0 || col >= columnCount() || r < 0 || r >= rowCount())
        return nullptr;
    QTableWidgetItem* it = item(r, col);
    if (!it && create) {
        it = new QTableWidgetItem;
        setItem(r, col, it);
    }
    return it;
}

QString Grid::Cell(int col, int row) const
{
    // The title row's text lives in the header item, if there is one.
    if (titleRows_ == 1 && row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const int r = ModelRow(row);
    if (col < 0 || col >= columnCount() || r < 0 || r >= rowCount())
        return {};
    const QTableWidgetItem* it = item(r, col);
    return it ? it->text() : QString();
}

void Grid::SetCell(int col, int row, const QString& text)
{
    if (titleRows_ == 1 && row == 0) {
        if (col >= 0 && col < columnCount())
            setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* it = ItemAt(col, row, true);
    if (!it)
        return;
    it->setText(text);
    // While the validator is checking this very cell, what it writes is remembered, so that
    // ValidateText can show it when the text is refused; the editor is left alone because
    // ValidateEditor sets it afterwards.
    if (validating_ && col == validatingCol_ && row == validatingRow_) {
        editedCellWritten_ = true;
        editedCellText_ = text;
        return;
    }
    // Otherwise an editor open on this cell shows the new text at once.
    if (openEditor_ && editorIndex_.isValid() && editorIndex_.row() == ModelRow(row) && editorIndex_.column() == col)
        openEditor_->setText(text);
}

void Grid::SetRowHidden(int row, bool hidden)
{
    // A negative table row (the title row) is ignored.
    if (ModelRow(row) >= 0)
        setRowHidden(ModelRow(row), hidden);
}

bool Grid::IsRowHidden(int row) const { return ModelRow(row) >= 0 && isRowHidden(ModelRow(row)); }

void Grid::SetDefaultRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

int Grid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void Grid::SetColAlignment(int col, Qt::Alignment alignment)
{
    alignment_.insert(col, alignment);
    viewport()->update();
}

void Grid::SetStretchLastCol(bool on) { horizontalHeader()->setStretchLastSection(on); }

void Grid::SetEditable(bool on)
{
    editable_ = on;
    // The edit triggers are set again, since they depend on both flags.
    SetAlwaysEdit(alwaysEdit_);
}

void Grid::SetColReadOnly(int col, bool readOnly) { readOnlyCols_.insert(col, readOnly); }

bool Grid::IsCellEditable(int col, int row) const
{
    // All of these must hold: the grid is editable, the column is neither fixed nor read-only and
    // exists, the row is a table row, and the caller's callback, if any, agrees.
    return editable_ && col >= fixedCols_ && col < columnCount() && !readOnlyCols_.value(col, false)
           && ModelRow(row) >= 0 && ModelRow(row) < rowCount() && (!canEdit_ || canEdit_(col, row));
}

void Grid::SetColMaxLength(int col, int length) { maxLength_.insert(col, length); }

void Grid::SetAlwaysEdit(bool on)
{
    // With always-edit, an editor opens as soon as a cell becomes current; otherwise only on a
    // double click or a key press.
    alwaysEdit_ = on;
    if (!editable_)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (on)
        setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                        | QAbstractItemView::SelectedClicked);
    else
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                        | QAbstractItemView::EditKeyPressed);
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Every edit that Qt starts passes this check, so no editor opens on a cell that may not be
    // edited.
    if (index.isValid() && !IsCellEditable(index.column(), GridRow(index.row())))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void Grid::SetCellColor(int col, int row, int bgr)
{
    QTableWidgetItem* it = ItemAt(col, row, true);
    if (!it)
        return;
    if (bgr == NoColor)
        it->setData(ColorRole, QVariant());
    else
        it->setData(ColorRole, bgr);
}

int Grid::CellColor(int col, int row) const
{
    const int r = ModelRow(row);
    if (col < 0 || col >= columnCount() || r < 0 || r >= rowCount())
        return NoColor;
    const QTableWidgetItem* it = item(r, col);
    const QVariant v = it ? it->data(ColorRole) : QVariant();
    return v.isValid() ? v.toInt() : NoColor;
}

void Grid::SetBands(int rowsPerBand, int bgr, int firstCol, int lastCol)
{
    bandRows_ = rowsPerBand;
    bandColor_ = bgr;
    bandFirstCol_ = firstCol;
    bandLastCol_ = lastCol;
    viewport()->update();
}

int Grid::BandColorOf(int col, int modelRow) const
{
    if (bandColor_ == NoColor || bandRows_ <= 0 || col < bandFirstCol_ || col > bandLastCol_)
        return NoColor;
    // Bands alternate by table row: with 3 rows per band, rows 0 to 2 are coloured, 3 to 5 are
    // not, 6 to 8 are again.
    return (modelRow / bandRows_) % 2 == 0 ? bandColor_ : NoColor;
}

// Red is the low byte: 0x0000FF gives red 255, 0xFF0000 gives blue 255.
QColor Grid::FromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int Grid::CurrentCol() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

int Grid::CurrentRow() const { return currentIndex().isValid() ? GridRow(currentIndex().row()) : -1; }

void Grid::SetCurrentCell(int col, int row)
{
    const QModelIndex target = model()->index(ModelRow(row), col);
    if (!target.isValid())
        return;
    // During a check the move is only remembered; LeaveEditor carries it out once the validator
    // returns.
    if (validating_) {
        // The validator's choice wins over the key that left the cell; it is carried out
        // once the check is over.
        requestedCurrent_ = target;
        return;
    }
    if (openEditor_ && editorIndex_ != target)
        CloseEditorNow(openEditor_);
    setCurrentIndex(target);
    OpenEditorIfWanted();
}

void Grid::SetRowSelect(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void Grid::SetMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> Grid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (!rows.contains(GridRow(i.row())))
            rows << GridRow(i.row());
    // Each grid row appears once, in ascending order, however many of its cells are selected.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Grid::SelectRow(int row)
{
    if (ModelRow(row) >= 0)
        selectRow(ModelRow(row));
}

bool Grid::ValidateText(int col, int row, const QString& typed, QString& shown)
{
    // The typed text is written into the cell first, so the validator reads it with Cell. A valid
    // text shows the validator's version of it; a refused text shows what the validator changed it
    // to, else what the validator wrote into the cell, else the old text. With old "5" and typed
    // "x" refused unchanged, the cell shows "5" again.
    const QString old = Cell(col, row);
    shown = typed;
    if (typed == old)
        return true;
    QTableWidgetItem* it = ItemAt(col, row, true);
    // A cell outside the table is accepted as it is.
    if (!it)
        return true;
    it->setText(typed);
    QString text = typed;
    bool valid = true;
    if (validator_) {
        validating_ = true;
        validatingCol_ = col;
        validatingRow_ = row;
        // Reset for each check, so a write from an earlier check is never shown.
        editedCellWritten_ = false;
        validator_(col, row, text, valid);
        validating_ = false;
    }
    if (valid)
        shown = text;
    else if (text != typed)
        shown = text;
    else
        shown = editedCellWritten_ ? editedCellText_ : old;
    it->setText(shown);
    // CellEdited is emitted only for an accepted text that differs from the old one.
    if (valid && shown != old)
        Q_EMIT CellEdited(col, row);
    return valid;
}

bool Grid::ValidateEditor(QLineEdit* editor)
{
    // A call during a check, or for an editor no longer in use, counts as accepted so that it
    // never blocks.
    if (validating_ || !editor || editor != openEditor_ || !editorIndex_.isValid())
        return true;
    const int col = editorIndex_.column();
    const int row = GridRow(editorIndex_.row());
    QString typed = editor->text();
    const int limit = maxLength_.value(col, 0);
    if (limit > 0)
        typed.truncate(limit);
    QString shown;
    const bool ok = ValidateText(col, row, typed, shown);
    // The editor is compared again because the validator may have closed it.
    if (editor == openEditor_ && editor->text() != shown)
        editor->setText(shown);
    if (!ok && editor == openEditor_)
        editor->selectAll();
    return ok;
}

bool Grid::LeaveEditor(QLineEdit* editor, Move move)
{
    if (validating_)
        return false;
    // Requests left over from an earlier leave are cleared, so only one the validator makes now
    // counts.
    requestedCurrent_ = QPersistentModelIndex();
    validatorMovedCursor_ = false;
    const QPersistentModelIndex from = editorIndex_;
    const bool ok = ValidateEditor(editor);
    const QPersistentModelIndex requested = requestedCurrent_;
    requestedCurrent_ = QPersistentModelIndex();
    // A cell the validator asked for wins; after a refusal it is followed only when it is another
    // cell than the one being left, otherwise the refused cell stays in editing.
    if (requested.isValid() && (ok || requested != from)) {
        if (openEditor_)
            CloseEditorNow(openEditor_);
        setCurrentIndex(requested);
        OpenEditorIfWanted();
        // Tells LeaveOpenCellForClick that the cursor went where the validator chose, so the click
        // is dropped.
        validatorMovedCursor_ = true;
        return ok;
    }
    if (!ok) {
        // The refused cell takes the focus back, but only while the window is active, so that a
        // message box keeps it.
        if (openEditor_ && !openEditor_->hasFocus() && isActiveWindow())
            openEditor_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (openEditor_)
        CloseEditorNow(openEditor_);
    if (move != Move::None) {
        MoveCurrent(move);
        OpenEditorIfWanted();
    }
    return true;
}

void Grid::CloseEditorNow(QLineEdit* editor)
{
    // Lets the overridden closeEditor pass this one close.
    closingAllowed_ = true;
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    closingAllowed_ = false;
    if (openEditor_ == editor)
        openEditor_ = nullptr;
}

bool Grid::CommitEditor()
{
    // With no cell in editing there is nothing to check, which counts as success.
    if (!openEditor_)
        return true;
    return LeaveEditor(openEditor_, Move::None);
}

void Grid::CancelEditor()
{
    // The typed text is dropped without a check.
    if (openEditor_)
        CloseEditorNow(openEditor_);
}

void Grid::EditorFocusLost(QLineEdit* editor, Qt::FocusReason reason)
{
    // A message box, a menu or another window taking the focus does not leave the cell; a
    // click into this grid is handled by the press itself.
    if (validating_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QWidget* now = QApplication::focusWidget();
    // Focus moved to the grid or its viewport means a click into the grid, which mousePressEvent
    // handles.
    if (now == this || now == viewport())
        return;
    LeaveEditor(editor, Move::None);
    // Exited is not emitted when a refused text has taken the focus back into its editor.
    if (!openEditor_ || !openEditor_->hasFocus())
        Q_EMIT Exited();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QWidget* now = QApplication::focusWidget();
    // Focus passing to the grid's own editor, or to any child of the grid, does not leave the
    // grid.
    if (now && (now == openEditor_ || isAncestorOf(now)))
        return;  // into the grid's own editor
    Q_EMIT Exited();
}

// Qt's own commit goes through the same check; the delegate never writes the model.
void Grid::commitData(QWidget* editor) { ValidateEditor(qobject_cast<QLineEdit*>(editor)); }

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Editors close only through the grid's own leaving of a cell, so that a refused text
    // keeps its cell in editing.
    if (!closingAllowed_ && editor == openEditor_ && (validating_ || hint != QAbstractItemDelegate::RevertModelCache))
        return;
    QTableWidget::closeEditor(editor, hint);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A move that did not come through the grid's own leaving of the cell still checks and
    // closes the editor of the cell it leaves.
    if (openEditor_ && editorIndex_ == previous && current != previous && !validating_) {
        ValidateEditor(openEditor_);
        if (openEditor_)
            CloseEditorNow(openEditor_);
    }
    QTableWidget::currentChanged(current, previous);
    if (current.isValid())
        Q_EMIT CurrentCellChanged(current.column(), GridRow(current.row()));
}

bool Grid::IsFixedOrHidden(int col) const { return col < fixedCols_ || isColumnHidden(col); }

QModelIndex Grid::NextCell(const QModelIndex& from, Move move) const
{
    // Next runs along the row and wraps to the first column of the next visible row, skipping
    // fixed and hidden columns; Previous runs the other way; Up and Down keep the column and skip
    // hidden rows. Past the first or last cell the result is `from`. With 4 columns and 1 fixed,
    // Next from column 3 goes to column 1 of the next visible row.
    if (!from.isValid())
        return from;
    int r = from.row();
    int c = from.column();
    const int rows = rowCount();
    const int cols = columnCount();
    auto rowVisible = [&](int row) { return !isRowHidden(row); };
    switch (move) {
    case Move::Next:
        while (true) {
            if (++c >= cols) {
                c = 0;
                do
                    ++r;
                while (r < rows && !rowVisible(r));
                if (r >= rows)
                    return from;
            }
            if (!IsFixedOrHidden(c))
                return model()->index(r, c);
        }
    case Move::Previous:
        while (true) {
            if (--c < 0) {
                c = cols - 1;
                do
                    --r;
                while (r >= 0 && !rowVisible(r));
                if (r < 0)
                    return from;
            }
            if (!IsFixedOrHidden(c))
                return model()->index(r, c);
        }
    case Move::Down:
        do
            ++r;
        while (r < rows && !rowVisible(r));
        return r < rows ? model()->index(r, c) : from;
    case Move::Up:
        do
            --r;
        while (r >= 0 && !rowVisible(r));
        return r >= 0 ? model()->index(r, c) : from;
    case Move::None: break;
    }
    return from;
}

void Grid::MoveCurrent(Move move)
{
    const QModelIndex next = NextCell(currentIndex(), move);
    // An invalid current index stays as it is, since NextCell hands it back unchanged.
    if (next.isValid() && next != currentIndex())
        setCurrentIndex(next);
}

void Grid::OpenEditorIfWanted()
{
    // An editor whose row was removed loses its index and is closed.
    if (openEditor_ && !editorIndex_.isValid())
        CloseEditorNow(openEditor_);  // its row is gone
    const QModelIndex cur = currentIndex();
    // The base edit is called directly, past Grid::edit, since the same check is made here.
    if (alwaysEdit_ && editable_ && cur.isValid() && !openEditor_ && state() != EditingState
        && IsCellEditable(cur.column(), GridRow(cur.row())))
        QTableWidget::edit(cur, QAbstractItemView::AllEditTriggers, nullptr);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Tab navigation on the grid follows the same order as Tab inside an editor.
    if (action == MoveNext)
        return NextCell(currentIndex(), Move::Next);
    if (action == MovePrevious)
        return NextCell(currentIndex(), Move::Previous);
    return QTableWidget::moveCursor(action, modifiers);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Copy and paste reach here only while no editor has the keys.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (editable_)
            PasteText(QApplication::clipboard()->text());
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter without an editor moves the cursor as Enter in an editor does, and reopens an
        // editor in always-edit mode.
        if (enterMove_ != EnterMove::Stay) {
            MoveCurrent(enterMove_ == EnterMove::Next ? Move::Next : Move::Down);
            OpenEditorIfWanted();
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Ignored, so Escape passes on to the parent, such as a dialog.
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // The click is dropped when the open cell's text is refused or the validator moved the cursor
    // elsewhere.
    if (!LeaveOpenCellForClick())
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right click does not reach the base class, so it leaves the current cell and the
        // selection unchanged.
        ReportRightClick(at);
        return;
    }
    QTableWidget::mousePressEvent(event);
    // The base press may have made another cell current; in always-edit mode its editor opens.
    OpenEditorIfWanted();
}

bool Grid::LeaveOpenCellForClick()
{
    // The refused cell stays in editing; the validator's cell wins over the click.
    return !openEditor_ || (LeaveEditor(openEditor_, Move::None) && !validatorMovedCursor_);
}

// The grid handles right clicks only while something is connected to RightClickCell.
bool Grid::ActsOnRightClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Grid::RightClickCell)); }

void Grid::ReportRightClick(const QModelIndex& at)
{
    // Reopens an editor on the current cell, which leaving the cell had closed.
    OpenEditorIfWanted();
    if (at.isValid())
        Q_EMIT RightClickCell(at.column(), GridRow(at.row()));
}

void Grid::CopySelection() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The copied block spans the selected rows and columns; unselected cells inside it are copied
    // as empty texts. Cells (0,0)="a" and (1,1)="b" give "a\t\r\n\tb".
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c)
            cells << (selectionModel()->isSelected(model()->index(r, c)) ? Cell(c, GridRow(r)) : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void Grid::PasteText(const QString& text)
{
    if (!currentIndex().isValid() || text.isEmpty())
        return;
    if (openEditor_ && !LeaveEditor(openEditor_, Move::None))
        return;
    if (openEditor_)
        CloseEditorNow(openEditor_);
    // A trailing line break leaves an empty last piece, which is dropped, and a CR before each LF
    // is cut below: "1\t2\r\n3\r\n" pastes two rows.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int row0 = CurrentRow();
    const int col0 = CurrentCol();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j) {
            const int col = col0 + j;
            const int row = row0 + i;
            // A cell that may not be written is skipped but still takes its column, so the pasted
            // block keeps its shape.
            if (!IsCellEditable(col, row) || isColumnHidden(col))
                continue;
            QString typed = cells[j];
            const int limit = maxLength_.value(col, 0);
            if (limit > 0)
                typed.truncate(limit);
            QString shown;
            // Each cell is checked on its own; a refused one keeps what ValidateText shows there,
            // and the paste goes on.
            ValidateText(col, row, typed, shown);
        }
    }
    // Reopens the editor that was closed before pasting.
    OpenEditorIfWanted();
}

}  // namespace platform
