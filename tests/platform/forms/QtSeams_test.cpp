#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtMessageBoxes.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class QtSeamsTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    struct Seen {
        QString caption, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // Looks at the box once it is open, then presses the button with `press` as its text,
    // or Esc when `press` is empty.
    static void Answer(Seen& seen, const QString& press)
    {
        QTimer::singleShot(0, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press)
                    b->click();
        });
    }

private Q_SLOTS:
    void filtersBecomeQtNameFilters()
    {
        using platform::ToQtNameFilters;
        QCOMPARE(ToQtNameFilters(QStringLiteral("Turnierdateien ( *.td8)|*.td8|Alle Dateien (*.*)|*.*")),
                 QStringList({"Turnierdateien (*.td8)", "Alle Dateien (*)"}));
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
        for (const auto& c : cases) {
            seen = {};
            Answer(seen, c.press);
            QCOMPARE(boxes.Ask(QStringLiteral("Achtung"), QStringLiteral("Neue Gruppe erzeugen?"), c.buttons,
                               platform::Icon::Warning),
                     c.expected);
            QCOMPARE(seen.caption, QStringLiteral("Achtung"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
        }
        seen.buttons.sort();
        QCOMPARE(seen.buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
    }

    void listFontsMapToLiberationFaces()
    {
        platform::MapWindowsFontNames();
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ARIAL NARROW"), 10)).family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("COURIER NEW"), 10)).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("TIMES"), 10)).family(), QStringLiteral("Liberation Serif"));
        QVERIFY(platform::QtFonts().ArialNarrowInstalled());
    }

    void helpWithoutItsFileSaysSo()
    {
        testsupport::ResetProgramState();
        QTemporaryDir dir;
        platform::QtHelp().ShowContext(dir.filePath(QStringLiteral("zorm80.chm")), 0);
        QCOMPARE(testsupport::Boxes().shown.size(), size_t(1));
        QVERIFY(testsupport::Boxes().shown[0].text.startsWith(QStringLiteral("Keine Hilfe verfügbar")));
    }
};

QTEST_MAIN(QtSeamsTest)
#include "QtSeams_test.moc"
