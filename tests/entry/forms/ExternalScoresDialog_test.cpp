// The import dialog: "Öffnen" asks for a score file, imports it and closes in every case;
// "Beenden" closes without importing.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TournamentFile.h"
#include "entry/forms/ExternalScoresDialog.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Checks the score-import dialog through one instance, built in initTestCase and reused by all
// tests. File choices come from a recording file-dialog double that returns queued answers and
// logs each request. A temporary directory holds the score file and the tournament file written on
// import. Button1 asks for a file and imports it; Button2 closes without asking.
class ExternalScoresDialogTest : public QObject {
    Q_OBJECT

    ExternalScoresDialog* form = nullptr;
    // Holds the score file and the tournament file that the import saves.
    QTemporaryDir dir;

    platform::RecordingFileDialogs& FileDialogs() { return platform::RecordingFileDialogsDouble(); }
    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private Q_SLOTS:
    // The single instance can outlive a failed test, so cleanup rejects it if it is still visible.
    void initTestCase() { form = new ExternalScoresDialog; }
    void cleanupTestCase() { delete form; }

    void init()
    {
        testsupport::ResetProgramState();
        FileDialogs().Clear();
        ClearTournamentData();
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        TournamentBasePath = dir.filePath(QStringLiteral("turnier"));
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        // Removing the file lets the cancel test show that nothing was written.
        QFile::remove(TournamentFilePath);
    }

    void cleanup()
    {
        if (form->isVisible())
            form->done(QDialog::Rejected);
    }

    void openImportsTheChosenFileAndCloses()
    {
        const QString path = dir.filePath(QStringLiteral("r.ed8"));
        testsupport::WriteBytes(path, "1 3 1b 288 12 4\r\n");
        FileDialogs().answers.push_back(path);
        Open();
        QVERIFY(form->Button1->isDefault());
        // Return triggers Button1 because it is the default button.
        QTest::keyClick(form, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(FileDialogs().requests.size(), size_t(1));
        QCOMPARE(FileDialogs().requests[0].fileName, QString());
        QCOMPARE(FileDialogs().requests[0].filter, QStringLiteral("Externdaten (*.ed8)|*.ed8|Alle Dateien (*.*)|*.*"));
        // The 288 in the written line lands in the third archer's third round score.
        QCOMPARE(Archers[2].RoundScore[2], 288);
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Daten gespeichert")});
        QCOMPARE(testsupport::ReadBytes(TournamentFilePath), TournamentFileBytes());
    }

    void cancelledFileChoiceImportsNothingAndCloses()
    {
        Open();
        // No answer is queued, so the file request returns no path; the dialog closes all the
        // same.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(FileDialogs().requests.size(), size_t(1));
        QVERIFY(testsupport::Boxes().shown.empty());
        QVERIFY(!QFile::exists(TournamentFilePath));
    }

    void endClosesWithoutAsking()
    {
        Open();
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(FileDialogs().requests.empty());
    }
};

QTEST_MAIN(ExternalScoresDialogTest)
#include "ExternalScoresDialog_test.moc"
