// The list-header dialog: only lines typed in are copied, never beyond their 30 characters;
// the main window learns whether it closed with "OK".
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "entry/forms/ListHeaderDialog.h"
#include "main/forms/MainWindow.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class ListHeaderDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    void init()
    {
        testsupport::ResetProgramState();
        QDir::setCurrent(dir.path());
    }

    void OnlyTypedLinesAreCopiedAndCut()
    {
        ListHeader header{};
        SetText(header.Title, QStringLiteral("Kreismeisterschaft"));
        SetText(header.Place, QStringLiteral("Halle"));
        EditedListHeader = &header;
        ListHeaderDialog form;
        form.open();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.lkopftz1->text(), QStringLiteral("Kreismeisterschaft"));
        QCOMPARE(form.lkopftz4->text(), QStringLiteral("Halle"));
        QVERIFY(form.lkopftz1->hasFocus());

        // Passing through an edit without typing changes nothing.
        form.lkopftz2->setFocus(Qt::TabFocusReason);
        form.lkopftz3->setFocus(Qt::TabFocusReason);
        QCOMPARE(DataModified, 0);

        QTest::keyClicks(form.lkopftz3, QString(40, u'7'));
        form.lkopftz4->setFocus(Qt::TabFocusReason);
        QCOMPARE(ToQString(header.Date), QString(30, u'7'));
        QCOMPARE(DataModified, 1);
        QCOMPARE(ToQString(header.Title), QStringLiteral("Kreismeisterschaft"));

        // OK by Enter takes the edit that still has the focus.
        form.lkopftz4->selectAll();
        QTest::keyClicks(form.lkopftz4, QStringLiteral("Sporthalle"));
        QTest::keyClick(form.lkopftz4, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(ToQString(header.Place), QStringLiteral("Sporthalle"));
    }

    void MainWindowSavesAndFillsTheGroupOnlyAfterOk()
    {
        MainWindow w;
        ClearTournamentData();
        TournamentFilePath = dir.path() + QStringLiteral("/Kreis.td8");
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        RoundCount = 1;
        CurrentGroup = 1;
        GroupCount = 1;
        QFile::remove(TournamentFilePath);

        // Closed by Esc after typing: the line is in memory, but nothing is saved or copied.
        QString caption;
        QTimer::singleShot(0, [&caption] {
            auto* form = qobject_cast<ListHeaderDialog*>(QApplication::activeModalWidget());
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            caption = form->windowTitle();
            QTest::keyClicks(form->lkopftz1, QStringLiteral("Vereinsturnier"));
            form->lkopftz2->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->lkopftz2, Qt::Key_Escape);
        });
        w.ListenkopfTurnier1Click();
        QCOMPARE(caption, QStringLiteral("Listenkopf Turnier"));
        QCOMPARE(ToQString(TournamentHeader.Title), QStringLiteral("Vereinsturnier"));
        QCOMPARE(DataModified, 1);
        QVERIFY(!QFile::exists(TournamentFilePath));
        QCOMPARE(GroupHeaders[0].Title[0], u'\0');

        // With OK: saved, and the group without header lines takes the tournament's.
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<ListHeaderDialog*>(QApplication::activeModalWidget());
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            form->Button1->click();
        });
        w.ListenkopfTurnier1Click();
        QCOMPARE(ToQString(GroupHeaders[0].Title), QStringLiteral("Vereinsturnier"));
        QCOMPARE(DataModified, 0);
        QCOMPARE(testsupport::ReadBytes(TournamentFilePath), TournamentFileBytes());

        // The group's header: the caption, and the group's own line.
        QTimer::singleShot(0, [&caption] {
            auto* form = qobject_cast<ListHeaderDialog*>(QApplication::activeModalWidget());
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            caption = form->windowTitle();
            form->lkopftz2->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(form->lkopftz2, QStringLiteral("Gruppe A"));
            form->Button1->setFocus(Qt::TabFocusReason);
            form->Button1->click();
        });
        w.ListenkopfGruppe1Click();
        QCOMPARE(caption, QStringLiteral("Listenkopf Gruppe"));
        QCOMPARE(ToQString(GroupHeaders[0].Subtitle), QStringLiteral("Gruppe A"));
        QCOMPARE(TournamentHeader.Subtitle[0], u'\0');
        QCOMPARE(DataModified, 0);
    }
};

QTEST_MAIN(ListHeaderDialogTest)
#include "ListHeaderDialog_test.moc"
