// "Datei" > "Weitere Funktionen" > "V7 nach V8 umwandeln" from the main window, with no
// tournament open: the item is available, and the converted tournament is then the open one.
#include "data/TournamentFile.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The low 16 bits, low byte first. For example, 74 gives 4A 00.
QByteArray I16(int v)
{
    QByteArray b;
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
    return b;
}

QByteArray Field(const QByteArray& text, int size)
{
    // Cuts the text to size and pads it with NUL. Field("ABC", 4) is 41 42 43 00, and Field("", 4)
    // is four zero bytes.
    return text.left(size) + QByteArray(size - std::min<int>(size, static_cast<int>(text.size())), '\0');
}

}  // namespace

class OldFormatMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("turniere"));
        QDir::setCurrent(dir.path());
    }

    void ConvertsWithNoTournamentOpen()
    {
        MainWindow w;
        // With no tournament open, the conversion item is enabled and the results item is not.
        QVERIFY(w.V7toV8->isEnabled());
        QVERIFY(!w.Ergebnisse1->isEnabled());

        // One group of four places, the first taken.
        QByteArray main = I16(3) + I16(74) + Field("ABC", 4) + I16(1) + I16(4) + I16(0) + I16(0) + I16(0) + I16(0)
                          + I16(0) + I16(0) + I16(0) + "@@" + I16(99);
        // The group file: three 16-bit values, the section marker with tag 20, then the place
        // records.
        QByteArray group = I16(0) + I16(4) + I16(0) + "@@" + I16(20);
        for (int slot = 1; slot <= 4; ++slot) {
            // Each place is 4+41+36+3+4+2+34 = 124 bytes. Only slot 1 has a label and a name, and
            // every slot has " " at the same spot.
            group += Field(slot == 1 ? " 1a" : "", 4) + Field(slot == 1 ? "Alt, Anna" : "", 41) + Field("", 36)
                     + Field("", 3) + Field("", 4) + Field(" ", 2) + QByteArray(34, '\0');
        }
        // "###" ends the places, then section 99 ends the file.
        group += "###@@" + I16(99);
        testsupport::WriteBytes(dir.filePath(QStringLiteral("turniere/alt.tdt")), main);
        testsupport::WriteBytes(dir.filePath(QStringLiteral("turniere/alt.gr1")), group);

        // The answers are used in order: the old file to open, then the new file to save.
        platform::RecordingFileDialogsDouble().answers = {dir.filePath(QStringLiteral("turniere/alt.tdt")),
                                                          dir.filePath(QStringLiteral("turniere/neu.td8"))};
        w.V7toV8->trigger();
        QVERIFY2(testsupport::Boxes().shown.empty(), qPrintable(testsupport::Boxes().Texts().join(u'|')));
        // The saved file equals the encoding of the state that is now loaded.
        QCOMPARE(testsupport::ReadBytes(dir.filePath(QStringLiteral("turniere/neu.td8"))), TournamentFileBytes());
        QCOMPARE(ToQString(Archers[ArcherIndex(1, 1)].Name), QStringLiteral("Alt, Anna"));
        // The caption names the tournament after the new file, "neu", with no group.
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.20           Turnier: neu"));
        QVERIFY(w.Ergebnisse1->isEnabled());
        QCOMPARE(DataModified, 0);
    }
};

QTEST_MAIN(OldFormatMenuTest)
#include "OldFormatMenu_test.moc"
