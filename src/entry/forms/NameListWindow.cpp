/*
 * A non-modal window listing a name list read from a workbook, from which a name can be picked by
 * right click. Each new opening runs FormShow, which asks for the file, reads its first sheet into
 * rows_, reapplies the last sort and places the window left of its parent. The view reads rows_
 * directly, and a title click sorts rows_ in place and tells the view. A right click on a row or a
 * title sets ClickedRow and NamePicked, and RowAt copies a row out by grid number.
 */
#include "entry/forms/NameListWindow.h"

#include "entry/TargetGridCommands.h"
#include "entry/forms/NameListView.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Opening.h"

#include <QHeaderView>
#include <QVBoxLayout>

NameListWindow::NameListWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Namensliste"));
    setObjectName(QStringLiteral("TNamenform"));
    setModal(false);
    resize(340, 480);

    NameTab = new NameListView(this);
    NameTab->setObjectName(QStringLiteral("NameTab"));
    NameTab->setAccessibleName(QStringLiteral("Namensliste"));
    // The view keeps a pointer to rows_, which lives as long as this window.
    NameTab->SetRows(&rows_);
    NameTab->SetDefaultRowHeight(15);
    NameTab->SetColWidth(0, 110);
    NameTab->SetColWidth(1, 110);
    NameTab->SetColWidth(2, 90);
    NameTab->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NameTab);

    connect(NameTab, &NameListView::RightClickCell, this, [this](int col, int row) { NameTabRightClickCel(row, col); });
    QHeaderView* header = NameTab->horizontalHeader();
    // A click on a title sorts; it selects no column.
    header->setSectionsClickable(true);
    disconnect(header, &QHeaderView::sectionPressed, NameTab, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, NameTab, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, &NameListWindow::TitleClicked);
    // The title row can be picked too, as any other row.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // logicalIndexAt gives a negative column for a point beyond the last title, and that is
    // ignored.
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        const int col = header->logicalIndexAt(pos);
        if (col >= 0)
            NameTabRightClickCel(0, col);
    });
}

void NameListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event))
        FormShow();
}

void NameListWindow::FormShow()
{
    platform::FileDialogRequest request;
    request.directory = TableFolder();
    request.fileName = NameListFileName;
    request.filter = NameListFilter;
    request.defaultSuffix = QStringLiteral("xls");
    const QString path = platform::Dialogs().Open(request);
    if (!path.isEmpty()) {
        platform::SheetCells sheet;
        QString error;
        if (platform::Excel().ReadFirstSheet(path, sheet, error)) {
            rows_ = NameRowsFromSheet(sheet);
            if (sortColumn_ >= 0)
                SortNameRows(rows_, sortColumn_, descending_);
            // Setting the same pointer again resets the model, since the contents of rows_ were
            // replaced.
            NameTab->SetRows(&rows_);
        } else {
            platform::Messages().Warning(error);
        }
    }
    // The window is 340 pixels wide, so moving it 350 pixels left of the parent leaves a 10-pixel
    // gap at the same top.
    if (QWidget* target = parentWidget())
        move(target->x() - 350, target->y());
}

void NameListWindow::TitleClicked(int column)
{
    // A new column starts ascending and a repeated click on the same column reverses the order.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    NameTabClickSort(column);
}

void NameListWindow::NameTabClickSort(int column)
{
    SortNameRows(rows_, column, descending_);
    // Sorting keeps the row count, so a change notice is enough and the view keeps its selection.
    NameTab->RowsReordered();
}

void NameListWindow::NameTabRightClickCel(int row, int column)
{
    // Taking at least 1 lets the title row 0 be picked even when rows_ is empty; RowAt then
    // returns false for it.
    if (row < 0 || column < 0 || row >= static_cast<int>(std::max<size_t>(rows_.size(), 1)))
        return;
    ClickedRow = row;
    if (row > 0)
        NameTab->SelectRow(row);
    else
        NameTab->clearSelection();
    NamePicked = true;
}

bool NameListWindow::RowAt(int row, NameRow& out) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    // The row is copied into out; on a row out of range out is left as it was.
    out = rows_[static_cast<size_t>(row)];
    return true;
}
