// The fee grid: how fees and codes show, "#" for the last value taken, "Texte editieren",
// the copy back into the class tables, and the grid's height by the number of classes.
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/InfoTexts.h"
#include "entry/forms/ClassFeesDialog.h"
#include "platform/qt/Grid.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the class-fee dialog through its grid. Grid cells are addressed as column then row, with
// row 0 as the title row: column 0 holds the class code, 1 the name, 2 the distance text and 3 the
// fee. Each test starts from the three classes set in init and opens a fresh dialog. It types
// through the grid's line editor or clicks the buttons, then checks the grid cells and the global
// class tables that OK writes back. Button1 is OK; Button2 moves input from the fee column to the
// two text columns.
class ClassFeesDialogTest : public QObject {
    Q_OBJECT

    static void Open(ClassFeesDialog& form)
    {
        // open() shows the dialog window-modally without blocking, so the test can go on driving
        // it; the wait makes sure the key clicks reach an active window.
        form.open();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Types into the open editor of the current cell and leaves it by Enter.
    static void Type(ClassFeesDialog& form, const QString& text)
    {
        // A null editor means no cell is being edited; QVERIFY then fails the test and leaves this
        // helper.
        QLineEdit* editor = form.GeldGrid1->Editor();
        QVERIFY(editor);
        // Selecting first makes the typed text replace the cell's content instead of being
        // inserted into it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // Enter commits the cell and moves the cursor down one row, so the next Type after a fee
        // in row 1 lands in row 2.
        QTest::keyClick(editor, Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        // LastFeeEntry outlives a dialog, as the second showing in the hash test proves, so
        // clearing it keeps one test's typing from feeding another test's "#".
        LastFeeEntry.clear();
        ClassCount = 3;
        const char* names[3] = {"Schüler A", "Herren", "Damen"};
        for (int i = 0; i < 3; ++i) {
            // Codes 0, 5 and 10 appear in the title row as " 00", " 05" and so on.
            ClassCode[i] = i * 5;
            SetText(ClassName[i], QString::fromUtf8(names[i]));
            SetText(ClassDistanceText[i], QStringLiteral("18 m"));
        }
        // A zero fee shows as an empty cell, 7.5 as " 7.50" padded to five characters, and 150 as
        // "150.00".
        ClassStartFee[0] = 0.0f;
        ClassStartFee[1] = 7.5f;
        ClassStartFee[2] = 150.0f;
    }

    void ShowsTheClassesAndFeesAndOkMarksTheTournament()
    {
        ClassFeesDialog form;
        Open(form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Startgeld pro Klasse"));
        platform::Grid* g = form.GeldGrid1;
        // One title row plus three class rows.
        QCOMPARE(g->RowCount(), 4);
        QCOMPARE(g->Cell(0, 0), QStringLiteral("Kl."));
        QCOMPARE(g->Cell(0, 1), QStringLiteral(" 00"));
        QCOMPARE(g->Cell(0, 2), QStringLiteral(" 05"));
        QCOMPARE(g->Cell(1, 1), QString::fromUtf8("Schüler A"));
        QCOMPARE(g->Cell(3, 1), QString());
        QCOMPARE(g->Cell(3, 2), QStringLiteral(" 7.50"));
        QCOMPARE(g->Cell(3, 3), QStringLiteral("150.00"));
        // The cursor starts on the fee of the first class.
        QCOMPARE(g->CurrentCol(), 3);
        QCOMPARE(g->CurrentRow(), 1);
        // In fee mode only column 3 takes input; the name and distance columns are read-only.
        QVERIFY(!g->IsCellEditable(1, 1) && !g->IsCellEditable(2, 1) && g->IsCellEditable(3, 1));

        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // OK sets DataModified even though nothing was typed, and the fees read back unchanged
        // from their text form.
        QCOMPARE(DataModified, 1);
        QCOMPARE(ClassStartFee[0], 0.0f);
        QCOMPARE(ClassStartFee[1], 7.5f);
        QCOMPARE(ClassStartFee[2], 150.0f);
        QCOMPARE(ToQString(ClassName[0]), QString::fromUtf8("Schüler A"));
    }

    void HashTakesTheLastValueAlsoInTheTextColumns()
    {
        ClassFeesDialog form;
        Open(form);
        Type(form, QStringLiteral("#"));  // first value of the run: empty
        QCOMPARE(form.GeldGrid1->Cell(3, 1), QString());
        // After Enter the cursor is on the second class's fee; the comma is kept in the cell as
        // typed.
        Type(form, QStringLiteral("12,50"));
        Type(form, QStringLiteral("#"));
        // The "#" in the third fee copies the last typed value, "12,50", verbatim.
        QCOMPARE(form.GeldGrid1->Cell(3, 3), QStringLiteral("12,50"));

        QTest::mouseClick(form.Button2, Qt::LeftButton);  // "Texte editieren"
        // Text mode makes the name column editable, makes the fee column read-only and moves the
        // cursor to column 1.
        QVERIFY(form.GeldGrid1->IsCellEditable(1, 1) && !form.GeldGrid1->IsCellEditable(3, 1));
        QCOMPARE(form.GeldGrid1->CurrentCol(), 1);
        const QString name = QStringLiteral("Recurve Herren Master Lang");
        Type(form, name);
        // Row 2, column 2 is the distance text of the second class; the "#" there takes the name
        // typed in the name column, so the last value is shared across columns.
        form.GeldGrid1->SetCurrentCell(2, 2);
        Type(form, QStringLiteral("#"));
        QCOMPARE(form.GeldGrid1->Cell(2, 2), name);

        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(ClassStartFee[0], 0.0f);
        // The text "12,50" reads back as 12.0, so parsing stops at the comma; the empty first fee
        // stays 0.
        QCOMPARE(ClassStartFee[2], 12.0f);
        QCOMPARE(ToQString(ClassName[0]), name);
        // The distance text keeps only the first 15 characters of the copied name, while the name
        // column takes it whole.
        QCOMPARE(ToQString(ClassDistanceText[1]), name.left(15));
        QCOMPARE(LastFeeEntry, name);

        // The next showing starts again with the fees.
        Open(form);
        QVERIFY(!form.GeldGrid1->IsCellEditable(1, 1) && form.GeldGrid1->IsCellEditable(3, 1));
        // The stored 12.0 now shows in the dot format, "12.00".
        QCOMPARE(form.GeldGrid1->Cell(3, 3), QStringLiteral("12.00"));
        form.close();
    }

    void FeesWiderThanFiveCharactersSurvivePassingThrough()
    {
        ClassStartFee[0] = 100.25f;  // "100.25"
        ClassStartFee[1] = 1234.5f;  // "1234.50"
        ClassFeesDialog form;
        Open(form);
        // The editor opens with the full six-character text, not cut to the five-character width
        // of " 7.50".
        QCOMPARE(form.GeldGrid1->Editor()->text(), QStringLiteral("100.25"));
        QTest::keyClick(form.GeldGrid1->Editor(), Qt::Key_Return);
        QCOMPARE(form.GeldGrid1->Editor()->text(), QStringLiteral("1234.50"));
        QTest::keyClick(form.GeldGrid1->Editor(), Qt::Key_Return);
        // After only Enter was pressed in both cells, OK writes back exactly the values that were
        // shown.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(ClassStartFee[0], 100.25f);
        QCOMPARE(ClassStartFee[1], 1234.5f);
        QCOMPARE(LastFeeEntry, QString());  // nothing was typed
    }

    void TabPassesOverTheColumnsThatCannotBeTypedIn()
    {
        ClassFeesDialog form;
        Open(form);
        platform::Grid* g = form.GeldGrid1;
        // QTRY waits until the cursor has reached the cell, and an editor must be open at each
        // stop.
        auto expectAt = [g](int col, int row) {
            QTRY_VERIFY(g->CurrentCol() == col && g->CurrentRow() == row);
            QVERIFY(g->Editor());
        };
        // Tab moves down the fee column from row 1 to row 2 and Backtab back up, passing over the
        // read-only columns.
        QTest::keyClick(g->Editor(), Qt::Key_Tab);
        expectAt(3, 2);
        QTest::keyClick(g->Editor(), Qt::Key_Backtab);
        expectAt(3, 1);
        // A click on a name while the fees are edited leaves the cursor where it was.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 1)).center());
        expectAt(3, 1);

        QTest::mouseClick(form.Button2, Qt::LeftButton);  // "Texte editieren"
        expectAt(1, 1);
        // In text mode Tab goes from the name to the distance and then to the next row's name;
        // Backtab reverses the last step.
        QTest::keyClick(g->Editor(), Qt::Key_Tab);
        expectAt(2, 1);
        QTest::keyClick(g->Editor(), Qt::Key_Tab);
        expectAt(1, 2);
        QTest::keyClick(g->Editor(), Qt::Key_Backtab);
        expectAt(2, 1);
        form.close();
    }

    void GridHeightFollowsTheClassCount()
    {
        ClassFeesDialog form;
        // ClassCount is set after the dialog is constructed, so the rows and the height are taken
        // when it opens.
        ClassCount = 9;
        Open(form);
        QCOMPARE(form.GeldGrid1->DefaultRowHeight(), 21);
        // Nine classes give ten rows of 21 pixels, which are 210 of the 242.
        QCOMPARE(form.GeldGrid1->height(), 242);
        form.close();
        ClassCount = 16;
        Open(form);
        // With sixteen classes the height equals MaxGridHeight.
        QCOMPARE(form.GeldGrid1->height(), ClassFeesDialog::MaxGridHeight);
        form.close();

        // No classes: the title row only; OK copies nothing but still marks the tournament.
        ClassCount = 0;
        Open(form);
        QCOMPARE(form.GeldGrid1->RowCount(), 1);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(DataModified, 1);
        // ClassStartFee[1] still holds the 7.5 from init, so OK wrote no class entry.
        QCOMPARE(ClassStartFee[1], 7.5f);
    }
};

QTEST_MAIN(ClassFeesDialogTest)
#include "ClassFeesDialog_test.moc"
