// One request from start to end through the real dialogs: a new tournament from the
// shipped table set, archers placed on target 1, the scores of round 1 typed in, and the
// class results printed from "Ergebnisse" into a list file, onto the screen and into a PDF.
#include "data/TournamentFile.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "entry/forms/TargetGridWindow.h"
#include "main/forms/NewTournamentDialog.h"
#include "main/forms/MainWindow.h"
#include "output/forms/ListScreenWindow.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtPrinter.h"
#include "results/forms/ResultListsDialog.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

class EndToEndTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    // One directory serves every step of the single test. `initTestCase` copies the table set into
    // it once.
    QTemporaryDir dir;

    static QWidget* Focused() { return QApplication::focusWidget(); }

    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        // Clears the field through select-all and a Backspace key event, not `setText`, so the
        // edit's key handling sees the same events as a user typing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Runs `menu` and, once the modal dialog of type T is up, `drive` on it.
    template <class T, class Drive> static void WithDialog(QAction* menu, Drive drive)
    {
        bool driven = false;
        QTimer::singleShot(0, [&driven, drive] {
            T& form = Form<T>();
            QVERIFY(form.isVisible());
            // Waits until the dialog is the active window, so the key and mouse events go to it.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            drive(form);
            driven = true;
        });
        menu->trigger();
        QVERIFY(driven);
    }

    // "Ergebnisse" with "Gesamtliste" on the medium given.
    // `whileOpen` runs in the event loop of a window the list opens (the output window).
    static void PrintGesamtliste(MainWindow& w, int medium, std::function<void()> whileOpen = {})
    {
        WithDialog<ResultListsDialog>(w.Ergebnisse1, [medium, whileOpen](ResultListsDialog& form) {
            form.ListChoice->button(0)->click();
            form.MediumChoice->button(medium)->click();
            // Clicking Button1 opens another window with its own loop, so `whileOpen` is queued
            // once more and runs inside that loop.
            if (whileOpen)
                QTimer::singleShot(0, whileOpen);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Stops the application from quitting when the output window, possibly the only visible
        // window, is closed in the middle of the test.
        QApplication::setQuitOnLastWindowClosed(false);
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        QVERIFY(dir.isValid());
        for (const char* sub : {"TABEL", "turniere", "listen"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        // The shipped tables are found through ZORMEK_SOURCE_DIR. If it is unset, the path becomes
        // "/data/TABEL", and later steps fail on missing tables.
        const QString shipped = QString::fromLocal8Bit(qgetenv("ZORMEK_SOURCE_DIR")) + QStringLiteral("/data/TABEL");
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped + QStringLiteral("/") + name, dir.filePath(QStringLiteral("TABEL/") + name)));
        // Makes the temporary directory the current directory, so relative paths used by the
        // program resolve inside it.
        QDir::setCurrent(dir.path());
    }

    void newTournamentToClassResults()
    {
        MainWindow w;

        // 1. A new indoor tournament of the shipped set.
        platform::RecordingFileDialogsDouble().answers.push_back(dir.filePath(QStringLiteral("turniere/Kreis")));
        WithDialog<NewTournamentDialog>(w.NeuesTurnier1, [](NewTournamentDialog& form) {
            form.TurnTab1->item(0)->setSelected(true);
            const auto indoor = form.ListBox2->findItems(QStringLiteral("Halle"), Qt::MatchContains);
            QVERIFY(!indoor.isEmpty());
            indoor.first()->setSelected(true);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
        QCOMPARE(testsupport::ReadBytes(dir.filePath(QStringLiteral("turniere/Kreis.td8"))), TournamentFileBytes());
        QVERIFY(ClassCount >= 2);
        // Class codes and names come from the loaded tables instead of fixed values, so the test
        // follows whatever the shipped set defines.
        const QString firstClass = QString::number(ClassCode[0]);
        const QString secondClass = QString::number(ClassCode[1]);
        const QString firstClassName = ToQString(ClassName[0]).trimmed();

        // 2. Three archers on target 1.
        WithDialog<TargetGridWindow>(w.Scheiben1, [&](TargetGridWindow& form) {
            const QStringList rows[3] = {{QStringLiteral("Meier, Hans"), QStringLiteral("SV Adler"), firstClass},
                                         {QStringLiteral("Schulz, Eva"), QStringLiteral("BC Falke"), firstClass},
                                         {QStringLiteral("Lang, Udo"), QStringLiteral("SV Adler"), secondClass}};
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    // Columns 1 to 3 take name, club and class, and rows 1 to 3 take the three
                    // archers. Tab after each value commits it before the next cell is chosen.
                    form.AGrid1->SetCurrentCell(c + 1, r + 1);
                    QLineEdit* editor = form.AGrid1->Editor();
                    QVERIFY(editor);
                    TypeInto(editor, rows[r][c]);
                    QTest::keyClick(editor, Qt::Key_Tab);
                }
            }
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
        QCOMPARE(CurrentGroupArcherCount, 4);
        // ArcherIndex(1, 2) is target 1, position 2, which is the second row typed above.
        QCOMPARE(ToQString(Archers[ArcherIndex(1, 2)].Name), QStringLiteral("Schulz, Eva"));

        // 3. Round 1 of target 1: every field the entry options ask for, in the window's order.
        const int scores[3] = {270, 281, 250};
        WithDialog<ScoreEntryWindow>(w.Ringein1, [&](ScoreEntryWindow& form) {
            QCOMPARE(Focused(), form.Edit0);
            TypeInto(form.Edit0, QStringLiteral("1"));
            QTest::keyClick(form.Edit0, Qt::Key_Return);
            // Return in Edit0 moves the focus to the first field. The loop then follows the focus
            // until it comes back to Edit0, and 40 steps is a cap, so a focus that never returns
            // fails the test instead of looping forever.
            for (int step = 0; step < 40 && Focused() != form.Edit0; ++step) {
                auto* edit = qobject_cast<QLineEdit*>(Focused());
                QVERIFY(edit);
                int position = -1, slot = -1;
                // Looks up which position and slot own the focused edit by scanning four positions
                // across the slot range.
                for (int p = 0; p < 4; ++p)
                    for (int s = ScoreEntryWindow::ScoreSlot; s <= ScoreEntryWindow::CountBSlot; ++s)
                        if (form.EditOf(p, s) == edit) {
                            position = p;
                            slot = s;
                        }
                QVERIFY(position >= 0 && position < 3);
                const int score = scores[position];
                // Score and sum fields get the total, for example 281 at position 1. The hits
                // field gets 30 and any other count field gets 5.
                const QString value = slot == ScoreEntryWindow::ScoreSlot || slot == ScoreEntryWindow::SumSlot
                                          ? QString::number(score)
                                          : QStringLiteral("%1").arg(slot == ScoreEntryWindow::HitsSlot ? 30 : 5);
                TypeInto(edit, value);
                QTest::keyClick(edit, Qt::Key_Return);
            }
            QCOMPARE(Focused(), form.Edit0);
            TypeInto(form.Edit0, QString());
            QTest::keyClick(form.Edit0, Qt::Key_Return);
        });
        QCOMPARE(Archers[ArcherIndex(1, 2)].RoundScore[0], 281);
        QCOMPARE(DataModified, 0);

        // 4. The class results in a list file.
        const QString listPath = dir.filePath(QStringLiteral("listen/Kreis.lst"));
        platform::RecordingFileDialogsDouble().answers.push_back(listPath);
        PrintGesamtliste(w, MediumFile);
        QCOMPARE(OutputMedium, int(MediumFile));
        const QStringList lines = QString::fromLatin1(testsupport::ReadBytes(listPath)).split(QStringLiteral("\r\n"));
        // A class title line is the class name followed by two spaces. The ranked archers follow
        // three lines below it: Schulz with 281 first, then Meier with 270. Lang is alone in the
        // second class.
        const int title = static_cast<int>(lines.indexOf(firstClassName + QStringLiteral("  ")));
        QVERIFY2(title >= 0, qPrintable(lines.join(u'\n')));
        QVERIFY(lines.value(title + 3).startsWith(QStringLiteral("  1  1b Schulz, Eva")));
        QVERIFY(lines.value(title + 3).endsWith(QStringLiteral(" 281")));
        QVERIFY(lines.value(title + 4).startsWith(QStringLiteral("  2  1a Meier, Hans")));
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("  1  1c Lang, Udo")));

        // 5. The same on the screen, in the output window.
        InstallAusgabe(&w);
        QString shown;
        PrintGesamtliste(w, MediumScreen, [&shown] {
            QVERIFY(Ausgabe && Ausgabe->isVisible());
            shown = Ausgabe->Outfield->toPlainText();
            // Closing the output window ends its loop, which lets the results dialog, and so
            // PrintGesamtliste, return.
            QTest::mouseClick(Ausgabe->Button1, Qt::LeftButton);
        });
        QVERIFY(shown.contains(QStringLiteral("  1  1b Schulz, Eva")));

        // 6. And on a printer that writes a PDF.
        const QString pdfPath = dir.filePath(QStringLiteral("Kreis.pdf"));
        platform::QtPrinter pdf(&w);
        pdf.UsePdfFile(pdfPath, platform::PrintRange{});
        // The PDF printer is installed only for this one print and removed right after, so nothing
        // keeps pointing at this stack object.
        platform::SetPrinter(&pdf);
        PrintGesamtliste(w, MediumPrinter);
        platform::SetPrinter(nullptr);
        QVERIFY(QFile::exists(pdfPath));
        QVERIFY(testsupport::ReadBytes(pdfPath).startsWith("%PDF-"));
        // The PDF's existence and header are already checked. Only the text check is skipped when
        // pdftotext is missing.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed: the PDF's text is not checked");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
        // Waits at most 20 seconds for pdftotext. Running with "-" writes the extracted text to
        // standard output.
        QVERIFY(text.waitForFinished(20000));
        QCOMPARE(text.exitCode(), 0);
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Schulz, Eva")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("281")));
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEnd_test.moc"
