// The final-bracket dialog driven offscreen: the class lists and choices it opens with, the
// field size kept between openings, and OK printing the bracket of the chosen classes.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "platform/FileDialogs.h"
#include "results/forms/FinalBracketDialog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class FinalBracketDialogTest : public QObject {
    Q_OBJECT

private:
    // Receives the list file written by the printing test.
    QTemporaryDir dir;

    // Fills place `slot` of `group` as a present archer of class `classText`, labelled with the
    // place's target label and scoring `total` in round one.
    static void Put(int group, int slot, const char16_t* name, const char16_t* classText, int total)
    {
        ArcherRecord& a = Archers[ArcherIndex(group, slot)];
        SetText(a.Name, name);
        SetText(a.Club, u"SV Adler");
        SetText(a.ClassText, classText);
        SetText(a.TargetLabel, SlotLabel(slot));
        SetText(a.Marker, u" ");
        a.RoundScore[0] = total;
        a.Status = StatusPresent;
    }

    // Two classes in table order 12, 5, one archer in each, placed in different groups.
    static void Tournament()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        GroupCount = 2;
        CurrentGroup = 1;
        ClassCount = 2;
        ClassCode[0] = 12;
        ClassCode[1] = 5;
        SetText(ClassName[0], u"Schüler");
        SetText(ClassName[1], u"Herren");
        SetText(ClassName[2], u" ");
        Put(1, 1, u"Abel, Udo", u"12", 250);
        Put(2, 6, u"Brandt, Ina", u"5", 300);  // another group than the current one
        GroupArcherCount[0] = 4;
        GroupArcherCount[1] = 8;
    }

    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    }

private Q_SLOTS:
    void opensWithTheClassesAndKeepsTheFieldSize()
    {
        Tournament();
        FinalBracketDialog form;
        // Before the first opening the field size choice stands at 0.
        QCOMPARE(form.FieldSizeChoice->checkedId(), 0);
        // Set after construction, and the medium choice shows it, so the dialog reads OutputMedium
        // when shown.
        OutputMedium = MediumPrinter;
        form.show();
        // Sorted by code: 05 before 12, though the table holds 12 first.
        QCOMPARE(Items(form.SrcList), QStringList({QStringLiteral(" 05 Herren"), QStringLiteral(" 12 Schüler")}));
        QCOMPARE(form.MediumChoice->checkedId(), int(MediumPrinter));
        QVERIFY(form.IncludeBtn->isEnabled() && form.IncAllBtn->isEnabled());
        QVERIFY(!form.ExcludeBtn->isEnabled() && !form.ExAllBtn->isEnabled());
        form.IncAllBtn->click();
        // Field size 2 is chosen and the dialog cancelled; reopening keeps 2 but empties the
        // target list again.
        form.FieldSizeChoice->button(2)->click();
        form.CancelBtn->click();
        QVERIFY(!form.isVisible());

        form.show();
        QCOMPARE(form.FieldSizeChoice->checkedId(), 2);
        QCOMPARE(form.SrcList->count(), 2);  // the choice of classes starts afresh
        QCOMPARE(form.DstList->count(), 0);
        QVERIFY(!form.ExcludeBtn->isEnabled());
        form.reject();
    }

    void okPrintsTheBracketOfTheChosenClasses()
    {
        Tournament();
        CertSeparator = 1;
        FinalBracketDialog form;
        form.show();
        // Schüler (index 1) is selected before Herren (index 0); both move across with Schüler
        // first.
        form.SrcList->item(1)->setSelected(true);
        form.SrcList->item(0)->setSelected(true);
        form.IncludeBtn->click();
        QCOMPARE(Items(form.DstList), QStringList({QStringLiteral(" 12 Schüler"), QStringLiteral(" 05 Herren")}));
        form.FieldSizeChoice->button(1)->click();
        form.MediumChoice->button(MediumFile)->click();
        const QString path = dir.filePath(QStringLiteral("finale.lst"));
        platform::RecordingFileDialogsDouble().Clear();
        // With the file medium, OK asks where to save; this queued path answers it.
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        form.OKBtn->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(OutputMedium, int(MediumFile));
        const QStringList lines = QString::fromLatin1(testsupport::ReadBytes(path)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 16 + 2);  // 16 positions, the empty end line, nothing after it
        QVERIFY(lines[0].startsWith(QStringLiteral(" 1; 2b;Brandt, Ina")));
        QCOMPARE(lines[1], QStringLiteral(" 1\txxx\t* f r e i *\t* * * * * *"));
        QVERIFY(lines[15].startsWith(QStringLiteral(" 8; 1a;Abel, Udo")));
    }

    void aCancelledSaveDialogPrintsNothing()
    {
        Tournament();
        FinalBracketDialog form;
        form.show();
        form.IncAllBtn->click();
        form.MediumChoice->button(MediumFile)->click();
        platform::RecordingFileDialogsDouble().Clear();
        // No answer is queued, so the save dialog is cancelled: OK still closes the dialog, asks
        // once and sets OutputCancelled.
        form.OKBtn->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(OutputCancelled, 1);
        QCOMPARE(platform::RecordingFileDialogsDouble().requests.size(), size_t(1));
    }
};

QTEST_MAIN(FinalBracketDialogTest)
#include "FinalBracketDialog_test.moc"
