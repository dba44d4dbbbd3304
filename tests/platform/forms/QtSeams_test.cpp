/*
 * Drives the Qt side of the platform seams directly. File-dialog filter strings are turned into Qt
 * name filters, and message boxes are answered from a timer that records their caption, icon and
 * buttons. Windows font names are resolved through the font mapping, the print canvas's
 * measurements are compared with QFontMetrics on the printer device, and help without its file
 * must report through a box. The box tests queue Answer before the blocking call, because the box
 * runs its own event loop until a button closes it.
 */
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtPrinter.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class QtSeamsTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    // What the last answered box showed; Answer appends to buttons, so a Seen that is reused is
    // reset first.
    struct Seen {
        QString caption, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // Looks at the box once it is open, then presses the button with `press` as its text,
    // or Esc when `press` is empty.
    static void Answer(Seen& seen, const QString& press)
    {
        // The zero timer fires inside the modal box's own event loop, so the box is already the
        // active modal widget; seen is captured by reference and must outlive the box call, press
        // by value.
        QTimer::singleShot(0, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed QVERIFY only leaves this lambda, and the box still open is then closed by
            // the watchdog.
            QVERIFY(box);
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            if (press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            // Every button whose text matches is clicked; with no match the box stays open until
            // the watchdog closes it.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press)
                    b->click();
        });
    }

private Q_SLOTS:
    void filtersBecomeQtNameFilters()
    {
        using platform::ToQtNameFilters;
        // Description and pattern alternate between bars: the blank inside "( *.td8)" is dropped
        // and "*.*" becomes "*".
        QCOMPARE(ToQtNameFilters(QStringLiteral("Turnierdateien ( *.td8)|*.td8|Alle Dateien (*.*)|*.*")),
                 QStringList({"Turnierdateien (*.td8)", "Alle Dateien (*)"}));
        // Patterns split by ";" end up blank-separated in the brackets after the description.
        QCOMPARE(ToQtNameFilters(QStringLiteral("Excel|*.xls;*.xlsx")), QStringList({"Excel (*.xls *.xlsx)"}));
        QCOMPARE(ToQtNameFilters(QString()), QStringList());
    }

    void messageBoxesHaveGermanButtonsAndCaptions()
    {
        platform::QtMessageBoxes boxes;
        Seen seen;
        Answer(seen, QStringLiteral("OK"));
        boxes.Warning(QStringLiteral("Datei nicht vorhanden"));
        QCOMPARE(seen.caption, QStringLiteral("Warnung"));
        QCOMPARE(seen.text, QStringLiteral("Datei nicht vorhanden"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QStringList({"OK"}));

        seen = {};
        Answer(seen, QStringLiteral("OK"));
        boxes.Error(QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
        QCOMPARE(seen.caption, QStringLiteral("Fehler"));
        // Error uses the caption "Fehler" but, unlike Warning, shows no icon.
        QCOMPARE(seen.icon, QMessageBox::NoIcon);

        const struct {
            platform::Buttons buttons;
            QString press;
            platform::Answer expected;
        } cases[] = {
            {platform::Buttons::YesNo, QStringLiteral("Ja"), platform::Answer::Yes},
            {platform::Buttons::YesNo, QStringLiteral("Nein"), platform::Answer::No},
            {platform::Buttons::YesNo, QString(), platform::Answer::No},
            {platform::Buttons::OkCancel, QStringLiteral("OK"), platform::Answer::Ok},
            {platform::Buttons::OkCancel, QString(), platform::Answer::Cancel},
            {platform::Buttons::YesNoCancel, QStringLiteral("Abbrechen"), platform::Answer::Cancel},
        };
        // An empty press means Esc, which answers No to YesNo and Cancel to OkCancel; each case
        // resets seen before queueing its answer.
        for (const auto& c : cases) {
            seen = {};
            Answer(seen, c.press);
            QCOMPARE(boxes.Ask(QStringLiteral("Achtung"),
                               QStringLiteral("Neue Gruppe erzeugen?"),
                               c.buttons,
                               platform::Icon::Warning),
                     c.expected);
            QCOMPARE(seen.caption, QStringLiteral("Achtung"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
        }
        // After the loop seen holds the YesNoCancel box; its buttons are sorted because their
        // order follows the style's layout, so only the set is compared.
        seen.buttons.sort();
        QCOMPARE(seen.buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
    }

    void listFontsMapToLiberationFaces()
    {
        // The mapping is set up before any lookup; QFontInfo then reports the face actually
        // resolved for each upper-case Windows name.
        platform::MapWindowsFontNames();
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ARIAL NARROW"), 10)).family(),
                 QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("COURIER NEW"), 10)).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("TIMES"), 10)).family(), QStringLiteral("Liberation Serif"));
        QVERIFY(platform::QtFonts().ArialNarrowInstalled());
    }

    // The print canvas keeps each font's metrics and sums the advances of a Latin-1 text: the
    // widths are those Qt's own layout gives the whole text on the printer, so the columns
    // stand where they always stood; other characters are measured by Qt itself.
    void printCanvasMeasuresAsQtDoes()
    {
        QTemporaryDir dir;
        platform::QtPrinter printer;
        // The job goes to a PDF in a temporary directory with the default PrintRange, so no real
        // printer is needed.
        printer.UsePdfFile(dir.filePath(QStringLiteral("mass.pdf")), platform::PrintRange{});
        platform::PrintCanvas* canvas = printer.BeginJob(QStringLiteral("mass"));
        QVERIFY(canvas);
        // The texts cover ligature and kerning pairs, Latin-1 umlauts, characters outside Latin-1
        // and the empty text.
        const QStringList texts = {QStringLiteral("Zimmermann-Oberhausen, Maximilian"),
                                   QStringLiteral("  1 12c fi fl ffi WAVA"),
                                   QStringLiteral("Jäger, Jörg  ßÄÖÜ äöü 10400 12500.00 "),
                                   QStringLiteral("Łukasz Żółć, ħ ĳ"),
                                   QStringLiteral("- Seite 12 -"),
                                   QString()};
        const struct {
            const char* name;
            int points;
            bool bold;
        } fonts[] = {{"COURIER NEW", 10, false},
                     {"ARIAL", 8, false},
                     {"ARIAL NARROW", 10, false},
                     {"ARIAL", 12, true},
                     {"TIMES", 9, false}};
        for (const auto& f : fonts) {
            canvas->SetBold(f.bold);
            canvas->SetFont(QString::fromLatin1(f.name), f.points);
            // The reference font is built by hand with the same mapped family, size and weight and
            // no kerning, and measured on the printer device so both sides use its resolution.
            QFont font(platform::ListFontFamily(QString::fromLatin1(f.name)));
            font.setPointSize(f.points);
            font.setKerning(false);
            font.setBold(f.bold);
            const QFontMetrics metrics(font, &printer.Device());
            for (const QString& text : texts)
                QVERIFY2(canvas->TextWidth(text) == metrics.horizontalAdvance(text),
                         qPrintable(QStringLiteral("%1 %2: %3 is %4, not %5")
                                        .arg(QString::fromLatin1(f.name), text)
                                        .arg(canvas->TextWidth(text))
                                        .arg(metrics.horizontalAdvance(text))));
            // The height does not depend on the glyphs: for any text it must equal the font's
            // metrics height.
            QCOMPARE(canvas->TextHeight(QStringLiteral("1234567890")), metrics.height());
        }
        canvas->SetBold(false);
        QVERIFY(printer.EndJob());
    }

    void helpWithoutItsFileSaysSo()
    {
        testsupport::ResetProgramState();
        QTemporaryDir dir;
        // ResetProgramState clears the recorded boxes; the file in the fresh temporary directory
        // does not exist, so ShowContext must give exactly one box.
        platform::QtHelp().ShowContext(dir.filePath(QStringLiteral("zorm80.chm")), 0);
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        QVERIFY(testsupport::Boxes().shown[0].text.startsWith(QStringLiteral("Keine Hilfe verfügbar")));
    }
};

QTEST_MAIN(QtSeamsTest)
#include "QtSeams_test.moc"
