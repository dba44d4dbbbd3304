// The grid seam: the check when a cell is left (what the cell shows afterwards, whether it
// stays in editing), moving with Tab and Enter past fixed and hidden cells, the right click,
// colours and the title row.
#include "platform/qt/Grid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using platform::Grid;

// Cells are addressed as (column, row); with the title row on, grid row r is model row r - 1,
// which is how the click positions below are found.
class GridTest : public QObject {
    Q_OBJECT

    // A 3-column grid with a title row and a fixed first column, open in a window.
    std::unique_ptr<Grid> MakeGrid()
    {
        // Column 0 is fixed and row 0 is the title row, so columns 1 to 3 and rows 1 to 3 are
        // editable; the fixed column gets the row numbers.
        auto grid = std::make_unique<Grid>();
        grid->SetColCount(4);
        grid->SetRowCount(4);
        grid->SetFixedCols(1);
        // AlwaysEdit opens an editor as soon as a cell becomes current, which is why Editor() can
        // be used right after SetCurrentCell.
        grid->SetAlwaysEdit(true);
        for (int r = 1; r < 4; ++r)
            grid->SetCell(0, r, QString::number(r));
        grid->resize(400, 200);
        grid->show();
        if (!QTest::qWaitForWindowActive(grid.get()))
            qWarning("grid window not active");
        return grid;
    }
    // Select-all and Backspace clear whatever the editor held, so the typed text replaces it; the
    // leave key is what sets off the check.
    static void Type(Grid& grid, const QString& text, Qt::Key leave = Qt::Key_Tab)
    {
        QLineEdit* editor = grid.Editor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, leave);
    }

private Q_SLOTS:
    // The action steers the validator below; shown is what cell and editor hold afterwards, and
    // stillEditing whether the cursor stayed on column 1 instead of the Tab taking it to column 2.
    void validatorDecidesWhatTheCellShows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stillEditing");
        QTest::newRow("accept") << "accept"
                                << "neu" << false;
        QTest::newRow("replace and accept") << "replace"
                                            << "ersetzt" << false;
        QTest::newRow("refuse: old text back") << "refuse"
                                               << "alt" << true;
        QTest::newRow("refuse with a replacement") << "refuse-replace"
                                                   << "ersetzt" << true;
        QTest::newRow("refuse after writing the cell") << "refuse-write"
                                                       << "" << true;
    }
    void validatorDecidesWhatTheCellShows()
    {
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(bool, stillEditing);
        auto grid = MakeGrid();
        grid->SetCell(1, 1, QStringLiteral("alt"));
        QString seenDuringCheck;
        int calls = 0;
        // During the check the cell already holds the typed text; text is what gets written, and
        // endsWith makes both "replace" and "refuse-replace" change it to "ersetzt".
        grid->SetValidator([&](int col, int row, QString& text, bool& valid) {
            ++calls;
            QCOMPARE(col, 1);
            QCOMPARE(row, 1);
            seenDuringCheck = grid->Cell(1, 1);
            if (action.endsWith(QStringLiteral("replace")))
                text = QStringLiteral("ersetzt");
            // Writing the cell from inside the handler outlasts the refusal: the "refuse-write"
            // row expects the empty text, not "alt".
            if (action == QStringLiteral("refuse-write"))
                grid->SetCell(1, 1, QString());
            valid = action == QStringLiteral("accept") || action == QStringLiteral("replace");
        });
        grid->SetCurrentCell(1, 1);
        Type(*grid, QStringLiteral("neu"));
        QCOMPARE(calls, 1);
        QCOMPARE(seenDuringCheck, QStringLiteral("neu"));
        QCOMPARE(grid->Cell(1, 1), shown);
        QCOMPARE(grid->CurrentCol(), stillEditing ? 1 : 2);
        if (stillEditing) {
            QVERIFY(grid->Editor());
            QCOMPARE(grid->Editor()->text(), shown);
            // What the refusal left in the cell is no new edit.
            QVERIFY(grid->CommitEditor());
            QCOMPARE(calls, 1);
        }
    }

    void unchangedTextIsNoEditAndHandlerMayMoveTheCursor()
    {
        auto grid = MakeGrid();
        grid->SetCell(2, 1, QStringLiteral("x"));
        int calls = 0;
        grid->SetValidator([&](int, int, QString&, bool&) {
            ++calls;
            grid->SetCurrentCell(3, 3);
        });
        grid->SetCurrentCell(2, 1);
        // The Tab leaves "x" unchanged, so no check runs and the Tab alone moves the cursor to
        // column 3.
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QCOMPARE(calls, 0);
        QCOMPARE(grid->CurrentCol(), 3);
        grid->SetCurrentCell(2, 1);
        // Now "x" becomes "y", the check runs once, and the handler's SetCurrentCell(3, 3) decides
        // where the cursor ends.
        Type(*grid, QStringLiteral("y"));
        QCOMPARE(calls, 1);
        // The handler's cell wins over the Tab.
        QCOMPARE(grid->CurrentCol(), 3);
        QCOMPARE(grid->CurrentRow(), 3);
        QVERIFY(grid->Editor());
        // ... and over a click into another cell.
        grid->SetCurrentCell(2, 1);
        grid->Editor()->setText(QStringLiteral("z"));
        QTest::mouseClick(grid->viewport(),
                          Qt::LeftButton,
                          {},
                          grid->visualRect(grid->model()->index(1, 1)).center());  // row 2, column 1
        // The click set off the second check, and the handler again sent the cursor to (3, 3)
        // instead of the clicked cell.
        QCOMPARE(calls, 2);
        QCOMPARE(grid->CurrentCol(), 3);
        QCOMPARE(grid->CurrentRow(), 3);
    }

    void tabAndEnterPassFixedAndHiddenCells()
    {
        auto grid = MakeGrid();
        // With column 2 and row 2 hidden, the editable cells left are columns 1 and 3 of rows 1
        // and 3.
        grid->SetColHidden(2, true);
        grid->SetRowHidden(2, true);
        grid->SetCurrentCell(1, 1);
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QCOMPARE(grid->CurrentCol(), 3);
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);  // past the fixed column and hidden row
        // The Tab from the last column wraps to the next shown row, skipping hidden row 2 and
        // fixed column 0, so it lands on (1, 3).
        QCOMPARE(grid->CurrentCol(), 1);
        QCOMPARE(grid->CurrentRow(), 3);
        QTest::keyClick(grid->Editor(), Qt::Key_Backtab);
        QCOMPARE(grid->CurrentCol(), 3);
        QCOMPARE(grid->CurrentRow(), 1);
        // Enter with Down keeps the column and skips hidden row 2, from (3, 1) to (3, 3).
        grid->SetEnterMove(Grid::EnterMove::Down);
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
        QCOMPARE(grid->CurrentCol(), 3);
        QCOMPARE(grid->CurrentRow(), 3);
        // The last cell stays where it is.
        grid->SetEnterMove(Grid::EnterMove::Next);
        // At (3, 3), the last editable cell, Next has nowhere to go.
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
        QCOMPARE(grid->CurrentRow(), 3);
        QCOMPARE(grid->CurrentCol(), 3);
    }

    void rightClickReportsTheCellUnlessAnEditIsRefused()
    {
        auto grid = MakeGrid();
        QSignalSpy spy(grid.get(), &Grid::RightClickCell);
        bool refuse = false;
        grid->SetValidator([&](int, int, QString&, bool& valid) { valid = !refuse; });
        grid->SetCurrentCell(1, 1);
        // index(1, 0) is grid row 2 because the title row has no model row; column 0 is the fixed
        // one.
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));  // row 2, column 0
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), 0);
        QCOMPARE(spy[0][1].toInt(), 2);
        QCOMPARE(grid->CurrentRow(), 1);  // the right click does not move the cursor

        // The changed text on (1, 1) will be refused: the right click first leaves the cell, and
        // the refusal stops both the move and the report.
        refuse = true;
        grid->Editor()->setText(QStringLiteral("falsch"));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        QCOMPARE(spy.size(), 1);
        QVERIFY(grid->Editor());
        QCOMPARE(grid->Cell(1, 1), QString());
    }

    void rightClickOnTheCellInEditingIsTheGridsRightClick()
    {
        auto grid = MakeGrid();
        QSignalSpy spy(grid.get(), &Grid::RightClickCell);
        QStringList checked;
        grid->SetValidator([&](int, int, QString& text, bool&) { checked << text; });
        grid->SetCurrentCell(1, 2);
        QLineEdit* editor = grid->Editor();
        QVERIFY(editor);
        editor->setText(QStringLiteral("getippt"));
        // A right click on the editor itself checks the typed text, writes it and reports that
        // cell, yet editing goes on.
        QTest::mouseClick(editor, Qt::RightButton, {}, editor->rect().center());
        QCOMPARE(checked, QStringList{QStringLiteral("getippt")});  // the typed text counts as entered
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), 1);
        QCOMPARE(spy[0][1].toInt(), 2);
        QCOMPARE(grid->Cell(1, 2), QStringLiteral("getippt"));
        QVERIFY(grid->IsEditing());

        // The text field's own menu ("Rückgängig", "Kopieren", ...) never opens over it.
        const QPoint at = grid->Editor()->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->Editor()->mapToGlobal(at));
        QApplication::sendEvent(grid->Editor(), &menu);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void leavingTheGridChecksTheCellAndReportsIt()
    {
        QWidget window;
        auto* grid = new Grid(&window);
        auto* other = new QLineEdit(&window);
        grid->setGeometry(0, 0, 300, 150);
        other->setGeometry(0, 160, 100, 20);
        grid->SetColCount(2);
        grid->SetRowCount(3);
        grid->SetAlwaysEdit(true);
        // Row 2 refuses editing, so making it current opens no editor even with AlwaysEdit on.
        grid->SetCanEdit([](int, int row) { return row != 2; });
        QStringList checked;
        grid->SetValidator([&](int, int row, QString& text, bool&) { checked << QString::number(row) + text; });
        QSignalSpy exits(grid, &Grid::Exited);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->SetCurrentCell(1, 2);
        QVERIFY(!grid->Editor());  // refused by the can-edit hook
        grid->SetCurrentCell(1, 1);
        QVERIFY(grid->Editor());
        QCOMPARE(exits.size(), 0);
        QTest::keyClicks(grid->Editor(), QStringLiteral("abc"));
        // Clicking the other field takes the focus out of the grid: the text is checked for row 1,
        // written, and Exited is emitted once.
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(checked, QStringList{QStringLiteral("1abc")});
        QCOMPARE(grid->Cell(1, 1), QStringLiteral("abc"));
        QCOMPARE(exits.size(), 1);
    }

    void rowsRemovedUnderAnOpenEditor()
    {
        auto grid = MakeGrid();
        // The editor is opened on row 3 before SetRowCount(3) removes that row beneath it.
        grid->SetCurrentCell(1, 3);
        QVERIFY(grid->Editor());
        grid->SetRowCount(3);
        grid->SetCurrentCell(1, 1);
        QVERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), QStringLiteral("x"));
        QVERIFY(grid->CommitEditor());
        QCOMPARE(grid->Cell(1, 1), QStringLiteral("x"));
    }

    void coloursTitleRowAndReadOnly()
    {
        // Colours are BGR integers: 255 sets only the low byte, red, and 0x00FFFF the two low
        // bytes, red and green, giving yellow.
        QCOMPARE(Grid::FromBgr(255), QColor(Qt::red));
        QCOMPARE(Grid::FromBgr(0x00FFFF), QColor(Qt::yellow));
        Grid grid;
        grid.SetColCount(2);
        grid.SetRowCount(3);
        grid.SetCell(1, 0, QStringLiteral("Titel"));
        grid.SetCell(1, 1, QStringLiteral("erste"));
        QCOMPARE(grid.Cell(1, 0), QStringLiteral("Titel"));
        // With the title row on, Qt's rowCount() counts only the two data rows of the three set.
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.CellColor(1, 1), Grid::NoColor);
        grid.SetCellColor(1, 1, 255);
        QCOMPARE(grid.CellColor(1, 1), 255);
        grid.SetCellColor(1, 1, grid.CellColor(0, 1));
        QCOMPARE(grid.CellColor(1, 1), Grid::NoColor);

        // Turning the title row off keeps RowCount() at 3 but shifts the data up, so row 0 now
        // reads "erste".
        grid.SetTitleRow(false);
        QCOMPARE(grid.RowCount(), 3);
        QCOMPARE(grid.Cell(1, 0), QStringLiteral("erste"));
        grid.SetEditable(false);
        grid.SetAlwaysEdit(true);
        grid.show();
        grid.SetCurrentCell(1, 0);
        QVERIFY(!grid.Editor());
    }
};

QTEST_MAIN(GridTest)
#include "Grid_test.moc"
