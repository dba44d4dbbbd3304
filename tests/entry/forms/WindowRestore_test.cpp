// Windows that ask for a file or fill their grid when they open, restored from minimised: the
// window system shows them again, and that is no new opening. They must not ask for their
// file again, nor rebuild the grid the user is working in.
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/TargetGrid.h"
#include "entry/TargetGridCommands.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/NameListView.h"
#include "entry/forms/NameListWindow.h"
#include "entry/forms/NameListMergeDialog.h"
#include "entry/forms/TargetGridWindow.h"
#include "entry/forms/MoveArcherDialog.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"
#include "platform/qt/SheetView.h"
#include "support/TestSupport.h"
#include "TargetWindowFixture.h"
#include "support/WindowSystem.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>

class WindowRestoreTest : public QObject {
    Q_OBJECT

    TargetGridWindow* form = nullptr;
    NameListMergeDialog* editor = nullptr;
    platform::RecordingExcelReader reader;

    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(1, slot)]; }
    static platform::RecordingFileDialogs& FileDialogs() { return platform::RecordingFileDialogsDouble(); }
    template <class Table> static QString Rows(const Table* g)
    {
        QStringList rows;
        for (int r = 0; r < g->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->ColCount(); ++c)
                cells << g->Cell(c, r);
            rows << cells.join(u'|');
        }
        return rows.join(u'\n');
    }

private Q_SLOTS:
    void initTestCase()
    {
        platform::SetExcelReader(&reader);
        form = new TargetGridWindow;
        editor = new NameListMergeDialog;
    }
    void cleanupTestCase()
    {
        delete editor;
        delete form;
        platform::SetExcelReader(nullptr);
    }

    void init()
    {
        testsupport::ResetTargetWindowState();
        reader.sheets.clear();
        reader.sheets[QStringLiteral("/t/namen.xls")] = {{"Verein", "Name", "Vorname"}, {"SV A", "Koch", "Ute"}};
        reader.sheets[QStringLiteral("/t/exceltab.xls")] = {{"Verein", "Name", "Vorname", "Kl", "Nr"},
                                                            {"SV C", "Koch", "Ute", "5", "1b"}};
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup()
    {
        editor->close();
        testsupport::CloseTargetWindow(*form);
    }

    // Each window asks once, at its opening; restored, it keeps the list it loaded, also when
    // the file would now read differently.
    void fileWindowsDoNotAskForTheirFileAgain_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("name list") << 0;
        QTest::newRow("Excel target table") << 1;
        QTest::newRow("name-list editor") << 2;
    }
    void fileWindowsDoNotAskForTheirFileAgain()
    {
        QFETCH(int, window);
        QWidget* shown = nullptr;
        std::function<QString()> rows;
        QString path;
        switch (window) {
        case 0:
            path = QStringLiteral("/t/namen.xls");
            FileDialogs().answers.push_back(path);
            QTest::mouseClick(form->Button2, Qt::LeftButton);
            shown = form->Namenform;
            rows = [g = form->Namenform->NameTab] { return Rows(g); };
            break;
        case 1:
            path = QStringLiteral("/t/exceltab.xls");
            FileDialogs().answers.push_back(path);
            QTest::mouseClick(form->ZeigeTab, Qt::LeftButton);
            shown = form->ExcelScheibenTab;
            rows = [g = form->ExcelScheibenTab->scheibenexcel] { return Rows(g); };
            break;
        default:
            path = QStringLiteral("/t/namen.xls");
            FileDialogs().answers.push_back(path);
            editor->show();
            shown = editor;
            rows = [g = editor->NamGrid2] { return Rows(g); };
            break;
        }
        QVERIFY(shown->isVisible());
        QCOMPARE(FileDialogs().requests.size(), size_t(1));
        const QString loaded = rows();
        QVERIFY(loaded.contains(QStringLiteral("Koch")));

        // Were it asked again, this answer and the changed file would show.
        FileDialogs().answers.push_back(path);
        reader.sheets[path] = {{"Verein", "Name", "Vorname", "Kl", "Nr"}, {"SV Z", "Neu", "Nina", "5", "3c"}};
        testsupport::RestoreFromMinimised(shown);
        QCoreApplication::processEvents();
        QCOMPARE(FileDialogs().requests.size(), size_t(1));
        QCOMPARE(rows(), loaded);
        QVERIFY(shown->isVisible());
        if (window == 1)
            QCOMPARE(ExcelTableLoaded, 1);
    }

    // The target grid restored: the cell being typed in, the current cell and the open name
    // list stay as they were.
    void targetGridKeepsWhatTheUserWasDoing()
    {
        FileDialogs().answers.push_back(QStringLiteral("/t/namen.xls"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(form->NameListShown, 1);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        platform::Grid* grid = form->AGrid1;
        grid->SetCurrentCell(ColClub, 6);
        QVERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), QStringLiteral("BSC"));

        testsupport::RestoreFromMinimised(form);
        QVERIFY(grid->IsEditing());
        QCOMPARE(grid->CurrentCol(), int(ColClub));
        QCOMPARE(grid->CurrentRow(), 6);
        QCOMPARE(form->NameListShown, 1);
        QVERIFY(grid->Editor());
        QCOMPARE(grid->Editor()->text(), QStringLiteral("BSC"));
        QVERIFY(grid->CommitEditor());
        QCOMPARE(ToQString(Place(6).Club), QStringLiteral("BSC"));

        // A new opening fills the grid again from the records.
        form->close();
        form->show();
        QCOMPARE(form->NameListShown, 0);
        QCOMPARE(grid->Cell(ColClub, 6), QStringLiteral("BSC"));
    }

    // The renumbering dialog restored: the numbers typed so far and the place the user moved
    // it to stay.
    void renumberingKeepsWhatWasTyped()
    {
        GroupCount = 2;
        ClickedRow = 5;
        MoveArcherDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.Edit1->text(), SlotLabel(5));
        dialog.Edit2->setText(QStringLiteral("2"));
        dialog.Edit3->setText(QStringLiteral("3a"));
        dialog.move(dialog.pos() + QPoint(40, 30));
        const QPoint placed = dialog.pos();

        testsupport::RestoreFromMinimised(&dialog);
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("3a"));
        QCOMPARE(dialog.pos(), placed);
        dialog.reject();
    }
};

QTEST_MAIN(WindowRestoreTest)
#include "WindowRestore_test.moc"
