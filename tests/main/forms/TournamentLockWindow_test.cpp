// The main window and another ZORMEK on the same tournaments: a tournament open in the other
// one is not opened from the menu, and the window's tournament is free for the other one as
// soon as the window has closed.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/TournamentLock.h"
#include "support/ModalWatchdog.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QStatusBar>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Boxes;
using testsupport::StateForOtherProgram;

// Qt runs initTestCase once, then init before each test slot. The fixture's temporary folder holds
// the turniere subfolder with Kreis.td8 and Zweit.td8 for every test.
class TournamentLockWindowTest : public QObject {
    Q_OBJECT

    testsupport::ModalWatchdog watchdog;
    // Made the current folder in initTestCase, so relative paths resolve inside it for the whole
    // run.
    QTemporaryDir dir;

    // Gives the path of a tournament file in the turniere subfolder of the temporary folder.
    QString Path(const QString& name) const { return dir.filePath(QStringLiteral("turniere/") + name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the application from quitting when a test closes its main window.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("turniere"));
        QDir::setCurrent(dir.path());
        testsupport::ResetProgramState();
        // Writes two tournaments with one group of four archers. Archer 1 of group 1 carries the
        // file's own name, so a later check of that name shows which file was last read.
        for (const char16_t* name : {u"Kreis", u"Zweit"}) {
            SetText(Archers[ArcherIndex(1, 1)].Name, QString::fromUtf16(name));
            GroupCount = 1;
            GroupArcherCount[0] = 4;
            QCOMPARE(SaveTournamentFile(Path(QString::fromUtf16(name) + QStringLiteral(".td8"))), 0);
        }
    }

    void init()
    {
        // Clears the program state and the queued dialog answers, so an answer one test leaves
        // unused is not given to the next test.
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        platform::RecordingFileDialogsDouble().Clear();
    }

    void OpenElsewhereIsRefusedAndClosingFreesTheTournament()
    {
        const QString kreis = Path(QStringLiteral("Kreis.td8"));
        const QString zweit = Path(QStringLiteral("Zweit.td8"));
        {
            MainWindow w;
            // The load command asks a file dialog, and the recording double hands it the next
            // queued answer; the answer must therefore be queued before the trigger.
            platform::RecordingFileDialogsDouble().answers.push_back(kreis);
            w.Turnierdateiladen1->trigger();
            QCOMPARE(TournamentFilePath, kreis);
            const QString title = w.windowTitle();

            // The other program takes Zweit's lock; "Held" confirms that it holds the lock before
            // this window tries to open Zweit.
            testsupport::OtherProgram other(zweit);
            QCOMPARE(other.State(), QStringLiteral("Held"));
            platform::RecordingFileDialogsDouble().answers.push_back(zweit);
            w.Turnierdateiladen1->trigger();
            QCOMPARE(Boxes().Texts(),
                     QStringList{QStringLiteral("Das Turnier Zweit.td8 ist bereits in einem anderen ZORMEK geöffnet. "
                                                "Beenden Sie ZORMEK dort oder öffnen Sie dort ein anderes Turnier, "
                                                "bevor Sie es hier öffnen.")});
            QCOMPARE(Boxes().shown[0].kind, QStringLiteral("Warnung"));
            // The refusal leaves the loaded tournament, the title and the archer data untouched;
            // the name "Kreis" shows that Zweit's data was never read.
            QCOMPARE(TournamentFilePath, kreis);
            QCOMPARE(w.windowTitle(), title);
            QCOMPARE(ToQString(Archers[ArcherIndex(1, 1)].Name), QStringLiteral("Kreis"));
            // A further program would see Kreis as held by this window's program.
            QCOMPARE(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));

            // "Beenden": the tournament closes with the program.
            w.Beenden1->trigger();
            // After "Beenden" the lock file is gone, so another program can take Kreis.
            QVERIFY(!QFileInfo::exists(platform::TournamentLockPath(kreis)));
            QCOMPARE(StateForOtherProgram(kreis), QStringLiteral("Held"));
        }
        // A window destroyed without being closed ends the program the same way.
        {
            // This window is destroyed at the end of the block without "Beenden"; the check below
            // the block shows that destroying it also frees Kreis.
            MainWindow w;
            platform::RecordingFileDialogsDouble().answers.push_back(kreis);
            w.Turnierdateiladen1->trigger();
            QCOMPARE(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
        }
        QCOMPARE(StateForOtherProgram(kreis), QStringLiteral("Held"));
    }

    // While an empty lock is watched, the window shows that it waits: a busy cursor and a line
    // in the status bar that names the lock, for as long as the watch lasts, and it goes on
    // painting meanwhile.
    void WatchOfAnEmptyLockIsShown()
    {
        const QString kreis = Path(QStringLiteral("Kreis.td8"));
        const QString lock = platform::TournamentLockPath(kreis);
        // An existing but empty lock file makes the load watch it instead of refusing or taking it
        // at once.
        QVERIFY(QFile(lock).open(QIODevice::WriteOnly));
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        };
        // The clock lambdas capture nothing, so they reach these values through static storage;
        // each value is reset before use.
        static PaintCount painted;
        static MainWindow* shown;
        static QStringList seen;
        static qint64 now;
        shown = &w;
        seen.clear();
        now = 0;
        painted.paints = 0;
        w.statusBar()->installEventFilter(&painted);
        // A fake clock: the time only moves when the watch sleeps, so there is no real waiting.
        // Each sleep records the override cursor shape (-1 when there is none) and the status
        // message, giving one sample per step of the watch.
        platform::CurrentLockWatchClock() = {[] { return now; }, [](int ms) {
                                                 now += ms;
                                                 const QCursor* cursor = QApplication::overrideCursor();
                                                 seen << QStringLiteral("%1|%2").arg(cursor ? int(cursor->shape()) : -1)
                                                             .arg(shown->statusBar()->currentMessage());
                                             }};
        platform::RecordingFileDialogsDouble().answers.push_back(kreis);
        w.Turnierdateiladen1->trigger();
        // Puts the real clock back, so the rest of the program does not run on fake time.
        platform::CurrentLockWatchClock() = platform::DefaultLockWatchClock();
        w.statusBar()->removeEventFilter(&painted);
        QCOMPARE(TournamentFilePath, kreis);
        QVERIFY(seen.size() >= 200);
        const QString waiting = QStringLiteral("%1|Warte auf die Sperrdatei %2, die gerade angelegt wird …")
                                    .arg(int(Qt::WaitCursor))
                                    .arg(QDir::toNativeSeparators(lock));
        // Every sample must show both the wait cursor and the waiting message naming the lock, not
        // just some of them.
        QCOMPARE(seen.filter(waiting).size(), seen.size());
        // Paint events on the status bar during the watch show that events were still being
        // handled.
        QVERIFY(painted.paints > 0);
        // Once the watch ends, the cursor and the message are both removed.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.statusBar()->currentMessage(), QString());
        w.Beenden1->trigger();
    }
};

// Generates main, which creates the QApplication and runs the test slots in order.
QTEST_MAIN(TournamentLockWindowTest)
#include "TournamentLockWindow_test.moc"
