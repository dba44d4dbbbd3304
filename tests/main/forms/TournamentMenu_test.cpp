// The tournament commands from the main window's menu: a new tournament from the shipped
// table set, then reopening it through "Letzte Datei".
#include "data/TournamentFile.h"
#include "data/Globals.h"
#include "main/forms/NewTournamentDialog.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// initTestCase copies the shipped table set into a temporary folder. The one test then drives the
// tournament menu commands against that folder.
class TournamentMenuTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    QTemporaryDir dir;

    // Lists the actions that need an open tournament. Submenus are listed through their menu
    // action, so enabling or disabling them covers the whole submenu.
    static QList<QAction*> TournamentItems(const MainWindow& w)
    {
        return {w.Speichern1,
                w.Gruppeladen1->menuAction(),
                w.NeueGruppe1,
                w.Ringeloesch1,
                w.Mannloesch1,
                w.Turnierartndern1,
                w.Info1->menuAction(),
                w.Einteilung1->menuAction(),
                w.Ringe1->menuAction(),
                w.Extras1->menuAction(),
                w.Startlisten1,
                w.Anwesenheit1,
                w.Ergebnisse1,
                w.Schusszettel1,
                w.Startkarten1,
                w.Finalliste1,
                w.Doppelrunde1->menuAction(),
                w.RingOption1,
                w.Export1,
                w.Urkunde1->menuAction(),
                w.Urkunde2,
                w.Namensliste1};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("TABEL"));
        QDir(dir.path()).mkpath(QStringLiteral("turniere"));
        // If the variable is unset, the path becomes /data/TABEL; should that folder not exist,
        // nothing is copied.
        const QString shipped = QString::fromLocal8Bit(qgetenv("ZORMEK_SOURCE_DIR")) + QStringLiteral("/data/TABEL");
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped + QStringLiteral("/") + name, dir.filePath(QStringLiteral("TABEL/") + name)));
        QDir::setCurrent(dir.path());
    }

    void NewTournamentThenLastFile()
    {
        MainWindow w;
        const QList<QAction*> items = TournamentItems(w);
        // The 22 actions are all disabled while no tournament is open.
        QCOMPARE(items.size(), 22);
        for (QAction* a : items)
            QVERIFY(!a->isEnabled());

        // The dialog runs modally: choose the set and the indoor type once it is up.
        bool chosen = false;
        // trigger blocks inside the modal dialog, so this zero-delay timer runs once the dialog's
        // event loop is up. It picks the first table set and the first row containing "Halle"; if
        // no row matches, the row is -1 and the test fails. It then accepts with Button1.
        QTimer::singleShot(0, this, [&chosen] {
            NewTournamentDialog& form = Form<NewTournamentDialog>();
            QVERIFY(form.isVisible());
            form.TurnTab1->item(0)->setSelected(true);
            const int indoor =
                form.ListBox2->findItems(QStringLiteral("Halle"), Qt::MatchContains).isEmpty()
                    ? -1
                    : form.ListBox2->row(form.ListBox2->findItems(QStringLiteral("Halle"), Qt::MatchContains).first());
            QVERIFY(indoor >= 0);
            form.ListBox2->item(indoor)->setSelected(true);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            chosen = true;
        });
        // The answer has no extension; the check below finds the file saved as Kreis.td8.
        platform::RecordingFileDialogsDouble().answers.push_back(dir.filePath(QStringLiteral("turniere/Kreis")));
        w.NeuesTurnier1->trigger();
        // Proves the timed lambda actually ran before the dialog closed.
        QVERIFY(chosen);
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.20           Turnier: Kreis"));
        for (QAction* a : items)
            QVERIFY(a->isEnabled());
        // The file on disk must match byte for byte what TournamentFileBytes gives for the state
        // now in memory.
        QCOMPARE(testsupport::ReadBytes(dir.filePath(QStringLiteral("turniere/Kreis.td8"))), TournamentFileBytes());
        QCOMPARE(RoundCount, 2);
        QCOMPARE(ArrowsPerRound, 30);
        QCOMPARE(w.LetzteDatei1->text(), QStringLiteral("Kreis.gr1"));
        QVERIFY(w.LetzteDatei1->isEnabled());

        // A second group, then group 1 again and "Letzte Datei".
        w.NeueGruppe1->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.20           Turnier: Kreis - Gruppe 2"));
        w.GroupItem(2)->trigger();
        QCOMPARE(w.LetzteDatei1->text(), QStringLiteral("Kreis.gr2"));
        w.GroupItem(1)->trigger();
        // Lowering the count in memory lets the next check show that the reload read the value 2
        // back from the file.
        GroupCount = 1;  // forgotten by the reload below
        w.LetzteDatei1->trigger();
        QCOMPARE(GroupCount, 2);
        QCOMPARE(CurrentGroup, 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.20           Turnier: Kreis - Gruppe 1"));
        QVERIFY(testsupport::Boxes().shown.size() == 1);  // "Neue Gruppe erzeugen?"

        // Enter in the question of "Ringe löschen" answers "Abbrechen".
        Archers[ArcherIndex(1, 1)].RoundScore[0] = 280;
        // Real message boxes produce a real modal widget that a key can be sent to; the messages
        // are reset right after the command.
        platform::QtMessageBoxes boxes;
        platform::SetMessages(&boxes);
        QString question;
        // Records the box's title, then answers it with Return.
        QTimer::singleShot(0, this, [&question] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            question = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        });
        w.Ringeloesch1->trigger();
        platform::SetMessages(nullptr);
        QCOMPARE(question, QStringLiteral("Achtung"));
        // The unchanged score shows that Return chose "Abbrechen".
        QCOMPARE(Archers[ArcherIndex(1, 1)].RoundScore[0], 280);
    }
};

// Generates main, which creates the QApplication and runs the test slots in order.
QTEST_MAIN(TournamentMenuTest)
#include "TournamentMenu_test.moc"
