// Texts from files are shown as written: every label of every window is plain text, and the
// warning about a lock, whose host name anyone on the shared folder can write, shows that name
// in a real message box as it stands, loading nothing it names.
#include "entry/forms/CheckInWindow.h"
#include "entry/forms/ClassFeesDialog.h"
#include "entry/forms/ExcelRowRangeDialog.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/ExternalScoresDialog.h"
#include "entry/forms/ListHeaderDialog.h"
#include "entry/forms/MoveArcherDialog.h"
#include "entry/forms/NameListMergeDialog.h"
#include "entry/forms/OptionsDialog.h"
#include "entry/forms/ScoreCorrectionDialog.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "entry/forms/StartNoticeTextsDialog.h"
#include "entry/forms/TargetGridWindow.h"
#include "entry/forms/TeamsWindow.h"
#include "export/forms/ListToHtmlDialog.h"
#include "export/forms/ResultExportDialog.h"
#include "main/TournamentCommands.h"
#include "main/forms/AboutDialog.h"
#include "main/forms/ChangeTypeDialog.h"
#include "main/forms/MainWindow.h"
#include "main/forms/NewTournamentDialog.h"
#include "main/forms/SaveCopyDialog.h"
#include "platform/TournamentLock.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtMessageBoxes.h"
#include "print/forms/ScoreSheetsDialog.h"
#include "print/forms/StartNoticesDialog.h"
#include "results/forms/ClubInvoicesDialog.h"
#include "results/forms/DoubleRoundDialog.h"
#include "results/forms/FinalBracketDialog.h"
#include "results/forms/TeamClassChoiceDialog.h"
#include "support/FileAccessWatch.h"
#include "support/ModalWatchdog.h"
#include "support/ShownAsWritten.h"
#include "support/TestSupport.h"
#include "tables/forms/TableEditorWizard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PlainTextTest : public QObject {
    Q_OBJECT

    testsupport::ModalWatchdog watchdog;
    QTemporaryDir dir;
    QString before;

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        // The program folder, and the folder a relative image name in markup would be
        // looked for in.
        before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(testsupport::PutMarkupImage());
    }
    void cleanupTestCase() { QDir::setCurrent(before); }
    void init() { testsupport::ResetProgramState(); }

    // No label anywhere guesses from its text whether it is markup: a name, a club or a path
    // put into any of them later shows as it is written.
    void everyWindowsLabelsArePlainText()
    {
        MainWindow main;
        ExcelTargetTableWindow table(&main);
        platform::Grid target(&main);
        // Every window that has labels, each below the main window, whose own labels (the
        // status bar) are looked at with theirs.
        new CheckInWindow(&main);
        new ClassFeesDialog(&main);
        new ExcelRowRangeDialog(&table, &target, &main);
        new ExternalScoresDialog(&main);
        new ListHeaderDialog(&main);
        new MoveArcherDialog(&main);
        new NameListMergeDialog(&main);
        new OptionsDialog(&main);
        new ScoreCorrectionDialog(&main);
        new ScoreEntryWindow(&main);
        new StartNoticeTextsDialog(&main);
        new TargetGridWindow(&main);
        new TeamsWindow(&main);
        new ListToHtmlDialog(&main);
        new ResultExportDialog(&main);
        new AboutDialog(&main);
        new ChangeTypeDialog(&main);
        new NewTournamentDialog(&main);
        new SaveCopyDialog(&main);
        new ScoreSheetsDialog(&main);
        new StartNoticesDialog(&main);
        new ClubInvoicesDialog(&main);
        new DoubleRoundDialog(&main);
        new FinalBracketDialog(&main);
        new TeamClassChoiceDialog(&main);
        new TableEditorWizard(&main);
        QCOMPARE(testsupport::LabelsNotPlain(&main), QStringList());
    }

    // A lock made on another computer names that computer by the host name written in it.
    void lockWarningShowsTheComputerAsWritten()
    {
        platform::QtMessageBoxes boxes;
        platform::SetMessages(&boxes);
        const auto restore = qScopeGuard([] { platform::SetMessages(nullptr); });
        testsupport::FileAccessWatch image(testsupport::MarkupImage);
        QVERIFY(image.IsWatching());
        const QString tournament = dir.filePath(QStringLiteral("Kreis.td8"));

        for (const QString& host : testsupport::MarkedUpTexts()) {
            testsupport::WriteBytes(platform::TournamentLockPath(tournament),
                                    "2000000000\nzormek\n" + host.toUtf8() + "\nanderer-rechner-id\n\n");
            QString given, shown;
            Qt::TextFormat format = Qt::AutoText;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                given = box->text();
                box->grab();
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (label->text() == given) {
                        // What a screen reader hears: the text as the label shows it.
                        shown = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
                        format = label->textFormat();
                    }
                box->buttons().constFirst()->click();
            });
            QVERIFY(!ClaimTournamentFile(tournament));
            QVERIFY2(given.contains(QStringLiteral("ist auf dem Computer %1 in ZORMEK geöffnet.").arg(host)),
                     qPrintable(given));
            QCOMPARE(shown, given);
            QCOMPARE(format, Qt::PlainText);
        }
        QVERIFY(!image.Touched());
    }
};

QTEST_MAIN(PlainTextTest)
#include "PlainText_test.moc"
