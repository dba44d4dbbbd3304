// On a machine without a printer every command that prints reaches a PDF file through Qt's
// own print dialog: the dialog keeps its print-to-file choice, the choice is honoured by the
// printer seam, and poppler reads the printout back.
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/qt/QtPrinter.h"
#include "print/BlankScoreSheets.h"
#include "print/ScoreSheets.h"
#include "print/StartNotices.h"
#include "results/ListCommands.h"
#include "results/ResultsFixture.h"
#include "support/ExternalTools.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The first line of the printout as poppler lays it out, blanks run together.
QString FirstLine(const QString& pdf)
{
    const QString text =
        testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            return line.simplified();
    return {};
}

struct SeenDialog {
    bool shown = false;
    QAbstractPrintDialog::PrintDialogOptions options;
    QStringList printers;
    QString problem;  // why the dialog could not be answered; empty when it was
};

// Answers the next print dialog as a user without a printer does: the entry "Print to File
// (PDF)", the file name typed, then "Print". With an empty `pdf` the dialog is cancelled.
// Whatever goes wrong here is noted in `seen.problem` and the dialog is cancelled, so the
// test goes on and says why; a dialog this never reaches is closed by the watchdog.
void AnswerPrintDialog(SeenDialog& seen, const QString& pdf)
{
    QTimer::singleShot(0, [&seen, pdf] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) {
            const QString open = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
            seen.problem = QStringLiteral("no print dialog open, but: %1").arg(open);
            return;
        }
        seen.shown = true;
        seen.options = dialog->options();
        // Qt has no public way to list the choices of its own print dialog, pick "Print to
        // File (PDF)" or type the file name: the children's names come from the dialog's form.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        if (!printers) {
            seen.problem = QStringLiteral("the print dialog has no child \"printers\"");
            dialog->reject();
            return;
        }
        for (int i = 0; i < printers->count(); ++i)
            seen.printers << printers->itemText(i);
        if (pdf.isEmpty()) {
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1);  // print to file comes last
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file) {
            seen.problem = QStringLiteral("the print dialog has no child \"filename\"");
            dialog->reject();
            return;
        }
        if (!file->isEnabled()) {
            seen.problem =
                QStringLiteral("the file name cannot be typed with \"%1\" chosen").arg(printers->currentText());
            dialog->reject();
            return;
        }
        file->setText(pdf);
        dialog->accept();
    });
}

// The list commands, then the two that print on their own.
enum PrintCommand {
    StartNoticesAll = ListCommandCount,
    ScoreSheetsBlank,
};

void RunCommand(int command)
{
    switch (command) {
    case StartNoticesAll:
        CollectStartCardSlots();
        PrintStartCardList(StartCardsAll, QString(), QString(), true);
        break;
    case ScoreSheetsBlank: {
        ScoreSheetRequest request;
        request.firstTarget = QStringLiteral("1");
        request.lastTarget = QStringLiteral("3");
        PrintScoreSheets(request);
        break;
    }
    default: RunListCommand(command); break;
    }
}

// The longest texts in the widest letters and the largest scores on the four places of
// target 1: what the score sheets and the start notices print.
void SetWidestTexts()
{
    RoundCount = 4;
    const QString wide = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM").repeated(6);
    ListHeader& header = GroupHeaders[0];
    SetText(header.Title, wide.left(30));
    SetText(header.Subtitle, wide.left(30));
    SetText(header.Date, wide.left(30));
    SetText(header.Place, wide.left(30));
    SetText(header.Discipline, wide.left(49));
    SetText(header.Practice, wide.left(44));
    SetText(header.BowCheck, wide.left(44));
    SetText(header.StartTime, wide.left(44));
    SetText(header.ExtraText, wide.left(240));
    SetText(ClassName[0], wide.left(26));
    SetText(ClassDistanceText[0], QStringLiteral("WWW WWW WWW WWW"));
    const QString names[] = {QStringLiteral("Wammersmann-Mömmelwitz-Wambach, Wilhelmi"), wide.left(40)};
    for (int slot = 1; slot <= 4; ++slot) {
        ArcherRecord& a = Archers[ArcherIndex(1, slot)];
        SetText(a.Name, names[slot % 2]);
        SetText(a.Club, wide.left(35));
        SetText(a.ClassText, u"1");
        a.Status = StatusPresent;
        for (int r = 0; r < 4; ++r)
            a.RoundScore[r] = 2147483647;
    }
}

// Where poppler finds two words of a page on each other: their boxes meet across the
// middle half of their height (its boxes reach from the font's ascent to its descent, more
// than the glyphs take).
bool Overlap(const testsupport::PdfWord& a, const testsupport::PdfWord& b)
{
    const double aq = (a.yMax - a.yMin) / 4;
    const double bq = (b.yMax - b.yMin) / 4;
    return a.page == b.page && a.xMin < b.xMax && b.xMin < a.xMax && a.yMin + aq < b.yMax - bq
           && b.yMin + bq < a.yMax - aq;
}

}  // namespace

class PrintToPdfTest : public QObject {
    Q_OBJECT

    // Closes a print dialog (or a box) nobody answers, and fails the test naming it.
    testsupport::ModalWatchdog watchdog;

private Q_SLOTS:
    void initTestCase() { platform::InstallFontSubstitutions(); }

    void init()
    {
        resultsfixture::BuildSmallTournament();
        ResetOutputLayer();
        TournamentName = QStringLiteral("kreis26");
        TournamentFilePath = dir.filePath(QStringLiteral("kreis26.td8"));
        TournamentBasePath = dir.filePath(QStringLiteral("kreis26"));
        for (int s = 1; s <= 10; ++s)
            SetText(Archers[ArcherIndex(1, s)].TargetLabel, SlotLabel(s));
        Archers[ArcherIndex(1, 1)].Group = 1;
        OutputMedium = MediumPrinter;
        ListAllGroups = 0;
        TeamClassSelected[0] = 1;
        TeamClassSelected[1] = 1;
    }

    // The dialog keeps Qt's print-to-file choice (the only one without a printer) and its
    // copies; the lists add the page range, the score sheets do not.
    void dialogOffersPrintToFile()
    {
        platform::QtPrinter printer;
        for (bool range : {true, false}) {
            SeenDialog seen;
            AnswerPrintDialog(seen, QString());
            platform::PrintRange pages;
            pages.offerRange = range;
            QVERIFY(!printer.PrintDialog(pages));
            QVERIFY2(seen.problem.isEmpty(), qPrintable(seen.problem));
            QVERIFY(seen.shown);
            QVERIFY(seen.options.testFlag(QAbstractPrintDialog::PrintToFile));
            QVERIFY(seen.options.testFlag(QAbstractPrintDialog::PrintCollateCopies));
            QCOMPARE(seen.options.testFlag(QAbstractPrintDialog::PrintPageRange), range);
            QVERIFY(!seen.printers.isEmpty());
        }
    }

    // A file chosen in the dialog is written as PDF, also when its name lacks ".pdf".
    void fileChosenInTheDialogIsAPdf()
    {
        platform::QtPrinter printer;
        const QString path = dir.filePath(QStringLiteral("ohne-endung"));
        SeenDialog seen;
        AnswerPrintDialog(seen, path);
        platform::PrintRange pages;
        QVERIFY2(printer.PrintDialog(pages), qPrintable(seen.problem));
        QCOMPARE(printer.Device().outputFileName(), path);
        QCOMPARE(printer.Device().outputFormat(), QPrinter::PdfFormat);
        platform::PrintCanvas* canvas = printer.BeginJob(QStringLiteral("kreis26"));
        QVERIFY(canvas);
        canvas->SetFont(QStringLiteral("ARIAL"), 12);
        canvas->DrawText(100, 100, QStringLiteral("Probe"));
        QVERIFY(printer.EndJob());
        QCOMPARE(FirstLine(path), QStringLiteral("Probe"));

        QPrinter native;
        native.setOutputFileName(dir.filePath(QStringLiteral("liste.out")));
        platform::HonourOutputFile(native);
        QCOMPARE(native.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(native.outputFileName(), dir.filePath(QStringLiteral("liste.out")));
    }

    void everyCommandPrintsIntoAPdf_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("pages");
        QTest::newRow("Gesamtliste") << int(ResultsAll) << "Kreismeisterschaft" << 2;
        QTest::newRow("Alle Klassen Einzel") << int(ResultsClasses) << "Gruppe Vormittag" << 1;
        QTest::newRow("Mannschaften") << int(ResultsTeams) << "Mannschaft Recurve" << 1;
        QTest::newRow("Vereinsliste") << int(ResultsClubs) << "Gruppe Vormittag" << 2;
        QTest::newRow("Scheibenliste mit Ringen") << int(ResultsTargets) << "Gruppe Vormittag" << 1;
        QTest::newRow("Länderwertung") << int(ResultsCountries) << "Gruppe Vormittag" << 2;
        QTest::newRow("Scheibeneinteilung") << int(PrepTargetsList) << "Gruppe Vormittag" << 1;
        QTest::newRow("Mannschaftsliste") << int(PrepTeamsList) << "Kreismeisterschaft" << 1;
        QTest::newRow("Vereinsliste (Vorbereitung)") << int(PrepClubsList) << "Gruppe Vormittag" << 1;
        QTest::newRow("Namensliste") << int(PrepNamesList) << "Gruppe Vormittag" << 1;
        QTest::newRow("Klassenliste") << int(PrepClassesList) << "Gruppe Vormittag" << 1;
        QTest::newRow("Startgeldliste gesamt") << int(PrepFeesAllList) << "Gruppe Vormittag" << 1;
        QTest::newRow("Startgeld pro Verein") << int(PrepInvoicesList) << "Kreismeisterschaft" << 1;
        QTest::newRow("Übersichtsliste") << int(PrepOverviewList) << "Kreismeisterschaft" << 1;
        QTest::newRow("Doppelrunde") << int(DoubleRoundLists) << "Kreismeisterschaft" << 1;
        QTest::newRow("Finalliste") << int(FinalBracketList) << "1 1a Müller, Hans" << 1;
        QTest::newRow("Startbenachrichtigungen") << int(StartNoticesAll) << "Gruppe Vormittag" << 32;
        QTest::newRow("Schusszettel") << int(ScoreSheetsBlank) << "Gruppe Vormittag" << 2;
    }

    void everyCommandPrintsIntoAPdf()
    {
        QFETCH(int, command);
        QFETCH(QString, firstLine);
        QFETCH(int, pages);
        const QString pdf = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + ".pdf");
        platform::QtPrinter printer;
        platform::SetPrinter(&printer);
        SeenDialog seen;
        AnswerPrintDialog(seen, pdf);
        RunCommand(command);
        platform::SetPrinter(nullptr);
        QVERIFY2(seen.problem.isEmpty(), qPrintable(seen.problem));
        QVERIFY(seen.shown);
        QVERIFY2(testsupport::Boxes().shown.empty(), qPrintable(testsupport::Boxes().Texts().join(u'|')));
        QVERIFY(QFile::exists(pdf));
        QVERIFY2(FirstLine(pdf).startsWith(firstLine), qPrintable(FirstLine(pdf)));
        QCOMPARE(testsupport::PdfPages(pdf), pages);
        if (command == StartNoticesAll) {
            // The barcodes are on the PDF as on paper. Sorted by country and club, the first
            // page holds 3b (Zeller, AT, "BC Falke") and 1b (Schmidt, AT, "SV Adler") of group 1.
            const QString png = dir.filePath(QStringLiteral("seite1"));
            testsupport::RunTool(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-png"),
                                  QStringLiteral("-r"),
                                  QStringLiteral("150"),
                                  QStringLiteral("-f"),
                                  QStringLiteral("1"),
                                  QStringLiteral("-l"),
                                  QStringLiteral("1"),
                                  QStringLiteral("-singlefile"),
                                  pdf,
                                  png});
            QStringList codes =
                testsupport::RunTool(QStringLiteral("zbarimg"),
                                     {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")})
                    .split(u'\n', Qt::SkipEmptyParts);
            codes.sort();
            QCOMPARE(codes, QStringList({"20010126", "20010324"}));
        }
    }

    // The score sheets of every design with the longest texts in the widest letters and a
    // carry of ten digits, read back with poppler's word boxes: every word stays in its sheet
    // (the names no longer run into the next archer's), none lies on another, the carry is
    // whole. The start notices with their longest lines stay on the page.
    void widestTextsStayInTheirSheets_data()
    {
        QTest::addColumn<int>("design");
        QTest::newRow("Fita/Halle auf leeres Blatt") << int(SheetTargetBlank);
        QTest::newRow("Fita/Halle auf Formular") << int(SheetTargetForm);
        QTest::newRow("Feld auf leeres Blatt") << int(SheetFieldBlank);
        QTest::newRow("Feld auf Formular") << int(SheetFieldForm);
        QTest::newRow("Wald/3D auf leeres Blatt") << int(SheetThreeDBlank);
        QTest::newRow("Wald/3D auf Formular") << int(SheetThreeDForm);
        QTest::newRow("Startbenachrichtigungen") << -1;
    }

    void widestTextsStayInTheirSheets()
    {
        QFETCH(int, design);
        SetWidestTexts();
        const QString pdf = dir.filePath(QStringLiteral("breit-%1.pdf").arg(design));
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        QPageLayout page = printer.Device().pageLayout();
        page.setOrientation(design < 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
        const QRectF printable = page.paintRect(QPageLayout::Point);
        platform::SetPrinter(&printer);
        if (design < 0) {
            CollectStartCardSlots();
            PrintStartCardList(StartCardsAll, QString(), QString(), false);
        } else {
            ScoreSheetRequest request;
            request.firstTarget = QStringLiteral("1");
            request.lastTarget = QStringLiteral("1");
            request.round = 3;
            request.design = design;
            request.carry = true;
            QVERIFY(PrintScoreSheets(request));
        }
        platform::SetPrinter(nullptr);
        QVERIFY2(testsupport::Boxes().shown.empty(), qPrintable(testsupport::Boxes().Texts().join(u'|')));

        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(pdf);
        QVERIFY(words.size() > 20);
        const bool target = design == SheetTargetBlank || design == SheetTargetForm;
        const SheetPlaces& sheets = target ? TargetSheets : HalvedSheets;
        const double unit = printable.width() / ScoreSheetSpaceWidth;
        QStringList texts;
        for (size_t i = 0; i < words.size(); ++i) {
            const testsupport::PdfWord& w = words[i];
            texts << w.text;
            const QString where = QStringLiteral("\"%1\" at %2..%3").arg(w.text).arg(w.xMin).arg(w.xMax);
            // Poppler's boxes are a little wider than the glyphs' advances.
            QVERIFY2(w.xMin >= printable.left() - 0.5 && w.xMax <= printable.right() + 0.5,
                     qPrintable(where + QStringLiteral(" off the page")));
            if (design >= 0) {
                int p = 3;
                while (p > 0 && w.xMin < printable.left() + sheets.Left(p) * unit)
                    --p;
                QVERIFY2(w.xMax <= printable.left() + (sheets.Left(p) + sheets.width) * unit + 0.5,
                         qPrintable(where + QStringLiteral(" runs out of sheet %1").arg(p)));
            }
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(!Overlap(words[j], w),
                         qPrintable(where + QStringLiteral(" lies on \"%1\"").arg(words[j].text)));
        }
        if (target)
            QCOMPARE(texts.count(QStringLiteral("6442450941")), 4);
        if (design >= 0)
            QCOMPARE(texts.count(QStringLiteral("Wammersmann-Mömmelwitz-Wambach,")), 2);
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(PrintToPdfTest)
#include "PrintToPdf_test.moc"
