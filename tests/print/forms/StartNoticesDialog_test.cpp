// The dialog "Startbenachrichtigungen" driven offscreen, and one real PDF with two notices
// and their barcodes printed through QPrinter: poppler reads the text, zbarimg the codes.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "output/ListOutput.h"
#include "output/ListWindow.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "print/StartNotices.h"
#include "print/forms/StartNoticesDialog.h"
#include "support/ExternalTools.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Fills one place in any group with the fixed class "1" and country "DE". The status defaults to
// registered. Passing StatusEmpty leaves the place out of the start-card count, as the count of 3
// in showResetsTheChoiceAndGathersThePlaces shows.
void SetPlace(int group, int slot, const QString& name, const QString& club, int status = StatusRegistered)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, QStringLiteral("1"));
    SetText(a.Country, QStringLiteral("DE"));
    a.Status = status;
}

// Returns the texts of the message boxes that the test support recorded since the last reset, in
// the order they were shown.
QStringList BoxTexts() { return testsupport::Boxes().Texts(); }

}  // namespace

class StartNoticesDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

private Q_SLOTS:
    // Runs before each test. It resets the program, the output layer, the tournament data and both
    // recording doubles, then points the tournament file into the class's temporary directory.
    void init()
    {
        testsupport::ResetProgramState();
        ResetOutputLayer();
        ClearTournamentData();
        platform::RecordingPrinterDouble().Clear();
        RecordingListWindowDouble().shown.clear();
        TournamentName = QStringLiteral("kreis27");
        TournamentFilePath = dir.filePath(QStringLiteral("kreis27.td8"));
        TournamentBasePath = dir.filePath(QStringLiteral("kreis27"));
        // Removing the file makes sure that the header bytes read later come only from this test's
        // save.
        QFile::remove(TournamentFilePath);
        GroupCount = 2;
        ClassCount = 1;
        ClassCode[0] = 1;
        SetText(ClassName[0], QStringLiteral("Recurve Herren"));
        SetText(ClassName[1], QStringLiteral(" "));
        // Every group header gets the same texts, so notices from either group carry the same
        // heading.
        for (ListHeader& h : GroupHeaders) {
            SetText(h.Title, QStringLiteral("Kreismeisterschaft 2027"));
            SetText(h.Place, QStringLiteral("Müllheim"));
            SetText(h.Date, QStringLiteral("14.01.2027"));
            SetText(h.StartTime, QStringLiteral("9:00 Uhr"));
        }
        SetPlace(1, 1, QStringLiteral("Jäger, Jörg"), QStringLiteral("BSV Müllheim"));
        SetPlace(1, 2, QStringLiteral("Meier, Anna"), QStringLiteral("SV Hügelheim"), StatusPresent);
        SetPlace(2, 5, QStringLiteral("Abel, Kurt"), QStringLiteral("BSV Müllheim"));
        // Of these four places, three count for start cards; the StatusEmpty place does not.
        SetPlace(1, 3, QStringLiteral("Ohne, Status"), QStringLiteral("BSV Müllheim"), StatusEmpty);
    }

    void showResetsTheChoiceAndGathersThePlaces()
    {
        StartNoticesDialog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Startbenachrichtigungen"));
        QCOMPARE(form.RadioButton2->text(), QStringLiteral("Einzelne für Gruppe "));
        for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
            QVERIFY(!edit->accessibleName().isEmpty());
        // Set before show, so the medium choice and the barcode box can be seen to take these
        // values.
        OutputMedium = MediumFile;
        BarcodeCardsIssued = 1;
        form.show();
        QCOMPARE(form.MediumChoice->checkedId(), int(MediumFile));
        QVERIFY(form.BcCheck->isChecked());
        QVERIFY(form.RadioButton1->isChecked());
        QCOMPARE(StartCardMode, int(StartCardsAll));
        // The count reads 3 because the StatusEmpty place at 1/3 is left out.
        QCOMPARE(StartCardCount, 3);
        for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
            QVERIFY(!edit->isEnabled() && edit->text().isEmpty());

        form.RadioButton3->click();
        QCOMPARE(StartCardMode, int(StartCardsRange));
        QVERIFY(form.Edit3->isEnabled() && form.Edit4->isEnabled() && !form.Edit1->isEnabled());
        // The range is prefilled from 1 up to StartCardCount, which is 3.
        QCOMPARE(form.Edit3->text(), QStringLiteral("1"));
        QCOMPARE(form.Edit4->text(), QStringLiteral("3"));
        form.RadioButton2->click();
        QCOMPARE(StartCardMode, int(StartCardsSingle));
        QVERIFY(form.Edit1->isEnabled() && form.Edit2->isEnabled() && !form.Edit3->isEnabled());
        form.Edit1->setText(QStringLiteral("2"));
        form.hide();

        // The next showing starts over: fields empty, "Alle Startkarten", the flag's state.
        BarcodeCardsIssued = 0;
        // A place added while the dialog is hidden. The next show counts 4, so the places are
        // gathered again on each showing.
        SetPlace(2, 9, QStringLiteral("Neu, Nora"), QStringLiteral("BSV Müllheim"));
        form.show();
        QVERIFY(form.RadioButton1->isChecked());
        QCOMPARE(StartCardMode, int(StartCardsAll));
        QVERIFY(form.Edit1->text().isEmpty() && !form.Edit1->isEnabled());
        QVERIFY(!form.BcCheck->isChecked());
        QCOMPARE(StartCardCount, 4);
        form.hide();
    }

    void leavingTheFieldsChecksThem()
    {
        StartNoticesDialog form;
        form.show();
        // Waiting until the window is active is needed because the focus checks below only work on
        // the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.RadioButton2->click();
        QCOMPARE(QApplication::focusWidget(), form.Edit1);

        // Group 3 is above GroupCount (2), so leaving the field raises the message and the focus
        // stays in Edit1.
        form.Edit1->setText(QStringLiteral("3"));
        QTest::keyClick(form.Edit1, Qt::Key_Tab);
        QCOMPARE(BoxTexts(), QStringList{QStringLiteral("Ungültige Gruppennummer")});
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        form.Edit1->setText(QStringLiteral("2"));
        QTest::keyClick(form.Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Edit2);
        QCOMPARE(BoxTexts().size(), 1);

        form.Edit2->setText(QStringLiteral("1e"));
        QTest::keyClick(form.Edit2, Qt::Key_Tab);
        QCOMPARE(BoxTexts().last(), QStringLiteral("Ungültige Startnummer"));
        QCOMPARE(QApplication::focusWidget(), form.Edit2);
        // Empty and one-character texts pass; "OK" prints nothing for them.
        for (const QString& passes : {QString(), QStringLiteral("7"), QStringLiteral("12c")}) {
            // Focus is put back into Edit2 each time so that leaving it backwards with Backtab
            // runs the check again. The box count staying at 2 shows that none of these texts was
            // refused.
            form.Edit2->setFocus();
            form.Edit2->setText(passes);
            QTest::keyClick(form.Edit2, Qt::Key_Backtab);
            QCOMPARE(BoxTexts().size(), 2);
        }
        form.hide();
    }

    void mediumChoiceTakesEffectWhenLeft()
    {
        StartNoticesDialog form;
        OutputMedium = MediumScreen;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.MediumChoice->button(MediumPrinter)->setFocus();
        // A click alone leaves OutputMedium unchanged. Moving focus away to BcCheck is what
        // applies the choice and updates status panel 0.
        form.MediumChoice->button(MediumPrinter)->click();
        QCOMPARE(OutputMedium, int(MediumScreen));
        form.BcCheck->setFocus();
        QCOMPARE(OutputMedium, int(MediumPrinter));
        QCOMPARE(StatusPanelText(0), QStringLiteral("Ausgabe: Drucker"));
        form.hide();
    }

    // OK prints and closes; a refused range warns and keeps the dialog open; "Abbrechen"
    // prints nothing.
    void okPrintsRefusesABadRangeAndCancelPrintsNothing()
    {
        // The same dialog is run three times: a valid range with barcodes, a refused range
        // followed by cancel, and a single place.
        StartNoticesDialog form;
        OutputMedium = MediumScreen;
        QTimer::singleShot(0, [&form] {
            form.RadioButton3->click();
            // Edit4 keeps its prefilled 3, so the range 2 to 3 gives the two notices with running
            // numbers 2 and 3.
            form.Edit3->setText(QStringLiteral("2"));
            form.BcCheck->setChecked(true);
            QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QCOMPARE(RecordingListWindowDouble().shown.size(), size_t(1));
        const QStringList lines = RecordingListWindowDouble().shown.back();
        QCOMPARE(lines.filter(QStringLiteral("Lfd.Nr. ")).size(), 2);
        QVERIFY(lines.contains(QStringLiteral("S t a r t k a r t e                        Lfd.Nr. 2")));
        QCOMPARE(BarcodeCardsIssued, 1);
        // Saved with the flag: the last field of the file's header.
        QCOMPARE(testsupport::ReadBytes(TournamentFilePath).mid(24, 2), QByteArray("\x01\x00", 2));

        RecordingListWindowDouble().shown.clear();
        bool stayedOpen = false;
        // stayedOpen is read inside the timer because exec is still running there. After the
        // refused OK the dialog is still visible until Cancel is clicked.
        QTimer::singleShot(0, [&] {
            form.RadioButton3->click();
            form.Edit3->setText(QStringLiteral("0"));
            QTest::mouseClick(form.OKBtn, Qt::LeftButton);
            stayedOpen = form.isVisible();
            QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
        });
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(BoxTexts(), QStringList{QStringLiteral("Ungültige laufende Nummer")});
        QVERIFY(RecordingListWindowDouble().shown.empty());

        // A single place: group and start label, the notice without a running number.
        QTimer::singleShot(0, [&form] {
            // Start label 2a of group 2 is the place that SetPlace(2, 5, ...) filled with Abel,
            // Kurt, as the check below confirms.
            form.RadioButton2->click();
            form.Edit1->setText(QStringLiteral("2"));
            form.Edit2->setText(QStringLiteral("2a"));
            QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QCOMPARE(RecordingListWindowDouble().shown.size(), size_t(1));
        QVERIFY(RecordingListWindowDouble().shown.back().contains(
            QStringLiteral("Name:           Abel, Kurt                         ")));
        QVERIFY(RecordingListWindowDouble().shown.back().contains(QStringLiteral("S t a r t k a r t e ")));
    }

    // Two notices on one A4 page, each with its barcode: zbarimg reads the eight digits
    // back. The page is rendered beside the test program for a look.
    void pdfBarcodesDecodeToTheirPlaces()
    {
        // The PDF and its PNGs are kept beside the test program for a look. The old PDF is removed
        // first so that it cannot pass the checks.
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/startkarten");
        QDir().mkpath(dir);
        const QString pdf = dir + QStringLiteral("/startkarten.pdf");
        QFile::remove(pdf);
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        platform::InstallFontSubstitutions();
        platform::SetPrinter(&printer);
        Archers[ArcherIndex(1, 1)].Status = StatusEmpty;  // two notices: 2a of group 2, 1b of group 1
        // The slots are collected again after the status change. Otherwise the list would still
        // include 1/1.
        CollectStartCardSlots();
        OutputMedium = MediumPrinter;
        // The final true goes together with BarcodeCardsIssued being 1 afterwards and with the
        // barcodes that zbarimg reads below.
        QVERIFY(PrintStartCardList(StartCardsAll, {}, {}, true));
        platform::SetPrinter(nullptr);

        QVERIFY2(BoxTexts().isEmpty(), qPrintable(BoxTexts().join(QLatin1Char('\n'))));
        QCOMPARE(BarcodeCardsIssued, 1);
        const QString text =
            testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.count(QStringLiteral("S t a r t k a r t e")) == 2, qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Abel, Kurt")));
        QVERIFY(text.contains(QStringLiteral("Einschießen:")));
        QCOMPARE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf})
                     .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 true);
        // Read as a hand scanner sees it (150 dpi, smoothed) and as a printer rasterises the
        // page at its own resolution, sharp: the lines of a wide bar must join without white
        // hairlines between them, or the code does not scan.
        const QString png = dir + QStringLiteral("/startkarten");
        const QList<QStringList> renderings = {
            {QStringLiteral("-r"), QStringLiteral("150")},
            {QStringLiteral("-r"),
             QStringLiteral("300"),
             QStringLiteral("-aa"),
             QStringLiteral("no"),
             QStringLiteral("-aaVector"),
             QStringLiteral("no")},
            {QStringLiteral("-r"),
             QStringLiteral("600"),
             QStringLiteral("-aa"),
             QStringLiteral("no"),
             QStringLiteral("-aaVector"),
             QStringLiteral("no")},
        };
        for (const QStringList& options : renderings) {
            // The old image is removed so that only this rendering can be decoded. -singlefile
            // writes the name without a page suffix.
            QFile::remove(png + QStringLiteral(".png"));
            testsupport::RunTool(
                QStringLiteral("pdftoppm"),
                QStringList{QStringLiteral("-png")} + options + QStringList{QStringLiteral("-singlefile"), pdf, png});
            QVERIFY(QFile::exists(png + QStringLiteral(".png")));
            QStringList codes =
                testsupport::RunTool(QStringLiteral("zbarimg"),
                                     {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Sorting makes the comparison independent of the order in which zbarimg reports the
            // codes on the page.
            codes.sort();
            // 2a of group 2: 2002021 and check digit 7; 1b of group 1: 2001012 and 6.
            QVERIFY2(codes == (QStringList{QStringLiteral("20010126"), QStringLiteral("20020217")}),
                     qPrintable(options.join(QLatin1Char(' ')) + QStringLiteral(": ") + codes.join(QLatin1Char(' '))));
        }
    }

    // 436 archers are 218 pages of two notices: "all pages" prints every one of them, and a
    // range past the first hundred pages prints exactly that range.
    void pdfHoldsEveryNoticeOfALongRun()
    {
        // 396 places in group 1 plus 40 in group 2 give 436 notices. At two per page that is 218
        // pages.
        for (int slot = 1; slot <= 396; ++slot)
            SetPlace(1, slot, QStringLiteral("Schütze %1, Name").arg(slot), QStringLiteral("BSV Müllheim"));
        for (int slot = 1; slot <= 40; ++slot)
            SetPlace(2, slot, QStringLiteral("Zweite %1, Name").arg(slot), QStringLiteral("SV Hügelheim"));
        CollectStartCardSlots();
        QCOMPARE(StartCardCount, 436);
        OutputMedium = MediumPrinter;
        platform::InstallFontSubstitutions();
        struct Case {
            platform::PrintRange range;
            int pages;
            QString first, last;
        };
        // A default PrintRange prints every page, as the 218-page case expects.
        platform::PrintRange all;
        platform::PrintRange late;
        late.allPages = false;
        // Page p holds notices 2p−1 and 2p. Pages 150 and 151 therefore hold 299 to 302.
        late.fromPage = 150;
        late.toPage = 151;
        const Case cases[] = {{all, 218, "Lfd.Nr. 1", "Lfd.Nr. 436"}, {late, 2, "Lfd.Nr. 299", "Lfd.Nr. 302"}};
        for (const Case& c : cases) {
            // Each case writes its own file, named by its page count, in the class's temporary
            // directory.
            const QString pdf = dir.filePath(QStringLiteral("alle-%1.pdf").arg(c.pages));
            platform::QtPrinter printer;
            printer.UsePdfFile(pdf, c.range);
            platform::SetPrinter(&printer);
            // false asks for the notices without barcodes. This test only counts pages and running
            // numbers.
            QVERIFY(PrintStartCardList(StartCardsAll, {}, {}, false));
            platform::SetPrinter(nullptr);
            QVERIFY2(BoxTexts().isEmpty(), qPrintable(BoxTexts().join(QLatin1Char('\n'))));
            QCOMPARE(testsupport::PdfPages(pdf), c.pages);
            const QString text = testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QCOMPARE(text.count(QStringLiteral("S t a r t k a r t e")), 2 * c.pages);
            // Only lines carrying "Lfd.Nr." are kept. The first and last of them show where the
            // printed range starts and ends.
            const QStringList numbers = text.split(QLatin1Char('\n')).filter(QStringLiteral("Lfd.Nr."));
            QVERIFY(!numbers.isEmpty());
            QVERIFY2(numbers.first().endsWith(c.first), qPrintable(numbers.first()));
            QVERIFY2(numbers.last().endsWith(c.last), qPrintable(numbers.last()));
        }
    }

private:
    // A member directory lasts as long as the test object. init puts the tournament file in it,
    // and the long-run PDFs go there too.
    QTemporaryDir dir;
};

QTEST_MAIN(StartNoticesDialogTest)
#include "StartNoticesDialog_test.moc"
