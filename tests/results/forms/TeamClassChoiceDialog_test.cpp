// The team-class choice: only classes in use are offered, clicks toggle the flags, the
// choice stays whether the dialog ends with Ok or Abbrechen.
#include "data/Globals.h"
#include "data/Text.h"
#include "results/forms/TeamClassChoiceDialog.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

class TeamClassChoiceDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;
private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        MaxTeams = 99;
        TeamClassCount = 3;
        const char* names[] = {"Recurve", "Compound", "Blank"};
        for (int k = 0; k < 3; ++k) {
            TeamClassCode[k] = k + 1;
            SetText(TeamClassName[k], QString::fromLatin1(names[k]));
        }
        for (int k = 0; k < 99; ++k)
            TeamClassSelected[k] = -1;
        // Teams of classes 1 and 3 only.
        SetText(Teams[0].ClassText, QStringLiteral("1"));
        SetText(Teams[5].ClassText, QStringLiteral("3"));
    }

    void offersOnlyClassesInUseAndKeepsTheChoice()
    {
        TeamClassChoiceDialog& d = MannklassDialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Auswahl Mannschaftsklassen"));
        TeamClassSelected[2] = 1;
        // The checks run inside the open dialog; it is closed whatever they find.
        auto checks = [&] {
            QCOMPARE(d.MannklassGrid1->rowCount(), 3);
            QVERIFY(!d.MannklassGrid1->isRowHidden(0));
            QVERIFY(d.MannklassGrid1->isRowHidden(1));
            QVERIFY(!d.MannklassGrid1->isRowHidden(2));
            QCOMPARE(d.MannklassGrid1->item(0, 1)->text(), QStringLiteral("Recurve"));
            QCOMPARE(d.MannklassGrid1->item(2, 0)->text(), QStringLiteral("X"));
            QCOMPARE(TeamClassSelected[0], 0);   // in use: decided now
            QCOMPARE(TeamClassSelected[1], -1);  // not in use: left as it was
            // A click on Recurve's row chooses it, a second click takes it back, a third again.
            d.MannklassGrid1ClickCell(1, 1);
            QCOMPARE(TeamClassSelected[0], 1);
            QCOMPARE(d.MannklassGrid1->item(0, 0)->text(), QStringLiteral("X"));
            d.MannklassGrid1ClickCell(1, 0);
            QCOMPARE(TeamClassSelected[0], 0);
            d.MannklassGrid1ClickCell(0, 0);  // the heading row changes nothing
            QCOMPARE(TeamClassSelected[0], 0);
            // Through the grid itself: row 0 of the table is class 0.
            Q_EMIT d.MannklassGrid1->cellClicked(0, 0);
            QCOMPARE(TeamClassSelected[0], 1);
        };
        QTimer::singleShot(0, [&] {
            checks();
            d.Butt2Ok->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(!d.MannklassGrid1->isRowHidden(1));  // rows shown again on closing
        QCOMPARE(TeamClassSelected[0], 1);
        QCOMPARE(TeamClassSelected[2], 1);
    }

    void selectAllThenCancelKeepsTheFlags()
    {
        TeamClassChoiceDialog& d = MannklassDialog();
        QTimer::singleShot(0, [&] {
            d.Button1->click();
            d.Butt3Cancel->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(TeamClassSelected[0], 1);
        QCOMPARE(TeamClassSelected[1], -1);
        QCOMPARE(TeamClassSelected[2], 1);

        QString before, after;
        QTimer::singleShot(0, [&] {
            before = d.MannklassGrid1->item(0, 0)->text();
            d.Button4->click();
            after = d.MannklassGrid1->item(2, 0)->text();
            d.Butt2Ok->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(before, QStringLiteral("X"));
        QCOMPARE(after, QStringLiteral(" "));
        QCOMPARE(TeamClassSelected[0], 0);
        QCOMPARE(TeamClassSelected[1], -1);
        QCOMPARE(TeamClassSelected[2], 0);
    }
};

QTEST_MAIN(TeamClassChoiceDialogTest)
#include "TeamClassChoiceDialog_test.moc"
