/*
 * Shows a sheet in a read-only table whose model reads cells from the held SheetCells on demand.
 * SetSheet resets the model, so the view drops every cached index and size, and it fixes the
 * column count once. The delegate gives the numbering column the button colour, and the flags keep
 * that column from being selected.
 */
#include "platform/qt/SheetView.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {

void SheetModel::SetSheet(SheetCells sheet, int minCols)
{
    beginResetModel();
    sheet_ = std::move(sheet);
    // For example, a sheet with three used columns and minCols 2 gives max(2, 1, 4) = 4 columns:
    // the numbering column plus A to C. An empty sheet still keeps the numbering column.
    cols_ = std::max({minCols, 1, sheet_.ColumnCount() + 1});
    endResetModel();
}

// Out-of-range cells give an empty text. Column 0 gives the row's number, and column c reads sheet
// column c - 1.
QString SheetModel::Cell(int col, int row) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= cols_)
        return {};
    if (col == 0)
        return QString::number(row + 1);
    return sheet_.Cell(row, col - 1);
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : sheet_.RowCount(); }

int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Every other role gets an empty variant, so the view's defaults for colour, font and
    // alignment apply.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.column(), index.row());
    return {};
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The numbering column is fixed, as the grids' fixed columns are.
    return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

namespace {

// Draws the numbering column in the button colour, as the grids draw their fixed columns.
class FixedColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without a widget, for example when painting outside a view, the style's background
        // stays.
        if (index.column() == 0 && option->widget)
            option->backgroundBrush = option->widget->palette().button();
    }
};

}  // namespace

SheetView::SheetView(QWidget* parent) : QTableView(parent), model_(new SheetModel(this))
{
    setModel(model_);
    setItemDelegate(new FixedColumnDelegate(this));
    verticalHeader()->hide();
    // A minimum of 1 pixel lets SetDefaultRowHeight set rows lower than the style's usual minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Texts wider than their cell are cut off at the edge, with no ellipsis.
    setTextElideMode(Qt::ElideNone);
}

void SheetView::SetDefaultRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

}  // namespace platform
