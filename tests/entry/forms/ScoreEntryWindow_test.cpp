// The score-entry window driven by keys: field order, skips, checks, where the cursor goes
// after a refusal, '+' and '-', the autosave on the target field.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/ScoreEntry.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "platform/ProgramEnd.h"
#include "support/ModalBoxes.h"
#include "support/TestSupport.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// One window is shared by all tests and reset through the globals in init. The temporary directory
// receives the tournament file, so the autosave on the target field can be seen.
class ScoreEntryWindowTest : public QObject {
    Q_OBJECT

    ScoreEntryWindow* form = nullptr;
    QTemporaryDir dir;

    // Maps a slot of group 1 to its archer record. Slots 1 to 4 are target 1, positions a to d,
    // and slot 5 is target 2, position a.
    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(1, slot)]; }
    // The position counts places on the shown target from 0, so position 3 is place d. The slot
    // constant selects the field.
    QLineEdit* Field(int position, int slot) const { return form->EditOf(position, slot); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void Enter() { QTest::keyClick(Focused(), Qt::Key_Return); }
    // The text is replaced, not added to: select all and Backspace empty the field first. A
    // failing QVERIFY returns from this helper only, and the failure is still recorded.
    void Type(const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Focused());
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void TypeEnter(const QString& text)
    {
        Type(text);
        Enter();
    }
    // These are the texts recorded by the test double. While ModalBoxes is installed, the texts go
    // to it instead.
    QStringList Warnings() const { return testsupport::Boxes().Texts(); }

private Q_SLOTS:
    void initTestCase() { form = new ScoreEntryWindow; }
    void cleanupTestCase() { delete form; }

    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        // The entry state is reset as well, so each test starts on target 1 and round 1.
        ResetScoreEntryState();
        GroupCount = 1;
        CurrentGroup = 1;
        CurrentGroupArcherCount = 8;  // two targets
        // Two rounds give two visible round items. Up to 30 arrows and a highest value of 10 set
        // what the checks accept.
        RoundCount = 2;
        ArrowsPerRound = 30;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        for (int& o : EntryOptions)
            o = 1;
        // Target 1: a and d occupied, b and c empty; target 2: a occupied.
        SetText(Place(1).Name, u"Meier, Hans");
        SetText(Place(1).Club, u"SV A");
        SetText(Place(4).Name, u"Schulz, Eva");
        SetText(Place(5).Name, u"Lang, Udo");
        // The tournament file is placed in the temporary directory and removed, so it exists only
        // after a save in this test.
        TournamentBasePath = dir.filePath(QStringLiteral("turnier"));
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        QFile::remove(TournamentFilePath);
    }

    void cleanup()
    {
        // The default message sink is restored even when a test that installed ModalBoxes fails
        // early.
        platform::SetMessages(nullptr);
        if (form->isVisible())
            form->done(QDialog::Accepted);
    }

    void opensOnTargetOneWithCaptionsAndRounds()
    {
        // The extra character '9' gives the count labels "10-er" and "9-er". With the hits switch
        // off, the hits field is hidden and Label3 is empty.
        ExtraScoringChar = u'9';
        EntryOptions[2] = 0;
        Open();
        QCOMPARE(Focused(), form->Edit0);
        QCOMPARE(form->Edit0->text(), QStringLiteral("1"));
        QCOMPARE(CurrentRound, 1);
        // 8 archers in the group make 2 targets of four places.
        QCOMPARE(TargetCount, 2);
        QCOMPARE(form->Label4->text(), QStringLiteral("10-er"));
        QCOMPARE(form->Label5->text(), QStringLiteral("9-er"));
        QCOMPARE(form->Label3->text(), QString());
        QVERIFY(Field(0, ScoreEntryWindow::HitsSlot)->isHidden());
        // With RoundCount 2, the second round item is shown and the third is not.
        QVERIFY(form->RoundItems[1]->isVisible());
        QVERIFY(!form->RoundItems[2]->isVisible());
    }

    void walksATargetPassingEmptyPlacesAndSaves()
    {
        // The first-round score shows up in round 2 as the carried value.
        Place(1).RoundScore[0] = 280;
        Open();
        // Round 2; the round choice puts "1" back into the target field.
        QTest::mouseClick(form->RoundItems[1], Qt::LeftButton, {}, QPoint(6, form->RoundItems[1]->height() / 2));
        QCOMPARE(CurrentRound, 2);
        QCOMPARE(Focused(), form->Edit0);
        // Enter on the "1" in the target field loads target 1 and puts the focus in place a's
        // score field.
        Enter();
        QCOMPARE(Field(0, ScoreEntryWindow::NameSlot)->text(), QStringLiteral("Meier, Hans"));
        QCOMPARE(Field(0, ScoreEntryWindow::CarrySlot)->text(), QStringLiteral("280"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        // Entering the score field brings the status in line with the scores.
        QCOMPARE(Place(1).Status, int(StatusPresent));

        TypeEnter(QStringLiteral("270"));
        QCOMPARE(Place(1).RoundScore[1], 270);
        // The total is checked against the rounds: 280 + 270 = 550 is accepted.
        TypeEnter(QStringLiteral("550"));
        QCOMPARE(Place(1).EnteredTotal, 550);
        TypeEnter(QStringLiteral("30"));
        TypeEnter(QStringLiteral("12"));
        TypeEnter(QStringLiteral("4"));
        QCOMPARE(Place(1).RoundHits[1], 30);
        QCOMPARE(Place(1).RoundCountA[1], 12);
        QCOMPARE(Place(1).RoundCountB[1], 4);
        // b and c are empty: on to d.
        QCOMPARE(Focused(), Field(3, ScoreEntryWindow::ScoreSlot));
        QVERIFY(Warnings().isEmpty());
        // No save has happened yet. Moving between places inside a target does not write the file.
        QVERIFY(!QFileInfo::exists(TournamentFilePath));
        // These five presses pass place d's score, sum, hits, count A and count B. Its empty
        // fields count as 0, and a 0 total matches its 0 rounds.
        for (int i = 0; i < 5; ++i)
            Enter();
        // Back on the target field, which saves.
        QCOMPARE(Focused(), form->Edit0);
        QCOMPARE(DataModified, 0);
        // Returning to the target field writes the file and clears DataModified.
        QVERIFY(QFileInfo::exists(TournamentFilePath));
        QVERIFY(Warnings().isEmpty());
    }

    void refusedValuesKeepTheCursor()
    {
        Open();
        Enter();
        // 300 is the highest score accepted here, and 301 is refused. The value is not stored and
        // the cursor stays in the field.
        TypeEnter(QStringLiteral("301"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ringzahl nicht möglich")});
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        QCOMPARE(Place(1).RoundScore[0], 0);
        TypeEnter(QStringLiteral("300"));
        QCOMPARE(Place(1).RoundScore[0], 300);
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::SumSlot));

        // A wrong total sends the cursor back to the score, not the sum.
        TypeEnter(QStringLiteral("299"));
        QCOMPARE(Warnings().last(), QStringLiteral("Additionsfehler"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        QCOMPARE(Place(1).EnteredTotal, 0);
        // Enter passes the score field again with 300, which brings the cursor back to the sum.
        Enter();
        TypeEnter(QStringLiteral("300"));
        QCOMPARE(Place(1).EnteredTotal, 300);

        // 31 hits are refused while 30 are accepted.
        TypeEnter(QStringLiteral("31"));
        QCOMPARE(Warnings().last(), QStringLiteral("Anzahl nicht möglich"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::HitsSlot));
        // Esc leaves through the same check.
        Type(QStringLiteral("4294967326"));  // would wrap around to 30
        QTest::keyClick(Focused(), Qt::Key_Escape);
        // Esc runs the same check on this value, so there are now four warnings: 301, the total
        // error, 31 and this one.
        QCOMPARE(Warnings().size(), 4);
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::HitsSlot));
        QCOMPARE(Place(1).RoundHits[0], 0);
        // The empty field is accepted as 0 and the cursor moves on to count A.
        TypeEnter(QString());  // an empty field is 0
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::CountASlot));
        QTest::keyClick(Focused(), Qt::Key_Escape);
        QCOMPARE(Focused(), form->Edit0);
        // From count A with an accepted value, Esc goes back to the target field with no further
        // warning.
        QCOMPARE(Warnings().size(), 4);
    }

    void wrongTotalEntersTheScoreFieldAndMarksThePlace()
    {
        // The cursor's way back from "Additionsfehler" into the score field is an entering:
        // the place that now has a score counts as present, also with a real box in between.
        for (const bool realBox : {false, true}) {
            testsupport::ModalBoxes boxes;
            if (realBox)
                platform::SetMessages(&boxes);
            Place(1).RoundScore[0] = 0;
            Place(1).Status = StatusRegistered;
            Open();
            Enter();
            TypeEnter(QStringLiteral("290"));
            QCOMPARE(Place(1).RoundScore[0], 290);
            // Storing the score alone leaves the status as registered. Only entering the score
            // field changes it.
            QCOMPARE(Place(1).Status, int(StatusRegistered));
            TypeEnter(QStringLiteral("289"));
            if (realBox) {
                // After the real modal box, the window is activated again so that the focus checks
                // see the window's own widgets.
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form));
            }
            QCOMPARE(realBox ? boxes.Texts() : Warnings(), QStringList{QStringLiteral("Additionsfehler")});
            QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
            QCOMPARE(Place(1).Status, int(StatusPresent));
            // Straight back to the target field: the place is saved as present.
            QTest::keyClick(Focused(), Qt::Key_Escape);
            QCOMPARE(Focused(), form->Edit0);
            // Escaping to the target field saves, which clears DataModified and keeps the place as
            // present.
            QCOMPARE(DataModified, 0);
            QCOMPARE(Place(1).Status, int(StatusPresent));
            form->done(QDialog::Accepted);
            platform::SetMessages(nullptr);
            testsupport::Boxes().Clear();
        }
    }

    void restoringTheMinimisedWindowKeepsTheRoundAndTheValues()
    {
        Open();
        QTest::mouseClick(form->RoundItems[1], Qt::LeftButton, {}, QPoint(6, form->RoundItems[1]->height() / 2));
        // Target 2's first place is slot 5, which holds "Lang, Udo".
        TypeEnter(QStringLiteral("2"));
        QCOMPARE(Field(0, ScoreEntryWindow::NameSlot)->text(), QStringLiteral("Lang, Udo"));
        // 123 is typed but not confirmed. The check is whether a restore keeps the unconfirmed
        // text.
        Type(QStringLiteral("123"));
        testsupport::RestoreFromMinimised(form);
        QCOMPARE(CurrentRound, 2);
        QVERIFY(form->RoundItems[1]->isChecked());
        QCOMPARE(form->Edit0->text(), QStringLiteral("2"));
        QCOMPARE(Field(0, ScoreEntryWindow::NameSlot)->text(), QStringLiteral("Lang, Udo"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        QCOMPARE(Field(0, ScoreEntryWindow::ScoreSlot)->text(), QStringLiteral("123"));
        Enter();
        // Enter after the restore stores the value in round 2, which is index 1, of place 5.
        QCOMPARE(Place(5).RoundScore[1], 123);
        QVERIFY(Warnings().isEmpty());
    }

    // The focus loss to a real box does not count as leaving the field: the check runs once and
    // shows exactly one box.
    void realWarningBoxIsNoLeavingOfTheField()
    {
        testsupport::ModalBoxes boxes;
        platform::SetMessages(&boxes);
        Open();
        Enter();
        TypeEnter(QStringLiteral("301"));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Ringzahl nicht möglich")});
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        TypeEnter(QStringLiteral("300"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::SumSlot));
        QCOMPARE(boxes.Texts().size(), 1);
    }

    void roundStaysWhileAValueIsRefused()
    {
        Open();
        Enter();
        Type(QStringLiteral("400"));
        // The click on a round item first checks the open score field. Its refusal keeps round 1
        // and keeps the first item checked.
        QTest::mouseClick(form->RoundItems[1], Qt::LeftButton, {}, QPoint(6, form->RoundItems[1]->height() / 2));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ringzahl nicht möglich")});
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
        QCOMPARE(CurrentRound, 1);
        QVERIFY(form->RoundItems[0]->isChecked());
        TypeEnter(QStringLiteral("40"));
        QCOMPARE(Place(1).RoundScore[0], 40);
        // The 40 goes to round 1 only. Round 2 stays 0.
        QCOMPARE(Place(1).RoundScore[1], 0);
    }

    void closeRequestActsLikeOkUnlessTheProgramEnds()
    {
        Open();
        Enter();
        Type(QStringLiteral("999"));
        // A close request checks the open field like OK. The 999 is refused and the window stays
        // open.
        form->close();
        QVERIFY(form->isVisible());
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ringzahl nicht möglich")});
        // After a fatal error the window closes without asking again.
        platform::RequestProgramEnd();
        form->close();
        QVERIFY(!form->isVisible());
        QCOMPARE(Warnings().size(), 1);
        QCOMPARE(Place(1).RoundScore[0], 0);
    }

    void badTargetNumbers()
    {
        Open();
        // Target 3 is beyond the 2 targets and is refused. CurrentTarget still takes the value 3,
        // and the focus stays in the target field.
        TypeEnter(QStringLiteral("3"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Scheibennummer")});
        QCOMPARE(Focused(), form->Edit0);
        QCOMPARE(CurrentTarget, 3);
        TypeEnter(QStringLiteral("0"));
        QCOMPARE(Warnings().size(), 2);
        // "2x" is read as target 2: the trailing letter does not cause a refusal.
        TypeEnter(QStringLiteral("2x"));
        QCOMPARE(Field(0, ScoreEntryWindow::NameSlot)->text(), QStringLiteral("Lang, Udo"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::ScoreSlot));
    }

    void plusAndMinusStepWithinTheTargets()
    {
        Open();
        QTest::keyClick(form->Edit0, Qt::Key_Minus);
        QCOMPARE(form->Edit0->text(), QStringLiteral("0"));  // no target shown yet
        // Three pluses end at 2, the target count. The two minuses that follow end at 1, not 0.
        QTest::keyClick(form->Edit0, Qt::Key_Plus);
        QTest::keyClick(form->Edit0, Qt::Key_Plus);
        QTest::keyClick(form->Edit0, Qt::Key_Plus);
        QCOMPARE(form->Edit0->text(), QStringLiteral("2"));
        QTest::keyClick(form->Edit0, Qt::Key_Minus);
        QTest::keyClick(form->Edit0, Qt::Key_Minus);
        QCOMPARE(form->Edit0->text(), QStringLiteral("1"));
        QCOMPARE(CurrentTarget, 1);
        QVERIFY(Warnings().isEmpty());
    }

    void emptyTargetFieldCloses()
    {
        Open();
        // An empty target field confirmed with Return closes the window as accepted, without any
        // warning.
        TypeEnter(QString());
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(Warnings().isEmpty());

        CurrentGroupArcherCount = 0;
        Open();
        // With no archers in the group, the target field is read-only and empty, and Enter closes
        // the window.
        QVERIFY(form->Edit0->isReadOnly());
        QCOMPARE(form->Edit0->text(), QString());
        Enter();
        QVERIFY(!form->isVisible());
    }

    void switchedOffFieldsArePassedWithoutTrap()
    {
        // Stored counts that the check would refuse must not hold the cursor in a field
        // that is passed over.
        EntryOptions[1] = 0;
        // The switches at indices 1 and 3 turn off the sum field and count A. These fields are
        // filled or kept but not checked.
        EntryOptions[3] = 0;
        Place(1).RoundCountA[0] = 99;
        Open();
        Enter();
        TypeEnter(QStringLiteral("250"));
        // The passed sum field still shows the running total, which here is only round 1's 250.
        QCOMPARE(Field(0, ScoreEntryWindow::SumSlot)->text(), QStringLiteral("250"));
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::HitsSlot));
        Enter();
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::CountBSlot));
        Enter();
        QCOMPARE(Focused(), Field(3, ScoreEntryWindow::ScoreSlot));
        QVERIFY(Warnings().isEmpty());
        // The stored 99 is neither checked nor changed while count A is passed over.
        QCOMPARE(Place(1).RoundCountA[0], 99);
        // A click into the switched-off field passes it over as well.
        QTest::mouseClick(Field(0, ScoreEntryWindow::CountASlot), Qt::LeftButton);
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::CountBSlot));
        QVERIFY(Warnings().isEmpty());
    }

    void scoreSwitchedOffStoresTheTotalUnchecked()
    {
        // With the score switch off, Enter on the target goes straight to the sum field, and the
        // total is stored without any check against the rounds.
        EntryOptions[0] = 0;
        Open();
        Enter();
        QCOMPARE(Focused(), Field(0, ScoreEntryWindow::SumSlot));
        TypeEnter(QStringLiteral("12345"));
        QCOMPARE(Place(1).EnteredTotal, 12345);
        QCOMPARE(Place(1).RoundScore[0], 0);
        QVERIFY(Warnings().isEmpty());
    }

    void okChecksTheFieldFirst()
    {
        Open();
        Enter();
        Type(QStringLiteral("400"));
        // OK first runs the check on the open field. The refusal keeps the window open.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(form->isVisible());
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ringzahl nicht möglich")});
        Type(QStringLiteral("40"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(Place(1).RoundScore[0], 40);
    }
};

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed for the
// Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(ScoreEntryWindowTest)
#include "ScoreEntryWindow_test.moc"
