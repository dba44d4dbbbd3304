// "Datensicherung": the copy is written and the dialog closes, also when cancelled.
#include "data/Globals.h"
#include "main/forms/SaveCopyDialog.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include "data/TournamentFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class SaveCopyDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The same form is used twice: first the file dialog answers with a path and the copy is
    // written there, then it answers with an empty string, the cancelled case, and the form must
    // still close without showing any box.
    void SavesACopyAndCloses()
    {
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        auto& dialogs = platform::RecordingFileDialogsDouble();
        dialogs.Clear();
        QTemporaryDir dir;
        // All paths lie in the temporary folder, so the copy and any file at the tournament's own
        // path are created and checked there.
        DataDir = dir.path();
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        GroupCount = 1;

        SaveCopyDialog form;
        form.open();
        QCOMPARE(form.windowTitle(), QStringLiteral("Datensicherung"));
        QCOMPARE(form.Label1->text(),
                 QString::fromUtf8("Hier können Sie die Turnierdaten unter einem anderen Namen sichern"));
        // The answer is queued before the click, because the click on Button1 is what asks the
        // file dialog for a name.
        dialogs.answers.push_back(dir.path() + QStringLiteral("/Kopie.td8"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // The copy must equal TournamentFileBytes() byte for byte, while no file appears at
        // TournamentFilePath and that path stays unchanged, so saving a copy does not switch the
        // open tournament to the copy.
        QCOMPARE(testsupport::ReadBytes(dir.path() + QStringLiteral("/Kopie.td8")), TournamentFileBytes());
        QVERIFY(!QFile::exists(TournamentFilePath));
        QCOMPARE(dialogs.requests.back().directory, DataDir);
        QCOMPARE(TournamentFilePath, dir.path() + QStringLiteral("/Kreis.td8"));

        form.open();
        dialogs.answers.push_back(QString());
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(testsupport::Boxes().shown.empty());
    }
};

QTEST_MAIN(SaveCopyDialogTest)
#include "SaveCopyDialog_test.moc"
