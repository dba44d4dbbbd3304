// A shutdown, a logout or a closed terminal (SIGTERM, SIGHUP, sent for real to this process)
// and the session manager's end of the session end the program as closing its main window
// does: what is typed into the open target window is saved, the settings file is written, the
// tournament's lock is given up and the event loop ends with 0. Windows and boxes open at
// that moment are closed first; nobody is there to answer them.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "entry/forms/TargetGridWindow.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "support/FileCallsDouble.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <functional>

using testsupport::ReadBytes;
using testsupport::Shown;
using testsupport::WhenShown;

class ShutdownTest : public QObject {
    Q_OBJECT

    testsupport::ModalWatchdog watchdog;
    QTemporaryDir dir;
    QString programDir;
    QString tournament;

    static QString NameAt(int slot) { return ToQString(Archers[ArcherIndex(1, slot)].Name); }

    // Types `text` into cell (col, row); with `leave` the cell is left with Tab, without it
    // the text stays in the cell editor.
    static void Type(TargetGridWindow& form, int col, int row, const QString& text, bool leave)
    {
        form.AGrid1->SetCurrentCell(col, row);
        QLineEdit* editor = form.AGrid1->Editor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        if (leave)
            QTest::keyClick(editor, Qt::Key_Tab);
    }

    // Two places: one left with Tab, and one beyond the group's four places still in the
    // cell editor (the group is counted again after the window, before the save).
    static void TypeTwoPlaces(TargetGridWindow& form);

    // Runs the program's event loop as RunZormek does, `start` first; returns its exit code
    // (99 when it has not ended after a while).
    static int RunEventLoop(const std::function<void()>& start)
    {
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        stuck.start(15000);
        QTimer::singleShot(0, start);
        return QApplication::exec();
    }

    // "Scheiben..." with `whileOpen` run once the target window is up.
    static void OpenTargetWindow(MainWindow& w, std::function<void(TargetGridWindow&)> whileOpen)
    {
        TargetGridWindow& form = Form<TargetGridWindow>();
        WhenShown(&form, Shown::Visible, [&form, whileOpen] {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            whileOpen(form);
        });
        w.Scheiben1->trigger();
    }

    void OpenTournament(MainWindow& w)
    {
        platform::RecordingFileDialogsDouble().answers.push_back(tournament);
        w.Turnierdateiladen1->trigger();
        QCOMPARE(TournamentFilePath, tournament);
        QVERIFY(QFileInfo::exists(platform::TournamentLockPath(tournament)));
    }

    // A place's name as typed.
    struct Typed {
        int slot;
        QString name;
    };
    // The two places the tests type, see TypeTwoPlaces.
    static QList<Typed> TwoPlaces()
    {
        return {{2, QStringLiteral("Meier, Hans")}, {6, QStringLiteral("Schulz, Eva")}};
    }

    // What the program left: its window closed, the settings file, no lock, and in the file
    // the places typed (read back into a fresh data model) and the group counted again.
    void ExpectEndedAsBeendenEnds(MainWindow& w, const QList<Typed>& typed)
    {
        QVERIFY(!w.isVisible());
        QVERIFY(!platform::ProgramEndRequested());
        QVERIFY(ReadBytes(programDir + "/zormek.ini").startsWith("RINGOPTION "));
        QVERIFY(!QFileInfo::exists(platform::TournamentLockPath(tournament)));
        testsupport::ResetProgramState();
        QCOMPARE(LoadTournamentFile(tournament), int(LoadOk));
        QCOMPARE(NameAt(1), QStringLiteral("Alt, Anna"));
        int last = 1;
        for (const Typed& t : typed) {
            QCOMPARE(NameAt(t.slot), t.name);
            last = std::max(last, t.slot);
        }
        QCOMPARE(GroupArcherCount[0], (last + 3) / 4 * 4);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    void init()
    {
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        platform::RecordingFileDialogsDouble().Clear();
        // Each test starts in a fresh program folder with a tournament of one target.
        QString sub = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        if (QTest::currentDataTag())
            sub += QStringLiteral("-") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(sub + "/turniere"));
        QDir::setCurrent(sub);
        programDir = QDir::currentPath();
        tournament = programDir + "/turniere/Kreis.td8";
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        ClassCount = 1;
        ClassCode[0] = 10;
        SetText(ClassName[0], QStringLiteral("Schützen"));
        SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Alt, Anna"));
        SetText(Archers[ArcherIndex(1, 1)].ClassText, QStringLiteral("10"));
        QCOMPARE(SaveTournamentFile(tournament), 0);
        testsupport::ResetProgramState();
    }

    void cleanup()
    {
        platform::SetMessages(nullptr);
        platform::SetFileDialogs(nullptr);
    }

    void signalEndsAsBeendenDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalEndsAsBeendenDoes()
    {
        QFETCH(int, signal);
        MainWindow w;
        w.show();
        OpenTournament(w);
        bool typed = false;
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                TypeTwoPlaces(form);
                typed = true;
                ::raise(signal);
            });
        });
        QVERIFY(typed);
        QCOMPARE(code, 0);
        QVERIFY(!Form<TargetGridWindow>().isVisible());
        ExpectEndedAsBeendenEnds(w, TwoPlaces());
    }

    // A box or a file dialog is not answered by anyone: it is closed as by its Cancel (No),
    // innermost first, and the end goes on.
    void boxesOpenAtTheSignalAreCancelled_data()
    {
        QTest::addColumn<bool>("fileDialog");
        QTest::newRow("question box over the target window") << false;
        QTest::newRow("file dialog") << true;
    }
    void boxesOpenAtTheSignalAreCancelled()
    {
        QFETCH(bool, fileDialog);
        MainWindow w;
        w.show();
        OpenTournament(w);
        // Real boxes and file dialogs from here on.
        platform::QtMessageBoxes boxes;
        platform::QtFileDialogs dialogs;
        platform::SetMessages(&boxes);
        platform::SetFileDialogs(&dialogs);

        QString seen;
        // Sends the signal once `what` is the modal window on top.
        auto signalWhenOnTop = [&seen](const char* what) {
            auto* poll = new QTimer(QCoreApplication::instance());
            connect(poll, &QTimer::timeout, [poll, what, &seen] {
                QWidget* top = QApplication::activeModalWidget();
                if (!top || !top->inherits(what) || !top->isVisible())
                    return;
                poll->deleteLater();
                seen = QString::fromLatin1(top->metaObject()->className());
                if (auto* box = qobject_cast<QMessageBox*>(top))
                    seen += QStringLiteral(": ") + box->text();
                ::raise(SIGTERM);
            });
            poll->start(10);
        };
        const int code = RunEventLoop([&] {
            if (fileDialog) {
                // An unsaved change, then "Turnierdatei laden..." asks for a file.
                SetText(Archers[ArcherIndex(1, 2)].Name, TwoPlaces().first().name);
                DataModified = 1;
                signalWhenOnTop("QFileDialog");
                w.Turnierdateiladen1->trigger();
                return;
            }
            // "OK" with a place of no class asks whether to correct it.
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                Type(form, 1, 2, TwoPlaces().first().name, true);
                signalWhenOnTop("QMessageBox");
                form.Button1->click();
            });
        });
        QCOMPARE(code, 0);
        QCOMPARE(seen,
                 fileDialog ? QStringLiteral("QFileDialog")
                            : QStringLiteral("QMessageBox: Es fehlen 1 Klassenangaben! Korrigieren?"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(TournamentFilePath, tournament);
        ExpectEndedAsBeendenEnds(w, {TwoPlaces().first()});
    }

    // More signals while the file is being saved neither cut the save short nor start the
    // end again.
    void signalsDuringTheSaveAreIgnored()
    {
        MainWindow w;
        w.show();
        OpenTournament(w);
        testsupport::FileCallsDouble files;
        bool ending = false;
        int sentDuringSave = 0;
        files.state.atCall = [&](const QString& call) {
            if (ending && call.startsWith(QStringLiteral("write Kreis.td8")) && sentDuringSave == 0) {
                sentDuringSave = 2;
                ::raise(SIGTERM);
                ::raise(SIGHUP);
            }
        };
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                TypeTwoPlaces(form);
                files.state.calls.clear();
                ending = true;
                ::raise(SIGTERM);
            });
        });
        QCOMPARE(code, 0);
        QCOMPARE(sentDuringSave, 2);
        const QStringList calls = files.state.calls;
        QCOMPARE(calls.filter(QRegularExpression(QStringLiteral("^rename .* Kreis\\.td8$"))).size(), 1);
        QCOMPARE(calls.filter(QStringLiteral("unlink Kreis.td8.lock")).size(), 1);
        ExpectEndedAsBeendenEnds(w, TwoPlaces());
    }

    // The session manager first asks for the data (the user may still cancel the logout), then
    // ends the session with a quit event to the application.
    void sessionEndSavesFirstAndEndsInOrder()
    {
        MainWindow w;
        w.show();
        OpenTournament(w);
        auto* manager = qGuiApp->findChild<QSessionManager*>();
        QVERIFY(manager);
        testsupport::FileCallsDouble files;
        QByteArray committed;
        bool stillOpen = false, stillModified = false, stillLocked = false;
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                const QList<Typed> places = TwoPlaces();
                Type(form, 1, places[0].slot, places[0].name, true);
                Q_EMIT qGuiApp->commitDataRequest(*manager);
                committed = ReadBytes(tournament);
                stillOpen = form.isVisible();
                stillModified = DataModified == 1;
                stillLocked = QFileInfo::exists(platform::TournamentLockPath(tournament));
                QVERIFY(ReadBytes(programDir + "/zormek.ini").startsWith("RINGOPTION "));

                Type(form, 1, places[1].slot, places[1].name, false);
                files.state.calls.clear();
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            });
        });
        // At the request: the place as typed so far is on the disk, and nothing else changed.
        const QString first = TwoPlaces().first().name;
        QVERIFY(committed.contains(QByteArray(reinterpret_cast<const char*>(first.utf16()), first.size() * 2)));
        QVERIFY(stillOpen);
        QVERIFY(stillModified);
        QVERIFY(stillLocked);
        // At the end: the lock is given up after the last write of the tournament.
        QCOMPARE(code, 0);
        const QStringList calls = files.state.calls;
        const qsizetype unlocked = calls.indexOf(QStringLiteral("unlink Kreis.td8.lock"));
        QVERIFY2(unlocked >= 0, qPrintable(calls.join(u'\n')));
        QVERIFY2(calls.lastIndexOf(QRegularExpression(QStringLiteral("Kreis\\.td8(\\.tmp)?$"))) < unlocked,
                 qPrintable(calls.join(u'\n')));
        ExpectEndedAsBeendenEnds(w, TwoPlaces());
    }
};

void ShutdownTest::TypeTwoPlaces(TargetGridWindow& form)
{
    const QList<Typed> places = TwoPlaces();
    Type(form, 1, places[0].slot, places[0].name, true);
    Type(form, 1, places[1].slot, places[1].name, false);
}

QTEST_MAIN(ShutdownTest)
#include "Shutdown_test.moc"
