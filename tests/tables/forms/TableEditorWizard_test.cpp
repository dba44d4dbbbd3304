// The table editor driven offscreen: the way through set and type to the type's pages, the
// moving of classes, the saving with its checks, and the base-table grids with their "OK".
#include "data/Globals.h"
#include "data/Text.h"
#include "platform/qt/Grid.h"
#include "platform/qt/RadioGroup.h"
#include "support/TestSupport.h"
#include "tables/TableFileText.h"
#include "tables/TableEditor.h"
#include "tables/TableSets.h"
#include "tables/forms/TableEditorWizard.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using platform::Grid;
using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

// Collects one column's cells from row 1 down, skipping row 0, so a grid whose RowCount() is 1
// yields an empty list, as a new type's class grids do.
QStringList Column(const Grid* g, int col)
{
    QStringList cells;
    for (int r = 1; r < g->RowCount(); ++r)
        cells << g->Cell(col, r);
    return cells;
}

// Types a text into a cell as the user would, and leaves the cell.
void Type(Grid* g, int col, int row, const QString& text)
{
    // The cell is made current first because edit() opens the editor on currentIndex(); a failing
    // QVERIFY here leaves only this helper, while the test is still marked as failed.
    g->SetCurrentCell(col, row);
    QVERIFY(g->IsCellEditable(col, row));
    g->edit(g->currentIndex());
    QLineEdit* editor = g->Editor();
    QVERIFY(editor);
    editor->setText(text);
    // Once committed, the cell may hold less than was typed: in the class grid "1234" becomes
    // "123".
    QVERIFY(g->CommitEditor());
}

}  // namespace

// Each slot runs against a fresh temporary directory whose TABEL folder init() rewrites, so no
// test sees files or backups left by another.
class TableEditorWizardTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // All table files live in the TABEL subfolder of the directory that init() sets as ProgramDir.
    QString Path(const QString& name) const { return dir.path() + QStringLiteral("/TABEL/") + name; }
    void Write(const QString& name, const QString& text) { testsupport::WriteBytes(Path(name), Crlf(text)); }

    // Pages are hidden rather than removed, so a page's visibility is read through its tab index.
    bool TabShown(TableEditorWizard& f, QWidget* page)
    {
        return f.PageControl1->isTabVisible(f.PageControl1->indexOf(page));
    }

    // Opens the editor and goes with the second set to the type list.
    void OpenTypeList(TableEditorWizard& f)
    {
        // QDialog::open() shows the dialog window-modal and returns at once, so the test can go on
        // driving it.
        f.open();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Row 1 is "TST Testsatz"; row 0 is the DSB set.
        f.TurnTab1->setCurrentRow(1);
        QTest::mouseClick(f.Weiter5, Qt::LeftButton);
    }

    // In the type list, item 0 is type 3 "Halle", 1 is type 5 and 2 is type 7, and the last item
    // is "Neue Turnierart".
    void OpenType(TableEditorWizard& f, int item)
    {
        OpenTypeList(f);
        f.ListBox2->setCurrentRow(item);
        QVERIFY(f.Weiter2->isEnabled());
        QTest::mouseClick(f.Weiter2, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        // Both the program state and the editor's own state are reset, so counters such as
        // BaseTablesAllocated start again for each test.
        testsupport::ResetProgramState();
        ResetTableEditor();
        QVERIFY(dir.isValid());
        // Removing the tree clears what earlier tests left, such as a zormturn.bak directory,
        // before the TABEL folder is made again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path() + QStringLiteral("/TABEL"));
        ProgramDir = dir.path();
        Write(QStringLiteral("zormtabl.tab"), QStringLiteral("DSB Deutscher Schützenbund\nTST Testsatz\n"));
        Write(QStringLiteral("zormturn.TST"),
              Header(3, QStringLiteral("Halle"), QStringLiteral("2 30  2  1 3 3 10 9")) + "  10  11\n   2   1\n   9\n"
                  + Header(5, QStringLiteral("Drei D"), QStringLiteral("2 24  0  0 3 3 12 D"))
                  + Header(7, QStringLiteral("Feld"), QStringLiteral("2 24  0  0 4 3  6 N")));
        // The distance codes are written out of order (002 before 001); the base-table grid shows
        // them sorted, and saving writes them sorted.
        Write(QStringLiteral("zormdist.TST"), QStringLiteral("002  \" 18  18        \"\n001  \" 70  60  50  30\"\n"));
        // The classes are in the order 10, 11, 12, 5; the type pages keep this order, while the
        // base-table grid sorts them as 005, 010, 011, 012.
        Write(QStringLiteral("zormklae.TST"),
              QString::fromUtf8("10  \"Recurve Herren\"\n11  \"Schüler\"\n12  \"Compound\"\n5  \"Fünf\"\n"));
        Write(QStringLiteral("zormklam.TST"), QStringLiteral("1  \"Recurve\"\n2  \"Compound\"\n"));
    }

    void FirstPageAndNewType()
    {
        TableEditorWizard f;
        f.open();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Tabelleneditor"));
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
        // At the start only TabSheet1 is visible.
        for (QWidget* page : {f.TabSheet5, f.TabSheet6, f.TabSheet7, f.TabSheet2, f.TabSheet3, f.TabSheet4})
            QVERIFY(!TabShown(f, page));
        QCOMPARE(f.TurnTab1->count(), 2);
        QCOMPARE(f.TurnTab1->item(1)->text(), QStringLiteral("TST Testsatz"));
        // Both controls stay disabled until a set is selected in TurnTab1.
        QVERIFY(!f.Weiter5->isEnabled());
        QVERIFY(!f.RadioGroup6->isEnabled());
        QCOMPARE(f.RadioGroup6->ItemIndex(), 1);

        f.TurnTab1->setCurrentRow(1);
        QVERIFY(f.Weiter5->isEnabled());
        QVERIFY(f.RadioGroup6->isEnabled());
        QTest::mouseClick(f.Weiter5, Qt::LeftButton);
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet5);
        QVERIFY(!TabShown(f, f.TabSheet1));
        QVERIFY(!f.TurnTab1->isEnabled());
        // Three types from zormturn.TST plus the entry for a new type.
        QCOMPARE(f.ListBox2->count(), 4);
        QVERIFY(f.ListBox2->item(0)->text().startsWith(QStringLiteral(" 3 Halle")));
        QCOMPARE(f.ListBox2->item(3)->text(), QStringLiteral("Neue Turnierart"));
        // Weiter2 stays disabled until a type is selected.
        QVERIFY(!f.Weiter2->isEnabled());

        f.ListBox2->setCurrentRow(3);
        QTest::mouseClick(f.Weiter2, Qt::LeftButton);
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
        QVERIFY(TabShown(f, f.TabSheet3) && TabShown(f, f.TabSheet4) && !TabShown(f, f.TabSheet5));
        QCOMPARE(f.Edit1->text(), QStringLiteral("TST"));
        // With types 3, 5 and 7 in the file, the new type is offered the number 8.
        QCOMPARE(f.Edit2->text(), QStringLiteral("8"));
        QCOMPARE(f.Edit3->text(), QStringLiteral("Neue Turnierart"));
        QCOMPARE(f.Edit4->text(), QStringLiteral("30"));
        QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
        QCOMPARE(f.RadioGroup3->ItemIndex(), 0);
        QCOMPARE(f.RadioGroup4->ItemIndex(), 0);
        QCOMPARE(f.RadioGroup5->Item(f.RadioGroup5->ItemIndex())->text(), QStringLiteral("10   Fitaturnier"));
        QCOMPARE(f.TurnGrid1->RowCount(), 1);
        QCOMPARE(f.TurnGrid2->RowCount(), 1);
        // A new type has no classes, so all four from zormklae.TST are offered.
        QCOMPARE(Column(f.EklBox, 0), (QStringList{"10", "11", "12", "5"}));
        QCOMPARE(Column(f.DistBox, 1), (QStringList{" 18  18        ", " 70  60  50  30"}));
        // While the type pages are open the base tables count as allocated; closing with Speichern
        // brings the count back to 0.
        QCOMPARE(BaseTablesAllocated, 1);

        // Saving a new number adds its record at the end of the file and leaves the bytes before
        // it unchanged.
        const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
        QCOMPARE(BaseTablesAllocated, 0);
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.TST"))),
                 before + Crlf(Header(8, QStringLiteral("Neue Turnierart"), QStringLiteral("2 30  0  0 3 3 10 9"))));
        QVERIFY(Boxes().shown.empty());
    }

    void ClassesMoveAndSavingChecksTheDistances()
    {
        TableEditorWizard f;
        OpenType(f, 0);
        // Type 3 holds classes 10 and 11; only the classes not in the type, 12 and 5, stay in
        // EklBox.
        QCOMPARE(Column(f.TurnGrid1, 0), (QStringList{"10", "11"}));
        QCOMPARE(Column(f.TurnGrid1, 1), (QStringList{"Recurve Herren", QString::fromUtf8("Schüler")}));
        QCOMPARE(Column(f.TurnGrid1, 2), (QStringList{"2", "1"}));
        QCOMPARE(Column(f.EklBox, 0), (QStringList{"12", "5"}));
        // Team class 9 is not in the team-class table: shown without a name.
        QCOMPARE(Column(f.TurnGrid2, 0), (QStringList{"9"}));
        QCOMPARE(Column(f.TurnGrid2, 1), (QStringList{QString()}));
        QCOMPARE(Column(f.MklBox, 1), (QStringList{"Recurve", "Compound"}));

        // ">" and back with "<": at the end, with an empty "Dist".
        f.TurnGrid1->SelectRow(1);
        // ExcludeEkl appends the selected class at the end of EklBox, and IncludeEkl appends it at
        // the end of TurnGrid1 with its distance cleared, which is why "10" comes back after "11"
        // with an empty third column.
        QTest::mouseClick(f.ExcludeEkl, Qt::LeftButton);
        QCOMPARE(Column(f.EklBox, 0), (QStringList{"12", "5", "10"}));
        f.EklBox->SelectRow(3);
        QTest::mouseClick(f.IncludeEkl, Qt::LeftButton);
        QCOMPARE(Column(f.TurnGrid1, 0), (QStringList{"11", "10"}));
        QCOMPARE(Column(f.TurnGrid1, 2), (QStringList{"1", ""}));
        QCOMPARE(Column(f.EklBox, 0), (QStringList{"12", "5"}));
        f.TurnGrid1->SelectRow(2);
        // MoveUp swaps the selected row with the one above and keeps the selection on the moved
        // row, here row 1.
        QTest::mouseClick(f.MoveUp, Qt::LeftButton);
        QCOMPARE(Column(f.TurnGrid1, 0), (QStringList{"10", "11"}));
        QCOMPARE(f.TurnGrid1->SelectedRows().value(0), 1);
        QTest::mouseClick(f.MoveUp, Qt::LeftButton);  // the first row stays
        QCOMPARE(Column(f.TurnGrid1, 0), (QStringList{"10", "11"}));

        // The empty "Dist" is refused; nothing is written and everything stays.
        const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
        // Saving from TabSheet4 still checks the class distances, and on an error the editor
        // switches to TabSheet3 where the faulty row is.
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(1));
        QCOMPARE(Boxes().shown[0].text,
                 QStringLiteral("Bei den Einzelklassen ist mindestens eine falsche Distanz-Nr. eingetragen"));
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet3);
        QVERIFY(f.isVisible());
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);

        // A number that is no whole number is refused as well.
        Type(f.TurnGrid1, 2, 1, QStringLiteral("1"));
        Type(f.TurnGrid1, 0, 2, QStringLiteral("1234"));  // a number longer than its field is cut
        QCOMPARE(f.TurnGrid1->Cell(0, 2), QStringLiteral("123"));
        Boxes().Clear();
        // Edit2 holds the type number; "4a" is refused before anything is written.
        f.Edit2->setText(QStringLiteral("4a"));
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(1));
        QCOMPARE(Boxes().shown[0].text, QString::fromUtf8("'4a' ist kein gültiger Integerwert"));
        QVERIFY(f.isVisible());
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);

        // Saved under "Nr." 4: a new record; record 3 stays.
        Boxes().Clear();
        // A number not yet in the file makes a new record, so record 3 is still read back
        // unchanged below.
        f.Edit2->setText(QStringLiteral("4"));
        f.Edit3->setText(QStringLiteral("Halle Kopie"));
        f.RadioGroup1->SetItemIndex(3);
        // Removing the only team class 9 leaves the saved record with a team class count of 0.
        f.TurnGrid2->SelectRow(1);
        QTest::mouseClick(f.ExcludeMkl, Qt::LeftButton);
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QVERIFY(Boxes().shown.empty());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        SetText(TableSetCode, QStringLiteral("TST"));
        QVERIFY(ReadTournamentTables(4));
        QCOMPARE(RoundCount, 4);
        QCOMPARE(ClassCount, 2);
        // The code that was cut to three digits in the grid is also what was stored.
        QCOMPARE(ClassCode[1], 123);
        QCOMPARE(ClassDistanceCode[0], 1);
        QCOMPARE(ClassDistanceCode[1], 1);
        QCOMPARE(TeamClassCount, 0);
        QVERIFY(ReadTournamentTables(3));
        QCOMPARE(ClassCode[0], 10);
        QCOMPARE(ClassDistanceCode[0], 2);
    }

    void UnlistedArrowValueAndTheThreeDCode()
    {
        TableEditorWizard f;
        OpenType(f, 1);  // type 5: highest arrow value 12, code 'D'
        // The value 12 from the header matches no item of RadioGroup5, so the group shows "  5
        // IFAA", and saving without changes writes 5 in that place.
        QCOMPARE(f.RadioGroup5->Item(f.RadioGroup5->ItemIndex())->text(), QStringLiteral("  5   IFAA"));
        // The code 'D' selects "3D DBSV", and 'D' is written back unchanged.
        QCOMPARE(f.RadioGroup2->Item(f.RadioGroup2->ItemIndex())->text(), QStringLiteral("3D DBSV"));
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QVERIFY(ReadBytes(Path(QStringLiteral("zormturn.TST")))
                    .contains(Crlf(Header(5, QStringLiteral("Drei D"), QStringLiteral("2 24  0  0 3 3  5 D")))));
    }

    void FailedSaveKeepsTheEditorAndTheFile()
    {
        const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
        // A non-empty directory under the backup's name cannot be removed, so saving fails before
        // zormturn.TST is touched.
        QDir().mkpath(Path(QStringLiteral("zormturn.bak/x")));  // the old backup cannot be deleted
        TableEditorWizard f;
        OpenType(f, 0);
        f.Edit3->setText(QStringLiteral("Neu"));
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(1));
        QCOMPARE(
            Boxes().shown[0].text,
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(Path(QStringLiteral("zormturn.TST"))));
        QVERIFY(f.isVisible());
        QCOMPARE(f.Edit3->text(), QStringLiteral("Neu"));
        // After the failure the base tables stay allocated and the typed name is kept, so the user
        // can try again.
        QCOMPARE(BaseTablesAllocated, 1);
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);

        // Once the obstacle is gone the same dialog saves, and the old file content ends up in
        // zormturn.bak.
        QDir(Path(QStringLiteral("zormturn.bak"))).removeRecursively();
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(ReadBytes(Path(QStringLiteral("zormturn.TST"))).contains("# 3 Neu "));
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.bak"))), before);
    }

    // "#100" would be read back as type 10: the editor refuses it and stays on the number.
    void NumberBeyondTwoDigitsIsRefused()
    {
        const QByteArray before = ReadBytes(Path(QStringLiteral("zormturn.TST")));
        TableEditorWizard f;
        OpenType(f, 0);
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.Edit2->setText(QStringLiteral("100"));
        QTest::mouseClick(f.Speichern, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(1));
        QCOMPARE(Boxes().shown[0].text, QStringLiteral("Die Nr. der Turnierart muss zwischen 1 und 99 liegen"));
        QVERIFY(f.isVisible());
        QCOMPARE(f.Edit2->text(), QStringLiteral("100"));
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormturn.TST"))), before);
        // The dialog is still open after the refusal, so the test closes it itself.
        f.reject();
    }

    void AllClassesStopAtTheLimit()
    {
        // 150 classes in the type (30 of them not in the class table), 80 available.
        QStringList numbers;
        // Codes 1 to 120 are in the class table (of 1 to 200) and 901 to 930 are not, which leaves
        // 80 classes, 121 to 200, to choose from.
        for (int i = 1; i <= 120; ++i)
            numbers << QString::number(i);
        for (int i = 901; i <= 930; ++i)
            numbers << QString::number(i);
        QString classes, table;
        // Class codes are written in four-character fields with a line break after every 20; the
        // next line gives 150 distances of 1.
        for (int i = 0; i < 150; ++i)
            classes += QStringLiteral("%1").arg(numbers[i], 4) + ((i + 1) % 20 == 0 ? "\n" : "");
        classes += "\n" + QStringLiteral("   1").repeated(150) + "\n";
        for (int i = 1; i <= 200; ++i)
            table += QStringLiteral("%1  \"K%1\"\n").arg(i);
        Write(QStringLiteral("zormturn.TST"),
              Header(1, QStringLiteral("Viele"), QStringLiteral("2 30 150  0 3 3 10 9")) + classes);
        Write(QStringLiteral("zormklae.TST"), table);
        TableEditorWizard f;
        OpenType(f, 0);
        QCOMPARE(f.TurnGrid1->RowCount() - 1, 150);
        QCOMPARE(f.EklBox->RowCount() - 1, 80);
        QCOMPARE(f.TurnGrid1->Cell(1, 150), QString());  // 930: no name

        // IncAllEkl stops at 199 classes: 150 + 49 = 199, so 121 to 169 are moved, and 31 classes
        // stay, the first being 170.
        QTest::mouseClick(f.IncAllEkl, Qt::LeftButton);
        QCOMPARE(f.TurnGrid1->RowCount() - 1, 199);
        QCOMPARE(f.EklBox->RowCount() - 1, 31);
        QCOMPARE(f.EklBox->Cell(0, 1), QStringLiteral("170"));
        QCOMPARE(Boxes().shown.size(), size_t(1));
        QCOMPARE(Boxes().shown[0].text, QStringLiteral("Maximalzahl 199 Klassen pro Turnier erreicht"));
        f.EklBox->SelectRow(1);
        // Adding one more is refused with a second message box, and EklBox keeps its 31 rows.
        QTest::mouseClick(f.IncludeEkl, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(2));
        QCOMPARE(f.EklBox->RowCount() - 1, 31);

        // Excluding all moves the 199 classes back, 31 + 199 = 230, including the 30 without a
        // name.
        QTest::mouseClick(f.ExcAllEkl, Qt::LeftButton);
        QCOMPARE(f.TurnGrid1->RowCount(), 1);
        QCOMPARE(f.EklBox->RowCount() - 1, 230);
        // Cancelling also releases the base tables.
        QTest::mouseClick(f.Abbrechen4, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(BaseTablesAllocated, 0);
    }

    void BaseTablesAreEditedAndOnlyChangedOnesWritten()
    {
        const QByteArray teamsBefore = ReadBytes(Path(QStringLiteral("zormklam.TST")));
        TableEditorWizard f;
        f.open();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.TurnTab1->setCurrentRow(1);
        // Item 0 of RadioGroup6 leads to the base-table pages TabSheet6 and TabSheet7 instead of
        // the type list.
        f.RadioGroup6->SetItemIndex(0);
        QTest::mouseClick(f.Weiter5, Qt::LeftButton);
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet6);
        QVERIFY(TabShown(f, f.TabSheet7) && !TabShown(f, f.TabSheet1) && !TabShown(f, f.TabSheet2));
        QCOMPARE(Column(f.EklGrid1, 0), (QStringList{"005", "010", "011", "012"}));
        QCOMPARE(Column(f.DistGrid1, 1), (QStringList{" 70", " 18"}));
        // Distances are shown in three-character fields; missing ones are blank.
        QCOMPARE(Column(f.DistGrid1, 4), (QStringList{" 30", "   "}));
        // Codes of rows read from the file are read-only, while their names can be edited.
        QVERIFY(!f.EklGrid1->IsCellEditable(0, 1));
        QVERIFY(f.EklGrid1->IsCellEditable(1, 1));

        // A class whose name is cleared is left out when the table is written.
        Type(f.EklGrid1, 1, 2, QString());  // "Recurve Herren" cleared: dropped
        // A new row is appended and made current: a header row, four classes and the new row give
        // 6 rows.
        QTest::mouseClick(f.Ezufbutt, Qt::LeftButton);
        QCOMPARE(f.EklGrid1->RowCount(), 6);
        QCOMPARE(f.EklGrid1->CurrentRow(), 5);
        Type(f.EklGrid1, 0, 5, QStringLiteral("7"));
        Type(f.EklGrid1, 1, 5, QStringLiteral("Sieben"));
        QVERIFY(f.EklGrid1->IsCellEditable(0, 1));

        // As in the class grid, only the new row's code can be edited.
        QTest::mouseClick(f.Dzufbutt, Qt::LeftButton);
        QVERIFY(!f.DistGrid1->IsCellEditable(0, 1));
        QVERIFY(f.DistGrid1->IsCellEditable(0, 3));
        Type(f.DistGrid1, 0, 3, QStringLiteral("003"));
        Type(f.DistGrid1, 1, 3, QStringLiteral("70"));

        // Button3 writes only the tables that were changed, so zormklam.TST keeps its bytes.
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(Boxes().shown.empty());
        // Classes are written sorted by number, 5, 7, 11, 12; existing codes keep their three
        // digits, and the new one is written as typed.
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormklae.TST"))),
                 Crlf(QString::fromUtf8("005  \"Fünf\"\n7  \"Sieben\"\n011  \"Schüler\"\n012  \"Compound\"\n")));
        QCOMPARE(
            ReadBytes(Path(QStringLiteral("zormdist.TST"))),
            Crlf(QStringLiteral("001  \" 70  60  50  30\"\n002  \" 18  18        \"\n003  \" 70            \"\n")));
        QCOMPARE(ReadBytes(Path(QStringLiteral("zormklam.TST"))), teamsBefore);
        // After saving, the typed "70" is shown in its three-character field.
        QCOMPARE(f.DistGrid1->Cell(1, 3), QStringLiteral(" 70"));

        // Shown again: the first page, flags cleared, and "Abbrechen" writes nothing.
        f.open();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
        QCOMPARE(DistGridModified, 0);
        QVERIFY(f.TurnTab1->isEnabled());
        QTest::mouseClick(f.Abbrechen2, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void MissingFilesEndTheProgram()
    {
        QFile::remove(Path(QStringLiteral("zormturn.TST")));
        TableEditorWizard f;
        f.open();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.TurnTab1->setCurrentRow(1);
        f.RadioGroup6->SetItemIndex(0);
        QTest::mouseClick(f.Weiter5, Qt::LeftButton);
        QCOMPARE(Boxes().shown.size(), size_t(1));
        // A missing type file is reported with a box of kind "Fehler".
        QCOMPARE(Boxes().shown[0].kind, QStringLiteral("Fehler"));
        QCOMPARE(Boxes().shown[0].text,
                 QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(Path(QStringLiteral("zormturn.TST"))));
        // The dialog closes only after the message box, so QTRY_VERIFY keeps checking until it is
        // hidden or the timeout ends.
        QTRY_VERIFY(!f.isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot, with init() before each one; the
// .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TableEditorWizardTest)
#include "TableEditorWizard_test.moc"
