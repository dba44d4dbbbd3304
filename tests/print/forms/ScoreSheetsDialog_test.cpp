// The dialog "Schusszettel" driven offscreen, and one real PDF per blank form printed
// through QPrinter and read back with poppler.
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "platform/qt/QtPrinter.h"
#include "print/ScoreSheets.h"
#include "print/forms/ScoreSheetsDialog.h"
#include "support/ExternalTools.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Runs pdfinfo on the file and returns the value after "key:" on the first line that starts with
// it, trimmed. For example, "Pages:          2" with key "Pages" gives "2". If no line matches,
// for instance because the file was never written, it returns an empty string.
QString PdfInfo(const QString& path, const QString& key)
{
    for (const QString& line : testsupport::RunTool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// Writes name, club and class text into a slot of group 1 only. Slots it never touches keep
// whatever the reset left in them, so the slots BuildGroup skips stay empty.
void Place(int slot, const QString& name, const QString& club, const QString& classText)
{
    ArcherRecord& a = Archers[ArcherIndex(1, slot)];
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
}

// A group of three targets; target 2 is empty.
void BuildGroup()
{
    // Resetting first keeps globals and printer recordings from the previous test function out of
    // this one.
    testsupport::ResetProgramState();
    platform::RecordingPrinterDouble().Clear();
    // The dialog builds one round button per round from this value, and
    // showSetsRoundsAndRangeAndKeepsTheRest expects exactly 2.
    RoundCount = 2;
    ArrowsPerRound = 30;
    EntryOptions[2] = 1;
    // The wald3d row of pdfPerBlankForm expects the text "Xer:", which goes with this character.
    ExtraScoringChar = u'X';
    GroupCount = 1;
    CurrentGroup = 1;
    // Only one class is counted; entry 1 is overwritten with blanks so no leftover name follows
    // it.
    ClassCount = 1;
    ClassCode[0] = 1;
    SetText(ClassName[0], QStringLiteral("Recurve Herren"));
    // The fita row of pdfPerBlankForm looks for "18m" from this distance text.
    SetText(ClassDistanceText[0], QStringLiteral("18m 18m"));
    SetText(ClassName[1], QStringLiteral(" "));
    SetText(ClassDistanceText[1], QStringLiteral(" "));
    // The title, place and date of group 1 are among the texts that pdfPerBlankForm expects on
    // every blank form.
    SetText(GroupHeaders[0].Title, QStringLiteral("Kreismeisterschaft Halle"));
    SetText(GroupHeaders[0].Date, QStringLiteral("14.12.2026"));
    SetText(GroupHeaders[0].Place, QStringLiteral("Müllheim"));
    Place(1, QStringLiteral("Jäger, Jörg"), QStringLiteral("BSV Müllheim"), QStringLiteral("1"));
    Place(2, QStringLiteral("Meier, Anna"), QStringLiteral("SV Hügelheim"), QStringLiteral("1"));
    // The fita row only searches for the first 20 characters of this name
    // ("Zimmermann-Oberhause"), while the feld row searches for all of it.
    Place(12, QStringLiteral("Zimmermann-Oberhausen, Maximilian"), QStringLiteral("BSV Müllheim"), QStringLiteral("1"));
    // Called after every place is filled, so the count of group 1 covers slots 1, 2 and 12.
    CountGroupArchers(1);
}

// Counts the "page" operations in the recorded canvas log and adds one for the first page. Two
// printed targets log one "page" and give 2. An empty log still gives 1.
int Pages(const QStringList& ops) { return static_cast<int>(ops.count(QStringLiteral("page"))) + 1; }

}  // namespace

// Each slot runs against the group that init rebuilds, so the tests do not depend on their order.
class ScoreSheetsDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

private Q_SLOTS:
    // QtTest calls init before every test function and before every data row.
    void init() { BuildGroup(); }

    // The first showing gives the defaults. The second showing rebuilds the round buttons from
    // RoundCount and resets the round and the first target, but it keeps the design and both check
    // boxes.
    void showSetsRoundsAndRangeAndKeepsTheRest()
    {
        ScoreSheetsDialog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Schusszettel"));
        QCOMPARE(form.DesignChoice->checkedId(), 0);
        QCOMPARE(form.DesignChoice->button(5)->text(), QStringLiteral("Wald/3D auf Formular"));
        QCOMPARE(form.Scheib1->maxLength(), 2);
        QVERIFY(!form.Scheib1->accessibleName().isEmpty());
        form.show();
        QCOMPARE(form.RoundChoice->buttons().size(), 2);
        QCOMPARE(form.RoundChoice->button(1)->text(), QStringLiteral("2. Durchgang"));
        QVERIFY(form.RoundChoice->button(1)->isVisible());
        QCOMPARE(form.RoundChoice->checkedId(), 0);
        // Together with the later check of 140 for four rounds, this implies 30 pixels per round
        // over a base of 20: 20 + 2·30 = 80 and 20 + 4·30 = 140.
        QCOMPARE(form.RadioGroup2->height(), 80);
        // The range fields are prefilled with the first and last target of the group, 1 and 3.
        QCOMPARE(form.Scheib1->text(), QStringLiteral("1"));
        QCOMPARE(form.Scheib2->text(), QStringLiteral("3"));

        form.DesignChoice->button(4)->click();
        form.RoundChoice->button(1)->click();
        form.Ubertrag->setChecked(true);
        form.Leerscheib->setChecked(true);
        form.Scheib1->setText(QStringLiteral("2"));
        // Hiding and showing again runs the dialog's show handling a second time. That is where
        // the changes below are either undone or kept.
        form.hide();
        RoundCount = 4;
        form.show();
        QCOMPARE(form.RoundChoice->buttons().size(), 4);
        QCOMPARE(form.RoundChoice->checkedId(), 0);
        QCOMPARE(form.RadioGroup2->height(), 140);
        QCOMPARE(form.Scheib1->text(), QStringLiteral("1"));
        QCOMPARE(form.DesignChoice->checkedId(), 4);
        QVERIFY(form.Ubertrag->isChecked());
        QVERIFY(form.Leerscheib->isChecked());
        form.hide();
    }

    // The same dialog is run modally three times: a print that succeeds, a print dialog that is
    // cancelled, and the cancel button.
    void okPrintsTheRangeAndClosesEvenWhenCancelled()
    {
        auto& printer = platform::RecordingPrinterDouble();
        ScoreSheetsDialog form;
        // A zero-delay timer fires only once exec has started its event loop, so the clicks reach
        // the dialog while it is modal.
        QTimer::singleShot(0, [&form] {
            form.Scheib2->setText(QStringLiteral("5"));
            form.RoundChoice->button(1)->click();
            form.DesignChoice->button(1)->click();
            QTest::mouseClick(form.OKszettel, Qt::LeftButton);
        });
        // Only this one answer is queued. The second OK below finds none, and the checks after it
        // show that this is treated as a cancelled print dialog.
        printer.answers.push_back(platform::PrintRange{});
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QCOMPARE(printer.jobTitle, QStringLiteral("ZORMEK80"));
        // Targets 1 and 3; the empty target 2 gets no page.
        QCOMPARE(Pages(printer.canvas.ops), 2);
        // Recorded operations keep their drawn text between '|' signs, so these filters match a
        // whole string and not part of a longer one.
        QCOMPARE(printer.canvas.ops.filter(QStringLiteral("|D2|")).size(), 8);
        QCOMPARE(printer.canvas.ops.filter(QStringLiteral("|Zimmermann-Oberhausen, Maximilian|")).size(), 1);

        // The print dialog cancelled: nothing printed, and the dialog still closes with OK.
        printer.Clear();
        QTimer::singleShot(0, [&form] { QTest::mouseClick(form.OKszettel, Qt::LeftButton); });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        // The printer was asked for once, but no job was ended and no orientation was set, so
        // nothing reached the printer.
        QCOMPARE(printer.requests.size(), size_t(1));
        QCOMPARE(printer.jobsEnded, 0);
        QVERIFY(printer.orientations.isEmpty());

        // "Abbrechen" asks for no printer.
        printer.Clear();
        // Button2 is the dialog's "Abbrechen" button.
        QTimer::singleShot(0, [&form] { QTest::mouseClick(form.Button2, Qt::LeftButton); });
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY(printer.requests.empty());
    }

    // One PDF per blank form: A4 landscape, one page per target in use, the archers' data
    // and the form's texts readable. The pages are rendered to PNG beside the test program
    // for a look.
    void pdfPerBlankForm_data()
    {
        // Each row pairs a blank-form design with texts that must appear only in that design's
        // PDF.
        QTest::addColumn<int>("design");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("fita") << int(SheetTargetBlank)
                              << QStringList{QStringLiteral("Scheibe / Schütze"),
                                             QStringLiteral("Durchgang"),
                                             QStringLiteral("Übertrag"),
                                             QStringLiteral("Treffer:"),
                                             QStringLiteral("Schreiber:"),
                                             QStringLiteral("18m"),
                                             QStringLiteral("Zimmermann-Oberhause")};
        QTest::newRow("feld") << int(SheetFieldBlank)
                              << QStringList{QStringLiteral("Mit dem Schreiben bei 1 anfangen!"),
                                             QStringLiteral("Ergebnis:"),
                                             QStringLiteral("Pflock"),
                                             QStringLiteral("5+6er:"),
                                             QStringLiteral("Zimmermann-Oberhausen, Maximilian")};
        QTest::newRow("wald3d") << int(SheetThreeDBlank)
                                << QStringList{QStringLiteral("Punkte"),
                                               QStringLiteral("15er:"),
                                               QStringLiteral("Xer:"),
                                               QStringLiteral("Pflock"),
                                               QStringLiteral("Schütze:")};
    }

    void pdfPerBlankForm()
    {
        QFETCH(int, design);
        QFETCH(QStringList, texts);
        // The PDF is kept beside the test program instead of in a temporary directory so it can be
        // looked at afterwards. It is removed first so that a stale file cannot pass the checks.
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/schusszettel");
        QDir().mkpath(dir);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const QString pdf = dir + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        // Installs the font substitutions that the pdffonts check below depends on for the name
        // "LiberationSans-Bold".
        platform::InstallFontSubstitutions();
        // The printer is uninstalled before any QVERIFY. A failing check returns early, and
        // without this the global would still point at the local printer after it is destroyed.
        platform::SetPrinter(&printer);
        ScoreSheetRequest request;
        // The range covers targets 1 to 3. The empty target 2 is expected to be skipped, so the
        // PDF should have 2 pages.
        request.firstTarget = QStringLiteral("1");
        request.lastTarget = QStringLiteral("3");
        request.round = 1;
        request.design = design;
        const bool printed = PrintScoreSheets(request);
        platform::SetPrinter(nullptr);

        QVERIFY(printed);
        QVERIFY(testsupport::Boxes().shown.empty());
        // The device is back in portrait after the job, while the PDF pages are A4 landscape: 842
        // x 595 points.
        QCOMPARE(printer.Device().pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        QVERIFY2(PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")),
                 qPrintable(PdfInfo(pdf, QStringLiteral("Page size"))));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("ZORMEK80"));
        const QString text =
            testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QString common[] = {QStringLiteral("Kreismeisterschaft Halle"),
                                  QStringLiteral("Müllheim"),
                                  QStringLiteral("Jäger, Jörg"),
                                  QStringLiteral("SV Hügelheim"),
                                  QStringLiteral("Recurve Herren"),
                                  QStringLiteral("D2")};
        for (const QString& t : common)
            QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing in:\n") + text));
        for (const QString& t : texts)
            QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing in:\n") + text));
        // The target number of the Feld and Wald/3D sheets is bold.
        const QString fonts = testsupport::RunTool(QStringLiteral("pdffonts"), {pdf});
        // The bold font must be present exactly when the design is not the target blank.
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold")) == (design != SheetTargetBlank),
                 qPrintable(fonts));
        // pdftoppm writes one PNG per page at 60 dpi, named "<name>-1.png", "<name>-2.png" and so
        // on. Only the first page's file is checked.
        testsupport::RunTool(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf, dir + QLatin1Char('/') + name});
        QVERIFY(QFile::exists(dir + QLatin1Char('/') + name + QStringLiteral("-1.png")));
    }

    // A range without a target in use (or with the last target below the first) begins and
    // ends the job but puts out no sheet: no blank paper from the printer.
    void rangeWithoutPagesPrintsNoSheet_data()
    {
        // The first row gives a reversed range. The second gives a range that holds only the
        // target BuildGroup leaves empty.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("last below first") << QStringLiteral("3") << QStringLiteral("1");
        QTest::newRow("only the empty target") << QStringLiteral("2") << QStringLiteral("2");
    }

    void rangeWithoutPagesPrintsNoSheet()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The temporary directory removes the file when the test ends, if it was written at all.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("leer.pdf"));
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        platform::SetPrinter(&printer);
        ScoreSheetRequest request;
        request.firstTarget = first;
        request.lastTarget = last;
        request.design = SheetTargetBlank;
        const bool printed = PrintScoreSheets(request);
        platform::SetPrinter(nullptr);
        QVERIFY(printed);
        QVERIFY(testsupport::Boxes().shown.empty());
        // When no page is ever drawn, QPrinter does not create the PDF. If the file does exist,
        // pdfinfo's page count goes into the failure message.
        QVERIFY2(!QFile::exists(pdf), qPrintable(PdfInfo(pdf, QStringLiteral("Pages"))));
        // Even this empty job leaves the device in portrait.
        QCOMPARE(printer.Device().pageLayout().orientation(), QPageLayout::Portrait);
    }
};

QTEST_MAIN(ScoreSheetsDialogTest)
#include "ScoreSheetsDialog_test.moc"
