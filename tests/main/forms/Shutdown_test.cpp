// A shutdown, a logout or a closed terminal (SIGTERM, SIGHUP, sent for real to this process,
// or to the program in a process of its own) and the session manager's end of the session end
// the program as closing its main window does: what is typed into the open target window is
// saved, the settings file is written, the tournament's lock is given up and the event loop
// ends with 0. Windows and boxes open at that moment are closed first, as nobody is there to
// answer them; the lock goes only after the last write of the tournament.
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
#include "support/VirtualDisplay.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <thread>

using testsupport::ReadBytes;

namespace {

// A place's name as typed.
struct Typed {
    int slot;
    QString name;
};

// The places the tests type: one within the group's four places, and one beyond them (the
// group is counted again after the target window, before its save).
const Typed Within = {2, QStringLiteral("Meier, Hans")};
const Typed Beyond = {6, QStringLiteral("Schulz, Eva")};

QString NameAt(int slot) { return ToQString(Archers[ArcherIndex(1, slot)].Name); }

// Types `t` into its name cell; with `leave` the cell is left with Tab, without it the text
// stays in the cell editor.
void Type(TargetGridWindow& form, const Typed& t, bool leave)
{
    form.AGrid1->SetCurrentCell(1, t.slot);
    QLineEdit* editor = form.AGrid1->Editor();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, t.name);
    if (leave)
        QTest::keyClick(editor, Qt::Key_Tab);
}

// One place left, the other still in the cell editor.
void TypeBoth(TargetGridWindow& form)
{
    Type(form, Within, true);
    Type(form, Beyond, false);
}

// Runs the program's event loop as RunZormek does, `start` first; returns its exit code
// (99 when it has not ended after a while).
int RunEventLoop(const std::function<void()>& start)
{
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(15000);
    QTimer::singleShot(0, start);
    return QApplication::exec();
}

// "Scheiben..." with `whileOpen` run once the target window is up and active.
void OpenTargetWindow(MainWindow& w, std::function<void(TargetGridWindow&)> whileOpen)
{
    TargetGridWindow& form = Form<TargetGridWindow>();
    testsupport::WhenShown(&form, testsupport::Shown::Visible, [&form, whileOpen] {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        whileOpen(form);
    });
    w.Scheiben1->trigger();
}

}  // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

    testsupport::ModalWatchdog watchdog;
    QTemporaryDir dir;
    QString programDir;
    QString tournament;

    // The program's file calls from the start of the end on, and those made on the
    // tournament's files while a window was still open over the main window.
    std::optional<testsupport::FileCallsDouble> files;
    bool ending = false;
    QStringList callsUnderWindow;
    std::function<void(const QString&)> alsoAtCall;

    // The end starts: the signal, or the session manager's quit event.
    void Signal(int signal)
    {
        ending = true;
        files->state.calls.clear();
        ::raise(signal);
    }
    void SessionEnds()
    {
        ending = true;
        files->state.calls.clear();
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }

    // The main window, shown, past its first activation (the About box), with the tournament
    // open.
    void OpenTournament(MainWindow& w)
    {
        FirstActivation = 0;
        w.show();
        platform::RecordingFileDialogsDouble().answers.push_back(tournament);
        w.Turnierdateiladen1->trigger();
        QCOMPARE(TournamentFilePath, tournament);
        QVERIFY(QFileInfo::exists(platform::TournamentLockPath(tournament)));
    }

    // What the program left on the disk: the settings file, no lock, and in the tournament
    // file the places typed (read back into a fresh data model) and the group counted again.
    void ExpectOnDisk(const QList<Typed>& typed)
    {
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

    // The program (RunZormek) started in a process of its own with `arguments` after the
    // tournament, in `environment`, up to its target window with the places typed.
    void StartProgram(QProcess& program, const QStringList& arguments = {},
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        program.setWorkingDirectory(programDir);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(qEnvironmentVariable("ZORMEK_ON_TARGET_WINDOW"), QStringList{tournament} + arguments);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        while (!program.canReadLine() && program.waitForReadyRead(20000)) {
        }
        QCOMPARE(program.readLine(), QByteArray("ready\n"));
        QVERIFY(QFileInfo::exists(platform::TournamentLockPath(tournament)));
    }

    // The program in its own process has ended on its own, with exit code 0.
    void ExpectEndedWith0(QProcess& program)
    {
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // As ExpectOnDisk, and: the main window closed, and nothing written to the tournament
    // while a window was still open over it or once the lock was given up.
    void ExpectEndedAsBeendenEnds(MainWindow& w, const QList<Typed>& typed)
    {
        QVERIFY(!w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!platform::ProgramEndRequested());
        QCOMPARE(callsUnderWindow, QStringList());
        // The lock goes by a rename to a name of the program's own, from where it is removed.
        const QStringList calls = files->state.calls;
        const QRegularExpression lockTakenAway(QStringLiteral("rename Kreis\\.td8\\.lock Kreis\\.td8\\.lock\\..*\\.weg"));
        QCOMPARE(calls.filter(lockTakenAway).size(), 1);
        QVERIFY2(calls.lastIndexOf(QRegularExpression(QStringLiteral("^(?!unlink .*\\.weg$).*Kreis\\.t[ds].*")))
                     == calls.indexOf(lockTakenAway),
                 qPrintable(calls.join(u'\n')));
        ExpectOnDisk(typed);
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

        ending = false;
        callsUnderWindow.clear();
        alsoAtCall = nullptr;
        files.emplace();
        files->state.atCall = [this](const QString& call) {
            if (!ending)
                return;
            if (call.contains(QStringLiteral("Kreis.t")))
                if (QWidget* open = QApplication::activeModalWidget())
                    callsUnderWindow << call + QStringLiteral(" under ") + open->metaObject()->className();
            if (alsoAtCall)
                alsoAtCall(call);
        };
    }

    void cleanup()
    {
        files.reset();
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
        OpenTournament(w);
        bool typed = false;
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                TypeBoth(form);
                typed = true;
                Signal(signal);
            });
        });
        QVERIFY(typed);
        QCOMPARE(code, 0);
        ExpectEndedAsBeendenEnds(w, {Within, Beyond});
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
        OpenTournament(w);
        // Real boxes and file dialogs from here on.
        platform::QtMessageBoxes boxes;
        platform::QtFileDialogs dialogs;
        platform::SetMessages(&boxes);
        platform::SetFileDialogs(&dialogs);

        // The signal comes once the box or dialog is the modal window on top.
        QString seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || !top->inherits(fileDialog ? "QFileDialog" : "QMessageBox") || !top->isVisible())
                return;
            poll.stop();
            seen = QString::fromLatin1(top->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(top))
                seen += QStringLiteral(": ") + box->text();
            Signal(SIGTERM);
        });
        poll.start(10);
        const int code = RunEventLoop([&] {
            if (fileDialog) {
                // An unsaved change, then "Turnierdatei laden..." asks for a file.
                SetText(Archers[ArcherIndex(1, Within.slot)].Name, Within.name);
                DataModified = 1;
                w.Turnierdateiladen1->trigger();
                return;
            }
            // "OK" with places of no class asks whether to correct them.
            OpenTargetWindow(w, [](TargetGridWindow& form) {
                TypeBoth(form);
                form.Button1->click();
            });
        });
        QCOMPARE(code, 0);
        QCOMPARE(seen,
                 fileDialog ? QStringLiteral("QFileDialog")
                            : QStringLiteral("QMessageBox: Es fehlen 2 Klassenangaben! Korrigieren?"));
        QCOMPARE(TournamentFilePath, tournament);
        ExpectEndedAsBeendenEnds(w, fileDialog ? QList<Typed>{Within} : QList<Typed>{Within, Beyond});
    }

    // More signals while the file is being saved neither cut the save short nor start the
    // end again.
    void signalsDuringTheSaveAreIgnored()
    {
        MainWindow w;
        OpenTournament(w);
        int sentDuringSave = 0;
        alsoAtCall = [&](const QString& call) {
            if (call.startsWith(QStringLiteral("write Kreis.td8")) && sentDuringSave == 0) {
                sentDuringSave = 2;
                ::raise(SIGTERM);
                ::raise(SIGHUP);
            }
        };
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                TypeBoth(form);
                Signal(SIGTERM);
            });
        });
        QCOMPARE(code, 0);
        QCOMPARE(sentDuringSave, 2);
        QCOMPARE(files->state.calls.filter(QRegularExpression(QStringLiteral("^rename .* Kreis\\.td8$"))).size(), 1);
        ExpectEndedAsBeendenEnds(w, {Within, Beyond});
    }

    // The save at the end fails (the tournament's folder takes no file any more): its error
    // box, which names the rescue copy, is closed as well, and the end goes on. What was typed
    // lies whole in the rescue copy in the program folder, and the next start tells of it.
    void failedSaveAtTheEndLeavesARescueCopyThatTheNextStartTellsOf()
    {
        QString copy;
        {
            MainWindow w;
            OpenTournament(w);
            struct : platform::QtMessageBoxes {
                QStringList shown;
                void Error(const QString& text) override
                {
                    shown << text;
                    platform::QtMessageBoxes::Error(text);
                }
            } boxes;
            platform::SetMessages(&boxes);
            const QByteArray before = ReadBytes(tournament);
            alsoAtCall = [this](const QString& call) {
                files->state.open = call == QStringLiteral("open Kreis.td8.tmp") ? EACCES : 0;
            };
            const int code = RunEventLoop([&] {
                OpenTargetWindow(w, [&](TargetGridWindow& form) {
                    TypeBoth(form);
                    Signal(SIGTERM);
                });
            });
            QCOMPARE(code, 0);
            const QStringList copies =
                QDir(programDir).entryList({QStringLiteral("Kreis-Rettungskopie-*.td8")}, QDir::Files);
            QCOMPARE(copies.size(), 1);
            copy = programDir + u'/' + copies[0];
            QCOMPARE(boxes.shown,
                     QStringList{QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei\n\nDas Turnier wurde als "
                                                "Rettungskopie gespeichert:\n%1\nSie lässt sich mit \"Turnierdatei "
                                                "laden...\" öffnen.")
                                     .arg(copy)});
            QVERIFY(!w.isVisible());
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(ReadBytes(tournament), before);
            QVERIFY(ReadBytes(programDir + "/zormek.ini").startsWith("RINGOPTION "));
            QVERIFY(!QFileInfo::exists(platform::TournamentLockPath(tournament)));
            files.reset();
            platform::SetMessages(nullptr);
        }
        // The copy holds what was typed, counted as the window's close counts it.
        testsupport::ResetProgramState();
        QCOMPARE(LoadTournamentFile(copy), int(LoadOk));
        QCOMPARE(NameAt(Within.slot), Within.name);
        QCOMPARE(NameAt(Beyond.slot), Beyond.name);
        QCOMPARE(GroupArcherCount[0], 8);

        // The next start tells of it, once.
        testsupport::ResetProgramState();
        {
            MainWindow next;
            QCOMPARE(testsupport::Boxes().Texts(),
                     QStringList{QStringLiteral("ZORMEK konnte ein Turnier zuletzt nicht unter seinem Namen speichern "
                                                "und hat es als Rettungskopie gespeichert:\n%1\nSie lässt sich mit "
                                                "\"Turnierdatei laden...\" öffnen.")
                                     .arg(copy)});
        }
        testsupport::ResetProgramState();
        {
            MainWindow again;
            QCOMPARE(testsupport::Boxes().Texts(), QStringList());
        }
    }

    // The program (RunZormek) in a process of its own, with the target window open and a
    // name still in its cell editor, ended from outside.
    void programInAProcessOfItsOwnEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGTERM") << SIGTERM << 1;
        QTest::newRow("SIGHUP") << SIGHUP << 1;
        QTest::newRow("SIGTERM twice at once") << SIGTERM << 2;
    }
    void programInAProcessOfItsOwnEnds()
    {
        QFETCH(int, signal);
        QFETCH(int, times);
        QProcess program;
        StartProgram(program);
        for (int i = 0; i < times; ++i)
            QCOMPARE(::kill(program.processId(), signal), 0);
        ExpectEndedWith0(program);
        ExpectOnDisk({Within, Beyond});
    }

    // Once the end has begun, a session's stop may send more: they are absorbed until the
    // process has ended, also while it tears down after its main window has gone.
    void furtherSignalsAreAbsorbedUntilTheProcessHasEnded_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("hupAfterMs");
        QTest::newRow("SIGTERM, then SIGHUP and SIGTERM as it tears down")
            << QStringList{QStringLiteral("signals-after-end")} << SIGTERM << -1;
        QTest::newRow("Beenden, then SIGHUP and SIGTERM as it tears down")
            << QStringList{QStringLiteral("beenden"), QStringLiteral("signals-after-end")} << 0 << -1;
        QTest::newRow("SIGTERM, then SIGHUP 10 ms later") << QStringList() << SIGTERM << 10;
        QTest::newRow("SIGTERM, then SIGHUP 30 ms later") << QStringList() << SIGTERM << 30;
    }
    void furtherSignalsAreAbsorbedUntilTheProcessHasEnded()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, signal);
        QFETCH(int, hupAfterMs);
        QProcess program;
        StartProgram(program, arguments);
        if (signal)
            QCOMPARE(::kill(program.processId(), signal), 0);
        if (hupAfterMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(hupAfterMs));
            ::kill(program.processId(), SIGHUP);
        }
        ExpectEndedWith0(program);
        ExpectOnDisk({Within, Beyond});
    }

    // The program on a real X server that ends before the program does (a logout on a desktop
    // that ends the display first, a display that crashes): it ends as SIGTERM ends it, with
    // the name in the cell editor saved, and also when the display goes while that end runs.
    void displayThatEndsFirstEndsTheProgramAsSigtermDoes_data()
    {
        QTest::addColumn<bool>("sigtermFirst");
        QTest::newRow("display ends") << false;
        QTest::newRow("SIGTERM, then the display ends at once") << true;
    }
    void displayThatEndsFirstEndsTheProgramAsSigtermDoes()
    {
        QFETCH(bool, sigtermFirst);
        testsupport::VirtualDisplay display;
        if (!display.Ready())
            QSKIP(qPrintable(display.WhyNot()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.Name());
        QProcess program;
        StartProgram(program, {}, environment);
        if (sigtermFirst)
            QCOMPARE(::kill(program.processId(), SIGTERM), 0);
        display.End();
        ExpectEndedWith0(program);
        ExpectOnDisk({Within, Beyond});
    }

    // The session manager first asks for the data (the user may still cancel the logout), then
    // ends the session with a quit event to the application.
    void sessionEndSavesFirstThenEndsInOrder()
    {
        MainWindow w;
        OpenTournament(w);
        auto* manager = qGuiApp->findChild<QSessionManager*>();
        QVERIFY(manager);
        QByteArray committed;
        bool stillOpen = false, stillModified = false, stillLocked = false, settingsWritten = false;
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                Type(form, Within, true);
                Q_EMIT qGuiApp->commitDataRequest(*manager);
                committed = ReadBytes(tournament);
                stillOpen = form.isVisible();
                stillModified = DataModified == 1;
                stillLocked = QFileInfo::exists(platform::TournamentLockPath(tournament));
                settingsWritten = ReadBytes(programDir + "/zormek.ini").startsWith("RINGOPTION ");

                Type(form, Beyond, false);
                SessionEnds();
            });
        });
        // At the request: the place as typed so far is on the disk, the settings file is
        // written, and the program goes on as it was.
        QVERIFY(committed.contains(QByteArray(reinterpret_cast<const char*>(Within.name.utf16()), Within.name.size() * 2)));
        QVERIFY(settingsWritten);
        QVERIFY(stillOpen);
        QVERIFY(stillModified);
        QVERIFY(stillLocked);
        QCOMPARE(code, 0);
        ExpectEndedAsBeendenEnds(w, {Within, Beyond});
    }

    // The session manager's checkpoint (a "save yourself" without an end) writes the places
    // committed in the open target window as its close would, also one beyond the targets
    // counted when it opened; the window stays open and goes on.
    void checkpointWritesThePlacesCommittedInTheOpenTargetWindow()
    {
        MainWindow w;
        OpenTournament(w);
        auto* manager = qGuiApp->findChild<QSessionManager*>();
        QVERIFY(manager);
        const Typed later = {7, QStringLiteral("Roth, Jan")};
        auto saved = std::make_unique<TournamentFileData>();
        TournamentReadStatus read = TournamentReadStatus::Damaged;
        bool stillOpen = false;
        const int code = RunEventLoop([&] {
            OpenTargetWindow(w, [&](TargetGridWindow& form) {
                Type(form, Within, true);
                Type(form, Beyond, true);
                Q_EMIT qGuiApp->commitDataRequest(*manager);
                QFile file(tournament);
                QVERIFY(file.open(QIODevice::ReadOnly));
                read = ReadTournamentData(file, *saved);
                stillOpen = form.isVisible();

                Type(form, later, true);
                Signal(SIGTERM);
            });
        });
        QCOMPARE(read, TournamentReadStatus::Ok);
        QCOMPARE(ToQString(saved->Archers[ArcherIndex(1, Within.slot)].Name), Within.name);
        QCOMPARE(ToQString(saved->Archers[ArcherIndex(1, Beyond.slot)].Name), Beyond.name);
        QCOMPARE(saved->GroupArcherCount[0], 8);
        QVERIFY(stillOpen);
        QCOMPARE(code, 0);
        ExpectEndedAsBeendenEnds(w, {Within, Beyond, later});
    }
};

QTEST_MAIN(ShutdownTest)
#include "Shutdown_test.moc"
