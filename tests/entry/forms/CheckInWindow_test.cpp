// The check-in window driven by mouse and keys: painting, clicks, double clicks, the barcode
// field with its nine-key rhythm, and "Schließen".
#include "data/AttendanceLog.h"
#include "data/Globals.h"
#include "data/StartCardCode.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "entry/CheckIn.h"
#include "entry/forms/CheckInWindow.h"
#include "platform/qt/Grid.h"
#include "support/FileAccessWatch.h"
#include "support/FileCallsDouble.h"
#include "support/ShownAsWritten.h"
#include "support/TestSupport.h"
#include "support/WindowSystem.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::LogRecord;
using testsupport::ReadBytes;

namespace {
void Place(int group, int slot, const char16_t* name, int status)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    a.Group = group;
    SetText(a.TargetLabel, SlotLabel(slot));
    SetText(a.Name, name);
    SetText(a.Club, u"SV Tell");
    SetText(a.ClassText, u"3");
    a.Status = status;
}
}  // namespace

class CheckInWindowTest : public QObject {
    Q_OBJECT

    CheckInWindow* form = nullptr;
    QTemporaryDir dir;
    QString log;

    platform::Grid* Grid() const { return form->AWGrid1; }
    QPoint CellCentre(int col, int row) const
    {
        return Grid()->visualRect(Grid()->model()->index(row - 1, col)).center();
    }
    void Click(int col, int row) { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(col, row)); }
    void DoubleClick(int col, int row)
    {
        Click(col, row);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(col, row));
    }
    void Open()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    QString Labels() const
    {
        return QStringList{form->Label7->text(),
                           form->Label1->text(),
                           form->Label2->text(),
                           form->Label3->text(),
                           form->Label4->text()}
            .join(QLatin1Char('|'));
    }
    // What a screen reader hears of the five labels: the text each shows.
    QString Heard(QAccessible::Text kind) const
    {
        QStringList t;
        for (QLabel* l : {form->Label7, form->Label1, form->Label2, form->Label3, form->Label4})
            t << QAccessible::queryAccessibleInterface(l)->text(kind);
        return t.join(QLatin1Char('|'));
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        QVERIFY(dir.isValid());
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        log = TournamentBasePath + QStringLiteral(".log");
        QFile::remove(log);
        QFile::remove(TournamentFilePath);
        RoundCount = 1;
        GroupCount = 2;
        GroupArcherCount[0] = 40;
        GroupArcherCount[1] = 24;
        CurrentGroup = 1;
        ClassCount = 1;
        ClassCode[0] = 3;
        SetText(ClassName[0], QStringLiteral("Schützenklasse"));
        Place(1, 1, u"Meier, Hans", StatusRegistered);
        Place(1, 6, u"Huber, Eva", StatusPresent);
        Place(2, 17, u"Krause, Tim", StatusRegistered);
        if (!form)
            form = new CheckInWindow;
    }
    void cleanup()
    {
        if (form->isVisible())
            form->done(QDialog::Rejected);
    }
    void cleanupTestCase() { delete form; }

    void openingPaintsTheCurrentGroup()
    {
        Open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Anwesenheitskontrolle"));
        QCOMPARE(Grid()->ColCount(), 100);
        QCOMPARE(Grid()->RowCount(), 5);
        QCOMPARE(Grid()->Cell(0, 1) + Grid()->Cell(0, 2) + Grid()->Cell(0, 3) + Grid()->Cell(0, 4),
                 QStringLiteral("ABCD"));
        // Two groups of 40 and 24 places: ten target columns, numbered.
        QCOMPARE(Grid()->Cell(1, 0), QStringLiteral("1"));
        QCOMPARE(Grid()->Cell(10, 0), QStringLiteral("10"));
        QCOMPARE(Grid()->Cell(11, 0), QString());
        QVERIFY(form->GroupItems[1]->isVisibleTo(form));
        QVERIFY(!form->GroupItems[2]->isVisibleTo(form));
        QCOMPARE(form->GroupItemIndex(), 0);

        QCOMPARE(Grid()->Cell(1, 1), QStringLiteral("X"));
        QCOMPARE(Grid()->CellColor(1, 1), AttendanceYellow);
        QCOMPARE(Grid()->Cell(2, 2), QStringLiteral("X"));
        QCOMPARE(Grid()->CellColor(2, 2), AttendanceGreen);
        QCOMPARE(Grid()->Cell(1, 2), QStringLiteral(" "));
        QCOMPARE(Grid()->CellColor(1, 2), AttendanceWhite);

        // No barcode notices issued: no barcode field, the focus is with the group choice.
        QVERIFY(!form->Edit1->isVisible());
        QVERIFY(!form->Edit1->isEnabled());
        QVERIFY(!form->Label5->isVisible());
        QVERIFY(form->RadioGroup1->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(Labels(), QStringLiteral("||||"));
    }

    // A change shows on the screen only once its journal record is on the disk: at the sync of
    // the record (and of the journal's folder, for its first record) the cell still shows the
    // place as it was, so a power cut before the sync loses nothing the organiser has seen.
    void aChangeShowsOnlyOnceItsRecordIsOnTheDisk()
    {
        BarcodeCardsIssued = 1;
        Open();
        testsupport::FileCallsDouble calls;
        QStringList seen;
        testsupport::FileCallsDouble::state.atCall = [&](const QString& call) {
            if (call.startsWith(QStringLiteral("fdatasync")) || call == QStringLiteral("fsync folder"))
                seen << call + QStringLiteral(": ") + QString::number(Grid()->CellColor(1, 1), 16);
        };
        DoubleClick(1, 1);
        QCOMPARE(seen, (QStringList{"fdatasync Kreis.log: ffff", "fsync folder: ffff"}));
        QCOMPARE(Grid()->CellColor(1, 1), AttendanceGreen);

        // A scanned start notice of the other group: neither its green cell nor the switch to
        // its group before the sync.
        seen.clear();
        testsupport::FileCallsDouble::state.atCall = [&](const QString& call) {
            if (call.startsWith(QStringLiteral("fdatasync")))
                seen << QStringLiteral("group %1, %2").arg(form->GroupItemIndex() + 1).arg(Labels());
        };
        QTest::keyClicks(form->Edit1, Ean8Text(StartCardCode(2, 5, 1)));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(seen, QStringList{"group 1, 1| 1a|Meier, Hans|SV Tell|Schützenklasse"});
        QCOMPARE(form->GroupItemIndex(), 1);
        QCOMPARE(Grid()->CellColor(5, 1), AttendanceGreen);
        QCOMPARE(ReadBytes(log), LogRecord(ArcherIndex(1, 1), 2) + LogRecord(ArcherIndex(2, 17), 2));
        QVERIFY(testsupport::Boxes().shown.empty());
    }

    // A record that cannot be synced is a journal that cannot be written: said once, as for
    // any other failed append.
    void aRecordThatCannotBeSyncedIsReported()
    {
        Open();
        testsupport::FileCallsDouble calls;
        testsupport::FileCallsDouble::state.fsyncFile = EIO;
        DoubleClick(1, 1);
        DoubleClick(1, 1);
        QCOMPARE(testsupport::Boxes().Texts(),
                 QStringList{QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht geschrieben werden. Die "
                                            "Anwesenheit wird erst mit „Schließen“ gespeichert.")
                                 .arg(log)});
        QCOMPARE(DataModified, 1);
    }

    void aSmallerGroupLeavesTheFurtherTargetsBlank()
    {
        Open();
        QTest::mouseClick(form->GroupItems[1], Qt::LeftButton, {}, QPoint(8, form->GroupItems[1]->height() / 2));
        QCOMPARE(AttendanceGroup, 2);
        QCOMPARE(Grid()->Cell(5, 1), QStringLiteral("X"));
        QCOMPARE(Grid()->CellColor(5, 1), AttendanceYellow);
        for (int t = 7; t <= 10; ++t) {
            for (int p = 1; p <= 4; ++p) {
                QCOMPARE(Grid()->Cell(t, p), QStringLiteral(" "));
                QCOMPARE(Grid()->CellColor(t, p), AttendanceWhite);
            }
        }
        Click(8, 1);
        DoubleClick(8, 1);
        QCOMPARE(Labels(), QStringLiteral("||||"));
        QCOMPARE(DataModified, 0);
        QVERIFY(!QFile::exists(log));
    }

    void clickShowsAndDoubleClickSwitchesWithAJournalRecordEach()
    {
        Open();
        Click(1, 1);
        QCOMPARE(Labels(), QStringLiteral("1| 1a|Meier, Hans|SV Tell|Schützenklasse"));
        QCOMPARE(AttendanceIndex, ArcherIndex(1, 1));
        QCOMPARE(AttendanceColumn, 1);
        QCOMPARE(AttendanceRow, 1);
        QCOMPARE(DataModified, 0);

        DoubleClick(1, 1);
        QCOMPARE(Archers[ArcherIndex(1, 1)].Status, StatusPresent);
        QCOMPARE(Grid()->CellColor(1, 1), AttendanceGreen);
        DoubleClick(1, 1);
        QCOMPARE(Archers[ArcherIndex(1, 1)].Status, StatusRegistered);
        QCOMPARE(Grid()->CellColor(1, 1), AttendanceYellow);
        QCOMPARE(ReadBytes(log), LogRecord(ArcherIndex(1, 1), 2) + LogRecord(ArcherIndex(1, 1), 1));

        // An empty place: nothing changes on screen, but the record and the flag are there.
        DoubleClick(1, 2);
        QCOMPARE(Grid()->CellColor(1, 2), AttendanceWhite);
        QCOMPARE(Grid()->Cell(1, 2), QStringLiteral(" "));
        QCOMPARE(DataModified, 1);
        QVERIFY(ReadBytes(log).endsWith(LogRecord(ArcherIndex(1, 2), 0)));
        QVERIFY(form->RadioGroup1->isAncestorOf(QApplication::focusWidget()));

        // "Schließen" saves and deletes the journal.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(log));
        QCOMPARE(ReadBytes(TournamentFilePath), TournamentFileBytes());
        QCOMPARE(DataModified, 0);
    }

    void aScreenReaderHearsTheArcherShown()
    {
        Open();
        const QStringList captions = {"Gruppe", "Startnummer", "Name", "Verein", "Klasse"};
        QCOMPARE(Heard(QAccessible::Name), QStringLiteral("||||"));
        Click(1, 1);
        QCOMPARE(Heard(QAccessible::Name), QStringLiteral("1| 1a|Meier, Hans|SV Tell|Schützenklasse"));
        QCOMPARE(Heard(QAccessible::Description), captions.join(QLatin1Char('|')));
        Click(2, 2);
        QCOMPARE(Heard(QAccessible::Name), QStringLiteral("1| 2b|Huber, Eva|SV Tell|Schützenklasse"));
    }

    // Names and clubs come from files anyone may write (a club's workbook brings them in
    // through the import), class names from the table set: each shows as written, and none is
    // read as markup, which would load the file an image tag names.
    void archersShowAsWrittenAndLoadNothing()
    {
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(testsupport::PutMarkupImage());
        testsupport::FileAccessWatch image(testsupport::MarkupImage);
        QVERIFY(image.IsWatching());
        // Each text on a place of its own, so that no two clicks fall on one cell.
        const QStringList texts = testsupport::MarkedUpTexts();
        const auto slotOf = [](qsizetype i) { return 11 + int(i); };
        for (qsizetype i = 0; i < texts.size(); ++i) {
            Place(1, slotOf(i), u"", StatusRegistered);
            ArcherRecord& a = Archers[ArcherIndex(1, slotOf(i))];
            SetText(a.Name, texts[i]);
            SetText(a.Club, texts[i]);
        }
        Open();
        QCOMPARE(testsupport::LabelsNotPlain(form), QStringList());

        for (qsizetype i = 0; i < texts.size(); ++i) {
            const int slot = slotOf(i);
            SetText(ClassName[0], texts[i]);
            Click((slot - 1) / 4 + 1, (slot - 1) % 4 + 1);
            const QString shown = QStringLiteral("1|%1|%2|%2|%2").arg(SlotLabel(slot), texts[i]);
            QCOMPARE(Labels(), shown);
            QCOMPARE(Heard(QAccessible::Name), shown);
            form->grab();
        }
        QVERIFY(!image.Touched());
    }

    void restoringTheMinimisedWindowKeepsWhatWasDone()
    {
        Open();
        QTest::mouseClick(form->GroupItems[1], Qt::LeftButton, {}, QPoint(8, form->GroupItems[1]->height() / 2));
        DoubleClick(5, 1);
        QCOMPARE(Archers[ArcherIndex(2, 17)].Status, StatusPresent);
        QCOMPARE(DataModified, 1);
        testsupport::RestoreFromMinimised(form);
        // Still group 2 with the archer shown, and the change is still to be saved.
        QCOMPARE(AttendanceGroup, 2);
        QCOMPARE(form->GroupItemIndex(), 1);
        QCOMPARE(Labels(), QStringLiteral("2| 5a|Krause, Tim|SV Tell|Schützenklasse"));
        QCOMPARE(DataModified, 1);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(QFile::exists(TournamentFilePath));
        QVERIFY(!QFile::exists(log));
    }

    void aScannedStartNoticeSwitchesToItsGroup()
    {
        BarcodeCardsIssued = 1;
        Open();
        QVERIFY(form->Edit1->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        const QString code = Ean8Text(StartCardCode(2, 5, 1));
        QCOMPARE(code, QStringLiteral("20020514"));
        QTest::keyClicks(form->Edit1, code);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(Archers[ArcherIndex(2, 17)].Status, StatusPresent);
        QCOMPARE(form->GroupItemIndex(), 1);
        QCOMPARE(AttendanceGroup, 2);
        QCOMPARE(Grid()->CellColor(5, 1), AttendanceGreen);
        QCOMPARE(Labels(), QStringLiteral("2| 5a|Krause, Tim|SV Tell|Schützenklasse"));
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(DataModified, 1);
        QCOMPARE(ReadBytes(log), LogRecord(ArcherIndex(2, 17), 2));
        QVERIFY(form->isVisible());  // Enter did not close the window
        QVERIFY(testsupport::Boxes().shown.empty());

        // A code of the group shown turns its cell green in place.
        Place(2, 18, u"Lang, Uwe", StatusRegistered);
        QTest::keyClicks(form->Edit1, Ean8Text(StartCardCode(2, 5, 2)));
        QTest::keyClick(form->Edit1, Qt::Key_Enter);
        QCOMPARE(Grid()->CellColor(5, 2), AttendanceGreen);
        QCOMPARE(Archers[ArcherIndex(2, 18)].Status, StatusPresent);
    }

    void escNeitherClosesTheWindowNorPassesUncounted()
    {
        Open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        form->done(QDialog::Rejected);

        BarcodeCardsIssued = 1;
        Open();
        QTest::keyClick(form->Edit1, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(ScanKeyCount, 1);
    }

    void codesNamingNoPlaceAreRefusedWithAMessage()
    {
        BarcodeCardsIssued = 1;
        Open();
        // Group 3 does not exist; target 00; a stray key before the code.
        for (const QString& code :
             {Ean8Text(StartCardCode(3, 1, 1)), QStringLiteral("20010001"), QStringLiteral("02002051")}) {
            testsupport::Boxes().Clear();
            QTest::keyClicks(form->Edit1, code);
            QTest::keyClick(form->Edit1, Qt::Key_Return);
            QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
            QVERIFY2(testsupport::Boxes().shown[0].text.contains(code), qPrintable(code));
            QCOMPARE(form->Edit1->text(), QString());
        }
        QCOMPARE(DataModified, 0);
        QVERIFY(!QFile::exists(log));
        QCOMPARE(AttendanceGroup, 1);

        // A hand-typed code with a Backspace is taken one key early: six digits, refused.
        testsupport::Boxes().Clear();
        QTest::keyClicks(form->Edit1, QStringLiteral("209"));
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(form->Edit1, QStringLiteral("02051"));
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        // The ninth key itself stays in the emptied field and starts the next code.
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(ScanKeyCount, 0);
        QCOMPARE(DataModified, 0);
    }
};

QTEST_MAIN(CheckInWindowTest)
#include "CheckInWindow_test.moc"
