// The name-list editor: participants beside a loaded list, copying with and without the
// duplicate removal, deleting an entry, and saving only when something changed, as a workbook
// that reads back.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/TargetGridCommands.h"
#include "entry/forms/NameListMergeDialog.h"
#include "export/SheetWorkbook.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"
#include "support/SheetRows.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class NameListMergeDialogTest : public QObject {
    Q_OBJECT

    NameListMergeDialog* form = nullptr;
    QTemporaryDir dir;
    QString listPath;

    static platform::RecordingFileDialogs& FileDialogs() { return platform::RecordingFileDialogsDouble(); }
    static void Put(int group, int slot, const char16_t* name, const char16_t* club, int status)
    {
        ArcherRecord& a = Archers[ArcherIndex(group, slot)];
        SetText(a.Name, name);
        SetText(a.Club, club);
        SetText(a.ClassText, u"5");
        a.Status = status;
    }
    static QStringList Rows(const NameRows& rows)
    {
        QStringList out;
        for (const NameRow& r : rows)
            out << r[0] + u'|' + r[1] + u'|' + r[2];
        return out;
    }
    void Open(const QString& answer)
    {
        FileDialogs().answers.push_back(answer);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void ClickTitle(platform::Grid* g, int col)
    {
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
    }

private Q_SLOTS:
    void initTestCase()
    {
        form = new NameListMergeDialog;
        listPath = dir.filePath(QStringLiteral("namen.xls"));
    }
    void cleanupTestCase() { delete form; }

    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetNameListState();
        FileDialogs().Clear();
        GroupCount = 2;
        CurrentGroup = 1;
        Put(2, 1, u"Weber, Anna", u"SV B", StatusRegistered);
        Put(1, 3, u"Koch, Ute", u"SV A", StatusPresent);
        Put(1, 4, u"Ohne, Status", u"SV A", StatusEmpty);
        QVERIFY(WriteSheetTexts(listPath, {{"Verein", "Name", "Vorname"}, {"SV A", "Koch", "Ute"}}));
    }
    void cleanup()
    {
        if (form->isVisible())
            form->close();
    }

    void showsParticipantsAndCopiesAllRemovingNeighbourDuplicates()
    {
        Open(listPath);
        QCOMPARE(NameListPath, listPath);
        QCOMPARE(Rows(form->ParticipantListRows()),
                 (QStringList{"Verein|Name|Vorname ", "SV A|Koch|Ute", "SV B|Weber|Anna"}));
        QCOMPARE(form->TurnGrid1->Cell(1, 2), QStringLiteral("Weber"));
        QCOMPARE(NameListModified, 0);

        // The first copy of "Koch" lands next to the list's own and goes; without a sort
        // column the second copies stay apart from the first.
        QTest::mouseClick(form->CopyAll, Qt::LeftButton);
        QCOMPARE(Rows(form->NameListRows()), (QStringList{"Verein|Name|Vorname", "SV A|Koch|Ute", "SV B|Weber|Anna"}));
        QTest::mouseClick(form->CopyAll, Qt::LeftButton);
        QCOMPARE(NameListModified, 1);
        QCOMPARE(Rows(form->NameListRows()),
                 (QStringList{
                     "Verein|Name|Vorname", "SV A|Koch|Ute", "SV B|Weber|Anna", "SV A|Koch|Ute", "SV B|Weber|Anna"}));
        // A click on the surname title sorts and removes them.
        ClickTitle(form->NamGrid2, 1);
        QCOMPARE(Rows(form->NameListRows()), (QStringList{"Verein|Name|Vorname", "SV A|Koch|Ute", "SV B|Weber|Anna"}));
        QCOMPARE(form->NamGrid2->RowCount(), 3);
        QCOMPARE(form->NamGrid2->Cell(1, 2), QStringLiteral("Weber"));

        // Save: the proposed name is the loaded file, and the workbook reads back.
        const QString out = dir.filePath(QStringLiteral("neu.xls"));
        FileDialogs().answers.push_back(out);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(FileDialogs().requests.back().fileName, listPath);
        QCOMPARE(NameListPath, out);
        platform::SheetCells read;
        QString error;
        QVERIFY(platform::XlsReader().ReadFirstSheet(out, read, error));
        QCOMPARE(
            testsupport::Rows(read),
            (platform::SheetTexts{{"Verein", "Name", "Vorname"}, {"SV A", "Koch", "Ute"}, {"SV B", "Weber", "Anna"}}));
    }

    void copySelectedMovesRowsAndDeleteEntryRemovesOne()
    {
        Open(listPath);
        form->TurnGrid1->SelectRow(2);
        QTest::mouseClick(form->CopySel, Qt::LeftButton);
        QCOMPARE(Rows(form->ParticipantListRows()), (QStringList{"Verein|Name|Vorname ", "SV A|Koch|Ute"}));
        QCOMPARE(Rows(form->NameListRows()).last(), QStringLiteral("SV B|Weber|Anna"));
        QCOMPARE(NameListModified, 1);

        NameListModified = 0;
        ClickedRow = 1;
        form->Lo1->trigger();
        QCOMPARE(Rows(form->NameListRows()), (QStringList{"Verein|Name|Vorname", "SV B|Weber|Anna"}));
        QCOMPARE(NameListModified, 1);
        // The title row is no entry.
        ClickedRow = 0;
        form->Lo1->trigger();
        QCOMPARE(form->NameListRows().size(), size_t(2));

        // Cancelling the save dialog writes nothing.
        const QByteArray before = testsupport::ReadBytes(listPath);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(FileDialogs().requests.size(), size_t(2));
        QCOMPARE(testsupport::ReadBytes(listPath), before);
    }

    void okSavesOnlyWhenChangedOrDuplicatesWereRemoved()
    {
        Open(listPath);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(FileDialogs().requests.size(), size_t(1));  // the open dialog only

        // A list whose first entry equals its title row loses that entry and asks to save.
        const QString dup = dir.filePath(QStringLiteral("dup.xls"));
        QVERIFY(WriteSheetTexts(dup, {{"Verein", "Name"}, {"Verein", "Name"}, {"SV", "X", "Y"}}));
        Open(dup);
        FileDialogs().answers.push_back(dup);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(FileDialogs().requests.size(), size_t(3));
        platform::SheetCells read;
        QString error;
        QVERIFY(platform::XlsReader().ReadFirstSheet(dup, read, error));
        QCOMPARE(testsupport::Rows(read), (platform::SheetTexts{{"Verein", "Name"}, {"SV", "X", "Y"}}));

        // A cancelled open dialog keeps the list and its path.
        Open(QString());
        QCOMPARE(NameListPath, dup);
        QCOMPARE(Rows(form->NameListRows()), (QStringList{"Verein|Name|", "SV|X|Y"}));

        // A list that cannot be written is reported (the writer's faults are tested with it).
        form->close();
        QVERIFY(WriteSheetTexts(dup, {{"Verein", "Name"}, {"Verein", "Name"}}));
        Open(dup);
        const QString unwritable = dir.filePath(QStringLiteral("fehlt/namen.xls"));
        FileDialogs().answers.push_back(unwritable);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(testsupport::Boxes().Texts(),
                 QStringList{QStringLiteral("Die Datei %1 kann nicht geschrieben werden").arg(unwritable)});
        QCOMPARE(testsupport::Boxes().shown[0].kind, QStringLiteral("Warnung"));

        // The list's file stays the one last written: the next save offers it, not the file
        // that could not be written.
        QCOMPARE(NameListPath, dup);
        Open(QString());
        QTest::mouseClick(form->CopyAll, Qt::LeftButton);
        FileDialogs().answers.push_back(QString());
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(FileDialogs().requests.back().fileName, dup);
    }
};

QTEST_MAIN(NameListMergeDialogTest)
#include "NameListMergeDialog_test.moc"
