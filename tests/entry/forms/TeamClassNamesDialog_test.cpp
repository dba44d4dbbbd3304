// Team-class names: read-only until "Texte editieren", which marks the tournament at once;
// leaving the grid copies the names back within their 26 characters.
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/forms/TeamClassNamesDialog.h"
#include "platform/qt/Grid.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the dialog only through its grid and its two buttons, each test starting from the two
// team classes that init stores, with codes 1 and 12.
class TeamClassNamesDialogTest : public QObject {
    Q_OBJECT

    static void Open(TeamClassNamesDialog& form)
    {
        // Open waits until the window is active, so that clicks and keys sent afterwards reach
        // this dialog and not another window.
        form.open();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        TeamClassCount = 2;
        TeamClassCode[0] = 1;
        TeamClassCode[1] = 12;
        SetText(TeamClassName[0], QStringLiteral("Recurve"));
        SetText(TeamClassName[1], QStringLiteral("Compound"));
    }

    void NamesAreEditedOnlyAfterTexteEditieren()
    {
        TeamClassNamesDialog form;
        Open(form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Bezeichnung Mannschaftsklassen"));
        platform::Grid* g = form.MKLNamGrid1;
        // Cell takes column, then row: row 1 holds the first class, and its code 1 is shown with a
        // leading space and two digits.
        QCOMPARE(g->Cell(0, 1), QStringLiteral(" 01"));
        QCOMPARE(g->Cell(1, 2), QStringLiteral("Compound"));
        QVERIFY(!g->IsCellEditable(1, 1));
        // The grid is sized to its three rows, one header row and two classes, at 21 pixels each
        // plus 2: 65 pixels.
        QCOMPARE(g->height(), 21 * 3 + 2);

        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(DataModified, 1);
        QVERIFY(g->IsCellEditable(1, 1));
        QLineEdit* editor = g->Editor();
        QVERIFY(editor);
        editor->selectAll();
        // Thirty characters are typed, but only the first 26 reach the stored name.
        QTest::keyClicks(editor, QString(30, u'B'));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(ToQString(TeamClassName[0]), QString(26, u'B'));
        QCOMPARE(ToQString(TeamClassName[1]), QStringLiteral("Compound"));

        // Shown again: read-only, with the stored names.
        DataModified = 0;
        Open(form);
        QVERIFY(!g->IsCellEditable(1, 1));
        QCOMPARE(g->Cell(1, 1), QString(26, u'B'));
        // Closing with Button1 marks the tournament even when nothing was edited, since
        // DataModified was set back to 0 before reopening.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(DataModified, 1);
    }

    void ManyClassesScroll()
    {
        TeamClassNamesDialog form;
        // The count is raised after construction but before Open, so the grid is built at opening:
        // 36 classes plus the header give 37 rows, and the height stops at MaxGridHeight.
        TeamClassCount = 36;
        Open(form);
        QCOMPARE(form.MKLNamGrid1->RowCount(), 37);
        QCOMPARE(form.MKLNamGrid1->height(), TeamClassNamesDialog::MaxGridHeight);
        form.close();
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, calling init before
// each one.
QTEST_MAIN(TeamClassNamesDialogTest)
#include "TeamClassNamesDialog_test.moc"
