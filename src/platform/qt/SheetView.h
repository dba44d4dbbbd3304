#pragma once
// A read-only table of a workbook's sheet. A sheet's used range may reach row 65536 and
// column 256 with only a few cells filled: the view shows the sheet's filled cells as the
// reader gave them and asks only for the cells it draws, so showing a sheet costs in
// proportion to its filled cells, not to its size (a QTableWidget holds an item slot for
// every cell).
//
// Column 0 is a fixed column that numbers the rows (row r shows r + 1); sheet column A is
// column 1. Cells are addressed as (column, row), row 0 being sheet row 1.
#include "platform/SheetCells.h"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>

namespace platform {

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `sheet` with at least `minCols` columns, the numbering column included.
    void SetSheet(SheetCells sheet, int minCols);
    const SheetCells& Sheet() const { return sheet_; }
    QString Cell(int col, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    SheetCells sheet_;
    int cols_ = 0;
};

class SheetView : public QTableView {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);

    void SetSheet(SheetCells sheet, int minCols) { model_->SetSheet(std::move(sheet), minCols); }
    // The sheet shown.
    const SheetCells& Sheet() const { return model_->Sheet(); }
    QString Cell(int col, int row) const { return model_->Cell(col, row); }
    int RowCount() const { return model_->rowCount(); }
    int ColCount() const { return model_->columnCount(); }
    void SetColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
    void SetDefaultRowHeight(int pixels);

private:
    SheetModel* model_;
};

}  // namespace platform
