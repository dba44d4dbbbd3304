// The correction window driven by keys: choosing the archer, typing over cells, the sums,
// the hidden hits row, Esc back to the start label, OK with a cell still open.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/Correction.h"
#include "entry/forms/ScoreCorrectionDialog.h"
#include "platform/qt/Grid.h"
#include "support/ModalBoxes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

// One dialog instance is shared by all tests, so what it keeps from one opening to the next, such
// as titles and hidden rows, can be seen. cleanup closes it after each test.
class ScoreCorrectionDialogTest : public QObject {
    Q_OBJECT

    ScoreCorrectionDialog* form = nullptr;

    // Maps a slot of group 1 to its entry in Archers. The last test uses Archers[0] directly as
    // the entry written when no archer is chosen.
    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(1, slot)]; }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    platform::Grid* Grid() const { return form->KorrGrid1; }

    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // The label field must already have the focus. Its old text is selected and erased, then the
    // new label is typed and confirmed with Return.
    void ChooseLabel(const QString& label)
    {
        QCOMPARE(Focused(), form->Edit1);
        form->Edit1->selectAll();
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(form->Edit1, label);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }
    // Types over the current cell as a user does: the first key opens the cell.
    void TypeInCell(const QString& text, Qt::Key leave = Qt::Key_Tab)
    {
        // The first character is sent to the grid itself, which opens the cell editor with it. The
        // rest goes into that editor.
        QTest::keyClick(Grid(), text.at(0).toLatin1());
        QLineEdit* editor = Grid()->Editor();
        QVERIFY(editor);
        QTest::keyClicks(editor, text.mid(1));
        // Key_unknown leaves the editor open. The Esc and OK tests need this to check what happens
        // to a cell that is still being edited.
        if (leave != Qt::Key_unknown)
            QTest::keyClick(editor, leave);
    }
    void ExpectCurrent(int col, int row)
    {
        QCOMPARE(Grid()->CurrentCol(), col);
        QCOMPARE(Grid()->CurrentRow(), row);
    }

private Q_SLOTS:
    // The dialog is created once, not in init, so state kept between openings stays visible to the
    // tests.
    void initTestCase() { form = new ScoreCorrectionDialog; }
    void cleanupTestCase() { delete form; }

    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        // One group with 8 archers gives valid places for the labels "1a" and "1b".
        GroupCount = 1;
        CurrentGroup = 1;
        GroupArcherCount[0] = 8;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        // This switch keeps the hits row visible. Turning it off hides the row and shortens the
        // grid.
        EntryOptions[2] = 1;
        ClassCount = 1;
        ClassCode[0] = 3;
        SetText(ClassName[0], u"Herren");
        ArcherRecord& a = Place(1);
        SetText(a.Name, u"Meier, Hans");
        SetText(a.Club, u"SV Pfeil");
        SetText(a.ClassText, u"3");
        const int32_t scores[4] = {250, 260, 0, 0};
        // Slot 1 gets hits 30, 29, 28, 27, counts A 5, 6, 7, 8 and counts B of 1. Its round scores
        // are 250, 260, 0 and 0.
        for (int r = 0; r < 4; ++r) {
            a.RoundScore[r] = scores[r];
            a.RoundHits[r] = 30 - r;
            a.RoundCountA[r] = 5 + r;
            a.RoundCountB[r] = 1;
        }
        // 250 + 260 = 510, so the entered total starts out matching the round scores.
        a.EnteredTotal = 510;
    }

    void cleanup()
    {
        // Closing here makes each test's Open start from a fresh showing, not from a window still
        // visible from the previous test.
        if (form->isVisible())
            form->done(QDialog::Accepted);
    }

    void opensEmptyWithTheCountTitlesOfTheType()
    {
        // With 9 as the highest value, the count rows are titled "9-er" and "7-er". Cell takes the
        // column first, then the row.
        MaxArrowValue = 9;
        Open();
        QCOMPARE(Focused(), form->Edit1);
        QCOMPARE(CorrectionIndex, 0);
        QCOMPARE(Grid()->Cell(0, 3), QStringLiteral("9-er"));
        QCOMPARE(Grid()->Cell(0, 4), QStringLiteral("7-er"));
        QCOMPARE(Grid()->Cell(1, 0), QStringLiteral("Runde 1"));
        QCOMPARE(Grid()->Cell(5, 0), QStringLiteral("Summe"));
        QVERIFY(!Grid()->IsRowHidden(RowHits));
        QCOMPARE(Grid()->height(), ScoreCorrectionDialog::FullGridHeight);

        // An archer is chosen here so that the next opening can show that its fields and cells are
        // cleared again.
        ChooseLabel(QStringLiteral("1a"));
        form->done(QDialog::Accepted);

        // A type without titles of its own keeps the last ones; the cells start empty again.
        MaxArrowValue = 11;
        // Turning the hits switch off takes effect at the next Open. The hits row is hidden and
        // the grid takes the short height.
        EntryOptions[2] = 0;
        Open();
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(Grid()->Cell(1, 1), QString());
        QCOMPARE(Grid()->Cell(5, 4), QString());
        QCOMPARE(Grid()->Cell(0, 3), QStringLiteral("9-er"));
        QVERIFY(Grid()->IsRowHidden(RowHits));
        QCOMPARE(Grid()->height(), ScoreCorrectionDialog::ShortGridHeight);
        QCOMPARE(CorrectionIndex, 0);
    }

    void labelShowsTheArcherAndEnterLeadsIntoTheGrid()
    {
        Open();
        ChooseLabel(QStringLiteral("1a"));
        QCOMPARE(CorrectionIndex, 1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("Meier, Hans"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("SV Pfeil"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("Herren"));
        // Cells are padded with trailing spaces to four characters: "250 ", "0   ", "29  ".
        QCOMPARE(Grid()->Cell(1, RowScore), QStringLiteral("250 "));
        QCOMPARE(Grid()->Cell(4, RowScore), QStringLiteral("0   "));
        // Column 5 holds the sums. For the score row that is 250 + 260 + 0 + 0 = 510, and for
        // count A it is 5 + 6 + 7 + 8 = 26.
        QCOMPARE(Grid()->Cell(5, RowScore), QStringLiteral("510 "));
        QCOMPARE(Grid()->Cell(2, RowHits), QStringLiteral("29  "));
        QCOMPARE(Grid()->Cell(5, RowCountA), QStringLiteral("26  "));
        QVERIFY(Grid()->hasFocus());
        // After a label is confirmed, the focus sits in the grid on the first round's score cell.
        ExpectCurrent(1, RowScore);

        // Esc goes back to the start label; a label that names no place is refused and
        // the archer shown stays.
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QCOMPARE(Focused(), form->Edit1);
        // "0a" names no place. The warning is shown, and CorrectionIndex and the cells keep the
        // previous archer.
        ChooseLabel(QStringLiteral("0a"));
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Ungültige Startnummer")});
        QCOMPARE(testsupport::Boxes().shown.front().kind, QStringLiteral("Warnung"));
        QCOMPARE(CorrectionIndex, 1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("Meier, Hans"));
        QCOMPARE(Grid()->Cell(1, RowScore), QStringLiteral("250 "));
    }

    void realWarningBoxOnTheWayIntoTheGrid()
    {
        // ModalBoxes shows real modal boxes, so the focus really leaves the dialog while the
        // warning is open.
        testsupport::ModalBoxes boxes;
        platform::SetMessages(&boxes);
        Open();
        ChooseLabel(QStringLiteral("1a"));
        QTest::keyClick(Grid(), Qt::Key_Escape);
        ChooseLabel(QStringLiteral("0a"));
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Ungültige Startnummer")});
        form->activateWindow();
        // After the box closes, the window is activated again. QTRY_VERIFY then waits until the
        // focus has gone back into the grid.
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The grid is still entered and left as usual with the archer shown before.
        QTRY_VERIFY(Grid()->hasFocus());
        ExpectCurrent(1, RowScore);
        TypeInCell(QStringLiteral("5"), Qt::Key_unknown);
        QTest::keyClick(Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(Focused(), form->Edit1);
        // The 5 reaches the archer chosen before the refused label, so the refusal did not
        // unselect it.
        QCOMPARE(Place(1).RoundScore[0], 5);
        // The default message sink is restored so that later tests record boxes again and do not
        // show them.
        platform::SetMessages(nullptr);
    }

    void restoringTheMinimisedWindowKeepsTheArcher()
    {
        Open();
        ChooseLabel(QStringLiteral("1a"));
        // What the window system sends when the window comes back from the task bar.
        QHideEvent hide;
        QSpontaneKeyEvent::setSpontaneous(&hide);
        qApp->notify(form, &hide);  // sendEvent would clear the spontaneous mark
        QShowEvent show;
        QSpontaneKeyEvent::setSpontaneous(&show);
        qApp->notify(form, &show);
        // A spontaneous hide and show pair does not reset the dialog the way a fresh opening does.
        // Label, archer and cells all stay.
        QCOMPARE(CorrectionIndex, 1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1a"));
        QCOMPARE(Grid()->Cell(1, RowScore), QStringLiteral("250 "));
        // Esc still reaches the window: its key preview is back.
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QCOMPARE(Focused(), form->Edit1);
    }

    void typedScoreRewritesTheSumAndTheEnteredTotal()
    {
        Open();
        ChooseLabel(QStringLiteral("1a"));
        DataModified = 0;
        // Tab stores the cell and moves one column right. The score sum becomes 275 + 260 = 535,
        // and the entered total follows it.
        TypeInCell(QStringLiteral("275"));
        ExpectCurrent(2, RowScore);
        QCOMPARE(Place(1).RoundScore[0], 275);
        QCOMPARE(Grid()->Cell(5, RowScore), QStringLiteral("535 "));
        QCOMPARE(Place(1).EnteredTotal, 535);
        QCOMPARE(DataModified, 1);

        // No check at all: text without digits is 0, a negative number stays.
        QTest::keyClick(Grid(), Qt::Key_Down);
        ExpectCurrent(2, RowHits);
        // -3 replaces 29 in the hits row. The hits sum becomes 30 - 3 + 28 + 27 = 82.
        TypeInCell(QStringLiteral("-3"), Qt::Key_Down);
        QCOMPARE(Place(1).RoundHits[1], -3);
        QCOMPARE(Grid()->Cell(5, RowHits), QStringLiteral("82  "));
        // Down from the hits row has moved to count A of round 2, where the letters are stored as
        // 0.
        TypeInCell(QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(Place(1).RoundCountA[1], 0);
        // Only a change in the score row rewrites the entered total, so it stays at 535.
        QCOMPARE(Place(1).EnteredTotal, 535);
    }

    void withoutHitsTheRowsBelowTheScoreAreTheCounts()
    {
        EntryOptions[2] = 0;
        Open();
        ChooseLabel(QStringLiteral("1a"));
        // With the hits row hidden, Down from the score row goes straight to count A and then to
        // count B.
        TypeInCell(QStringLiteral("7"), Qt::Key_Down);
        ExpectCurrent(1, RowCountA);
        TypeInCell(QStringLiteral("4"), Qt::Key_Down);
        ExpectCurrent(1, RowCountB);
        TypeInCell(QStringLiteral("2"), Qt::Key_Tab);
        QCOMPARE(Place(1).RoundScore[0], 7);
        QCOMPARE(Place(1).RoundCountA[0], 4);
        QCOMPARE(Place(1).RoundCountB[0], 2);
        QCOMPARE(Place(1).RoundHits[0], 30);  // the hidden row keeps its value
    }

    void escStoresTheWholeGridBeforeGoingBack()
    {
        Open();
        ChooseLabel(QStringLiteral("1a"));
        DataModified = 0;
        // The cell is left open, so the Esc below reaches the editor, not the grid.
        TypeInCell(QStringLiteral("99"), Qt::Key_unknown);
        QTest::keyClick(Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(Focused(), form->Edit1);
        QCOMPARE(Place(1).RoundScore[0], 99);
        QCOMPARE(Place(1).RoundHits[0], 30);
        QCOMPARE(Place(1).EnteredTotal, 510);  // the grid's exit store leaves it
        QCOMPARE(DataModified, 1);
        // Esc only returns to the label field. The dialog stays open for the next archer.
        QVERIFY(form->isVisible());

        // The next archer's values go to the next archer only.
        ChooseLabel(QStringLiteral("1b"));
        QCOMPARE(CorrectionIndex, 2);
        TypeInCell(QStringLiteral("12"));
        QCOMPARE(Place(2).RoundScore[0], 12);
        QCOMPARE(Place(1).RoundScore[0], 99);
    }

    void okTakesTheCellStillOpen()
    {
        Open();
        ChooseLabel(QStringLiteral("1a"));
        TypeInCell(QStringLiteral("123"), Qt::Key_unknown);
        // The mouse click takes the focus from the open editor. The 123 is stored before the
        // dialog closes as accepted.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(Place(1).RoundScore[0], 123);
    }

    void okOrEscBeforeAnyArcherTouchesNoPlace()
    {
        Open();
        // With an empty label, Return still leads into the grid while CorrectionIndex stays 0.
        QTest::keyClick(form->Edit1, Qt::Key_Return);  // empty label: nothing chosen
        QVERIFY(Grid()->hasFocus());
        TypeInCell(QStringLiteral("280"));
        QTest::keyClick(Grid(), Qt::Key_Escape);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // With no archer chosen, the typed 280 lands in Archers[0], and slot 1 keeps its 250. No
        // box is shown.
        QCOMPARE(Archers[0].RoundScore[0], 280);
        QCOMPARE(Place(1).RoundScore[0], 250);
        QVERIFY(testsupport::Boxes().shown.empty());
    }
};

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed for the
// Q_OBJECT class in this .cpp file.
QTEST_MAIN(ScoreCorrectionDialogTest)
#include "ScoreCorrectionDialog_test.moc"
