// "Turnierart ändern": shows the tournament's set and type, Enter cancels, "OK" saves under
// the new name and ends the program.
#include "data/Globals.h"
#include "data/Text.h"
#include "main/forms/ChangeTypeDialog.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "support/TestSupport.h"

#include "data/TournamentFile.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class ChangeTypeDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Counts calls to the exit hook, so a test can see that "OK" would end the program while the
    // test process keeps running.
    int exits = 0;

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        // Empties the recording file dialogs, so no queued answer or recorded request carries over
        // from an earlier test.
        platform::RecordingFileDialogsDouble().Clear();
        exits = 0;
        // Replaces ending the process with incrementing `exits`; `cleanup` removes the hook again,
        // so nothing calls this lambda after the test object is gone.
        platform::SetExitProcessHook([this] { ++exits; });
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("TABEL"));
        // The temporary directory lives as long as the test object, so files written by one test
        // stay. Emptying "turniere" keeps the Neu.td8 written by the "OK" test from making the
        // last test's check fail.
        QDir(dir.path() + QStringLiteral("/turniere")).removeRecursively();
        QDir(dir.path()).mkpath(QStringLiteral("turniere"));
        ProgramDir = dir.path();
        // Each of these tables gets a single minimal entry, which is enough for the dialog to load
        // the set.
        for (const char* name : {"zormdist.VRN", "zormklae.VRN", "zormklam.VRN"})
            testsupport::WriteBytes(dir.path() + QStringLiteral("/TABEL/") + QLatin1String(name), "001  \"x\"\r\n");
        // The type table holds entries for types 4 and 5, the two numbers the tests switch
        // between.
        testsupport::WriteBytes(dir.path() + QStringLiteral("/TABEL/zormturn.VRN"),
                                "# 4 Halle                               2 30  0  0 3 3 10 9\r\n"
                                "# 5 3D                                  2 24  0  0 3 3 11 D\r\n");
        SetText(TableSetCode, QStringLiteral("VRN"));
        // The dialog prefills Edit2 from this value, so the first test expects "4".
        TournamentTypeNo = 4;
        GroupCount = 1;
        TournamentBasePath = dir.path() + QStringLiteral("/turniere/Kreis");
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    }
    void cleanup() { platform::SetExitProcessHook(nullptr); }

    void ShowsTheTournamentsSetAndTypeAndEnterCancels()
    {
        ChangeTypeDialog form;
        form.open();
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Turnierart ändern"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("VRN"));
        QVERIFY(!form.Edit1->isEnabled());
        QCOMPARE(form.Edit1->maxLength(), 3);
        QCOMPARE(form.Edit2->text(), QStringLiteral("4"));
        QCOMPARE(form.Edit2->maxLength(), 2);
        form.Edit2->setFocus();
        form.Edit2->setText(QStringLiteral("5"));
        // Return rejects the dialog even after Edit2 was changed to 5, so the type stays 4 and no
        // file name is asked for.
        QTest::keyClick(form.Edit2, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!form.isVisible());
        QCOMPARE(TournamentTypeNo, 4);
        QVERIFY(platform::RecordingFileDialogsDouble().requests.empty());
    }

    void OkSavesUnderTheNewNameAndEnds()
    {
        ChangeTypeDialog form;
        form.open();
        form.Edit2->setText(QStringLiteral("5"));
        platform::RecordingFileDialogsDouble().answers.push_back(dir.path() + QStringLiteral("/turniere/Neu"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(exits, 1);
        const QByteArray saved = testsupport::ReadBytes(dir.path() + QStringLiteral("/turniere/Neu.td8"));
        // The file must match what TournamentFileBytes() serializes from the updated globals. Its
        // first two bytes hold the type number, low byte first, so 5 gives 05 00.
        QCOMPARE(saved, TournamentFileBytes());
        QCOMPARE(saved.left(2), QByteArray("\x05\x00", 2));  // the new type number
        QVERIFY(!QFile::exists(TournamentFilePath));
        QCOMPARE(TournamentTypeNo, 5);
        QCOMPARE(Dbsv3dScoring, 1);
    }

    void CancelledFileOrBadNumberChangesNothing()
    {
        ChangeTypeDialog form;
        form.open();
        // An empty answer acts as a cancelled file dialog. The form closes without saving and
        // without ending the program.
        platform::RecordingFileDialogsDouble().answers.push_back(QString());
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(exits, 0);

        form.open();
        form.Edit2->setText(QStringLiteral("a"));
        // Even with a valid file name queued, the non-numeric "a" stops the save with one message
        // box, and the file is never created.
        platform::RecordingFileDialogsDouble().answers.push_back(dir.path() + QStringLiteral("/turniere/Neu.td8"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QString::fromUtf8("'a' ist kein gültiger Integerwert")});
        QCOMPARE(exits, 0);
        QCOMPARE(TournamentTypeNo, 4);
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/turniere/Neu.td8")));
    }
};

QTEST_MAIN(ChangeTypeDialogTest)
#include "ChangeTypeDialog_test.moc"
