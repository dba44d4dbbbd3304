#pragma once
// The name list as a read-only table: the title row of the rows is drawn as the header, the
// rows below it as the table's rows. The view asks for the cells it draws from the rows it
// was given, so that a list of 65536 rows costs those rows and no widget item for each cell.
// Rows are addressed as in the grids: row 0 is the title row, the list starts at row 1.
#include "entry/NameList.h"

#include <QAbstractTableModel>
#include <QTableView>

class NameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `rows` anew (also the same rows, changed), which must live as long as they are
    // shown; nullptr shows none.
    void SetRows(const NameRows* rows);
    // The rows shown now stand in another order.
    void RowsReordered();
    const NameRows* Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const NameRows* rows_ = nullptr;
};

class NameListView : public QTableView {
    Q_OBJECT
public:
    explicit NameListView(QWidget* parent = nullptr);

    void SetRows(const NameRows* rows) { model_->SetRows(rows); }
    void RowsReordered() { model_->RowsReordered(); }

    // Texts and shape as the grids give them: row counts include the title row.
    QString Cell(int col, int row) const;
    int RowCount() const { return model_->rowCount() + 1; }
    int ColCount() const { return model_->columnCount(); }
    void SelectRow(int row);
    void SetColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
    void SetDefaultRowHeight(int pixels);

Q_SIGNALS:
    // A right click on a list row (row 1 on): it moves neither the current cell nor the
    // selection.
    void RightClickCell(int col, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    NameListModel* model_;
};
