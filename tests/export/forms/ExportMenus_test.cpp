// The "Optionen" items of the main window that write certificate files, exports and pages,
// driven through their menu handlers and dialogs.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "export/forms/ResultExportDialog.h"
#include "export/forms/ListToHtmlDialog.h"
#include "main/forms/MainWindow.h"
#include "platform/FileDialogs.h"
#include "results/forms/TeamClassChoiceDialog.h"
#include "support/ModalWatchdog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Fills the record at place `slot` of group `group` with club "SV", country "DE", a blank marker,
// the given class text and first-round total, and marks it present; both archers set up in init
// appear in the expected certificate rows below.
void SetArcher(int group, int slot, const QString& name, const QString& classText, int total)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    SetText(a.Name, name);
    SetText(a.Club, QStringLiteral("SV"));
    SetText(a.ClassText, classText);
    SetText(a.Country, QStringLiteral("DE"));
    SetText(a.Marker, QStringLiteral(" "));
    a.RoundScore[0] = total;
    a.Status = StatusPresent;
}

// Runs `action` inside the next modal dialog of type T once it is shown.
template <class T> void WhenShown(std::function<void(T&)> action)
{
    // A zero-delay single shot runs when the event loop next turns, which first happens inside the
    // modal dialog's own loop, so the call that opens the dialog must come straight after
    // WhenShown; any other modal window found at that moment is rejected, so the test cannot wait
    // forever on it.
    QTimer::singleShot(0, [action] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
            action(*d);
        else if (QWidget* other = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(other)->reject();
    });
}

}  // namespace

class ExportMenusTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

    QTemporaryDir dir;
    MainWindow* window = nullptr;

    // Queues `name` inside the temporary folder as the next reply of the recording file dialogs
    // and returns the full path, so the test can read back what the handler wrote; replies are
    // taken in the order queued, which the list-then-page order of the HTML test relies on.
    QString Answer(const QString& name)
    {
        const QString path = dir.filePath(name);
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        return path;
    }

private Q_SLOTS:
    // With quit-on-last-window-closed off, a dialog closed by a test cannot end the run; one
    // MainWindow, built after the current folder moves into the temporary one, serves every test
    // and is deleted in cleanupTestCase.
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QDir::setCurrent(dir.path());
        window = new MainWindow;
    }

    void cleanupTestCase() { delete window; }

    // Runs before each test; with CurrentGroup 2 the "current group" choice sees only "Zwei, B"
    // (100 rings), while all groups rank "Eins, A" (200) first and "Zwei, B" second, the two
    // outputs the first test expects.
    void init()
    {
        testsupport::ResetProgramState();
        ClearTournamentData();
        platform::RecordingFileDialogsDouble().Clear();
        ProgramDir = dir.path();
        TournamentName = QStringLiteral("kreis");
        GroupCount = 2;
        CurrentGroup = 2;
        GroupArcherCount[0] = 4;
        GroupArcherCount[1] = 4;
        RoundCount = 1;
        TeamSize = 2;
        TeamScoredCount = 2;
        MaxTeams = 99;
        CertPlacesPerClass = 3;
        CertPlacesPerTeamClass = 3;
        ClassCount = 1;
        ClassCode[0] = 1;
        SetText(ClassName[0], QStringLiteral("Herren"));
        TeamClassCount = 1;
        TeamClassCode[0] = 1;
        SetText(TeamClassName[0], QStringLiteral("Recurve"));
        TeamClassSelected[0] = -1;
        SetArcher(1, 1, QStringLiteral("Eins, A"), QStringLiteral("1"), 200);
        SetArcher(2, 1, QStringLiteral("Zwei, B"), QStringLiteral("1"), 100);
        SetText(Teams[0].Name, QStringLiteral("Team"));
        SetText(Teams[0].ClassText, QStringLiteral("1"));
        Teams[0].MemberSlot[0] = 1;
        Teams[0].MemberGroup[0] = 1;
    }

    void individualCertificatesByGroupChoice()
    {
        const QString current = Answer(QStringLiteral("aktuell.ude"));
        window->Urkunde1Click(window->AktGrupp1);
        // Tab-separated with CRLF line ends: one header line, then one row per ranked archer with
        // the place last.
        QCOMPARE(testsupport::ReadBytes(current),
                 QByteArray("NAME\tVEREIN\tKLASSE\tRINGE\tPLATZ\r\nZwei, B\tSV\tHerren\t100\t1\r\n"));
        const QString all = Answer(QStringLiteral("alle.ude"));
        window->Urkunde1Click(window->AllGrupp1);
        QCOMPARE(testsupport::ReadBytes(all),
                 QByteArray("NAME\tVEREIN\tKLASSE\tRINGE\tPLATZ\r\n"
                            "Eins, A\tSV\tHerren\t200\t1\r\nZwei, B\tSV\tHerren\t100\t2\r\n"));
        // "Alle Gruppen" is offered only with two or more groups.
        window->UrkGruppWahl1();
        QVERIFY(window->AllGrupp1->isEnabled());
        GroupCount = 1;
        window->UrkGruppWahl1();
        QVERIFY(!window->AllGrupp1->isEnabled());
    }

    void teamCertificatesAfterTheTeamClassChoice()
    {
        // Abbrechen in the choice: no file dialog, no file.
        WhenShown<TeamClassChoiceDialog>([](TeamClassChoiceDialog& d) { d.Butt3Cancel->click(); });
        window->Urkunde2Click();
        // Cancelling the choice has to stop before any file dialog is requested, so the recording
        // holds no request at all.
        QVERIFY(platform::RecordingFileDialogsDouble().requests.empty());

        const QString path = Answer(QStringLiteral("team.udm"));
        WhenShown<TeamClassChoiceDialog>([](TeamClassChoiceDialog& d) {
            d.MannklassGrid1ClickCell(1, 1);  // choose "Recurve"
            d.Butt2Ok->click();
        });
        window->Urkunde2Click();
        // The single row carries the team, one member name with the second left empty, the team
        // class name instead of its code "1", and the member's 100 rings.
        QCOMPARE(testsupport::ReadBytes(path),
                 QByteArray("VEREIN\tNAME1\tNAME2\tKLASSE\tRINGE\tPLATZ\r\n"
                            "Team\tZwei, B\t\tRecurve\t100\t1\r\n"));
    }

    void exportDialogStartsOnTheWorkbookAndWritesTheChosenFormat()
    {
        const QString path = Answer(QStringLiteral("kreis.txt"));
        bool firstChoice = false;
        WhenShown<ResultExportDialog>([&](ResultExportDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Exportieren"));
            // Records whether format 0 is preselected before switching to format 1 and confirming.
            firstChoice = d.FormatChoice->checkedId() == 0;
            d.FormatChoice->button(1)->click();
            d.Buttok1->click();
        });
        window->Export1Click();
        QVERIFY(firstChoice);
        // The explicit length 10 is needed because the literal holds zero bytes, where the plain
        // char-pointer constructor would stop; the bytes show "NAME" and a tab at two bytes per
        // character, low byte first.
        QVERIFY(testsupport::ReadBytes(path).startsWith(QByteArray("N\0A\0M\0E\0\t\0", 10)));

        // The next opening is back on "xls-Datei (sortiert)"; Abbrechen writes nothing.
        WhenShown<ResultExportDialog>([&](ResultExportDialog& d) {
            firstChoice = d.FormatChoice->checkedId() == 0;
            d.Buttcancel1->click();
        });
        // Clearing drops the earlier requests and any queued replies, so an empty request list
        // afterwards shows that Abbrechen opened no file dialog.
        platform::RecordingFileDialogsDouble().Clear();
        window->Export1Click();
        QVERIFY(firstChoice);
        QVERIFY(platform::RecordingFileDialogsDouble().requests.empty());
    }

    void htmlDialogConvertsAList()
    {
        const QString list = dir.filePath(QStringLiteral("ergebnis.lst"));
        // The literal is split after the escape because a hex escape takes every following hex
        // digit and "d" is one; the single byte written is the one the page must show as "&uuml;".
        testsupport::WriteBytes(list,
                                "S\xFC"
                                "d\r\n");
        // The first reply is the existing list the dialog opens, so it is queued as is; the
        // second, from Answer, is where the page goes.
        platform::RecordingFileDialogsDouble().answers.push_back(list);
        const QString page = Answer(QStringLiteral("ergebnis.html"));
        WhenShown<ListToHtmlDialog>([](ListToHtmlDialog& d) { d.StartHtml->click(); });
        window->ListenachHTML1Click();
        QVERIFY(testsupport::ReadBytes(page).contains("S&uuml;d\r\n</PRE> </BODY></HTML>"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the modal loops need, then runs the
// private slots in order.
QTEST_MAIN(ExportMenusTest)
#include "ExportMenus_test.moc"
