/*
 * Backs NameListView with a model that reads straight from a NameRows it does not own. Element 0
 * supplies the column titles and elements 1 onward become table rows 0 onward, so every model
 * index is shifted by one. The view turns indexes back into the grids' numbering, with row 0 as
 * the title row, in Cell, RowCount, SelectRow and the right-click signal.
 */
#include "entry/forms/NameListView.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
// The column count follows the number of elements in a NameRow.
constexpr int NameColumns = static_cast<int>(std::tuple_size_v<NameRow>);
}

void NameListModel::SetRows(const NameRows* rows)
{
    // A reset makes attached views drop their indexes and selection and ask for the counts again.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void NameListModel::RowsReordered()
{
    // The title row and the count stay: the selection stays where it was, as on a grid
    // written anew.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, NameColumns - 1), {Qt::DisplayRole});
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    // No rows, or only the title row, gives an empty table.
    if (parent.isValid() || !rows_ || rows_->empty())
        return 0;
    return static_cast<int>(rows_->size()) - 1;
}

int NameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NameColumns; }

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= rowCount())
        return {};
    // The +1 skips the title row: table row 0 reads rows_[1].
    return (*rows_)[static_cast<size_t>(index.row()) + 1][static_cast<size_t>(index.column())];
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= NameColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The column titles come from rows_[0] and are empty when there are no rows.
    return rows_ && !rows_->empty() ? (*rows_)[0][static_cast<size_t>(section)] : QString();
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const
{
    // Cells are enabled and selectable but carry no edit flag, so the table stays read-only.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

NameListView::NameListView(QWidget* parent) : QTableView(parent), model_(new NameListModel(this))
{
    setModel(model_);
    verticalHeader()->hide();
    // A minimum section size of 1 lets SetDefaultRowHeight set rows as low as the caller asks.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
}

QString NameListView::Cell(int col, int row) const
{
    const NameRows* rows = model_->Rows();
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()) || col < 0 || col >= NameColumns)
        return {};
    // Cell uses grid numbering directly, so row 0 returns a title.
    return (*rows)[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void NameListView::SelectRow(int row)
{
    // Row 0 is the header and cannot be selected; grid row 1 selects table row 0.
    if (row >= 1)
        selectRow(row - 1);
}

void NameListView::SetDefaultRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

void NameListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A right press never reaches QTableView, which is why it moves neither the current cell nor
    // the selection.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        Q_EMIT RightClickCell(at.column(), at.row() + 1);
}
