// The printer medium on a real QPrinter writing PDF, read back with pdftotext, and the
// screen output window.
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/forms/ListScreenWindow.h"
#include "platform/qt/QtPrinter.h"
#include "results/ClassResults.h"
#include "results/TeamResults.h"
#include "support/ExternalTools.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Two columns of list layout, set as ActiveListLayout in the tests that use it only after
// ListOpOpen has been called, so the open comes first and the lines and rule after it print
// against this layout.
const ListLayout TwoColumns = {2, 1, 10, {1, 5}, {3, 30}, {0, 8}, {6, 100}, L"rl"};

}  // namespace

class PrintedListTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;
private Q_SLOTS:
    // QtTest calls this before every test slot. Program and output state are shared globals, so a
    // test would otherwise inherit the open state, medium, boxes or records that the one before it
    // left behind.
    void init()
    {
        testsupport::ResetProgramState();
        ResetOutputLayer();
        TournamentName = QStringLiteral("kreis26");
        // Printer is the medium for every test here. The screen test switches to MediumScreen
        // itself.
        OutputMedium = MediumPrinter;
    }

    void pdfHoldsHeaderColumnsAndFooter()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        platform::QtPrinter printer;
        // A default PrintRange, unlike the range tests, which clear allPages and set their own
        // from and to pages.
        printer.UsePdfFile(pdf, platform::PrintRange{});
        // Font substitutions are installed before anything is printed, so the fonts that pdffonts
        // reports at the end come from them.
        platform::InstallFontSubstitutions();
        // The printer is a local object, so every test hands it back with SetPrinter(nullptr)
        // before returning; otherwise the output layer would keep a pointer to a destroyed
        // printer.
        platform::SetPrinter(&printer);

        ListOutput(nullptr, 0, ListOpOpen);
        QCOMPARE(OutputOpen, 1);
        // The left margin is in printer pixels and at most three fifths of an inch: at 1200 pixels
        // per inch that is 0 to 720.
        QVERIFY(PrintLeftMargin >= 0 && PrintLeftMargin <= PrintPixelsPerInch * 3 / 5);
        QVERIFY(ListFontHeights[3] > ListFontHeights[1]);
        ActiveListLayout = TwoColumns;
        // Value-initialised, so every header field the test does not set stays empty.
        ListHeader h{};
        SetText(h.Title, QStringLiteral("Kreismeisterschaft"));
        SetText(h.Place, QStringLiteral("Müllheim"));
        PrintListHeader(1, &h);
        ListOutput(L"  1 Meier, Anna", 1, ListOpLine);
        ListOutput(nullptr, 1, ListOpRule);
        ListOutput(L" 12 Jäger, Jörg", 1, ListOpLine);
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);

        QCOMPARE(OutputOpen, 0);
        // A successful print shows no message box.
        QVERIFY(testsupport::Boxes().shown.empty());
        QCOMPARE(testsupport::PdfPages(pdf), 1);
        const QString text =
            testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Kreismeisterschaft")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Müllheim")));
        QVERIFY(text.contains(QStringLiteral("Meier, Anna")));
        QVERIFY(text.contains(QStringLiteral("Jäger, Jörg")));
        QVERIFY(text.contains(QStringLiteral("- Seite 1 -")));
        const QString fonts = testsupport::RunTool(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
    }

    void pdfPageRangeTwoToThreeGivesTwoSheets()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("bereich.pdf"));
        platform::QtPrinter printer;
        platform::PrintRange range;
        range.allPages = false;
        range.fromPage = 2;
        range.toPage = 3;
        printer.UsePdfFile(pdf, range);
        platform::SetPrinter(&printer);

        ListOutput(nullptr, 0, ListOpOpen);
        ActiveListLayout = TwoColumns;
        int line = 0;
        // Writes lines until page 5 has begun and the line count is a whole ten, so the list spans
        // more pages than the range asks for and pages outside it exist to be left out.
        while (PrintPageNo < 5 || line % 10 != 0) {
            ++line;
            const std::wstring text = L"    Zeile " + std::to_wstring(line);
            ListOutput(text.c_str(), 1, ListOpLine);
        }
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);

        // Pages 2 and 3 only: two sheets in the file.
        QCOMPARE(testsupport::PdfPages(pdf), 2);
        const QString text = testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("- Seite 2 -")));
        QVERIFY(text.contains(QStringLiteral("- Seite 3 -")));
        QVERIFY(!text.contains(QStringLiteral("- Seite 1 -")));
        QVERIFY(!text.contains(QStringLiteral("- Seite 4 -")));
        QVERIFY(!text.contains(QStringLiteral("Zeile 1\n")));
    }

    // A class and a team list as the organiser prints them: every column readable.
    void pdfOfClassAndTeamResults()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ergebnis.pdf"));
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        platform::InstallFontSubstitutions();
        platform::SetPrinter(&printer);
        // Four rounds, a team of three with all three scored, one group of three archers: the
        // state that PrintClassResults and PrintTeamClassResults read.
        RoundCount = 4;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        EntryOptions[2] = 1;
        TeamSize = 3;
        TeamScoredCount = 3;
        MaxTeams = 99;
        GroupCount = 1;
        CurrentGroup = 1;
        GroupArcherCount[0] = 3;
        const char* names[] = {"Meier, Hans", "Jäger, Jörg", "Zimmermann-Oberhausen, Maximilian"};
        // Slots 1 to 3 of target 1, one archer each, with a name long enough to test the name
        // column.
        for (int s = 1; s <= 3; ++s) {
            ArcherRecord& a = Archers[ArcherIndex(1, s)];
            SetText(a.TargetLabel, SlotLabel(s));
            SetText(a.Name, QString::fromUtf8(names[s - 1]));
            SetText(a.Club, QStringLiteral("BSV Müllheim"));
            SetText(a.ClassText, QStringLiteral("1"));
            SetText(a.Marker, QStringLiteral(" "));
            for (int r = 0; r < 4; ++r) {
                // Round scores of 300 - 10*s + r: for Meier (s = 1) that is 290 + 291 + 292 + 293
                // = 1166; the others make 1126 and 1086, so the team total is 3378.
                a.RoundScore[r] = 300 - 10 * s + r;
                a.RoundHits[r] = 36;
                a.RoundCountA[r] = 5;
            }
            // Slot numbers start at 1, while member places in the team start at 0.
            Teams[0].MemberSlot[s - 1] = s;
        }
        SetText(Teams[0].Name, QStringLiteral("BSV Müllheim I"));
        SetText(Teams[0].ClassText, QStringLiteral("1"));
        // Both list fonts, 1 and then 0. Each pass opens and closes the list again, and the file
        // is read back after each close, so each font's output is checked on its own.
        for (int font : {1, 0}) {
            ListFont = font;
            ListOutput(nullptr, 0, ListOpOpen);
            PrintClassResults(L"Recurve Herren", 1, L"90m 70m 50m 30m", L' ');
            PrintTeamClassResults(L"Recurve", 1, 99);
            ListOutput(nullptr, 0, ListOpClose);
            const QString text = testsupport::RunTool(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("Recurve Herren")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Mannschaft Recurve")));
            QVERIFY(text.contains(QStringLiteral("Jäger, Jörg")));
            QVERIFY(text.contains(QStringLiteral("1 BSV Müllheim I")));
            QVERIFY(text.contains(QStringLiteral("3378")));  // the team total
            QVERIFY(text.contains(QStringLiteral("1166")));  // Meier's total
        }
        platform::SetPrinter(nullptr);
    }

    // Round scores of 2600 and a total of 10400 on paper: every number whole, the columns
    // after them in place.
    void pdfPrintsWideNumbersWhole()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("breit.pdf"));
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        platform::InstallFontSubstitutions();
        platform::SetPrinter(&printer);
        RoundCount = 4;
        MaxArrowValue = 10;
        ExtraScoringChar = u'X';
        GroupCount = 1;
        CurrentGroup = 1;
        GroupArcherCount[0] = 1;
        ArcherRecord& a = Archers[ArcherIndex(1, 1)];
        SetText(a.TargetLabel, SlotLabel(1));
        SetText(a.Name, QStringLiteral("Meier, Hans"));
        SetText(a.Club, QStringLiteral("BSV Müllheim"));
        SetText(a.ClassText, QStringLiteral("1"));
        SetText(a.Marker, QStringLiteral(" "));
        for (int r = 0; r < 4; ++r) {
            // Four rounds of 2600 give a total of 10400, five digits; the hits add up to 4 × 36 =
            // 144 and the count column to 4 × 5 = 20.
            a.RoundScore[r] = 2600;
            a.RoundHits[r] = 36;
            a.RoundCountA[r] = 5;
        }
        ListFont = 1;
        ListOutput(nullptr, 0, ListOpOpen);
        PrintClassResults(L"Recurve Herren", 1, L"90m 70m 50m 30m", L' ');
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);
        const QString text =
            testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The first line holding the name, with its runs of spaces collapsed, so the comparison
        // checks the order and wholeness of the values, not the column spacing.
        const QString row = text.split(u'\n').filter(QStringLiteral("Meier, Hans")).value(0).simplified();
        QCOMPARE(row, QStringLiteral("1 1a Meier, Hans BSV Müllheim 2600 2600 2600 2600 144 20 0 10400"));
    }

    // A range past the end of the list: every page is wiped, no sheet comes out, no file is
    // written, and the user is told so (no printer error).
    void pdfRangeBeyondTheListPrintsNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("leer.pdf"));
        platform::QtPrinter printer;
        platform::PrintRange range;
        range.allPages = false;
        // The list fills a single page, so no page from 7 to 9 exists.
        range.fromPage = 7;
        range.toPage = 9;
        printer.UsePdfFile(pdf, range);
        platform::SetPrinter(&printer);
        ListOutput(nullptr, 0, ListOpOpen);
        ActiveListLayout = TwoColumns;
        ListOutput(L"  1 Meier", 1, ListOpLine);
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);
        QCOMPARE(testsupport::Boxes().Texts(),
                 QStringList{QStringLiteral(
                     "Der gewählte Seitenbereich enthält keine Seite dieser Liste. Es wurde nichts gedruckt.")});
        // Nothing is written, not even an empty file.
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void printerThatCannotWriteIsReported()
    {
        QTemporaryDir dir;
        platform::QtPrinter printer;
        // The subdirectory "fehlt" is never created, so the printer cannot write the file and the
        // print fails at close.
        printer.UsePdfFile(dir.filePath(QStringLiteral("fehlt/liste.pdf")), platform::PrintRange{});
        platform::SetPrinter(&printer);
        ListOutput(nullptr, 0, ListOpOpen);
        ListOutput(L"  1 Meier", 1, ListOpLine);
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);
        // The failure still leaves the output closed, and exactly one message tells the user.
        QCOMPARE(OutputOpen, 0);
        QCOMPARE(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Der Druckauftrag ist fehlgeschlagen.")});
    }

    void ausgabeShowsTheListAndClosesWithOk()
    {
        InstallAusgabe(nullptr);
        OutputMedium = MediumScreen;
        ListOutput(nullptr, 0, ListOpOpen);
        ListOutput(L"  1 Meier", 1, ListOpLine);
        // An end of block shows up as an empty line between the two list lines, as the expected
        // text "  1 Meier\n\nEnde" shows.
        ListOutput(nullptr, 0, ListOpEndBlock);
        ListOutput(L"Ende", 1, ListOpLine);
        QString shown;
        bool visible = false;
        // Runs once the close is waiting on the shown window. It records the text and the
        // visibility at that moment, then clicks the first button, which lets ListOpClose return.
        QTimer::singleShot(0, [&] {
            shown = Ausgabe->Outfield->toPlainText();
            visible = Ausgabe->isVisible();
            Ausgabe->Button1->click();
        });
        ListOutput(nullptr, 0, ListOpClose);
        // The window is unregistered from the list output, while Ausgabe stays alive for the
        // checks that follow.
        SetListWindow(nullptr);
        QVERIFY(visible);
        QCOMPARE(shown, QStringLiteral("  1 Meier\n\nEnde"));
        QCOMPARE(Ausgabe->windowTitle(), QStringLiteral("Ausgabe"));
        QVERIFY(Ausgabe->Outfield->isReadOnly());
        QCOMPARE(Ausgabe->Outfield->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The field and the button follow the outer size of the window.
        Ausgabe->show();
        Ausgabe->resize(900, 600);
        // The resize is handled before anything is measured.
        QCoreApplication::processEvents();
        // Sizes are measured against frameGeometry, which includes the window frame, not against
        // the 900 by 600 passed to resize: the field is 50 narrower and 40 lower than that outer
        // size, and the button sits 41 from its right edge.
        const QRect outer = Ausgabe->frameGeometry();
        QCOMPARE(Ausgabe->Outfield->width(), outer.width() - 50);
        QCOMPARE(Ausgabe->Outfield->height(), outer.height() - 40);
        QCOMPARE(Ausgabe->Button1->x(), outer.width() - 41);
        Ausgabe->hide();
    }
};

// Creates the application object that QPrinter and the widgets need, and runs every private slot,
// each after init.
QTEST_MAIN(PrintedListTest)
#include "PrintedList_test.moc"
