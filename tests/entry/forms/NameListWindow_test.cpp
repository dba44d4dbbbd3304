// The two windows beside the target window, driven through its buttons: a name picked in the
// name list goes into the next right-clicked place, and rows of the Excel target table go into
// the places their labels name.
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/TargetGrid.h"
#include "entry/TargetGridCommands.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/NameListView.h"
#include "entry/forms/NameListWindow.h"
#include "entry/forms/TargetGridWindow.h"
#include "entry/forms/ExcelRowRangeDialog.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"
#include "platform/qt/SheetView.h"
#include "support/BiffBuilder.h"
#include "support/CompoundFile.h"
#include "support/ModalWatchdog.h"
#include "support/WhenShown.h"
#include "support/TestSupport.h"
#include "TargetWindowFixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Drives the target window's name list and Excel target table through the target window's buttons,
// using one window built in initTestCase and reused by every test. Workbook reads go to a
// recording reader whose sheets are keyed by path, and file choices come from the recording
// file-dialog double. So each test first fills a sheet and queues the path the dialog should
// return. Picking takes two steps: a right click on the name list sets NamePicked and ClickedRow,
// and the next right click on a grid place pastes that row instead of opening PopupMenu1. Excel
// rows are imported by a range typed into a modal dialog.
class NameListWindowTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    // The target window under test and its grid of places, made once and kept across tests.
    TargetGridWindow* form = nullptr;
    platform::Grid* grid = nullptr;
    // Serves workbook reads from its sheets map, keyed by file path; it is installed in
    // initTestCase instead of the real reader.
    platform::RecordingExcelReader reader;

    // Places are counted within group 1, the group every test works in.
    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(1, slot)]; }
    static platform::RecordingFileDialogs& FileDialogs() { return platform::RecordingFileDialogsDouble(); }
    // Joins the cells of one displayed row with "|". It accepts the grid, the name list or the
    // sheet view, since each offers Cell and ColCount. An empty cell leaves two bars side by side.
    template <class Table> static QString Row(const Table* g, int row)
    {
        QStringList cells;
        for (int c = 0; c < g->ColCount(); ++c)
            cells << g->Cell(c, row);
        return cells.join(u'|');
    }
    void RightClick(platform::Grid* g, int col, int row)
    {
        // The grid's display rows count its title row, but item() takes model rows, so display row
        // 2 is model row 1 when a title row is shown.
        const int modelRow = g->HasTitleRow() ? row - 1 : row;
        QTableWidgetItem* item = g->item(modelRow, col);
        QVERIFY(item);
        // Scrolling first puts the cell on screen, which rows deep in a long sheet need before
        // their rectangle can be clicked.
        g->scrollToItem(item);
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualItemRect(item).center());
    }
    void RightClick(NameListView* list, int col, int row)
    {
        // The name list shows its title row as the header, so display row r is model row r - 1; an
        // invalid index means the row does not exist.
        const QModelIndex at = list->model()->index(row - 1, col);
        QVERIFY(at.isValid());
        list->scrollTo(at);
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualRect(at).center());
    }
    void LoadNames(const platform::SheetTexts& sheet)
    {
        // The path is never on disk: the reader double serves it from the map, and the queued
        // answer makes the file dialog return it.
        reader.sheets[QStringLiteral("/t/namen.xls")] = sheet;
        FileDialogs().answers.push_back(QStringLiteral("/t/namen.xls"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    // Types the range into the range dialog once it is open and presses OK.
    void ImportRange(const QString& first, const QString& last)
    {
        ExcelRowRangeDialog* d = form->TabBereichForm;
        // The range dialog is modal, so the answer must be set up before the click that opens it;
        // WhenShown fills both edits and presses OK once the dialog is visible.
        testsupport::WhenShown(d, testsupport::Shown::Visible, [d, first, last] {
            d->Edit1->setText(first);
            d->Edit2->setText(last);
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(form->LadExcel, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the window is built, so every workbook read goes to the double; the
        // chart test switches to the program's own reader for a while.
        platform::SetExcelReader(&reader);
        form = new TargetGridWindow;
        grid = form->AGrid1;
    }
    void cleanupTestCase()
    {
        delete form;
        // Passing nullptr returns reading to the program's own reader, as the chart test also
        // does.
        platform::SetExcelReader(nullptr);
    }

    void init()
    {
        // Cleanup closes the window, so each test resets the shared state and shows it anew.
        testsupport::ResetTargetWindowState();
        reader.sheets.clear();
        reader.paths.clear();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup() { testsupport::CloseTargetWindow(*form); }

    void pickedNameGoesIntoTheNextRightClickedPlace()
    {
        LoadNames({{"Verein", "Name", "Vorname"}, {"SV A", "Meier", "Anna"}, {"BSC", "Abel", "Tom"}});
        NameListWindow* list = form->Namenform;
        QVERIFY(list->isVisible());
        QCOMPARE(form->NameListShown, 1);
        // The name list opens 350 pixels to the left of the target window, at the same height.
        QCOMPARE(list->pos(), QPoint(form->x() - 350, form->y()));
        const auto& request = FileDialogs().requests.at(0);
        // The request records the directory, the proposed file name and the filter that the window
        // passed.
        QCOMPARE(request.directory, QStringLiteral("/prog/TABEL"));
        QCOMPARE(request.fileName, QStringLiteral("namen.xls"));
        QCOMPARE(request.filter, QStringLiteral("Namenslisten (*.xls)|*.xls|Alle Dateien (*.*)|*.*"));
        // The first load keeps the file's order; the title row is the header.
        QCOMPARE(Row(list->NameTab, 0), QStringLiteral("Verein|Name|Vorname"));
        QCOMPARE(list->NameTab->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Vorname"));
        QCOMPARE(Row(list->NameTab, 2), QStringLiteral("BSC|Abel|Tom"));

        // Row 1 is the first name row below the header; the right click picks it instead of
        // opening a menu, and selects model row 0.
        RightClick(list->NameTab, 1, 1);
        QVERIFY(NamePicked);
        QCOMPARE(ClickedRow, 1);
        QVERIFY(list->NameTab->selectionModel()->isRowSelected(0, {}));
        SetText(Place(2).ClassText, u"5");
        DataModified = 0;
        // With a name picked, the right click on place 2 pastes instead of opening PopupMenu1, and
        // it clears NamePicked.
        RightClick(grid, 0, 2);
        QVERIFY(!form->PopupMenu1->isVisible());
        QVERIFY(!NamePicked);
        QCOMPARE(DataModified, 1);
        // The name is built as surname, comma, space, first name; the club comes across as it is.
        QCOMPARE(grid->Cell(ColName, 2), QStringLiteral("Meier, Anna"));
        QCOMPARE(grid->Cell(ColClub, 2), QStringLiteral("SV A"));
        // The class cell shows empty with an editor open on it, ready for a class to be typed,
        // while the record still holds the former class "5".
        QCOMPARE(grid->Cell(ColClass, 2), QString());
        QVERIFY(grid->IsEditing());
        QCOMPARE(grid->CurrentCol(), int(ColClass));
        QCOMPARE(grid->CurrentRow(), 2);
        QCOMPARE(ToQString(Place(2).Name), QStringLiteral("Meier, Anna"));
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Teilnehmer schon vorhanden auf  2a")});
        // Leaving the class cell without typing keeps the former class.
        QVERIFY(grid->CommitEditor());
        QCOMPARE(ToQString(Place(2).ClassText), QStringLiteral("5"));

        // The next right click opens the menu again.
        RightClick(grid, 0, 3);
        // QTRY waits until the menu has appeared; ClickedRow follows the clicked place.
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(ClickedRow, 3);
        form->PopupMenu1->hide();

        // "OK" closes the list it opened.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // This window opened the list, so NameListShown was 1; OK hides the list and sets the flag
        // back to 0.
        QVERIFY(!list->isVisible());
        QCOMPARE(form->NameListShown, 0);
    }

    void rightClickOnTheNameCellInEditingPastesOrOpensTheMenu()
    {
        LoadNames({{"Verein", "Name", "Vorname"}, {"SV A", "Meier", "Anna"}});
        grid->SetCurrentCell(ColName, 4);
        QLineEdit* editor = grid->Editor();
        QVERIFY(editor);
        RightClick(form->Namenform->NameTab, 1, 1);
        QVERIFY(NamePicked);
        // A right click in the open line editor of the name cell pastes the picked name into the
        // record and the cell instead of showing the editor's own menu.
        QTest::mouseClick(editor, Qt::RightButton, {}, editor->rect().center());
        QVERIFY(!NamePicked);
        QCOMPARE(ToQString(Place(4).Name), QStringLiteral("Meier, Anna"));
        QCOMPARE(grid->Cell(ColName, 4), QStringLiteral("Meier, Anna"));

        // With no name picked, the grid's menu opens on that place, not the text field's.
        grid->SetCurrentCell(ColName, 5);
        editor = grid->Editor();
        QVERIFY(editor);
        // Without a pick, the same click opens the grid's PopupMenu1 for row 5.
        QTest::mouseClick(editor, Qt::RightButton, {}, editor->rect().center());
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(ClickedRow, 5);
        form->PopupMenu1->hide();
    }

    void titleRowCanBePickedAndSurnameTitleSortsByThreeKeys()
    {
        LoadNames({{"Verein", "Name", "Vorname"},
                   {"SV B", "Meier", "Anna"},
                   {"SV A", "Abel", "Tom"},
                   {"SV A", "Meier", "Anna"}});
        NameListWindow* list = form->Namenform;
        QHeaderView* header = list->NameTab->horizontalHeader();
        // Clicks five pixels into the surname header section, which sorts the list.
        QTest::mouseClick(header->viewport(),
                          Qt::LeftButton,
                          {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        // Abel sorts before Meier; the two "Meier, Anna" rows, equal in surname and first name,
        // follow by club, SV A before SV B.
        QCOMPARE(Row(list->NameTab, 1), QStringLiteral("SV A|Abel|Tom"));
        QCOMPARE(Row(list->NameTab, 2), QStringLiteral("SV A|Meier|Anna"));
        QCOMPARE(Row(list->NameTab, 3), QStringLiteral("SV B|Meier|Anna"));

        // Calling the handler directly picks the title row, which the header covers for mouse
        // clicks; the paste then yields "Name, Vorname" and the club "Verein".
        list->NameTabRightClickCel(0, 1);
        RightClick(grid, 0, 4);
        QCOMPARE(ToQString(Place(4).Name), QStringLiteral("Name, Vorname"));
        QCOMPARE(ToQString(Place(4).Club), QStringLiteral("Verein"));

        // A cancelled dialog at the next showing keeps what the list held.
        list->close();
        // No answer is queued, so the file choice is cancelled and the list keeps its sorted rows.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(Row(list->NameTab, 1), QStringLiteral("SV A|Abel|Tom"));
    }

    void closeBoxLeavesTheListOpenAndAPickedNameWaits()
    {
        LoadNames({{"Verein", "Name", "Vorname"}, {"SV A", "Meier", "Anna"}});
        NameListWindow* list = form->Namenform;
        RightClick(list->NameTab, 0, 1);
        form->close();
        QVERIFY(list->isVisible());

        // The next opening resets NameListShown, so that its "OK" leaves the list open; the
        // name picked before is still pasted.
        form->show();
        QCOMPARE(form->NameListShown, 0);
        RightClick(grid, 0, 3);
        QCOMPARE(ToQString(Place(3).Name), QStringLiteral("Meier, Anna"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // NameListShown is 0 here, so OK closes only the target window.
        QVERIFY(!form->isVisible());
        QVERIFY(list->isVisible());
    }

    void pickedRowGoneWithAShorterListPastesNothing()
    {
        LoadNames({{"Verein", "Name", "Vorname"}, {"SV A", "Meier", "Anna"}, {"BSC", "Abel", "Tom"}});
        // Picks display row 2, "BSC|Abel|Tom".
        RightClick(form->Namenform->NameTab, 0, 2);
        form->Namenform->close();
        // Reloading with only the title row removes the picked row.
        LoadNames({{"Verein", "Name", "Vorname"}});
        RightClick(grid, 0, 3);
        // The pick is dropped and the menu opens instead, leaving place 3 empty.
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QVERIFY(!NamePicked);
        QCOMPARE(ClickedRow, 3);
        QCOMPARE(ToQString(Place(3).Name), QString());
    }

    void sheetReachingItsLastCellShowsEveryRowInBothWindows()
    {
        // An archer in the sheet's last row, with a stray cell in its last column (IV): both
        // windows show every row up to it, and the archer at the bottom is picked and
        // imported as any other.
        platform::SheetTexts sheet(65536);
        // SheetTexts(65536) makes 65536 empty rows; only the first and the last are filled.
        sheet[0] = {"Verein", "Name", "Vorname", "Kl", "Nr"};
        sheet[65535] = {"SV C", "Koch", "Ute", "5", "1b"};
        // Widening the last row to 256 cells puts the "x" at column index 255, the sheet's last
        // column.
        sheet[65535].resize(256);
        sheet[65535][255] = "x";
        LoadNames(sheet);
        NameListView* names = form->Namenform->NameTab;
        // The name list keeps all 65536 rows, empty ones included, and shows only three columns.
        QCOMPARE(names->RowCount(), 65536);
        QCOMPARE(Row(names, 1), QStringLiteral("||"));
        QCOMPARE(Row(names, 65535), QStringLiteral("SV C|Koch|Ute"));
        RightClick(names, 1, 65535);
        QCOMPARE(ClickedRow, 65535);
        RightClick(grid, 0, 3);
        QCOMPARE(ToQString(Place(3).Name), QStringLiteral("Koch, Ute"));

        reader.sheets[QStringLiteral("/t/exceltab.xls")] = sheet;
        FileDialogs().answers.push_back(QStringLiteral("/t/exceltab.xls"));
        QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
        platform::SheetView* table = form->ExcelScheibenTab->scheibenexcel;
        QCOMPARE(table->RowCount(), 65536);
        // The table adds a row-number column before the sheet's 256 columns, 257 in all.
        QCOMPARE(table->ColCount(), 257);
        // Row 65535 shows row number 65536, the five values, 250 empty cells and "x", which makes
        // 256 bars between 257 cells.
        QCOMPARE(Row(table, 65535), QStringLiteral("65536|SV C|Koch|Ute|5|1b") + QString(251, u'|') + u'x');
        QCOMPARE(Row(table, 1), QStringLiteral("2") + QString(256, u'|'));
        // Importing rows 2 to 65536 passes over the 65534 empty rows without a message, as the
        // empty box list below confirms.
        ImportRange(QStringLiteral("2"), QStringLiteral("65536"));
        QCOMPARE(ToQString(Place(2).Name), QStringLiteral("Koch, Ute"));
        QCOMPARE(ToQString(Place(2).ClassText), QStringLiteral("5"));
        QCOMPARE(testsupport::Boxes().Texts(), QStringList());

        // "OK" closes both windows and turns "Lade Excel" off.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->ExcelScheibenTab->isVisible());
        QVERIFY(!form->Namenform->isVisible());
        QVERIFY(!form->LadExcel->isEnabled());
    }

    void excelTableRowsGoIntoTheirPlaces()
    {
        // Cancelled: the window closes again and "Lade Excel" stays off.
        QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
        // No answer is queued, so the file choice is cancelled; the table window closes again and
        // LadExcel stays disabled.
        QVERIFY(!form->ExcelScheibenTab->isVisible());
        QVERIFY(!form->LadExcel->isEnabled());
        QCOMPARE(FileDialogs().requests.at(0).fileName, QStringLiteral("exceltab.xls"));
        QCOMPARE(FileDialogs().requests.at(0).filter, QStringLiteral("ExcelTab (*.xls)|*.xls|Alle Dateien (*.*)|*.*"));

        reader.sheets[QStringLiteral("/t/exceltab.xls")] = {{"Verein", "Name", "Vorname", "Kl", "Nr"},
                                                            {"SV C", "Koch", "Ute", "5", "1b"},
                                                            {"SV D", "Hof", "Lea", "9", " 2a"},
                                                            {"SV E", "Weg", "", "5", "zz"}};
        FileDialogs().answers.push_back(QStringLiteral("/t/exceltab.xls"));
        QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
        ExcelTargetTableWindow* tab = form->ExcelScheibenTab;
        QVERIFY(tab->isVisible());
        QVERIFY(form->LadExcel->isEnabled());
        // The first column numbers the sheet rows from 1.
        QCOMPARE(Row(tab->scheibenexcel, 0), QStringLiteral("1|Verein|Name|Vorname|Kl|Nr"));
        QCOMPARE(Row(tab->scheibenexcel, 3), QStringLiteral("4|SV E|Weg||5|zz"));

        // A range starting at row 1 is refused with "Bereich fehlerhaft" and imports nothing.
        ImportRange(QStringLiteral("1"), QStringLiteral("3"));
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Bereich fehlerhaft")});
        QCOMPARE(ToQString(Place(2).Name), QString());

        testsupport::Boxes().Clear();
        DataModified = 0;
        // In rows 2 to 4, "1b" and " 2a" name places 2 and 5, and the leading space in " 2a" is
        // accepted; "zz" names no place, so row 4 is reported and skipped.
        ImportRange(QStringLiteral("2"), QStringLiteral("4"));
        QCOMPARE(DataModified, 1);
        QCOMPARE(grid->Cell(ColName, 2), QStringLiteral("Koch, Ute"));
        QCOMPARE(grid->Cell(ColClass, 2), QStringLiteral("5"));
        QCOMPARE(ToQString(Place(5).Name), QStringLiteral("Hof, Lea"));
        QCOMPARE(grid->Cell(ColClub, 5), QStringLiteral("SV D"));
        QCOMPARE(testsupport::Boxes().Texts(),
                 QStringList{QStringLiteral("Keine gültige Startnummer, nicht eingelesen: Zeile 4")});

        // "OK" closes the table and turns "Lade Excel" off.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        if (form->isVisible())  // unknown class 9: answer the question "Korrigieren?" with No
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!tab->isVisible());
        QVERIFY(!form->LadExcel->isEnabled());
    }

    void chartBeforeTheSheetIsPassedOverAndChartsAloneAreReported()
    {
        // Through the program's own workbook reader: with a chart moved before the sheet the
        // table shows the sheet; a workbook of charts alone is reported in both windows, and
        // the table window closes again (the name list keeps what it showed).
        using namespace biffbuild;
        const std::string chart = Record(0x1033, std::string()) + Record(0x1034, std::string());  // BEGIN, END
        // A sheet of three text cells, given as row and column: (0,0), (1,0) and (1,4).
        const std::string sheet = Record(0x0204, Cell(0, 0) + Text8("Verein"))
                                  + Record(0x0204, Cell(1, 0) + Text8("SV C"))
                                  + Record(0x0204, Cell(1, 4) + Text8("1b"));
        QTemporaryDir dir;
        const QString chartFirst = dir.filePath(QStringLiteral("exceltab.xls"));
        const QString chartsAlone = dir.filePath(QStringLiteral("namen.xls"));
        // Writes two workbooks into compound files: one with a chart substream before the sheet,
        // one with two charts and no sheet.
        for (const auto& [path, workbook] :
             {std::pair{chartFirst, WorkbookOfSheets(Biff8, "", {{2, 0x0020, chart}, {0, 0x0010, sheet}})},
              std::pair{chartsAlone, WorkbookOfSheets(Biff8, "", {{2, 0x0020, chart}, {2, 0x0020, chart}})}}) {
            std::string file;
            QVERIFY(testsupport::MakeCompoundFile({{"Workbook", workbook}}, file));
            testsupport::WriteBytes(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
        }
        // nullptr makes the window read through the program's own workbook reader; the scope guard
        // puts the double back when the test ends, on failure too.
        platform::SetExcelReader(nullptr);
        const auto useDouble = qScopeGuard([this] { platform::SetExcelReader(&reader); });

        FileDialogs().answers.push_back(chartFirst);
        QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
        QVERIFY(form->ExcelScheibenTab->isVisible());
        // The sheet's row 1 shows as row 2, with "SV C" in its first column and "1b" in its fifth.
        QCOMPARE(Row(form->ExcelScheibenTab->scheibenexcel, 1), QStringLiteral("2|SV C||||1b"));
        QVERIFY(testsupport::Boxes().Texts().isEmpty());
        form->ExcelScheibenTab->close();

        const QString noSheet = QStringLiteral("Die Arbeitsmappe %1 enthält kein Tabellenblatt.").arg(chartsAlone);
        FileDialogs().answers.push_back(chartsAlone);
        // Loading the chart-only workbook into the name list shows the no-sheet message.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{noSheet});
        testsupport::Boxes().Clear();
        FileDialogs().answers.push_back(chartsAlone);
        QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
        // The table window shows the same message and does not stay open.
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{noSheet});
        QVERIFY(!form->ExcelScheibenTab->isVisible());
    }
};

QTEST_MAIN(NameListWindowTest)
#include "NameListWindow_test.moc"
