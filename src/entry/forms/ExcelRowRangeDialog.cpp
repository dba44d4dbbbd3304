/*
 * Takes a first and last sheet row from two edits. TargetImportRange checks them against the row
 * count of the table the Excel window holds, ImportTargetRows turns those rows into places, and
 * each place's name, club and class text go into the target grid row given by its slot. Rows with
 * bad start labels are reported in one warning at the end. The dialog opens with the focus on the
 * first edit.
 */
#include "entry/forms/ExcelRowRangeDialog.h"

#include "data/Messages.h"
#include "entry/ExcelTargetImport.h"
#include "entry/TargetGrid.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The table window and target grid are kept as given; the dialog does not delete them.
ExcelRowRangeDialog::ExcelRowRangeDialog(ExcelTargetTableWindow* table, platform::Grid* target, QWidget* parent)
    : QDialog(parent), table_(table), target_(target)
{
    setWindowTitle(QStringLiteral("TabBereich"));
    setObjectName(QStringLiteral("TTabBereichForm"));
    setFixedSize(330, 150);

    Label3 =
        new platform::PlainLabel(QStringLiteral("Geben Sie bitte den Bereich an, der eingelesen werden soll:"), this);
    Label3->setGeometry(12, 10, 310, 20);
    Label1 = new platform::PlainLabel(QStringLiteral("Erste Zeile"), this);
    Label1->setGeometry(12, 44, 80, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(100, 42, 60, 22);
    Edit1->setAccessibleName(QStringLiteral("Erste Zeile"));
    Label2 = new platform::PlainLabel(QStringLiteral("Letzte Zeile"), this);
    Label2->setGeometry(12, 74, 80, 20);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(100, 72, 60, 22);
    Edit2->setAccessibleName(QStringLiteral("Letzte Zeile"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(60, 112, 90, 24);
    // OK is the default button and Abbrechen is not auto-default, so Enter in an edit presses OK.
    OKButton->setDefault(true);
    AbbrButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    AbbrButton->setGeometry(180, 112, 90, 24);
    AbbrButton->setAutoDefault(false);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, OKButton);
    setTabOrder(OKButton, AbbrButton);

    // Only Edit1 is watched, to catch it losing the focus.
    Edit1->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        OKButtonClick();
        accept();
    });
    connect(AbbrButton, &QPushButton::clicked, this, [this] {
        AbbrButtonClick();
        reject();
    });
}

void ExcelRowRangeDialog::showEvent(QShowEvent* event)
{
    // The base class runs first, so the focus is set on a window already shown.
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event))
        FormShow();
}

void ExcelRowRangeDialog::FormShow() { Edit1->setFocus(Qt::OtherFocusReason); }

bool ExcelRowRangeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Backtab also leads to Edit2, since Edit1Exit always moves there. Focus lost to another
        // window or a popup is ignored.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            Edit1Exit();
    }
    return QDialog::eventFilter(watched, event);
}

void ExcelRowRangeDialog::Edit1Exit() { Edit2->setFocus(Qt::OtherFocusReason); }

void ExcelRowRangeDialog::OKButtonClick()
{
    const platform::SheetCells& table = table_->Table();
    int first = 0;
    int last = 0;
    // The texts are checked against the sheet's row count; on success, first and last hold the
    // range.
    if (!TargetImportRange(Edit1->text(), Edit2->text(), table.RowCount(), first, last)) {
        ShowWarning(QStringLiteral("Bereich fehlerhaft"));
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const TargetImportResult result = ImportTargetRows(table, first, last);
    // Only name, club and class are written; other columns of the slot's row keep their cells.
    for (const ImportedPlace& p : result.places) {
        target_->SetCell(ColName, p.slot, p.name);
        target_->SetCell(ColClub, p.slot, p.club);
        target_->SetCell(ColClass, p.slot, p.classText);
    }
    // An empty message means no row had a bad label.
    if (const QString message = BadLabelMessage(result.badLabelRows); !message.isEmpty())
        ShowWarning(message);
}
