/*
 * A non-modal window with one sheet view. At each new opening it asks for an Excel file, reads the
 * file's first sheet into the view and sets ExcelTableLoaded to 1; on cancel or read failure it
 * sets the flag to 0 and the view keeps its previous sheet. Table() hands that sheet to the
 * row-range dialog for import.
 */
#include "entry/forms/ExcelTargetTableWindow.h"

#include "entry/NameList.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Opening.h"
#include "platform/qt/SheetView.h"

#include <QVBoxLayout>

namespace {
constexpr int TableCols = 6;  // the row number, then sheet columns A..E
}

ExcelTargetTableWindow::ExcelTargetTableWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ExcelScheibenTab"));
    setObjectName(QStringLiteral("TExcelScheibenTab"));
    setModal(false);
    resize(640, 400);

    scheibenexcel = new platform::SheetView(this);
    scheibenexcel->setObjectName(QStringLiteral("scheibenexcel"));
    scheibenexcel->setAccessibleName(QStringLiteral("ExcelScheibenTab"));
    // Starts with an empty sheet of six columns, so Table() has a sheet before any file is loaded.
    scheibenexcel->SetSheet({}, TableCols);
    scheibenexcel->SetColWidth(0, 30);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scheibenexcel);
}

void ExcelTargetTableWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event))
        FormShow();
}

void ExcelTargetTableWindow::FormShow()
{
    platform::FileDialogRequest request;
    request.directory = TableFolder();
    request.fileName = TargetTableFileName;
    request.filter = TargetTableFilter;
    request.defaultSuffix = QStringLiteral("xls");
    const QString path = platform::Dialogs().Open(request);
    // A cancelled file dialog leaves the shown table unchanged but marks it as not loaded.
    if (path.isEmpty()) {
        ExcelTableLoaded = 0;
        return;
    }
    platform::SheetCells sheet;
    QString error;
    if (!platform::Excel().ReadFirstSheet(path, sheet, error)) {
        // Nothing was loaded: the window closes again, and the range dialog keeps the
        // table it had.
        platform::Messages().Warning(error);
        ExcelTableLoaded = 0;
        return;
    }
    // Every row up to the last shows its sheet row number in column 0.
    scheibenexcel->SetSheet(std::move(sheet), TableCols);
    scheibenexcel->SetDefaultRowHeight(15);
    scheibenexcel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ExcelTableLoaded = 1;
    // The constructor set only column 0's width; all six are set here, once the loaded sheet is in
    // place.
    const int widths[TableCols] = {30, 180, 140, 120, 70, 70};
    for (int c = 0; c < TableCols; ++c)
        scheibenexcel->SetColWidth(c, widths[c]);
}

const platform::SheetCells& ExcelTargetTableWindow::Table() const { return scheibenexcel->Sheet(); }
