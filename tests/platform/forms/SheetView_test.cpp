// The sheet view of the Excel target table: column 0 numbers every row up to the sheet's
// last, sheet column A is column 1, and a sheet whose used range reaches row 65536, column
// 256 shows all of it while only its filled cells are kept.
#include "platform/qt/SheetView.h"

#include <QtTest>

using platform::SheetCells;
using platform::SheetView;

class SheetViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbersRowsAndShiftsTheSheetByOneColumn()
    {
        SheetView view;
        view.SetSheet(SheetCells::FromRows({{"Verein", "Name"}, {}, {"", "Koch", "Ute", "5", "1b", "extra"}}), 6);
        QCOMPARE(view.RowCount(), 3);
        QCOMPARE(view.ColCount(), 7);  // the widest row and its number
        QCOMPARE(view.Cell(0, 0), QStringLiteral("1"));
        QCOMPARE(view.Cell(1, 0), QStringLiteral("Verein"));
        QCOMPARE(view.Cell(3, 0), QString());
        QCOMPARE(view.Cell(0, 1), QStringLiteral("2"));
        QCOMPARE(view.Cell(1, 1), QString());
        QCOMPARE(view.Cell(2, 2), QStringLiteral("Koch"));
        QCOMPARE(view.Cell(6, 2), QStringLiteral("extra"));
        QCOMPARE(view.Cell(7, 2), QString());
        QCOMPARE(view.Cell(0, 3), QString());

        // A narrower sheet keeps the columns asked for; the old rows are gone.
        view.SetSheet(SheetCells::FromRows({{"A"}}), 6);
        QCOMPARE(view.ColCount(), 6);
        QCOMPARE(view.RowCount(), 1);
        QCOMPARE(view.Cell(2, 2), QString());
    }

    void fullSizedSheetShowsToItsLastCell()
    {
        SheetView view;
        view.resize(640, 400);
        view.SetSheet(SheetCells({{0, 0, "Verein"}, {0, 1, "Name"}, {65535, 255, "x"}}), 6);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(view.RowCount(), 65536);
        QCOMPARE(view.ColCount(), 257);
        QCOMPARE(view.Cell(0, 65535), QStringLiteral("65536"));
        QCOMPARE(view.Cell(256, 65535), QStringLiteral("x"));
    }
};

QTEST_MAIN(SheetViewTest)
#include "SheetView_test.moc"
