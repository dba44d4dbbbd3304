// The double-round dialog driven offscreen: the file choice when it opens, the dual class
// list, and OK printing the chosen lists.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/FileDialogs.h"
#include "results/DoubleRound.h"
#include "results/forms/DoubleRoundDialog.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class DoubleRoundDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

private:
    // Holds the program directory for every test here: the second tournament file and the printed
    // list are written into it, and the file choice opens in its "turniere" subdirectory.
    QTemporaryDir dir;

    // Fills place `slot` of group 1 as a present archer of the class given by `classText`, with
    // `total` as the first round's score; club and blank marker are the same for everyone.
    static void Put(int slot, const char16_t* name, const char16_t* classText, int total)
    {
        ArcherRecord& a = Archers[ArcherIndex(1, slot)];
        SetText(a.Name, name);
        SetText(a.Club, u"SV Adler");
        SetText(a.ClassText, classText);
        SetText(a.Marker, u" ");
        a.RoundScore[0] = total;
        a.Status = StatusPresent;
    }

    // Three classes in table order 12, 5, 100; one archer in each of 12 and 5. The second
    // tournament is the same with other totals, saved as runde2.td8.
    void Tournament(int second)
    {
        // Starts from a cleared program state, so nothing from an earlier test function is left in
        // the class table or the archers.
        testsupport::ResetProgramState();
        ClearTournamentData();
        GroupCount = 1;
        CurrentGroup = 1;
        ClassCount = 3;
        const int codes[] = {12, 5, 100};
        const char16_t* names[] = {u"Schüler", u"Herren", u"Senioren"};
        for (int i = 0; i < 3; ++i) {
            ClassCode[i] = codes[i];
            SetText(ClassName[i], names[i]);
        }
        // The entry after the last class is a single blank, as in the other fixtures of these
        // tests.
        SetText(ClassName[3], u" ");
        // `second` is added to both totals: 10 gives Abel 260 and Brandt 310 in the second file,
        // against 250 and 300 in the current one.
        Put(1, u"Abel, Udo", u"12", 250 + second);
        Put(2, u"Brandt, Ina", u"5", 300 + second);
        // Group 1 counts four places although only places 1 and 2 are filled.
        GroupArcherCount[0] = 4;
        // The file choice takes its starting directory from this, as dir/turniere in the cancel
        // test.
        ProgramDir = dir.path();
    }

    // The order matters: the second tournament is built and saved first, then the current one is
    // rebuilt over it, so the program state holds round one while runde2.td8 holds the totals
    // raised by 10.
    QString WriteSecondTournament()
    {
        Tournament(10);
        const QString path = dir.filePath(QStringLiteral("runde2.td8"));
        testsupport::WriteBytes(path, TournamentFileBytes());
        Tournament(0);
        return path;
    }

    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    }

    // Shows the form and lets it ask for the file.
    static void Open(DoubleRoundDialog& form, const QString& answer)
    {
        // Clearing drops both recorded requests and queued answers; with an empty `answer` nothing
        // is queued, which the cancel test shows acts as cancelling the choice.
        platform::RecordingFileDialogsDouble().Clear();
        if (!answer.isEmpty())
            platform::RecordingFileDialogsDouble().answers.push_back(answer);
        form.show();
        // The file choice runs from the event queue after showing, so events are processed before
        // the caller checks its outcome.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void cancellingTheFileChoiceClosesTheDialog()
    {
        Tournament(0);
        DoubleRoundDialog form;
        // No answer is queued, so the file choice made on opening is cancelled and the dialog
        // rejects itself.
        platform::RecordingFileDialogsDouble().Clear();
        QCOMPARE(form.exec(), int(QDialog::Rejected));  // the modal loop ends by itself
        QVERIFY(!form.isVisible());
        const auto& request = platform::RecordingFileDialogsDouble().requests.at(0);
        QCOMPARE(request.directory, dir.path() + QStringLiteral("/turniere"));
        QCOMPARE(request.filter, QStringLiteral("Turnierdateien (*.td8)|*.td8|Alle Dateien (*.*)|*.*"));
    }

    void aChosenBackupReadsTheTd8AndTheClassesShowSorted()
    {
        const QString second = WriteSecondTournament();
        DoubleRoundDialog form;
        OutputMedium = MediumFile;
        // The answer names runde2.ts8, which does not exist; only runde2.td8 was written, so the
        // totals read below come from the .td8 of the same name.
        Open(form, dir.filePath(QStringLiteral("runde2.ts8")));
        QVERIFY(form.isVisible());
        // 250 in round one plus the 10 that WriteSecondTournament added: 260 is Abel's total in
        // the second file.
        QCOMPARE(OtherRoundTotal[ArcherIndex(1, 1)], 260);
        // The source list is sorted by class code, not table order: 5, 12, 100, each code
        // right-aligned in three places.
        QCOMPARE(
            Items(form.SrcList),
            QStringList({QStringLiteral(" 05 Herren"), QStringLiteral(" 12 Schüler"), QStringLiteral("100 Senioren")}));
        QVERIFY(form.DstList->count() == 0);
        // OutputMedium was set before opening, so the medium choice takes it up on showing.
        QCOMPARE(form.MediumChoice->checkedId(), int(MediumFile));
        // Standard classes: no class can be chosen.
        QVERIFY(!form.IncludeBtn->isEnabled() && !form.IncAllBtn->isEnabled());
        QVERIFY(!form.ExcludeBtn->isEnabled() && !form.ExAllBtn->isEnabled());
        form.reject();
    }

    void aMissingSecondFileWarnsAndLeavesNoOldTotals()
    {
        WriteSecondTournament();
        // A value left from an earlier file; the failed read must clear it to 0 rather than keep
        // it.
        OtherRoundTotal[ArcherIndex(1, 1)] = 99;  // from a file read before
        DoubleRoundDialog form;
        Open(form, dir.filePath(QStringLiteral("fehlt.td8")));
        QVERIFY(form.isVisible());
        QCOMPARE(OtherRoundTotal[ArcherIndex(1, 1)], 0);
        // Exactly one message box: a warning naming the missing file with native separators.
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        QCOMPARE(testsupport::Boxes().shown[0].kind, QStringLiteral("Warnung"));
        QCOMPARE(testsupport::Boxes().shown[0].text,
                 QStringLiteral("Die Turnierdatei \"%1\" ist nicht vorhanden.")
                     .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fehlt.td8")))));
        form.reject();
    }

    void theDualListMovesSelectedItemsAndKeepsTheButtonsInStep()
    {
        WriteSecondTournament();
        DoubleRoundDialog form;
        Open(form, dir.filePath(QStringLiteral("runde2.td8")));
        // Button 1 of the class choice makes the class lists usable; with the standard choice all
        // four move buttons stay disabled.
        form.ClassChoice->button(1)->click();
        QVERIFY(form.IncludeBtn->isEnabled() && form.IncAllBtn->isEnabled());

        // Two selected items arrive in reverse order; the selection stays at the old index.
        form.SrcList->item(0)->setSelected(true);
        form.SrcList->item(2)->setSelected(true);
        form.IncludeBtn->click();
        // Items 0 (05) and 2 (100) were selected; they arrive as 100 then 05, and the one left,
        // 12, takes index 0 and stays selected.
        QCOMPARE(Items(form.DstList), QStringList({QStringLiteral("100 Senioren"), QStringLiteral(" 05 Herren")}));
        QCOMPARE(Items(form.SrcList), QStringList({QStringLiteral(" 12 Schüler")}));
        QVERIFY(form.SrcList->item(0)->isSelected());
        QVERIFY(form.ExcludeBtn->isEnabled() && form.ExAllBtn->isEnabled());

        // Back: the sorted list puts it in its place.
        form.DstList->item(0)->setSelected(true);
        form.ExcludeBtn->click();
        // Moving 100 back inserts it after 12 in code order rather than at the end.
        QCOMPARE(Items(form.SrcList), QStringList({QStringLiteral(" 12 Schüler"), QStringLiteral("100 Senioren")}));
        QVERIFY(form.DstList->item(0)->isSelected());

        // The target list holds only 05 here; including all adds 12 and 100 in code order, and the
        // empty source list disables both include buttons.
        form.IncAllBtn->click();
        QCOMPARE(
            Items(form.DstList),
            QStringList({QStringLiteral(" 05 Herren"), QStringLiteral(" 12 Schüler"), QStringLiteral("100 Senioren")}));
        QVERIFY(!form.IncludeBtn->isEnabled() && !form.IncAllBtn->isEnabled());
        form.ExAllBtn->click();
        QCOMPARE(form.SrcList->count(), 3);
        QVERIFY(!form.ExcludeBtn->isEnabled() && !form.ExAllBtn->isEnabled());
        form.reject();
    }

    void okPrintsOneListOverTheChosenClassesTitledWithTheFirst()
    {
        WriteSecondTournament();
        DoubleRoundDialog form;
        Open(form, dir.filePath(QStringLiteral("runde2.td8")));
        form.ClassChoice->button(1)->click();
        form.SrcList->item(1)->setSelected(true);  // 12 first, then 5
        form.IncludeBtn->click();
        form.SrcList->item(0)->setSelected(true);
        form.IncludeBtn->click();
        form.MediumChoice->button(MediumFile)->click();
        const QString list = dir.filePath(QStringLiteral("doppel.lst"));
        // Queued for the save dialog that OK opens with the file medium.
        platform::RecordingFileDialogsDouble().answers.push_back(list);
        form.OKBtn->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(OutputMedium, int(MediumFile));
        // The list file is Latin-1 text with CRLF line ends.
        const QStringList lines = QString::fromLatin1(testsupport::ReadBytes(list)).split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 8);
        QCOMPARE(lines[5], QStringLiteral("Schüler"));
        // Ranked by the sum of both rounds: Brandt 300 + 310 = 610 before Abel 250 + 260 = 510,
        // whose line ends with both rounds and the sum.
        QVERIFY(lines[8].startsWith(QStringLiteral("  1  Brandt, Ina")));
        QVERIFY(lines[9].startsWith(QStringLiteral("  2  Abel, Udo")));
        QVERIFY(lines[9].endsWith(QStringLiteral("250      260      510")));
    }
};

QTEST_MAIN(DoubleRoundDialogTest)
#include "DoubleRoundDialog_test.moc"
