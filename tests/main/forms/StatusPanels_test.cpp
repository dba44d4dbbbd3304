// The main window's status panels as assistive tools see them: each panel's accessible name
// is the text it shows, and follows it when it changes.
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "main/forms/MainWindow.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class StatusPanelsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Asks Qt's accessibility layer for the interface of `w` and returns its Name text, which is
    // what a screen reader would announce.
    static QString HeardName(QWidget* w)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Without an interface, a fixed marker string is returned, so the comparison fails with a
        // readable value instead of dereferencing null.
        return a ? a->text(QAccessible::Name) : QStringLiteral("<nicht zugänglich>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        // For the whole run, relative paths resolve inside the temporary folder.
        QDir::setCurrent(dir.path());
    }

    void aScreenReaderHearsWhatThePanelsShow()
    {
        testsupport::ResetProgramState();
        FirstActivation = 0;
        MainWindow w;
        w.show();
        // The panels are queried only once the window is exposed on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(HeardName(w.StatusPanel[0]), QStringLiteral("Ausgabe: Bildschirm"));
        QCOMPARE(HeardName(w.StatusPanel[1]), QStringLiteral("Länderwertung: Aus"));
        QCOMPARE(HeardName(w.StatusPanel[2]), QStringLiteral("Außer Konkurrenz: Aus"));

        // Worked values: panel 0 set to 2 must read "Ausgabe: Datei", and panels 1 and 2 set to 1
        // must read "Ein".
        SetStatusPanel(0, 2);
        SetStatusPanel(1, 1);
        SetStatusPanel(2, 1);
        // The names are read right after the calls, with no event processing in between, so each
        // accessible name must change together with the panel's text.
        QCOMPARE(HeardName(w.StatusPanel[0]), QStringLiteral("Ausgabe: Datei"));
        QCOMPARE(HeardName(w.StatusPanel[1]), QStringLiteral("Länderwertung: Ein"));
        QCOMPARE(HeardName(w.StatusPanel[2]), QStringLiteral("Außer Konkurrenz: Ein"));
    }
};

QTEST_MAIN(StatusPanelsTest)
#include "StatusPanels_test.moc"
