// The team window driven by keys and clicks: what an opening shows, choosing a team by number
// or from the list, the order of the fields and their refusals, members with the club and
// duplicate checks, and the delete from the list's menu.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "entry/Teams.h"
#include "entry/forms/TeamsWindow.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/Grid.h"
#include "support/ModalBoxes.h"
#include "support/TestSupport.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// One TeamsWindow is shared by all tests. Each test shows it again with Open, and cleanup closes
// it, so what a test sees comes from the globals that init resets, not from the previous test.
class TeamsWindowTest : public QObject {
    Q_OBJECT

    TeamsWindow* form = nullptr;

    static ArcherRecord& Place(int slot, int group = 1) { return Archers[ArcherIndex(group, slot)]; }
    // Put fills a place as the member fields expect: name, club, class "5" and the target label
    // that SlotLabel gives for the slot. Slot 2, for example, is shown as " 1b".
    static void Put(int slot, const char16_t* name, const char16_t* club, int group = 1)
    {
        SetText(Place(slot, group).Name, name);
        SetText(Place(slot, group).Club, club);
        SetText(Place(slot, group).ClassText, u"5");
        SetText(Place(slot, group).TargetLabel, SlotLabel(slot));
    }
    // Teams are numbered from 1 but stored from index 0, so team 7 is Teams[6].
    static TeamRecord& Team(int n) { return Teams[n - 1]; }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Warnings gives the texts that testsupport::Boxes recorded, in order, so a test can count
    // them and read the last one.
    QStringList Warnings() const { return testsupport::Boxes().Texts(); }

    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Enter goes to whatever widget has focus, so the window's own focus moves decide which field
    // the next input lands in.
    void Enter() { QTest::keyClick(Focused(), Qt::Key_Return); }
    // The field is emptied by keys, as a user would do it, and not by setText; the test fails if
    // focus is not in a line edit.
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
    void ClickField(QLineEdit* edit) { QTest::mouseClick(edit, Qt::LeftButton); }
    void ClickTeamRow(int row)
    {
        platform::Grid* g = form->StringGrid1;
        const QRect cell = g->visualRect(g->model()->index(row - 1, 1));
        // The click goes to the viewport at the cell's centre, so the window's own click handling
        // chooses the team.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void initTestCase() { form = new TeamsWindow; }
    void cleanupTestCase() { delete form; }

    // Two groups, teams of three and classes 1 and 12. In group 1, places 1 and 2 belong to SV A
    // and place 3 to BSC B; in group 2, place 1 belongs to SV A. Team 7 has one member.
    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        ResetTeamEditorState();
        GroupCount = 2;
        TeamSize = 3;
        TeamClassCount = 2;
        TeamClassCode[0] = 1;
        TeamClassCode[1] = 12;
        SetText(TeamClassName[0], u"Recurve Herren");
        SetText(TeamClassName[1], u"Compound");
        Put(1, u"Meier, Hans", u"SV A");
        Put(2, u"Schulz, Eva", u"SV A");
        Put(3, u"Lang, Udo", u"BSC B");
        Put(1, u"Kurz, Ina", u"SV A", 2);
        SetText(Team(7).Name, u"Sieben");
        SetText(Team(7).ClassText, u"1");
        Team(7).MemberSlot[0] = 2;
        // MemberGroup counts from 0, so 0 is shown as group "1" in the group field.
        Team(7).MemberGroup[0] = 0;
    }

    void cleanup()
    {
        // Drops any real message boxes set by a test. The window is closed with done directly,
        // because clicking Button1 runs checks that can keep it open.
        platform::SetMessages(nullptr);
        if (form->isVisible())
            form->done(QDialog::Accepted);
    }

    void openingShowsTheListsAndNoTeam()
    {
        // The layout is chosen at opening, so the group count must be set before Open.
        GroupCount = 1;
        Open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Mannschaften"));
        QCOMPARE(form->StringGrid1->RowCount(), 100);
        QCOMPARE(form->StringGrid1->Cell(0, 7), QStringLiteral("7"));
        QCOMPARE(form->StringGrid1->Cell(1, 7), QStringLiteral("Sieben"));
        QCOMPARE(form->StringGrid1->Cell(2, 7), QStringLiteral("1"));
        QCOMPARE(form->StringGrid2->RowCount(), 2);
        // Unlike the dialog of team-class names, this class list has no header row: two classes
        // give two rows, and code 1 is in row 0.
        QCOMPARE(form->StringGrid2->Cell(0, 0), QStringLiteral(" 01"));
        QCOMPARE(form->StringGrid2->Cell(1, 1), QStringLiteral("Compound"));
        for (QLineEdit* e : form->TeamEditFields)
            QCOMPARE(e->text(), QString());
        // ShownTeam of -1 means no team is loaded into the fields at opening.
        QCOMPARE(ShownTeam, -1);
        QVERIFY(!form->Vpruef->isChecked());
        QCOMPARE(Focused(), form->StringGrid1);
        // One group: no group column. Team size 3: three member rows.
        QVERIFY(form->GroupLabel->isHidden());
        // The window has five member rows. With TeamSize 3, rows 3 and 4 are hidden, and with one
        // group every group field is hidden.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(form->GroupEdits[i]->isHidden());
            QCOMPARE(form->LabelEdits[i]->isHidden(), i >= 3);
            QCOMPARE(form->nam[i]->isHidden(), i >= 3);
        }
        form->done(QDialog::Accepted);

        // With two groups the group column shows, but only for the rows within the team size:
        // GroupEdits[3] stays hidden and disabled.
        GroupCount = 2;
        Open();
        QVERIFY(!form->GroupLabel->isHidden());
        QVERIFY(!form->GroupEdits[2]->isHidden());
        QVERIFY(form->GroupEdits[3]->isHidden());
        QVERIFY(!form->GroupEdits[3]->isEnabled());
    }

    void teamNumberChoosesTheTeam()
    {
        Open();
        ClickField(form->Edit1);
        // Enter in the number field loads team 7 into every field and moves focus on to the name
        // field.
        TypeEnter(QStringLiteral("7"));
        QCOMPARE(EditedTeam, 7);
        QCOMPARE(form->Edit2->text(), QStringLiteral("Sieben"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(form->GroupEdits[0]->text(), QStringLiteral("1"));
        QCOMPARE(form->LabelEdits[0]->text(), QStringLiteral(" 1b"));
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Schulz, Eva"));
        QCOMPARE(form->ver[0]->text(), QStringLiteral("SV A"));
        QCOMPARE(form->klas[0]->text(), QStringLiteral("5"));
        QCOMPARE(Focused(), form->Edit2);

        // The same number again leaves the fields as they are.
        form->LabelEdits[1]->setText(QStringLiteral("x"));
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("7"));
        QCOMPARE(form->LabelEdits[1]->text(), QStringLiteral("x"));
        QVERIFY(Warnings().isEmpty());

        // "123" is team 12; "0" and "ab" are refused and the team shown stays.
        ClickField(form->Edit1);
        // Only two digits are kept, so "123" chooses team 12, which is empty and leaves the name
        // field blank.
        TypeEnter(QStringLiteral("123"));
        QCOMPARE(EditedTeam, 12);
        QCOMPARE(form->Edit1->text(), QStringLiteral("12"));
        QCOMPARE(form->Edit2->text(), QString());
        // Each refused input gives one warning, keeps focus in the number field and leaves team 12
        // chosen. That makes two warnings in all.
        for (const char* bad : {"0", "ab"}) {
            ClickField(form->Edit1);
            TypeEnter(QString::fromLatin1(bad));
            QCOMPARE(Warnings().last(), QStringLiteral("Ungültige Nummer für Mannschaft"));
            QCOMPARE(Focused(), form->Edit1);
            QCOMPARE(EditedTeam, 12);
        }
        QCOMPARE(Warnings().size(), 2);
    }

    void listRowChoosesTheTeam()
    {
        Open();
        ClickTeamRow(7);
        QCOMPARE(EditedTeam, 7);
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Schulz, Eva"));
        // Another team by number, then the same list row again shows team 7 again.
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("3"));
        QCOMPARE(EditedTeam, 3);
        ClickTeamRow(7);
        QCOMPARE(EditedTeam, 7);
        QCOMPARE(form->Edit2->text(), QStringLiteral("Sieben"));
        // After reopening the window shows no team; a click on the row chosen last shows it.
        form->done(QDialog::Accepted);
        Open();
        QCOMPARE(form->Edit2->text(), QString());
        ClickTeamRow(7);
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("Sieben"));
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Schulz, Eva"));
    }

    void restoringTheMinimisedWindowKeepsTheTeamShown()
    {
        Open();
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("7"));
        // The new name is typed without Enter, so it is still unstored when the window is
        // restored.
        Type(QStringLiteral("Sieben neu"));
        testsupport::RestoreFromMinimised(form);
        QCOMPARE(EditedTeam, 7);
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Schulz, Eva"));
        QCOMPARE(Focused(), form->Edit2);
        QCOMPARE(form->Edit2->text(), QStringLiteral("Sieben neu"));
        // Only this Enter stores the text kept across the restore.
        Enter();
        QCOMPARE(ToQString(Team(7).Name).trimmed(), QStringLiteral("Sieben neu"));
    }

    void nameAndClassNeedWhatComesBefore()
    {
        Open();
        // Focusing the name field before a number is given is refused: a warning, and focus goes
        // back to the number field.
        ClickField(form->Edit2);
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Bitte erst Nummer für Mannschaft vergeben")});
        QCOMPARE(Focused(), form->Edit1);
        ClickField(form->Edit3);
        QCOMPARE(Warnings().last(), QStringLiteral("Bitte erst Nummer für Mannschaft vergeben"));
        QCOMPARE(Focused(), form->Edit1);

        // Focus is back in Edit1 after the warning. Team 4 is empty, so the class field is then
        // refused for lack of a name.
        TypeEnter(QStringLiteral("4"));
        QCOMPARE(Focused(), form->Edit2);
        ClickField(form->Edit3);
        QCOMPARE(Warnings().last(), QStringLiteral("Bitte erst Namen für Mannschaft vergeben"));
        QCOMPARE(Focused(), form->Edit2);
        QCOMPARE(Warnings().size(), 3);
        QCOMPARE(DataModified, 1);  // the number was typed

        // With the number field emptied, the name of the team shown is not stored.
        ClickTeamRow(7);
        ClickField(form->Edit1);
        // Emptying the number leaves team 7 loaded in the other fields but unchosen for storing.
        Type(QString());
        ClickField(form->Edit2);
        QCOMPARE(Warnings().last(), QStringLiteral("Bitte erst Nummer für Mannschaft vergeben"));
        QCOMPARE(Focused(), form->Edit1);
        // setText bypasses the key handling. Leaving Edit2 afterwards must still not write
        // "Anders" into team 7, which neither the record nor the list shows.
        form->Edit2->setText(QStringLiteral("Anders"));
        ClickField(form->Edit2);
        ClickField(form->Edit1);
        QCOMPARE(ToQString(Team(7).Name), QStringLiteral("Sieben"));
        QCOMPARE(form->StringGrid1->Cell(1, 7), QStringLiteral("Sieben"));
    }

    void newTeamByKeysWithClubAndDuplicateChecks()
    {
        Open();
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("1"));
        // The name is stored on Enter and shown in the team list at once.
        TypeEnter(QStringLiteral("Bogenfreunde"));
        QCOMPARE(ToQString(Team(1).Name), QStringLiteral("Bogenfreunde"));
        QCOMPARE(form->StringGrid1->Cell(1, 1), QStringLiteral("Bogenfreunde"));

        // Class 5 is neither of the codes 1 and 12, so it is refused, focus stays in Edit3 and
        // nothing is stored; 12 is then accepted.
        TypeEnter(QStringLiteral("5"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Mannschaftsklasse")});
        QCOMPARE(Focused(), form->Edit3);
        QCOMPARE(ToQString(Team(1).ClassText), QString());
        TypeEnter(QStringLiteral("12"));
        QCOMPARE(ToQString(Team(1).ClassText), QStringLiteral("12"));
        QCOMPARE(form->StringGrid1->Cell(2, 1), QStringLiteral("12"));

        // Row 1: group 1, 1a. Row 2: 1c of another club is refused and its row emptied.
        QCOMPARE(Focused(), form->GroupEdits[0]);
        TypeEnter(QStringLiteral("1"));
        TypeEnter(QStringLiteral("1a"));
        // The first member, of SV A, fixes the club that later members are checked against.
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Meier, Hans"));
        TypeEnter(QStringLiteral("1"));
        // Label 1c is place 3, of BSC B, so the club check refuses it and empties the whole row.
        TypeEnter(QStringLiteral("1c"));
        QCOMPARE(Warnings().last(), QStringLiteral("Verein falsch"));
        QCOMPARE(Focused(), form->GroupEdits[1]);
        QCOMPARE(form->GroupEdits[1]->text(), QString());
        QCOMPARE(form->LabelEdits[1]->text(), QString());
        QCOMPARE(form->nam[1]->text(), QString());
        QCOMPARE(Team(1).MemberSlot[1], 0);

        // The same archer twice is refused; in group 2 the same label is another archer.
        TypeEnter(QStringLiteral("1"));
        TypeEnter(QStringLiteral("1a"));
        QCOMPARE(Warnings().last(), QStringLiteral("Startnummer bereits verwendet"));
        QCOMPARE(Focused(), form->GroupEdits[1]);
        TypeEnter(QStringLiteral("2"));
        TypeEnter(QStringLiteral("1a"));
        QCOMPARE(form->nam[1]->text(), QStringLiteral("Kurz, Ina"));
        // MemberGroup counts from 0, so group 2 is stored as 1.
        QCOMPARE(Team(1).MemberGroup[1], 1);
        QCOMPARE(Team(1).MemberSlot[1], 1);

        // With the club check off another club is taken; Enter in the last row in use goes
        // on to the check box.
        form->Vpruef->setChecked(true);
        // Lang, Udo of BSC B is now accepted. The third row is the last one within TeamSize 3, so
        // Enter moves on to Vpruef. The three warnings are for the class, the club and the
        // duplicate.
        TypeEnter(QStringLiteral("1"));
        TypeEnter(QStringLiteral("1c"));
        QCOMPARE(Team(1).MemberSlot[2], 3);
        QCOMPARE(Focused(), form->Vpruef);
        QCOMPARE(TeamMemberCount, 3);
        QCOMPARE(Warnings().size(), 3);
    }

    void oneGroupTakesMembersFromGroupOneAndSkipsTheGroupField()
    {
        GroupCount = 1;
        // With one group the group field is hidden, but the value 3 stays in the record until a
        // member is entered in that row.
        Team(7).MemberGroup[1] = 3;  // a group left in the record, in the hidden field
        Open();
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("7"));
        // Enter from the name field and then the class field leads to the first start label; the
        // existing member stays.
        Enter();
        Enter();
        QCOMPARE(Focused(), form->LabelEdits[0]);
        Enter();
        QCOMPARE(Focused(), form->LabelEdits[1]);
        TypeEnter(QStringLiteral("1a"));
        QCOMPARE(form->nam[1]->text(), QStringLiteral("Meier, Hans"));
        // Entering a label with one group sets the stored group to 0, overwriting the 3.
        QCOMPARE(Team(7).MemberGroup[1], 0);
        // A refused member sends the cursor back to its start-label field.
        TypeEnter(QStringLiteral("1c"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Verein falsch")});
        QCOMPARE(Focused(), form->LabelEdits[2]);
        QCOMPARE(Team(7).MemberSlot[2], 0);
    }

    void groupFieldRemovesTheMemberAndIsChecked()
    {
        Open();
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("7"));
        ClickField(form->GroupEdits[0]);
        // Group 3 is out of range with two groups. The member in that row is removed at once, not
        // only refused.
        TypeEnter(QStringLiteral("3"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Gruppen-Nummer außerhalb Bereich")});
        QCOMPARE(Focused(), form->GroupEdits[0]);
        QCOMPARE(Team(7).MemberSlot[0], 0);
        QCOMPARE(form->LabelEdits[0]->text(), QString());
        QCOMPARE(form->nam[0]->text(), QString());
        TypeEnter(QStringLiteral("2"));
        QCOMPARE(Team(7).MemberGroup[0], 1);
        QCOMPARE(Focused(), form->LabelEdits[0]);
        // Label 1a in group 2 is Kurz, Ina, of the same club as the removed Schulz, Eva.
        TypeEnter(QStringLiteral("1a"));
        QCOMPARE(form->nam[0]->text(), QStringLiteral("Kurz, Ina"));
        QCOMPARE(Warnings().size(), 1);
    }

    void emptiedStartLabelRemovesTheMember()
    {
        Open();
        ClickTeamRow(7);
        ClickField(form->LabelEdits[0]);
        // Team 7 had only this one member, so removing it leaves no members and no team club.
        TypeEnter(QString());
        QCOMPARE(Team(7).MemberSlot[0], 0);
        QCOMPARE(form->nam[0]->text(), QString());
        QCOMPARE(TeamMemberCount, 0);
        QCOMPARE(TeamClub, QString());
        // An invalid label is refused and keeps the cursor.
        ClickField(form->LabelEdits[0]);
        TypeEnter(QStringLiteral("1x"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Startnummer")});
        QCOMPARE(Focused(), form->LabelEdits[0]);
    }

    void deleteAsksAndActsOnTheTeamShownLast()
    {
        Open();
        // Nothing chosen yet: nothing to delete, no question.
        form->MloeschenClick();
        QVERIFY(testsupport::Boxes().shown.empty());

        ClickTeamRow(7);
        // With Cancel answered, the single question is a warning with OK and Cancel that names the
        // team number, and the team stays unchanged.
        testsupport::Boxes().QueueAnswer(platform::Answer::Cancel);
        form->MloeschenClick();
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        const auto& asked = testsupport::Boxes().shown[0];
        QCOMPARE(asked.kind, QStringLiteral("Warnung"));
        QCOMPARE(asked.text, QStringLiteral("Mannschaft 7 wirklich löschen?"));
        QVERIFY(asked.buttons == platform::Buttons::OkCancel);
        QCOMPARE(ToQString(Team(7).Name), QStringLiteral("Sieben"));
        QCOMPARE(Focused(), form->Edit1);

        // With Ok answered, the name, the members and the list cells of team 7 are cleared, while
        // the number field keeps 7 and the tournament is marked.
        testsupport::Boxes().QueueAnswer(platform::Answer::Ok);
        form->MloeschenClick();
        QCOMPARE(TrimmedLength(Team(7).Name), 0);
        QCOMPARE(Team(7).MemberSlot[0], 0);
        QCOMPARE(form->StringGrid1->Cell(1, 7), QString());
        QCOMPARE(form->StringGrid1->Cell(2, 7), QString());
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->nam[0]->text(), QString());
        QCOMPARE(DataModified, 1);
        QCOMPARE(Focused(), form->Edit1);
    }

    void realWarningBoxIsNoLeavingOfTheField()
    {
        testsupport::ModalBoxes boxes;
        // Real modal boxes take focus from the window, unlike the recorded ones.
        platform::SetMessages(&boxes);
        Open();
        ClickField(form->Edit1);
        TypeEnter(QStringLiteral("0"));
        // The window is brought back after the box; that return of focus must not count as leaving
        // the field again, so no second warning appears.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Ungültige Nummer für Mannschaft")});
        QCOMPARE(Focused(), form->Edit1);
        TypeEnter(QStringLiteral("7"));
        QCOMPARE(Focused(), form->Edit2);
        QCOMPARE(boxes.Texts().size(), 1);
    }

    void okChecksTheFieldBeingEdited()
    {
        Open();
        ClickTeamRow(7);
        ClickField(form->Edit3);
        // Class 9 is typed but not confirmed by Enter; Button1 must still check it.
        Type(QStringLiteral("9"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The refused class keeps the window open.
        QVERIFY(form->isVisible());
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Mannschaftsklasse")});
        Type(QStringLiteral("12"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(ToQString(Team(7).ClassText), QStringLiteral("12"));
        // Esc does not close the window.
        Open();
        // Esc alone must not close the window, and so does not skip these checks.
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(TeamsWindowTest)
#include "TeamsWindow_test.moc"
