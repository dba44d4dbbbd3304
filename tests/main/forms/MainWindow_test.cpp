/*
 * Checks the main window offscreen: the menu tree and which items a tournament enables, the status
 * panels, the caption, the about box on first activation, the last-file item, and what exit,
 * dialogs, help and fatal errors do to the tournament file and zormek.ini. Each test sets program
 * globals directly and then calls the window's slot, so no real clicks are needed. FileBytes and
 * Record build the expected tournament file byte by byte: FileBytes appends in file order, and
 * Record fills fixed-size zeroed records at offsets. init resets all global state and moves into a
 * fresh per-test folder, so the files a test reads back are the ones it caused.
 */
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "main/forms/AboutDialog.h"
#include "main/SaveAfterDialog.h"
#include "main/forms/MainWindow.h"
#include "platform/Help.h"
#include "platform/ProgramEnd.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <bit>

using testsupport::Boxes;

namespace {

// Bytes of a tournament file in the order they are written: little-endian numbers,
// counted UTF-16 texts, the section marker "@@" with its tag.
struct FileBytes {
    // The bytes gathered so far. Each builder appends at the end and returns *this, so a chain of
    // calls reads in the same order as the file.
    QByteArray b;
    FileBytes& Raw(const QByteArray& bytes)
    {
        b += bytes;
        return *this;
    }
    // Keeps only the low 16 bits and writes the low byte first. For example, 300 (0x012C) becomes
    // 2C 01. A negative value keeps its two's-complement low bytes.
    FileBytes& I16(int v)
    {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    FileBytes& F32(float v)
    {
        // bit_cast takes the float's IEEE bits with no numeric conversion, and the loop writes
        // them low byte first. For example, 12.5f is 0x41480000, which is written as 00 00 48 41.
        const auto u = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    FileBytes& Counted(const QString& text)
    {
        // The count is the number of UTF-16 units (QString::size), followed by one 16-bit value
        // per unit, with no terminator. "70 m" gives a count of 4 followed by 8 bytes.
        I16(int(text.size()));
        for (QChar c : text)
            I16(c.unicode());
        return *this;
    }
    // For example, Section(99) appends 40 40 63 00.
    FileBytes& Section(int tag) { return Raw("@@").I16(tag); }
};

// A record of fixed size, zero where nothing is put: NUL-terminated UTF-16 texts and
// 32-bit values at their byte offsets.
struct Record {
    QByteArray b;
    // Every byte starts as zero, so unset fields and the padding after texts stay zero.
    explicit Record(int size) : b(size, '\0') {}
    // Each UTF-16 unit goes at at+2i, low byte first. The terminating NUL comes only from the zero
    // fill, so the caller keeps at+2*size inside the record and short of the next field.
    Record& Text(int at, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            b[at + 2 * i] = static_cast<char>(text.at(i).unicode() & 0xFF);
            b[at + 2 * i + 1] = static_cast<char>(text.at(i).unicode() >> 8);
        }
        return *this;
    }
    // Writes the four bytes low first. For example, Int(188, 280) puts 18 01 00 00 at offsets 188
    // to 191.
    Record& Int(int at, int v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
};

}  // namespace

using testsupport::ReadBytes;
using testsupport::WriteBytes;

class MainWindowTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    // Lives for the whole run and holds one subfolder per test function, named after that
    // function.
    QTemporaryDir dir;
    // The absolute current folder after init. Expected paths for zormek.ini, the td8 file and the
    // help file are built from it.
    QString programDir;

    // Keeps menu texts in order and drops separators, so the comparisons ignore the dividers
    // between groups of items.
    static QStringList Texts(const QList<QAction*>& actions)
    {
        QStringList t;
        for (const QAction* a : actions)
            if (!a->isSeparator())
                t << a->text();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Several tests close the main window through exit or a fatal error. Without this, closing
        // the last window would quit the application and end the run.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    void init()
    {
        // Program state is global and outlives each test, so it is reset here. The help double
        // keeps its records across tests, so it is emptied as well.
        testsupport::ResetProgramState();
        platform::RecordingHelpDouble().shown.clear();
        // Each test starts in a fresh program folder.
        const QString sub = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        // The window reads and writes files relative to the current folder.
        // lastFileLineEnablesTheItem, for example, puts its zormek.ini there before the window is
        // built.
        QDir().mkpath(sub);
        QDir::setCurrent(sub);
        programDir = QDir::currentPath();
    }

    void startsWithTheFullMenu()
    {
        // Built right after the reset, with no tournament loaded and no zormek.ini in the new
        // folder.
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.xx"));
        QCOMPARE(Texts(w.menuBar()->actions()),
                 QStringList({"Datei",
                              "Info",
                              "Einteilung",
                              "Startlisten",
                              "Anwesenheit",
                              "Ringe",
                              "Ergebnisse",
                              "Extras",
                              "Optionen",
                              "Hilfe"}));
        QCOMPARE(Texts(w.Datei1->actions()),
                 QStringList({"Turnierdatei laden...",
                              "Gruppe laden",
                              "Neues Turnier...",
                              "Neue Gruppe",
                              "Speichern",
                              "Weitere Funktionen",
                              "Letzte Datei",
                              "Beenden"}));
        // All six group items exist whatever the group count is. submenusFollowTheGroupCount
        // checks which of them are enabled.
        QCOMPARE(Texts(w.Gruppeladen1->actions()),
                 QStringList({"1. Gruppe", "2. Gruppe", "3. Gruppe", "4. Gruppe", "5. Gruppe", "6. Gruppe"}));
        QCOMPARE(Texts(w.WeitereFunktionen1->actions()),
                 QStringList({"Turnier laden mit Update",
                              "Ringe löschen",
                              "Mannschaften löschen",
                              "Turnierart ändern",
                              "Save-Datei laden",
                              "V7 nach V8 umwandeln"}));
        QCOMPARE(Texts(w.Info1->actions()),
                 QStringList({"Listenkopf Turnier...",
                              "Listenkopf Gruppe...",
                              "Zusatz für Startkarte...",
                              "Startgeld, Klassenbez.,...",
                              "Mannschaftsklassen"}));
        QCOMPARE(Texts(w.Einteilung1->actions()), QStringList({"Scheiben...", "Mannschaften..."}));
        QCOMPARE(Texts(w.Ringe1->actions()), QStringList({"Eingabe...", "Korrektur...", "Externe Daten einlesen"}));
        QCOMPARE(Texts(w.Extras1->actions()),
                 QStringList({"Schusszettel", "Startbenachrichtigungen", "Finalliste", "Auswertung für Doppelrunde"}));
        QCOMPARE(Texts(w.Doppelrunde1->actions()), QStringList({"1. Turnier hinzuladen"}));
        QCOMPARE(Texts(w.Optionen1->actions()),
                 QStringList({"Eingabe, Urkunden, usw...",
                              "Ergebnis exportieren",
                              "Datei für Urkunden Einzel",
                              "Datei für Urkunden Mannsch.",
                              "Liste nach HTML",
                              "Tabelleneditor...",
                              "Namensliste ergänzen"}));
        QCOMPARE(Texts(w.Urkunde1->actions()), QStringList({"Aktuelle Gruppe", "Alle Gruppen"}));
        QCOMPARE(Texts(w.Hilfe1->actions()), QStringList({"Inhalt", "Über ZORMEK"}));

        // The 22 items that need a tournament, then the ones always enabled.
        const QList<QAction*> withTournament = {w.Speichern1,
                                                w.Gruppeladen1->menuAction(),
                                                w.NeueGruppe1,
                                                w.Ringeloesch1,
                                                w.Mannloesch1,
                                                w.Turnierartndern1,
                                                w.Info1->menuAction(),
                                                w.Einteilung1->menuAction(),
                                                w.Ringe1->menuAction(),
                                                w.Extras1->menuAction(),
                                                w.Startlisten1,
                                                w.Anwesenheit1,
                                                w.Ergebnisse1,
                                                w.Schusszettel1,
                                                w.Startkarten1,
                                                w.Finalliste1,
                                                w.Doppelrunde1->menuAction(),
                                                w.RingOption1,
                                                w.Export1,
                                                w.Urkunde1->menuAction(),
                                                w.Urkunde2,
                                                w.Namensliste1};
        const QList<QAction*> always = {w.Turnierdateiladen1,
                                        w.NeuesTurnier1,
                                        w.TurnierladenmitUpdate1,
                                        w.SaveDateiladen1,
                                        w.V7toV8,
                                        w.Beenden1,
                                        w.ListenachHTML1,
                                        w.Turniereditor1,
                                        w.Inhalt1,
                                        w.Ueber1,
                                        w.Datei1->menuAction(),
                                        w.Optionen1->menuAction(),
                                        w.Hilfe1->menuAction()};
        // Guards the list itself, so dropping an item from it would fail the test instead of going
        // unchecked.
        QCOMPARE(withTournament.size(), 22);
        for (QAction* a : withTournament)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction* a : always)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        // LetzteDatei1 is in neither list. It stays disabled because this folder's zormek.ini has
        // no ZULETZT line.
        QVERIFY(!w.LetzteDatei1->isEnabled());

        // After this, every item in withTournament must be enabled. The always list is not checked
        // again.
        w.EnableTournamentItems();
        for (QAction* a : withTournament)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));

        // No shortcut keys anywhere.
        for (QAction* a : w.findChildren<QAction*>())
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));

        // These are the texts after the reset. Setting a panel's value to 1 switches its text, as
        // the next calls show for panels 0 and 1.
        QCOMPARE(w.StatusPanel[0]->text(), QStringLiteral("Ausgabe: Bildschirm"));
        QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("Länderwertung: Aus"));
        QCOMPARE(w.StatusPanel[2]->text(), QStringLiteral("Außer Konkurrenz: Aus"));
        // SetStatusPanel is called without the window, yet it changes this window's labels.
        SetStatusPanel(0, 1);
        SetStatusPanel(1, 1);
        QCOMPARE(w.StatusPanel[0]->text(), QStringLiteral("Ausgabe: Drucker"));
        QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("Länderwertung: Ein"));
    }

    void submenusFollowTheGroupCount()
    {
        MainWindow w;
        // GroupCount is read when the submenu's click handler runs. With 3, items 1 to 3 come out
        // enabled and items 4 to 6 disabled.
        GroupCount = 3;
        w.Gruppeladen1Click();
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(w.GroupItem(n)->isEnabled(), n <= 3);
        // "All groups" is enabled at three groups and disabled at one, while "current group" stays
        // enabled.
        w.UrkGruppWahl1();
        QVERIFY(w.AllGrupp1->isEnabled());
        GroupCount = 1;
        w.UrkGruppWahl1();
        QVERIFY(!w.AllGrupp1->isEnabled());
        QVERIFY(w.AktGrupp1->isEnabled());
    }

    // The caption a tournament command gives (its rules: TournamentCommands_test) is the
    // window's.
    void captionNamesTheTournamentAndGroup()
    {
        MainWindow w;
        TournamentName = QStringLiteral("Kreis");
        GroupCount = 2;
        // Loads group 2. The caption then carries the version, a run of spaces, and the tournament
        // and group.
        w.N1Gruppe1Click(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("ZORMEK 8.20           Turnier: Kreis - Gruppe 2"));
    }

    void firstActivationShowsTheAboutBoxUntilItsTimerFires()
    {
        MainWindow w;
        QElapsedTimer clock;
        clock.start();
        // The shared instance is the same object that Ueber1Click shows later, so its timer and
        // visibility can be watched across both showings.
        AboutDialog& about = Form<AboutDialog>();
        // Counts timeouts over the whole test. It must reach exactly one and stay there after the
        // menu showing.
        QSignalSpy timerFired(about.Timer1, &QTimer::timeout);
        // The box is looked at once it is the modal window: it runs its own event loop, so
        // a wait of the test itself would not see it open.
        bool shownModally = false;
        QString caption;
        QTimer poll;
        // Timers also fire inside the box's own modal loop, so a 10 ms poll sees the box while it
        // is open.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != &about)
                return;
            shownModally = about.isVisible();
            // At that moment the caption is "ZORMEK 8.20", not the constructor's "ZORMEK 8.xx".
            caption = w.windowTitle();
            poll.stop();
        });
        poll.start();
        w.show();
        w.activateWindow();
        // FirstActivation drops to 0 once the box has closed. QTRY keeps processing events for up
        // to 10 s while waiting.
        QTRY_COMPARE_WITH_TIMEOUT(FirstActivation, 0, 10000);
        QVERIFY(shownModally);
        QCOMPARE(caption, QStringLiteral("ZORMEK 8.20"));
        // Closed by its own timer, which fires once two seconds after the box was made.
        QVERIFY(!about.isVisible());
        QCOMPARE(timerFired.count(), 1);
        // The clock started before the box was made, so the elapsed time covers the whole time the
        // box was open. The bound is kept looser than the timer's interval.
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!about.Timer1->isActive());

        // Opened from the menu later, it stays until OK: nothing is left that would close it.
        bool stillOpen = false;
        bool timerOff = false;
        // Runs inside Ueber1Click's modal loop, after the box is up. The OK click ends that loop.
        QTimer::singleShot(0, &w, [&] {
            stillOpen = about.isVisible();
            timerOff = !about.Timer1->isActive();
            about.OKButton->click();
        });
        // Returns only once OK has closed the box.
        w.Ueber1Click();
        QVERIFY(stillOpen);
        QVERIFY(timerOff);
        // Still one: showing the box from the menu never starts Timer1.
        QCOMPARE(timerFired.count(), 1);
        QVERIFY(!about.isVisible());
        // Later activations do nothing.
        w.setWindowTitle(QStringLiteral("x"));
        // FirstActivation is now 0, so activation leaves the marker title "x" in place.
        w.FormActivate();
        QCOMPARE(w.windowTitle(), QStringLiteral("x"));
    }

    void lastFileLineEnablesTheItem()
    {
        // A ZULETZT line with CRLF, read by the constructor below.
        WriteBytes(programDir + "/zormek.ini", "ZULETZT Kreis.gr2\r\n");
        MainWindow w;
        QVERIFY(w.LetzteDatei1->isEnabled());
        QCOMPARE(w.LetzteDatei1->text(), QStringLiteral("Kreis.gr2"));
        // A single & in an action text marks a mnemonic, so it is doubled. "A&&B.gr1" displays as
        // "A&B.gr1".
        w.SetLastFileItem(QStringLiteral("A&B.gr1"));
        QCOMPARE(w.LetzteDatei1->text(), QStringLiteral("A&&B.gr1"));
    }

    void exitSavesTheTournamentAndWritesTheSettings()
    {
        MainWindow w;
        ClearTournamentData();
        TournamentFilePath = programDir + "/Kreis.td8";
        TournamentBasePath = programDir + "/Kreis";
        // One group of one target, a 3D type, two classes, a team in use and one whose
        // name is blank.
        TournamentTypeNo = 4;
        SetText(TableSetCode, QStringLiteral("DSB"));
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        GroupArcherCount[5] = 8;  // beyond the group count: written as it stands
        OutOfCompetitionScoring = 1;
        SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
        SetText(TournamentHeader.Place, QStringLiteral("Ülzen"));
        RoundCount = 2;
        ArrowsPerRound = 30;
        ClassCount = 2;
        TeamClassCount = 1;
        TeamSize = 3;
        TeamScoredCount = 3;
        MaxArrowValue = 10;
        CountryScoring = 1;
        TeamDetailCount = 4;
        ExtraScoringChar = u'X';
        Dbsv3dScoring = 1;
        SetText(ClassDistanceText[0], QStringLiteral("70 m"));
        SetText(ClassDistanceText[1], QStringLiteral("60 m"));
        SetText(ClassName[0], QStringLiteral("Schützenklasse Recurve"));
        SetText(ClassName[1], QStringLiteral("Jugend"));
        SetText(TeamClassName[0], QStringLiteral("Recurve"));
        ClassDistanceCode[0] = 70;
        ClassDistanceCode[1] = 60;
        ClassCode[0] = 10;
        ClassCode[1] = 20;
        TeamClassCode[0] = 1;
        ClassStartFee[0] = 12.5f;
        ClassStartFee[1] = 7.0f;
        SetText(Teams[3].Name, QStringLiteral("Kreis 1"));
        SetText(Teams[3].ClassText, QStringLiteral("1"));
        // The member slots reappear as 32-bit values at offsets 80 and 84 of the team record.
        Teams[3].MemberSlot[0] = 2;
        Teams[3].MemberSlot[1] = 3;
        SetText(Teams[5].ClassText, QStringLiteral("1"));
        Teams[5].MemberSlot[0] = 4;
        SetText(GroupHeaders[0].Title, QStringLiteral("Gruppe A"));
        // Group 1, slot 2. This is the place with slot == 2 in the expected records below.
        ArcherRecord& a = Archers[ArcherIndex(1, 2)];
        SetText(a.Name, QStringLiteral("Meier, Hans"));
        SetText(a.Club, QStringLiteral("SV Kreis"));
        SetText(a.ClassText, QStringLiteral("10"));
        SetText(a.Country, QStringLiteral("DE"));
        // Written as 2 at offset 184 of the place record.
        a.Status = StatusPresent;
        a.RoundScore[0] = 280;
        a.RoundHits[0] = 30;
        a.RoundCountA[0] = 12;
        // Score, hits, both counts and total end up at offsets 188, 204, 220, 240 and 252 of the
        // place record.
        a.RoundCountB[1] = 5;
        a.EnteredTotal = 280;
        DataModified = 1;
        ClassNamesAllocated = 1;
        LastFile = QStringLiteral("Kreis.gr1");
        // DataModified is 1, so exit saves the tournament, writes zormek.ini and hides the window.
        w.Beenden1Click();
        QVERIFY(!w.isVisible());
        // Both flags are cleared by the exit.
        QCOMPARE(DataModified, 0);
        QCOMPARE(ClassNamesAllocated, 0);

        // The file as its layout gives it: the 26-byte header, then the sections 2, 5, 11,
        // 12, 13, 22 and 30 each behind "@@" and its tag, "###" and the end section 99.
        FileBytes expected;
        // Type 4, then 80, then the code "DSB" padded with NUL to 4 bytes, then GroupCount 1.
        expected.I16(4).I16(80).Raw(QByteArray("DSB\0", 4)).I16(1);
        // The values 4,0,0,0,0,8 are GroupArcherCount[0..5], followed by 1 and 0. That gives
        // 2+2+4+2+8*2 = 26 bytes.
        expected.I16(4).I16(0).I16(0).I16(0).I16(0).I16(8).I16(1).I16(0);
        // The 1100-byte tournament header holds the title at offset 0 and the place at offset 186.
        Record header(1100);
        header.Text(0, QStringLiteral("Kreismeisterschaft")).Text(186, QStringLiteral("Ülzen"));
        expected.Section(2).Raw(header.b);
        // The 3D type is written as 'D'; the entry switches as the settings gave them.
        expected.Section(5).I16(2).I16(30).I16(2).I16(1).I16(3).I16(3).I16(10).I16(1).I16(4).I16(u'D');
        // These five values are the same ones the ini's RINGOPTION line carries.
        expected.I16(1).I16(1).I16(1).I16(1).I16(1);
        // Each text is counted: the class distances, then the class names, then the team class
        // names, ClassCount or TeamClassCount of each.
        expected.Section(11).Counted(QStringLiteral("70 m")).Counted(QStringLiteral("60 m"));
        expected.Counted(QStringLiteral("Schützenklasse Recurve")).Counted(QStringLiteral("Jugend"));
        expected.Counted(QStringLiteral("Recurve"));
        // The distance codes, then the class codes, then the team class code, each as 16 bits.
        expected.Section(12).I16(70).I16(60).I16(10).I16(20).I16(1);
        // One 32-bit float per class for the start fees.
        expected.Section(13).F32(12.5f).F32(7.0f);
        // The 120-byte team record holds the name at 0, the class text at 72 and the member slots
        // at 80 and 84.
        Record team(120);
        team.Text(0, QStringLiteral("Kreis 1")).Text(72, QStringLiteral("1")).Int(80, 2).Int(84, 3);
        // 999 closes the team list.
        expected.Section(22).I16(3).Raw(team.b).I16(999);  // the team without a name is left out
        Record groupHeader(1100);
        groupHeader.Text(0, QStringLiteral("Gruppe A"));
        // After the group header come the places of group 1, one 256-byte record each. There are
        // four because GroupArcherCount[0] is 4.
        expected.Section(30).Raw(groupHeader.b);
        for (int slot = 1; slot <= 4; ++slot) {
            // A cleared place keeps its group, its start label and a blank marker.
            Record place(256);
            // The group number 1 goes at offset 0, the label at 4 and the marker at 180. Slot 1
            // gets " 1a" and slot 4 gets " 1d".
            place.Int(0, 1).Text(4, QStringLiteral(" 1") + QChar(u'a' + slot - 1)).Text(180, QStringLiteral(" "));
            if (slot == 2) {
                // Meier's texts go at offsets 12 (name), 94 (club), 166 (class) and 174 (country).
                place.Text(12, QStringLiteral("Meier, Hans")).Text(94, QStringLiteral("SV Kreis"));
                place.Text(166, QStringLiteral("10")).Text(174, QStringLiteral("DE"));
                place.Int(184, 2).Int(188, 280).Int(204, 30).Int(220, 12).Int(240, 5).Int(252, 280);
            }
            expected.Raw(place.b);
        }
        // "###" ends the group's places, and section 99, with nothing after its tag, ends the
        // file.
        expected.Raw("###").Section(99);
        const QByteArray written = ReadBytes(TournamentFilePath);
        QCOMPARE(written.size(), expected.b.size());
        // Comparing the hex with spaces makes a failure show where the bytes differ.
        QCOMPARE(written.toHex(' '), expected.b.toHex(' '));

        const QByteArray ini = ReadBytes(programDir + "/zormek.ini");
        // The ini begins with these three CRLF lines.
        QVERIFY(ini.startsWith("RINGOPTION 1 1 1 1 1\r\nURKUNDE 3 3 0 1\r\nAUSGABE 0\r\n"));
        // It ends with the last file and the data folder programDir/turniere, with no line break
        // after it.
        QVERIFY(ini.endsWith("\r\nZULETZT Kreis.gr1\r\nDATADIR " + programDir.toLatin1() + "/turniere"));
    }

    void saveAfterDialogsFollowsTheRules()
    {
        MainWindow w;
        ClearTournamentData();
        TournamentFilePath = programDir + "/Kreis.td8";
        TournamentBasePath = programDir + "/Kreis";
        RoundCount = 1;
        CurrentGroup = 1;
        // The only archer is in slot 5 of group 1.
        SetText(Archers[ArcherIndex(1, 5)].Name, QStringLiteral("Meier, Hans"));
        DataModified = 1;
        // The target window opens; closed by its close box, the group is still counted and saved.
        QString opened;
        // Runs inside the target dialog's modal loop. close() stands in for the close box.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->windowTitle();
                modal->close();
            }
        });
        w.Scheiben1Click();
        QCOMPARE(opened, QStringLiteral("Scheibeneinteilung"));
        // With the archer in place 5, the group's count comes out as 8.
        QCOMPARE(GroupArcherCount[0], 8);
        QCOMPARE(DataModified, 0);
        // TournamentFileBytes() encodes the current state, so equality shows that the file was
        // saved from it.
        QCOMPARE(ReadBytes(TournamentFilePath), TournamentFileBytes());

        // Check-in starts unmodified: nothing to save.
        QFile::remove(TournamentFilePath);
        DataModified = 1;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->windowTitle();
                modal->close();
            }
        });
        w.Anwesenheit1Click();
        QCOMPARE(opened, QStringLiteral("Anwesenheitskontrolle"));
        // DataModified was 1 before the check-in, yet no file appears.
        QVERIFY(!QFile::exists(TournamentFilePath));

        // The tournament's header lines go to a group without its own, and are saved.
        SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
        DataModified = 1;
        // With true, the tournament title goes into the blank group header 0 and the data is
        // saved.
        w.AfterTournamentHeaderDialog(true);
        QCOMPARE(ToQString(GroupHeaders[0].Title), QStringLiteral("Kreismeisterschaft"));
        QCOMPARE(DataModified, 0);
        QCOMPARE(ReadBytes(TournamentFilePath), TournamentFileBytes());
        // Cancelled: nothing, the flag stays.
        DataModified = 1;
        w.AfterTournamentHeaderDialog(false);
        QCOMPARE(DataModified, 1);
        // The group's header dialog clears the flag in any case.
        w.AfterGroupHeaderDialog(false);
        QCOMPARE(DataModified, 0);
    }

    void helpOpensTheHelpFile()
    {
        MainWindow w;
        w.Inhalt1Click();
        // One call, with the help file in the program folder and 0 as its second value.
        QCOMPARE(platform::RecordingHelpDouble().shown.size(), size_t(1));
        QCOMPARE(platform::RecordingHelpDouble().shown[0].first, programDir + "/zorm80.chm");
        QCOMPARE(platform::RecordingHelpDouble().shown[0].second, 0);
    }

    void fatalErrorEndsAfterTheActionWithoutRetryingTheSave()
    {
        MainWindow w;
        // Set to 0 so that showing the window does not bring up the about box.
        FirstActivation = 0;
        w.show();
        // The folder "fehlt" is never created, so opening the output file fails.
        TournamentFilePath = programDir + "/fehlt/Kreis.td8";
        DataModified = 1;
        // The save fails inside a dialog; the dialog is closed, then the main window.
        QDialog dialog(&w);
        // SaveWhenChanged runs inside the dialog's modal loop, as it would from a real dialog.
        QTimer::singleShot(0, &dialog, [&] { SaveWhenChanged(); });
        dialog.exec();
        // The window closes only after the dialog's loop has ended. QTRY processes events until
        // then.
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(platform::ProgramEndRequested());
        QCOMPARE(Boxes().shown.size(), size_t(1));
        // Only the first paragraph, before the blank line, is compared.
        QCOMPARE(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
        // zormek.ini is still written even though the save failed.
        QVERIFY(ReadBytes(programDir + "/zormek.ini").startsWith("RINGOPTION "));
        // Asking again while ending does not try the failed save again.
        DataModified = 1;
        // Called again while the program is ending, it shows no second box.
        SaveWhenChanged();
        QCOMPARE(Boxes().shown.size(), size_t(1));
    }

    // A copy under another name that cannot be written ends the program, but the open
    // tournament's own pending changes are still saved at the exit.
    void failedCopyDoesNotStopTheOwnSaveAtExit()
    {
        MainWindow w;
        FirstActivation = 0;
        w.show();
        ClearTournamentData();
        TournamentFilePath = programDir + "/Kreis.td8";
        TournamentBasePath = programDir + "/Kreis";
        RoundCount = 1;
        DataModified = 1;
        // SaveTournamentFile returns 1 when the copy cannot be written.
        QCOMPARE(SaveTournamentFile(programDir + "/fehlt/Kopie.td8"), 1);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(platform::ProgramEndRequested());
        // The tournament as it stood: one round, nothing else.
        QCOMPARE(ReadBytes(TournamentFilePath), TournamentFileBytes());
        // The offset is the 26-byte header, plus 4 for section 2's marker, plus the 1100-byte
        // header record, plus 4 for section 5's marker. That lands on RoundCount, which is 1.
        QCOMPARE(ReadBytes(TournamentFilePath).mid(26 + 4 + 1100 + 4, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(DataModified, 0);
    }

    // A box the action still shows after the fatal error is left for the user to answer.
    void endWaitsForAMessageBoxTheActionShows()
    {
        MainWindow w;
        FirstActivation = 0;
        w.show();
        QDialog dialog(&w);
        bool boxStayed = false;
        QTimer::singleShot(0, &dialog, [&] {
            // FatalError asks for the end in a later turn of the event loop, and the box below
            // opens before that turn.
            FatalError(QStringLiteral("Zeile falsch"));
            QMessageBox box;
            // The end looks at the open windows in the turn of the event loop that the error
            // asked for; this answer comes in a later turn, after the end has seen the box.
            QTimer::singleShot(0, &box, [&] {
                boxStayed = box.isVisible();
                box.accept();
            });
            // A nested modal loop inside the dialog's own loop.
            box.exec();
        });
        dialog.exec();
        QVERIFY(boxStayed);
        // The window closes only after the box has been answered and both loops have returned.
        QTRY_VERIFY(!w.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
