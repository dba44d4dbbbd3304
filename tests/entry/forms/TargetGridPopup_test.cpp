// The popup menu of the target grid, driven by mouse and keys: a right click on a start label
// opens it on that place, the commands rewrite the rows they change, the two-step commands
// are forgotten at the next opening, and "Neue Nr,Gruppe" reads the keys typed in its dialog.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "entry/TargetGrid.h"
#include "entry/TargetGridCommands.h"
#include "entry/forms/TargetGridWindow.h"
#include "entry/forms/MoveArcherDialog.h"
#include "platform/qt/Grid.h"
#include "support/ModalWatchdog.h"
#include "support/WhenShown.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

class TargetGridPopupTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    TargetGridWindow* form = nullptr;
    platform::Grid* grid = nullptr;

    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    static void Put(int slot, const char16_t* name, int group = 1)
    {
        SetText(Place(slot, group).Name, name);
        SetText(Place(slot, group).Club, u"SV A");
        SetText(Place(slot, group).ClassText, u"5");
        IsSlotOccupied(slot, group);
    }
    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void RightClick(int row)
    {
        QTableWidgetItem* label = grid->item(row - 1, 0);
        QVERIFY(label);
        grid->scrollToItem(label);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualItemRect(label).center());
    }
    // Right click on the start label of `row`, then a click on the menu item.
    void Choose(int row, QAction* action)
    {
        RightClick(row);
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QVERIFY(action->isEnabled());
        QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {}, form->PopupMenu1->actionGeometry(action).center());
        QTRY_VERIFY(!form->PopupMenu1->isVisible());
    }
    QString Shown(int row) const { return grid->Cell(ColName, row); }
    QStringList Warnings() const { return testsupport::Boxes().Texts(); }

    // Runs `step` in the "Umsetzen" dialog once it is open and active; the dialog is
    // cancelled if the step leaves it open for too long, so that a failure does not hang.
    int steps = 0;
    void InDialog(std::function<void()> step)
    {
        MoveArcherDialog* d = form->Umsetzform;
        const int mine = ++steps;
        testsupport::WhenShown(d, testsupport::Shown::VisibleAndActive, [this, d, step, mine] {
            QTimer::singleShot(5000, d, [this, d, mine] {
                if (steps == mine && d->isVisible())
                    d->reject();
            });
            step();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        form = new TargetGridWindow;
        grid = form->AGrid1;
    }
    void cleanupTestCase() { delete form; }

    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetTargetGridState();
        ResetTargetGridCommandState();
        GroupCount = 1;
        CurrentGroup = 1;
        ClassCount = 1;
        ClassCode[0] = 5;
        Put(5, u"Meier, Hans");
        CurrentGroupArcherCount = 8;
        GroupArcherCount[0] = 8;
    }

    void cleanup()
    {
        form->PopupMenu1->hide();
        if (form->isVisible())
            form->close();
    }

    void rightClickOpensTheMenuOnThatPlace()
    {
        Open();
        DataModified = 0;
        RightClick(7);
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(ClickedRow, 7);
        QCOMPARE(DataModified, 1);
        QStringList captions;
        for (QAction* a : form->PopupMenu1->actions())
            captions << a->text();
        QCOMPARE(captions,
                 (QStringList{"Umsetzen",
                              "Einfuegen",
                              "Tauschen mit...",
                              "Tauschpartner",
                              "Loeschen",
                              "Scheibe rein",
                              "Scheibe raus",
                              "Neue Nr,Gruppe",
                              ""}));
        QVERIFY(form->Umsetzen1->isEnabled());
        QVERIFY(!form->Einfuegen1->isEnabled());
        QVERIFY(!form->Tauschpartner1->isEnabled());
    }

    void moveInsertAndSwapRewriteTheRows()
    {
        Put(6, u"Schulz, Eva");
        Open();
        Choose(5, form->Umsetzen1);
        QVERIFY(form->Einfuegen1->isEnabled());
        Choose(30, form->Einfuegen1);  // beyond the group's count
        QCOMPARE(Shown(30), QStringLiteral("Meier, Hans"));
        QCOMPARE(grid->Cell(ColClass, 30), QStringLiteral("5"));
        QCOMPARE(Shown(5), QString());
        QCOMPARE(grid->Cell(ColClub, 5), QString());
        QVERIFY(!form->Einfuegen1->isEnabled());

        Choose(6, form->auschen1);
        Choose(30, form->Tauschpartner1);
        QCOMPARE(Shown(6), QStringLiteral("Meier, Hans"));
        QCOMPARE(Shown(30), QStringLiteral("Schulz, Eva"));
        QVERIFY(!form->Tauschpartner1->isEnabled());

        // A remembered archer is forgotten when the window opens again.
        Choose(6, form->Umsetzen1);
        Choose(6, form->auschen1);
        form->close();
        Open();
        QVERIFY(!form->Einfuegen1->isEnabled());
        QVERIFY(!form->Tauschpartner1->isEnabled());
    }

    void deleteAndTargetShiftsRewriteTheRows()
    {
        Put(13, u"Vogel, Uli");
        Open();
        Choose(2, form->Scheiberein1);  // OK is the recorded answer
        QCOMPARE(Shown(5), QString());
        QCOMPARE(Shown(9), QStringLiteral("Meier, Hans"));
        QCOMPARE(Shown(17), QStringLiteral("Vogel, Uli"));

        Choose(18, form->Scheiberaus1);  // target 5 is in use
        QCOMPARE(Warnings().last(), QStringLiteral("Scheibe ist nicht leer!"));
        QCOMPARE(Shown(17), QStringLiteral("Vogel, Uli"));

        Choose(4, form->Scheiberaus1);
        QCOMPARE(Shown(5), QStringLiteral("Meier, Hans"));
        QCOMPARE(Shown(13), QStringLiteral("Vogel, Uli"));
        QCOMPARE(Shown(17), QString());

        testsupport::Boxes().QueueAnswer(platform::Answer::Cancel);
        Choose(13, form->Loeschen1);
        QCOMPARE(Shown(13), QStringLiteral("Vogel, Uli"));
        Choose(13, form->Loeschen1);
        QCOMPARE(Warnings().last(), QStringLiteral("Starter  4a wirklich löschen?"));
        QCOMPARE(Shown(13), QString());
        QCOMPARE(IsSlotOccupied(13, 1), 0);
    }

    void newNumberReadsTheKeysAndTheGroup()
    {
        GroupCount = 2;
        Teams[0].MemberSlot[1] = 5;
        Open();
        MoveArcherDialog* d = form->Umsetzform;
        int showings = 0;
        InDialog([&, d] {
            ++showings;
            QVERIFY(d->Edit2->isVisible());
            QCOMPARE(d->Edit1->text(), QStringLiteral(" 2a"));
            QCOMPARE(QApplication::focusWidget(), d->Edit2);
            // The field shows "13a", the keys kept are 1 2 Backspace 3 a: no start label.
            d->Edit3->setFocus();
            QTest::keyClicks(d->Edit3, QStringLiteral("12"));
            QTest::keyClick(d->Edit3, Qt::Key_Backspace);
            QTest::keyClicks(d->Edit3, QStringLiteral("3a"));
            QCOMPARE(d->Edit3->text(), QStringLiteral("13a"));
            InDialog([&, d] {
                ++showings;
                QCOMPARE(d->Edit3->text(), QString());
                QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Startnummer")});
                QTest::keyClicks(d->Edit2, QStringLiteral("7"));
                QTest::keyClick(d->Edit2, Qt::Key_Tab);
                QCOMPARE(Warnings().last(), QStringLiteral("Gruppen-Nummer außerhalb Bereich"));
                QCOMPARE(QApplication::focusWidget(), d->Edit2);
                // A click on OK with the bad group still in the field: one warning, the
                // dialog stays open.
                QTest::mouseClick(d->Button1, Qt::LeftButton);
                QCOMPARE(Warnings().count(QStringLiteral("Gruppen-Nummer außerhalb Bereich")), 2);
                QVERIFY(d->isVisible());
                d->Edit2->setFocus();
                d->Edit2->selectAll();
                QTest::keyClicks(d->Edit2, QStringLiteral("2"));
                QTest::keyClick(d->Edit2, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), d->Edit3);
                QTest::keyClicks(d->Edit3, QStringLiteral("5a"));
                QTest::keyClick(d->Edit3, Qt::Key_Return);
            });
            QTest::keyClick(d->Edit3, Qt::Key_Return);
        });
        Choose(5, form->Umsetzen1);
        Choose(5, form->NeueNummer1);
        QCOMPARE(showings, 2);
        QVERIFY(!form->Einfuegen1->isEnabled());  // the remembered archer left the group
        QCOMPARE(ToQString(Place(17, 2).Name), QStringLiteral("Meier, Hans"));
        QCOMPARE(IsSlotOccupied(5, 1), 0);
        QCOMPARE(Shown(5), QString());
        QCOMPARE(Shown(17), QString());  // the other group's place is not in this grid
        QCOMPARE(Teams[0].MemberSlot[1], 17);
        QCOMPARE(Teams[0].MemberGroup[1], 1);
        QVERIFY(GroupArcherCount[1] >= 20);
    }

    void newNumberWithOneGroupHidesTheGroupField()
    {
        Open();
        MoveArcherDialog* d = form->Umsetzform;
        InDialog([d] {
            QVERIFY(!d->Edit2->isVisible());
            QCOMPARE(QApplication::focusWidget(), d->Edit3);
            QTest::keyClicks(d->Edit3, QStringLiteral("3c"));
            QTest::keyClick(d->Edit3, Qt::Key_Escape);
        });
        Choose(5, form->NeueNummer1);
        QCOMPARE(Shown(5), QStringLiteral("Meier, Hans"));
        QCOMPARE(Shown(11), QString());

        InDialog([d] {
            QTest::keyClicks(d->Edit3, QStringLiteral("3c"));
            // Delete types no character (the X server still gives it the text DEL): the keys
            // kept stay "3c" while the field shows "3".
            QTest::keyClick(d->Edit3, Qt::Key_Left);
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
            QApplication::sendEvent(d->Edit3, &del);
            QCOMPARE(d->Edit3->text(), QStringLiteral("3"));
            QTest::keyClick(d->Edit3, Qt::Key_Return);
        });
        Choose(5, form->NeueNummer1);
        QCOMPARE(Shown(5), QString());
        QCOMPARE(Shown(11), QStringLiteral("Meier, Hans"));
        QVERIFY(Warnings().isEmpty());
    }
};

QTEST_MAIN(TargetGridPopupTest)
#include "TargetGridPopup_test.moc"
