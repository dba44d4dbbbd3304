// The new-tournament dialog driven offscreen: set first, then type, then "OK".
#include "data/Globals.h"
#include "data/Text.h"
#include "main/forms/NewTournamentDialog.h"
#include "support/TestSupport.h"
#include "tables/TableSets.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class NewTournamentDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Files go in TABEL under the temporary folder, which becomes ProgramDir in init.
    void Write(const QString& name, const QByteArray& text)
    {
        testsupport::WriteBytes(dir.path() + QStringLiteral("/TABEL/") + name, text);
    }

    static void ClickItem(QListWidget* list, int row)
    {
        // Clicking the centre of the row's rect on the viewport makes the choice go through mouse
        // handling, as a user's click would.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("TABEL"));
        // The dialog reads the table list and the type files under this folder.
        ProgramDir = dir.path();
        // Each CRLF line is one table set. The byte \xFC appears as "ü" in the list, so the file
        // is read as Latin-1.
        Write(QStringLiteral("zormtabl.tab"), "DSB Standard\r\nVRN Verein \xFC\r\n");
        // Each "#" line is one type: its number, then its name. Choosing "12 Feld" yields
        // ChosenTypeNo 12.
        Write(QStringLiteral("zormturn.VRN"),
              "# 4 Halle                               2 30  0  0 3 3 10 9\r\n"
              "#12 Feld                                2 36  0  0 3 3  6 6\r\n");
    }

    void SetThenTypeThenOk()
    {
        NewTournamentDialog form;
        form.open();
        QCOMPARE(form.windowTitle(), QStringLiteral("Neues Turnier erstellen"));
        QCOMPARE(form.TurnTab1->count(), 2);
        QCOMPARE(form.TurnTab1->item(1)->text(), QString::fromUtf8("VRN Verein ü"));
        QVERIFY(form.TurnTab1->isEnabled());
        QVERIFY(!form.ListBox2->isEnabled());
        QVERIFY(!form.Button1->isEnabled());

        ClickItem(form.TurnTab1, 1);
        QVERIFY(!form.TurnTab1->isEnabled());
        QVERIFY(form.ListBox2->isEnabled());
        QCOMPARE(form.ListBox2->count(), 2);
        QCOMPARE(form.ListBox2->item(1)->text().left(8), QStringLiteral("12 Feld "));
        // ChosenTypeNo stays -1 until OK is clicked.
        QCOMPARE(ChosenTypeNo, -1);
        QVERIFY(!form.Button1->isEnabled());

        ClickItem(form.ListBox2, 1);
        QVERIFY(form.Button1->isEnabled());
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(ChosenTypeNo, 12);
        QCOMPARE(ToQString(ChosenTableSetCode), QStringLiteral("VRN"));

        // Shown again: both lists are read anew and nothing is chosen yet.
        form.open();
        QCOMPARE(form.TurnTab1->count(), 2);
        QVERIFY(form.TurnTab1->isEnabled());
        QCOMPARE(form.ListBox2->count(), 0);
        QVERIFY(!form.Button1->isEnabled());
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // Cancel sets ChosenTypeNo back to -1.
        QCOMPARE(ChosenTypeNo, -1);
    }

    void MissingFilesEndTheProgramAndCloseTheDialog()
    {
        NewTournamentDialog form;
        form.open();
        // The box names the full path of the missing type file, and the dialog then closes as
        // rejected.
        ClickItem(form.TurnTab1, 0);  // "DSB" has no type file here
        QCOMPARE(testsupport::Boxes().Texts(),
                 QStringList{QStringLiteral("Die Datei %1/TABEL/zormturn.DSB wurde nicht gefunden.").arg(dir.path())});
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));

        testsupport::Boxes().Clear();
        // Without the table list, open itself fails, with exactly one box.
        QFile::remove(dir.path() + QStringLiteral("/TABEL/zormtabl.tab"));
        form.open();
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        QTRY_VERIFY(!form.isVisible());
    }
};

QTEST_MAIN(NewTournamentDialogTest)
#include "NewTournamentDialog_test.moc"
