// "Optionen für Ringeingabe usw." driven offscreen: what leaving a group box or edit takes
// over, the warning on the entry switches, the labels by type and the narrow font item.
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "entry/forms/OptionsDialog.h"
#include "platform/Help.h"
#include "support/TestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::Boxes;

// Each test builds its own dialog after init has reset the globals, and reads zormek.ini in the
// temporary directory to see exactly when a value is taken over and written.
class OptionsDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // init removes the file before every test, so an empty result here means nothing has been
    // written yet in this test.
    QByteArray Ini() const { return testsupport::ReadBytes(dir.path() + QStringLiteral("/zormek.ini")); }

    // Check and radio boxes take a click on their indicator, at their left end.
    static void Click(QAbstractButton* box)
    {
        // The point is 6 pixels from the left, at half the height. For a box 20 pixels high that
        // is (6, 10).
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // QDialog::open returns at once, so the test keeps running while the dialog is shown.
    static void Open(OptionsDialog& form)
    {
        form.open();
        // Focus and key events reach the dialog only once its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        // The recording double keeps each help request, so the F1 test can read the context that
        // was passed.
        platform::SetHelp(&platform::RecordingHelpDouble());
        QVERIFY(dir.isValid());
        QFile::remove(dir.path() + QStringLiteral("/zormek.ini"));
        // Setting ProgramDir to the temporary directory is what sends the ini writes there.
        ProgramDir = dir.path();
        // Both entry switches start on. Turning one off is then accepted, and turning off the
        // second one is what raises the warning.
        EntryOptions[0] = 1;
        EntryOptions[1] = 1;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        ArialNarrowAvailable = 1;
        ListFont = 1;
        CertPlacesPerClass = 3;
        CertPlacesPerTeamClass = 3;
    }

    void ShowsTheOptionsAndTheLabelsOfTheType()
    {
        // The globals are set after construction but before Open, and the checks below show that
        // the dialog reads them when it opens.
        OptionsDialog form;
        MaxArrowValue = 10;
        // With 10 as the highest arrow value and '9' as the extra character, the labels come out
        // as "Zehner" and "9-er".
        ExtraScoringChar = u'9';
        CertSeparator = 1;
        TeamDetailCount = 7;
        CountryScoring = 1;
        Open(form);
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Optionen für Ringeingabe usw."));
        QVERIFY(form.iopt0->isChecked() && form.iopt1->isChecked() && !form.iopt3->isChecked());
        QVERIFY(!form.iopt2->isEnabled());
        QCOMPARE(form.iopt3->text(), QStringLiteral("Zehner"));
        QCOMPARE(form.iopt4->text(), QStringLiteral("9-er"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("3"));
        QCOMPARE(form.Edit2->maxLength(), 2);
        QCOMPARE(form.Edit3->maxLength(), 2);
        // CountryScoring 1 selects the second radio button, whose id in RadioGroup1Buttons is 1.
        QVERIFY(form.RadioButton2->isChecked());
        QCOMPARE(form.Edit1->text(), QStringLiteral("7"));
        QCOMPARE(form.RadioGroup1Buttons->checkedId(), 1);
        // Showing the values is no click: nothing is written yet.
        QVERIFY(Ini().isEmpty());
        QCOMPARE(DataModified, 0);
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(platform::RecordingHelpDouble().shown.back().second, OptionsDialog::HelpContext);
        // The same form is opened again below, so the labels it kept from this opening are carried
        // into the next check.
        form.Button1->click();

        // A type without labels of its own keeps what was shown last.
        MaxArrowValue = 20;
        Open(form);
        QCOMPARE(form.iopt3->text(), QStringLiteral("20-er"));
        QCOMPARE(form.iopt4->text(), QStringLiteral("16-er"));
        form.Button1->click();
        // The value 12 brings no labels of its own, so the "20-er" set by the previous opening
        // stays.
        MaxArrowValue = 12;
        Open(form);
        QCOMPARE(form.iopt3->text(), QStringLiteral("20-er"));
        form.Button1->click();
    }

    void WithoutTheNarrowFontItsItemGoesOnce()
    {
        OptionsDialog form;
        ArialNarrowAvailable = 0;
        // Without the narrow font, list font 3 falls back to 1. ArialNarrowAvailable becomes -1,
        // which marks the item as already removed.
        ListFont = 3;
        Open(form);
        QCOMPARE(form.RadioGroup3Buttons->buttons().size(), qsizetype(3));
        QCOMPARE(form.RadioGroup3Buttons->checkedButton()->text(), QStringLiteral("Arial normal    8 pt"));
        QCOMPARE(ListFont, 1);
        QCOMPARE(ArialNarrowAvailable, -1);
        form.Button1->click();
        Open(form);
        // A second opening still shows 3 buttons, so the item is removed only once.
        QCOMPARE(form.RadioGroup3Buttons->buttons().size(), qsizetype(3));
        // Font id 2 is taken at once on the click and written as a CRLF-terminated "FONT 2" line.
        Click(form.RadioGroup3Buttons->button(2));
        QCOMPARE(ListFont, 2);
        QVERIFY(Ini().contains("\r\nFONT 2\r\n"));
        form.Button1->click();
    }

    void LeavingTheEntrySwitchesTakesThemOrWarns()
    {
        OptionsDialog form;
        Open(form);
        // The focus is placed in the box first, so the later focus change counts as leaving the
        // group.
        form.iopt0->setFocus(Qt::TabFocusReason);
        Click(form.iopt0);  // "Ringe" off, "Summe" still on
        QVERIFY(Ini().isEmpty());
        form.Edit2->setFocus(Qt::TabFocusReason);
        // Only the move of the focus to Edit2, outside the switch group, takes the cleared switch
        // and marks the data as changed.
        QCOMPARE(EntryOptions[0], 0);
        QCOMPARE(DataModified, 1);
        QVERIFY(Ini().startsWith("RINGOPTION 0 1 0 0 0\r\n"));

        // The counter is cleared so that the check below shows the refused state marks nothing.
        DataModified = 0;
        form.iopt1->setFocus(Qt::TabFocusReason);
        Click(form.iopt1);  // both off
        // OK pressed with the mouse leaves the box: the warning, and the dialog stays.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(int(Boxes().shown.size()), 1);
        QCOMPARE(Boxes().shown[0].text, QStringLiteral("Von Ringen und Summe muss mindestens eines eingestellt sein"));
        QVERIFY(form.isVisible());
        QCOMPARE(DataModified, 0);
        QVERIFY(Ini().startsWith("RINGOPTION 0 1 0 0 0\r\n"));
        // The in-memory switch is already 0 even though nothing was written and the warning
        // appeared.
        QCOMPARE(EntryOptions[1], 0);
        // The second press closes.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(int(Boxes().shown.size()), 1);
    }

    void CertificateCountIsWrittenWhenTheGroupIsLeft()
    {
        OptionsDialog form;
        Open(form);
        form.Edit2->setFocus(Qt::TabFocusReason);
        // The file is removed so that only the certificate write can make it non-empty.
        QFile::remove(dir.path() + QStringLiteral("/zormek.ini"));  // written on leaving the switches
        DataModified = 0;
        form.Edit2->setText(QStringLiteral("5"));
        // Drehcheck belongs to the same group as Edit2, so this move writes nothing.
        form.Drehcheck->setFocus(Qt::TabFocusReason);  // still inside the group
        QVERIFY(Ini().isEmpty());
        form.Edit1->setFocus(Qt::TabFocusReason);
        QCOMPARE(CertPlacesPerClass, 5);
        QVERIFY(Ini().contains("\r\nURKUNDE 5 3 0 0\r\n"));
        // Unlike the entry switches, the certificate values leave DataModified untouched.
        QCOMPARE(DataModified, 0);
        // Esc closes like OK and takes the edit that has the focus.
        form.Edit1->setText(QStringLiteral("12"));
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(TeamDetailCount, 12);
        QVERIFY(Ini().contains("\r\nMVOLL 12\r\n"));
        QCOMPARE(DataModified, 0);
    }

    void CountryScoringShowsInTheStatusBarAndMarksTheTournament()
    {
        OptionsDialog form;
        Open(form);
        // Unlike the edits, the country radio button takes effect on the click itself, without any
        // leaving of the group.
        Click(form.RadioGroup1Buttons->button(1));
        QCOMPARE(CountryScoring, 1);
        QCOMPARE(StatusPanelText(1), QString::fromUtf8("Länderwertung: Ein"));
        QCOMPARE(DataModified, 1);
        QVERIFY(Ini().contains("\r\nLAND 1\r\n"));
        form.Button1->click();
    }
};

// QTEST_MAIN creates the application object and runs the private slots. The .moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialog_test.moc"
