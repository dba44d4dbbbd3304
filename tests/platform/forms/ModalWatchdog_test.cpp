// The watchdog of the form tests: a modal window that nobody answers is closed after the
// limit, the test goes on, and the failure is reported. That exec() returns at all is the
// proof of the closing; how long after the limit it comes is up to the machine's load.
#include "support/ModalWatchdog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using testsupport::ModalWatchdog;

class ModalWatchdogTest : public QObject {
    Q_OBJECT

    static const int Limit = 300;

private Q_SLOTS:
    void unansweredBoxIsClosedAfterTheLimit()
    {
        ModalWatchdog watchdog(Limit, ModalWatchdog::Report::RecordOnly);
        QMessageBox box(
            QMessageBox::Warning, QStringLiteral("Warnung"), QStringLiteral("Ringzahl nicht möglich"), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        QElapsedTimer clock;
        clock.start();
        box.exec();
        QVERIFY2(clock.elapsed() >= Limit, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!box.isVisible());
        QCOMPARE(watchdog.Closed(),
                 QStringList{QStringLiteral("QMessageBox \"Warnung\": \"Ringzahl nicht möglich\" [OK]")});
    }

    // A box over a dialog: both are closed, top first; a box that the code under test opens
    // after that is closed too.
    void nestedWindowsAndTheNextBoxAreClosed()
    {
        ModalWatchdog watchdog(Limit, ModalWatchdog::Report::RecordOnly);
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Scheibeneinteilung"));
        bool wentOn = false;
        QTimer::singleShot(0, &dialog, [&] {
            QMessageBox first(QMessageBox::Question,
                              QStringLiteral("Achtung"),
                              QStringLiteral("Löschen?"),
                              QMessageBox::NoButton,
                              &dialog);
            first.exec();
            QMessageBox next(
                QMessageBox::NoIcon, QStringLiteral("Fehler"), QStringLiteral("Ende"), QMessageBox::NoButton, &dialog);
            next.exec();
            wentOn = true;
        });
        dialog.exec();
        QVERIFY(wentOn);
        QCOMPARE(watchdog.Closed(),
                 QStringList({QStringLiteral("QMessageBox \"Achtung\": \"Löschen?\" [OK]"),
                              QStringLiteral("QDialog \"Scheibeneinteilung\""),
                              QStringLiteral("QMessageBox \"Fehler\": \"Ende\" [OK]")}));
    }

    // A window answered within the limit is left alone, however long the test runs.
    void answeredWindowsAreLeftAlone()
    {
        ModalWatchdog watchdog(Limit, ModalWatchdog::Report::RecordOnly);
        for (int i = 0; i < 3; ++i) {
            QDialog dialog;
            QTimer::singleShot(Limit / 2, &dialog, &QDialog::accept);
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        }
        QVERIFY(watchdog.Closed().isEmpty());
    }

    // In its normal mode the watchdog fails the running test.
    void closingFailsTheTest()
    {
        ModalWatchdog watchdog(Limit);
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Ergebnisse"));
        QEXPECT_FAIL("", "the watchdog reports the window it had to close", Continue);
        dialog.exec();
        QCOMPARE(watchdog.Closed(), QStringList{QStringLiteral("QDialog \"Ergebnisse\"")});
    }
};

QTEST_MAIN(ModalWatchdogTest)
#include "ModalWatchdog_test.moc"
