// The target window driven by keys: typed cells go into the places, "#" repeats, the
// duplicate and class checks keep the grid showing what the places hold, "OK" checks the
// classes. One case runs its warnings in real modal boxes, as the program shows them.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/TargetGrid.h"
#include "entry/forms/TargetGridWindow.h"
#include "platform/Help.h"
#include "platform/qt/Grid.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Shows each warning in a real modal dialog that closes itself, so that the focus really
// leaves the cell while the box is open.
class ModalBoxes : public platform::RecordingMessageBoxes {
public:
    void Warning(const QString& text) override
    {
        RecordingMessageBoxes::Warning(text);
        QDialog box(QApplication::activeWindow());
        box.setWindowTitle(QStringLiteral("Warnung"));
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setFocus();
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
    }
};

}  // namespace

class TargetGridWindowTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    TargetGridWindow* form = nullptr;
    platform::Grid* grid = nullptr;

    static ArcherRecord& Place(int slot) { return Archers[ArcherIndex(1, slot)]; }
    static void Put(int slot, const char16_t* name, const char16_t* club, const char16_t* cls)
    {
        SetText(Place(slot).Name, name);
        SetText(Place(slot).Club, club);
        SetText(Place(slot).ClassText, cls);
    }
    void Open()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Types a text into the current cell's editor and leaves the cell with Tab.
    void TypeTab(const QString& text)
    {
        QLineEdit* editor = grid->Editor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    void TypeAt(int col, int row, const QString& text)
    {
        grid->SetCurrentCell(col, row);
        TypeTab(text);
    }
    QStringList Warnings() const { return testsupport::Boxes().Texts(); }
    void ExpectCurrent(int col, int row)
    {
        QCOMPARE(grid->CurrentCol(), col);
        QCOMPARE(grid->CurrentRow(), row);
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
        GroupCount = 1;
        CurrentGroup = 1;
        ClassCount = 2;
        ClassCode[0] = 5;
        ClassCode[1] = 10;
        SetText(ClassName[0], u"Schützen");
        SetText(ClassName[1], u"Junioren");
        Put(5, u"Meier, Hans", u"SV A", u"5");
        CurrentGroupArcherCount = 8;
    }

    void cleanup()
    {
        platform::SetMessages(nullptr);
        if (form->isVisible())
            form->close();
    }

    void showsThePlacesAndTheClasses()
    {
        CountryScoring = 0;
        SetText(Place(5).Country, u"D");
        Put(9, u"Beyond, Count", u"", u"5");  // after the archer count: shown empty
        Open();
        QCOMPARE(grid->Cell(0, 0), QStringLiteral("StNr"));
        QCOMPARE(grid->Cell(0, 5), QStringLiteral(" 2a"));
        QCOMPARE(grid->Cell(0, 396), QStringLiteral("99d"));
        QCOMPARE(grid->Cell(1, 5), QStringLiteral("Meier, Hans"));
        QCOMPARE(grid->Cell(3, 5), QStringLiteral("5"));
        QCOMPARE(grid->Cell(1, 9), QString());
        QVERIFY(grid->IsColHidden(4));
        QCOMPARE(grid->width(), 498);
        QCOMPARE(form->AStringGrid2->RowCount(), 2);
        QCOMPARE(form->AStringGrid2->Cell(0, 0), QStringLiteral(" 05"));
        QCOMPARE(form->AStringGrid2->Cell(1, 1), QStringLiteral("Junioren"));
        form->close();

        CountryScoring = 1;
        Open();
        QVERIFY(!grid->IsColHidden(4));
        QCOMPARE(grid->Cell(4, 5), QStringLiteral("D"));
        QCOMPARE(grid->width(), 526);

        // F1 in a cell opens the window's help topic.
        platform::RecordingHelpDouble().shown.clear();
        QTest::keyClick(grid->Editor(), Qt::Key_F1);
        QCOMPARE(platform::RecordingHelpDouble().shown.size(), size_t(1));
        QCOMPARE(platform::RecordingHelpDouble().shown[0].second, 410);
    }

    void typedRowGoesIntoThePlace()
    {
        CountryScoring = 0;
        Open();
        TypeAt(1, 1, QStringLiteral("Schulz*, Eva"));
        ExpectCurrent(2, 1);
        TypeTab(QStringLiteral("#"));  // no club entered yet in this run: empty
        ExpectCurrent(3, 1);
        QCOMPARE(ToQString(Place(1).Club), QString());
        TypeTab(QStringLiteral("10"));
        // The hidden country column is passed over: on to the next row's name.
        ExpectCurrent(1, 2);
        QCOMPARE(ToQString(Place(1).Name), QStringLiteral("Schulz*, Eva"));
        QCOMPARE(ToQString(Place(1).Marker), QStringLiteral("*"));
        QCOMPARE(ToQString(Place(1).ClassText), QStringLiteral("10"));
        QCOMPARE(DataModified, 1);

        TypeTab(QStringLiteral("Lang, Udo"));
        TypeTab(QStringLiteral("BSC"));
        TypeTab(QStringLiteral("#"));
        QCOMPARE(ToQString(Place(2).ClassText), QStringLiteral("10"));
        QCOMPARE(grid->Cell(3, 2), QStringLiteral("10"));
        QVERIFY(Warnings().isEmpty());
    }

    void duplicateEmptiesTheNewRow()
    {
        Open();
        TypeAt(1, 1, QStringLiteral("Meier, Hans"));
        TypeTab(QStringLiteral("SV A"));
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Teilnehmer schon vorhanden auf  2a")});
        // The club cell stays in editing, empty; the row and the place are empty.
        ExpectCurrent(2, 1);
        QVERIFY(grid->Editor());
        QCOMPARE(grid->Editor()->text(), QString());
        QCOMPARE(grid->Cell(1, 1), QString());
        QCOMPARE(ToQString(Place(1).Name), QString());
        QCOMPARE(ToQString(Place(5).Name), QStringLiteral("Meier, Hans"));
        // Leaving the empty cell now is no new edit.
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        ExpectCurrent(3, 1);
        QCOMPARE(Warnings().size(), 1);
    }

    void refusedClassKeepsTheStoredClassInView()
    {
        Put(2, u"Lang, Udo", u"BSC", u"5");
        Open();
        TypeAt(3, 2, QString());
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Einzelklasse")});
        ExpectCurrent(3, 2);
        QCOMPARE(grid->Cell(3, 2), QStringLiteral("5"));
        QCOMPARE(ToQString(Place(2).ClassText), QStringLiteral("5"));
        QVERIFY(grid->Editor());
        // Left by a click into another row: the class cell stays the current cell.
        grid->Editor()->setText(QStringLiteral("7"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(5, 1)).center());
        QCOMPARE(Warnings().size(), 2);
        ExpectCurrent(3, 2);
        QCOMPARE(ToQString(Place(2).ClassText), QStringLiteral("5"));

        // An unknown class in an empty row is refused silently; the cell stays in editing.
        TypeAt(3, 3, QStringLiteral("7"));
        QCOMPARE(Warnings().size(), 2);
        ExpectCurrent(3, 3);
        QCOMPARE(grid->Cell(3, 3), QString());
        QCOMPARE(ToQString(Place(3).ClassText), QString());
        // A known one there is taken and occupies the place.
        TypeTab(QStringLiteral("5"));
        QCOMPARE(ToQString(Place(3).ClassText), QStringLiteral("5"));
    }

    void blankNameCellIsNoEmptyCellForTheClassCheck()
    {
        // A place with a class only; blanks typed as its name are stored as no name, but
        // the row is not empty, so emptying its class is refused.
        Put(3, u"", u"", u"5");
        Open();
        TypeAt(1, 3, QStringLiteral("  "));
        QCOMPARE(ToQString(Place(3).Name), QString());
        QCOMPARE(grid->Cell(1, 3), QStringLiteral("  "));
        TypeAt(3, 3, QString());
        QCOMPARE(Warnings(), QStringList{QStringLiteral("Ungültige Einzelklasse")});
        QCOMPARE(ToQString(Place(3).ClassText), QStringLiteral("5"));
    }

    void okAsksAboutMissingClasses()
    {
        Put(1, u"Ohne, Klasse", u"", u"");
        Put(2, u"Falsche, Klasse", u"", u"77");
        Open();
        testsupport::Boxes().QueueAnswer(platform::Answer::Yes);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(form->isVisible());
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        QCOMPARE(testsupport::Boxes().shown[0].kind, QStringLiteral("Achtung"));
        QCOMPARE(testsupport::Boxes().shown[0].text, QStringLiteral("Es fehlen 2 Klassenangaben! Korrigieren?"));
        QCOMPARE(testsupport::Boxes().shown[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(testsupport::Boxes().shown[0].icon, platform::Icon::None);
        QCOMPARE(grid->CellColor(3, 1), 255);
        QCOMPARE(grid->CellColor(3, 2), 255);
        QCOMPARE(grid->CellColor(3, 5), platform::Grid::NoColor);
        QCOMPARE(CurrentGroupArcherCount, 8);

        // A valid class removes the mark of its cell.
        TypeAt(3, 1, QStringLiteral("10"));
        QCOMPARE(grid->CellColor(3, 1), platform::Grid::NoColor);

        testsupport::Boxes().QueueAnswer(platform::Answer::No);
        DataModified = 0;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(testsupport::Boxes().shown.back().text, QStringLiteral("Es fehlen 1 Klassenangaben! Korrigieren?"));
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(grid->CellColor(3, 2), platform::Grid::NoColor);
        QCOMPARE(DataModified, 1);
    }

    void emptyGroupClosesWithoutQuestion()
    {
        ClearTournamentData();
        CurrentGroupArcherCount = 0;
        Open();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(testsupport::Boxes().shown.empty());
    }

    void pastedTextIsCutToTheFields()
    {
        CountryScoring = 1;
        Open();
        grid->SetCurrentCell(1, 3);
        grid->PasteText(QString(60, QLatin1Char('N')) + QStringLiteral("\t") + QString(60, QLatin1Char('C'))
                        + QStringLiteral("\t5\tDEU\r\n"));
        QCOMPARE(ToQString(Place(3).Name), QString(40, QLatin1Char('N')));
        QCOMPARE(ToQString(Place(3).Club), QString(35, QLatin1Char('C')));
        QCOMPARE(ToQString(Place(3).ClassText), QStringLiteral("5"));
        QCOMPARE(ToQString(Place(3).Country), QStringLiteral("DE"));
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(grid->Cell(c, 3), TargetCellText(c, 3));
        // Typing cannot overflow either.
        grid->SetCurrentCell(2, 4);
        QCOMPARE(grid->Editor()->maxLength(), 35);
    }

    void realWarningBoxDoesNotLeaveTheCell()
    {
        ModalBoxes boxes;
        platform::SetMessages(&boxes);
        Put(2, u"Lang, Udo", u"BSC", u"5");
        Open();
        TypeAt(1, 1, QStringLiteral("Meier, Hans"));
        TypeTab(QStringLiteral("SV A"));
        // One box, and the cell is still the one in editing afterwards.
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Teilnehmer schon vorhanden auf  2a")});
        // The window manager gives the focus back; offscreen we do it.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ExpectCurrent(2, 1);
        QVERIFY(grid->Editor());
        QCOMPARE(grid->Editor()->text(), QString());
        QCOMPARE(ToQString(Place(1).Name), QString());

        TypeAt(3, 2, QString());
        QCOMPARE(boxes.Texts().size(), 2);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ExpectCurrent(3, 2);
        QCOMPARE(grid->Cell(3, 2), QStringLiteral("5"));
    }
};

QTEST_MAIN(TargetGridWindowTest)
#include "TargetGridWindow_test.moc"
