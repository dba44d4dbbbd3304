#pragma once
// The table widget of every dialog that shows a table. Cells are addressed as (column, row),
// as the program's tables are: with a title row, row 0 is that row (drawn as the header) and
// the data rows start at 1. Fixed columns on the left are shown but never edited and are
// passed over by Tab and Enter.
//
// Editing: a cell whose text was changed is checked by the validator when it is left (Tab,
// Backtab, Enter, arrow keys, a click elsewhere, CommitEditor). The validator gets the new
// text, which it may replace, and a validity flag, which it may clear; the cell already shows
// the new text while it runs. Valid: the cell keeps the (replaced) text. Not valid: the cell
// shows the replaced text, or, when the validator left the text unchanged, the text that the
// cell held before (or what the validator put into the cell itself), and stays in editing.
// Focus leaving for a message box, a popup menu or another window is no leaving of the cell.
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>
#include <functional>

#include <QLineEdit>

namespace platform {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum class EnterMove { Next, Down, Stay };
    using Validator = std::function<void(int col, int row, QString& text, bool& valid)>;
    // "No colour of its own": the cell shows the grid's normal colour (or its band colour).
    static constexpr int NoColor = -1;

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;
    using QTableWidget::edit;

    // Shape. Row counts include the title row.
    void SetTitleRow(bool on);
    bool HasTitleRow() const { return titleRows_ == 1; }
    void SetRowCount(int rows);
    int RowCount() const { return rowCount() + titleRows_; }
    void SetColCount(int cols);
    int ColCount() const { return columnCount(); }
    void SetFixedCols(int n);

    // Cell texts; row 0 of a grid with a title row is the title.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Columns and rows.
    void SetColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
    void SetColHidden(int col, bool hidden) { setColumnHidden(col, hidden); }
    bool IsColHidden(int col) const { return isColumnHidden(col); }
    void SetRowHidden(int row, bool hidden);
    bool IsRowHidden(int row) const;
    void SetDefaultRowHeight(int pixels);
    int DefaultRowHeight() const;
    void SetColAlignment(int col, Qt::Alignment alignment);
    void SetStretchLastCol(bool on);

    // Editing.
    void SetEditable(bool on);
    void SetColReadOnly(int col, bool readOnly);
    bool IsCellEditable(int col, int row) const;
    // Longest text a cell of the column takes, typed or pasted (0 = no limit).
    void SetColMaxLength(int col, int length);
    // Editable cells open their editor as soon as they become the current cell.
    void SetAlwaysEdit(bool on);
    void SetEnterMove(EnterMove move) { enterMove_ = move; }
    void SetValidator(Validator validator) { validator_ = std::move(validator); }
    // Asked before a cell opens its editor (after the fixed and read-only columns).
    void SetCanEdit(std::function<bool(int col, int row)> canEdit) { canEdit_ = std::move(canEdit); }
    // Checks and closes the open editor, staying on its cell; false when the validator
    // refused its text (the editor then stays open). True when no editor is open.
    bool CommitEditor();
    // Closes the open editor without taking its text.
    void CancelEditor();
    bool IsEditing() const { return !openEditor_.isNull(); }
    QLineEdit* Editor() const { return openEditor_; }

    // Colours as Windows BGR numbers (255 is red, 0x00FFFF yellow).
    void SetCellColor(int col, int row, int bgr);
    int CellColor(int col, int row) const;
    // Bands of rowsPerBand data rows in columns firstCol..lastCol, the first band in bgr,
    // the next in the normal colour, and so on; NoColor switches them off.
    void SetBands(int rowsPerBand, int bgr, int firstCol, int lastCol);
    static QColor FromBgr(int bgr);

    // Current cell and selection.
    int CurrentCol() const;
    int CurrentRow() const;
    void SetCurrentCell(int col, int row);
    void SetRowSelect(bool on);
    void SetMultiSelect(bool on);
    QList<int> SelectedRows() const;
    void SelectRow(int row);

    // Clipboard: the selected cells as tab-separated lines; paste fills editable cells from
    // the current cell on, each one checked as if typed.
    void CopySelection() const;
    void PasteText(const QString& text);

Q_SIGNALS:
    void RightClickCell(int col, int row);
    void CurrentCellChanged(int col, int row);
    // An edited cell was accepted with a changed text.
    void CellEdited(int col, int row);
    // The focus went from the grid (or its editor) to another control of the window; the
    // open cell has been checked first.
    void Exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;
    friend class Delegate;
    enum class Move { None, Next, Previous, Down, Up };

    int ModelRow(int row) const { return row - titleRows_; }
    int GridRow(int modelRow) const { return modelRow + titleRows_; }
    QTableWidgetItem* ItemAt(int col, int row, bool create);
    // Runs the validator on a typed text for the cell; returns whether it was taken and
    // leaves in `shown` what the cell shows afterwards.
    bool ValidateText(int col, int row, const QString& typed, QString& shown);
    bool ValidateEditor(QLineEdit* editor);
    // Leaves the open editor in the given direction; false when its text was refused.
    bool LeaveEditor(QLineEdit* editor, Move move);
    void CloseEditorNow(QLineEdit* editor);
    void MoveCurrent(Move move);
    QModelIndex NextCell(const QModelIndex& from, Move move) const;
    void OpenEditorIfWanted();
    bool IsFixedOrHidden(int col) const;
    int BandColorOf(int col, int modelRow) const;
    void EditorFocusLost(QLineEdit* editor, Qt::FocusReason reason);
    // Leaves the open cell for a mouse click elsewhere or on it; false when the click must
    // not go on (the cell's text was refused, or its check moved the current cell).
    bool LeaveOpenCellForClick();
    // Whether anybody listens to RightClickCell.
    bool ActsOnRightClick() const;
    // A right click on a cell, once the open cell has been left: opens the editor where
    // the grid always edits, then reports the clicked cell.
    void ReportRightClick(const QModelIndex& at);

    Delegate* delegate_;
    Validator validator_;
    std::function<bool(int, int)> canEdit_;
    int titleRows_ = 1;
    int fixedCols_ = 0;
    bool editable_ = true;
    bool alwaysEdit_ = false;
    EnterMove enterMove_ = EnterMove::Next;
    QHash<int, bool> readOnlyCols_;
    QHash<int, int> maxLength_;
    QHash<int, Qt::Alignment> alignment_;
    int bandRows_ = 0;
    int bandColor_ = NoColor;
    int bandFirstCol_ = 0;
    int bandLastCol_ = 0;

    QPointer<QLineEdit> openEditor_;
    QPersistentModelIndex editorIndex_;
    bool validating_ = false;
    bool closingAllowed_ = false;
    // Set while the validator runs: where it put the current cell, and whether it wrote
    // the cell that is being checked.
    QPersistentModelIndex requestedCurrent_;
    bool editedCellWritten_ = false;
    // Set by the last leaving of a cell whose validator chose the current cell.
    bool validatorMovedCursor_ = false;
    QString editedCellText_;
    int validatingCol_ = -1;
    int validatingRow_ = -1;
};

}  // namespace platform
