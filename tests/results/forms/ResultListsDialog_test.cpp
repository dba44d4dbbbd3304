// The results dialog driven offscreen: the group choice each list forces, the medium in
// the status bar, and OK producing the chosen list.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "platform/FileDialogs.h"
#include "results/ResultLists.h"
#include "results/forms/ResultListsDialog.h"
#include "results/forms/TeamClassChoiceDialog.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// QtTest runs these slots one after another in one process. Each slot starts by calling
// Tournament, because the dialog reads and writes program-wide globals that the slot before it
// changed.
class ResultListsDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

private:
    // Sets up one class and one present archer with a round score of 280, in a tournament of
    // `groups` groups. The group choice of the dialog depends on that count, as the slots below
    // check.
    void Tournament(int groups)
    {
        // The reset and the clearing come first, so the values set after them are not overwritten.
        testsupport::ResetProgramState();
        ClearTournamentData();
        MaxTeams = 99;
        GroupCount = groups;
        CurrentGroup = 1;
        ClassCount = 1;
        ClassCode[0] = 1;
        SetText(ClassName[0], u"Recurve Herren");
        SetText(ClassName[1], u" ");
        ArcherRecord& a = Archers[ArcherIndex(1, 1)];
        SetText(a.Name, u"Müller, Hans");
        SetText(a.Club, u"SV Adler");
        SetText(a.ClassText, u"1");
        a.Status = StatusPresent;
        a.RoundScore[0] = 280;
        GroupArcherCount[0] = 4;
        CurrentGroupArcherCount = 4;
        SetText(TournamentHeader.Title, u"Turnier");
        SetText(GroupHeaders[0].Title, u"Gruppe");
    }

    // When the button is missing, QVERIFY returns only from Choose, so the test is marked failed
    // but the caller goes on. click() emits the button group's signals just as a user click does.
    static void Choose(QButtonGroup* group, int index)
    {
        QAbstractButton* button = group->button(index);
        QVERIFY(button);
        button->click();
    }

private Q_SLOTS:
    void opensCentredOnTheScreen()
    {
        Tournament(1);
        // A main window in a corner: the dialog still comes up in the middle of the screen.
        QWidget main;
        main.setGeometry(0, 0, 120, 90);
        main.show();
        ResultListsDialog form(&main);
        form.show();
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A centre off by (3, 4) gives a Manhattan length of 7, which passes.
        QVERIFY((form.geometry().center() - screenCentre).manhattanLength() <= 8);  // frame margins
        // The size is compared exactly, so a layout change to the form has to change this pair
        // too.
        QCOMPARE(form.size(), QSize(461, 257));
        form.reject();
    }

    void oneGroupLeavesTheGroupChoiceDisabled()
    {
        Tournament(1);
        ResultListsDialog form;
        // ListAllGroups is set to 0 before show, so the loop can check that no list sets it when
        // there is only one group.
        ListAllGroups = 0;
        form.show();
        QVERIFY(!form.RadioGroup2->isEnabled());
        // Goes through list ids 0 to 5; none of them may enable the group choice or touch
        // ListAllGroups.
        for (int list = 0; list < 6; ++list) {
            Choose(form.ListChoice, list);
            QVERIFY(!form.RadioGroup2->isEnabled());
            QCOMPARE(ListAllGroups, 0);
        }
        form.reject();
    }

    void listsForceTheGroupChoiceEvenWhenCancelled()
    {
        Tournament(3);
        ResultListsDialog form;
        ListAllGroups = 0;
        form.show();
        // "Gesamtliste" is the first choice: all groups, fixed.
        QCOMPARE(form.ListChoice->checkedId(), 0);
        QVERIFY(!form.RadioGroup2->isEnabled());
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 1);
        QCOMPARE(ListAllGroups, 1);

        // The club list frees the group choice but keeps the all-groups button that "Gesamtliste"
        // left checked.
        Choose(form.ListChoice, ResultListClubs);
        QVERIFY(form.RadioGroup2->isEnabled());
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 1);

        // The target list forces a single group: button 0, ListAllGroups 0, and the choice
        // disabled again.
        Choose(form.ListChoice, ResultListTargets);
        QVERIFY(!form.RadioGroup2->isEnabled());
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 0);
        QCOMPARE(ListAllGroups, 0);

        Choose(form.ListChoice, ResultListTeams);
        // Button2 cancels the dialog, yet ListAllGroups is already 1, because choosing the team
        // list set it, not OK.
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(ListAllGroups, 1);

        // The list choice is kept for the next opening, and forces again.
        ListAllGroups = 0;
        form.show();
        QCOMPARE(form.ListChoice->checkedId(), int(ResultListTeams));
        QCOMPARE(ListAllGroups, 1);
        form.reject();
    }

    void leavingTheMediumChoiceSetsTheMediumAndTheStatusBar()
    {
        Tournament(2);
        ResultListsDialog form;
        OutputMedium = MediumScreen;
        form.show();
        // Focus and key clicks only take effect in an active window, so the test waits for one.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.MediumChoice->button(2)->setFocus();
        QTest::keyClick(form.MediumChoice->button(2), Qt::Key_Space);
        // Space selects button 2, but OutputMedium does not change yet.
        QCOMPARE(OutputMedium, int(MediumScreen));  // only when the choice is left
        // Moving the focus out of the medium choice sets OutputMedium to file and writes the
        // status bar.
        form.Button2->setFocus();
        QCOMPARE(OutputMedium, int(MediumFile));
        QCOMPARE(StatusPanelText(0), QStringLiteral("Ausgabe: Datei"));
        form.reject();
        QCOMPARE(OutputMedium, int(MediumFile));  // and it stays after Abbrechen
    }

    void okProducesTheChosenListAndCloses()
    {
        Tournament(2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("verein.lst"));
        // The file dialog double gets one answer, so the list is saved in the temporary folder
        // without a real dialog.
        platform::RecordingFileDialogsDouble().Clear();
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        ResultListsDialog form;
        OutputMedium = MediumScreen;
        ListAllGroups = 0;
        form.show();
        Choose(form.ListChoice, ResultListClubs);
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 1);  // left by "Gesamtliste"
        // Button 0 of the now enabled group choice asks for one group only.
        Choose(form.GroupChoiceButtons, 0);
        Choose(form.MediumChoice, MediumFile);
        // Button1 is OK: it writes the list and closes the dialog as accepted.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QCOMPARE(OutputMedium, int(MediumFile));
        const QByteArray bytes = testsupport::ReadBytes(path);
        QVERIFY(bytes.contains("G r u p p e"));
        QVERIFY(bytes.contains("SV Adler                        1a M\xfcller, Hans"));
    }

    void teamResultsGoOnlyPastTheTeamClassChoice()
    {
        Tournament(1);
        TeamClassCount = 1;
        TeamClassCode[0] = 1;
        SetText(TeamClassName[0], u"Recurve");
        SetText(Teams[0].Name, u"SV Adler 1");
        SetText(Teams[0].ClassText, u"1");
        Teams[0].MemberSlot[0] = 1;
        TeamSize = TeamScoredCount = 1;
        TeamDetailCount = 3;
        // -1 marks the class as not yet decided; the team-class choice decides it when it opens.
        TeamClassSelected[0] = -1;
        QTemporaryDir dir;
        ResultListsDialog form;
        OutputMedium = MediumFile;
        // The same form runs twice, first with Abbrechen and then with OK in the team-class
        // choice, so the second run also shows that the cancelled one left nothing behind.
        for (bool ok : {false, true}) {
            const QString path = dir.filePath(ok ? QStringLiteral("ok.lst") : QStringLiteral("cancel.lst"));
            platform::RecordingFileDialogsDouble().Clear();
            platform::RecordingFileDialogsDouble().answers.push_back(path);
            form.show();
            Choose(form.ListChoice, ResultListTeams);
            // Answer the team-class choice once it is up.
            QTimer::singleShot(0, [ok] {
                auto* choice = qobject_cast<TeamClassChoiceDialog*>(QApplication::activeModalWidget());
                QVERIFY(choice);
                if (ok) {
                    choice->Button1->click();  // "Alle auswählen"
                    choice->Butt2Ok->click();
                } else {
                    choice->Butt3Cancel->click();
                }
            });
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            QVERIFY(!form.isVisible());
            const QByteArray bytes = testsupport::ReadBytes(path);
            // After Abbrechen no file is written and no file dialog is asked; after OK exactly one
            // file request is made, and the team heading is in the file.
            QCOMPARE(bytes.contains("Mannschaft Recurve"), ok);
            QCOMPARE(platform::RecordingFileDialogsDouble().requests.size(), size_t(ok ? 1 : 0));
        }
    }
};

// QTEST_MAIN makes the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ResultListsDialogTest)
#include "ResultListsDialog_test.moc"
