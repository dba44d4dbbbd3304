#include "main/forms/MainWindow.h"

#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "entry/forms/NameListMergeDialog.h"
#include "main/forms/LockWatchNotice.h"
#include "main/forms/SaveCopyDialog.h"
#include "main/forms/ChangeTypeDialog.h"
#include "main/forms/NewTournamentDialog.h"
#include "export/CertificateFiles.h"
#include "export/forms/ResultExportDialog.h"
#include "export/forms/ListToHtmlDialog.h"
#include "main/OldFormatConversion.h"
#include "main/TournamentCommands.h"
#include "entry/forms/CheckInWindow.h"
#include "entry/forms/ExternalScoresDialog.h"
#include "entry/forms/ScoreCorrectionDialog.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "entry/forms/TeamsWindow.h"
#include "entry/forms/TargetGridWindow.h"
#include "entry/forms/OptionsDialog.h"
#include "entry/forms/ClassFeesDialog.h"
#include "entry/forms/ListHeaderDialog.h"
#include "entry/forms/TeamClassNamesDialog.h"
#include "entry/forms/StartNoticeTextsDialog.h"
#include "main/SaveAfterDialog.h"
#include "main/Settings.h"
#include "main/forms/AboutDialog.h"
#include "platform/Help.h"
#include "platform/NobodyToAnswer.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"
#include "platform/qt/DisplayLoss.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/TerminationSignals.h"
#include "print/forms/StartNoticesDialog.h"
#include "print/forms/ScoreSheetsDialog.h"
#include "results/forms/DoubleRoundDialog.h"
#include "results/forms/ResultListsDialog.h"
#include "results/forms/FinalBracketDialog.h"
#include "results/forms/TeamClassChoiceDialog.h"
#include "results/forms/PreparationListsDialog.h"
#include "tables/TableSets.h"
#include "tables/forms/TableEditorWizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

MainWindow* ZORMMAIN = nullptr;

namespace {

constexpr int MainWindowHelpContext = 110;

// How long the unattended end waits, in turns of 10 ms, for the exec() of a window it closed
// to return before it goes on all the same (a window shown modal without an exec() of its own
// never returns one).
constexpr int MaxTurnsWaitedForExec = 100;

// The popup menu or modal window on top, when it is not the main window.
QWidget* WindowOver(QWidget* mainWindow)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal != mainWindow ? modal : nullptr;
}

// How many popup menus and modal windows are open over the main window.
int WindowsOpenOver(QWidget* mainWindow)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != mainWindow && w->isVisible() && (w->isModal() || w->windowType() == Qt::Popup))
            ++n;
    }
    return n;
}

// Closes `window` as its close box does: a dialog's closeEvent still runs (the target window
// commits the value in its cell editor there), a message box answers with its escape button
// (Cancel, or No), a file dialog is cancelled. A window that refuses is rejected or hidden:
// nobody is there to answer it.
void CloseUnanswered(QWidget* window)
{
    QPointer<QWidget> w = window;
    w->close();
    if (w && w->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(w.data()))
            dialog->reject();
    }
    if (w && w->isVisible())
        w->hide();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    ZORMMAIN = this;
    setObjectName(QStringLiteral("ZIDURUDIR"));
    setWindowTitle(QStringLiteral("ZORMEK 8.xx"));
    BuildMenu();

    // No fixed accessible names: a panel's text ("Ausgabe: Bildschirm") says what it is and
    // what it shows, and a screen reader reads and follows it.
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new platform::PlainLabel(this);
        StatusPanel[i]->setFixedWidth(150);
        statusBar()->addWidget(StatusPanel[i]);
    }
    statusBar()->setSizeGripEnabled(false);
    SetStatusPanelListener([this](int panel, const QString& text) { ShowPanel(panel, text); });
    ShowLockWatchIn(this);

    // After a fatal error the program ends once the current action has been handled.
    platform::SetProgramEndHandler([this] { QTimer::singleShot(0, this, &MainWindow::EndAfterFatalError); });

    // A shutdown, a logout or a closed terminal ends the program as "Beenden" does.
    terminationSignals = new platform::TerminationSignals([this] { EndUnattended(); }, this);
    // So does the end of the display, as far as it can without the event loop.
    new platform::DisplayLossWatch([this] { EndWithoutDisplay(); }, this);
    // The session manager asks for the data before it ends the session, and ends it with a
    // quit event to the application.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::SaveForSessionManager,
                Qt::DirectConnection);
        app->installEventFilter(this);
    }

    InitProgram();
    for (int i = 0; i < 3; ++i)
        ShowPanel(i, StatusPanelText(i));
    if (LastFileLineRead)
        SetLastFileItem(LastFile);
    platform::SetHelpFile(ProgramDir + QStringLiteral("/zorm80.chm"));
    platform::InstallHelpKey(this, MainWindowHelpContext);

    resize(632, 426 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

MainWindow::~MainWindow()
{
    // The exit also runs when the window is destroyed without being closed.
    if (!exited)
        Exit();
    SetStatusPanelListener(nullptr);
    ClearLockWatchNotice();
    platform::SetProgramEndHandler(nullptr);
    if (ZORMMAIN == this)
        ZORMMAIN = nullptr;
}

void MainWindow::BuildMenu()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char16_t* text, auto handler) {
        QAction* a = menu->addAction(QString::fromUtf16(text));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    Datei1 = bar->addMenu(QStringLiteral("Datei"));
    Turnierdateiladen1 = Datei1->addAction(QStringLiteral("Turnierdatei laden..."));
    Gruppeladen1 = Datei1->addMenu(QStringLiteral("Gruppe laden"));
    QAction** groups[6] = {&N1Gruppe1, &N2Gruppe1, &N3Gruppe1, &N4Gruppe1, &N5Gruppe1, &N6Gruppe1};
    for (int n = 1; n <= 6; ++n) {
        QAction* a = Gruppeladen1->addAction(QStringLiteral("%1. Gruppe").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { N1Gruppe1Click(n); });
        *groups[n - 1] = a;
    }
    connect(Gruppeladen1, &QMenu::aboutToShow, this, &MainWindow::Gruppeladen1Click);
    NeuesTurnier1 = item(Datei1, u"Neues Turnier...", &MainWindow::NeuesTurnier1Click);
    NeueGruppe1 = item(Datei1, u"Neue Gruppe", &MainWindow::NeueGruppe1Click);
    Speichern1 = item(Datei1, u"Speichern", &MainWindow::Speichern1Click);
    WeitereFunktionen1 = Datei1->addMenu(QStringLiteral("Weitere Funktionen"));
    TurnierladenmitUpdate1 = WeitereFunktionen1->addAction(QStringLiteral("Turnier laden mit Update"));
    Ringeloesch1 = item(WeitereFunktionen1, u"Ringe löschen", &MainWindow::Ringeloesch1Click);
    Mannloesch1 = item(WeitereFunktionen1, u"Mannschaften löschen", &MainWindow::Mannloesch1Click);
    Turnierartndern1 = item(WeitereFunktionen1, u"Turnierart ändern", &MainWindow::Turnierartndern1Click);
    SaveDateiladen1 = WeitereFunktionen1->addAction(QStringLiteral("Save-Datei laden"));
    V7toV8 = item(WeitereFunktionen1, u"V7 nach V8 umwandeln", &MainWindow::V7toV8Click);
    for (QAction* load : {Turnierdateiladen1, TurnierladenmitUpdate1, SaveDateiladen1})
        connect(load, &QAction::triggered, this, [this, load] { Turnierdateiladen1Click(load); });
    LetzteDatei1 = item(Datei1, u"Letzte Datei", &MainWindow::LetzteDatei1Click);
    LetzteDatei1->setEnabled(false);
    Beenden1 = item(Datei1, u"Beenden", &MainWindow::Beenden1Click);

    Info1 = bar->addMenu(QStringLiteral("Info"));
    ListenkopfTurnier1 = item(Info1, u"Listenkopf Turnier...", &MainWindow::ListenkopfTurnier1Click);
    ListenkopfGruppe1 = item(Info1, u"Listenkopf Gruppe...", &MainWindow::ListenkopfGruppe1Click);
    ZusatzStartkarte1 = item(Info1, u"Zusatz für Startkarte...", &MainWindow::ZusatzStartkarte1Click);
    SStartgeld1 = item(Info1, u"Startgeld, Klassenbez.,...", &MainWindow::SStartgeld1Click);
    MKLNamen1 = item(Info1, u"Mannschaftsklassen", &MainWindow::MKLNamen1Click);

    Einteilung1 = bar->addMenu(QStringLiteral("Einteilung"));
    Scheiben1 = item(Einteilung1, u"Scheiben...", &MainWindow::Scheiben1Click);
    Mannschaften1 = item(Einteilung1, u"Mannschaften...", &MainWindow::Mannschaften1Click);

    Startlisten1 = bar->addAction(QStringLiteral("Startlisten"));
    connect(Startlisten1, &QAction::triggered, this, &MainWindow::Startlisten1Click);
    Anwesenheit1 = bar->addAction(QStringLiteral("Anwesenheit"));
    connect(Anwesenheit1, &QAction::triggered, this, &MainWindow::Anwesenheit1Click);

    Ringe1 = bar->addMenu(QStringLiteral("Ringe"));
    Ringein1 = item(Ringe1, u"Eingabe...", &MainWindow::Ringein1Click);
    Korrektur1 = item(Ringe1, u"Korrektur...", &MainWindow::Korrektur1Click);
    Exter1 = item(Ringe1, u"Externe Daten einlesen", &MainWindow::Exter1Click);

    Ergebnisse1 = bar->addAction(QStringLiteral("Ergebnisse"));
    connect(Ergebnisse1, &QAction::triggered, this, &MainWindow::Ergebnisse1Click);

    Extras1 = bar->addMenu(QStringLiteral("Extras"));
    Schusszettel1 = item(Extras1, u"Schusszettel", &MainWindow::Schusszettel1Click);
    Startkarten1 = item(Extras1, u"Startbenachrichtigungen", &MainWindow::Startkarten1Click);
    Finalliste1 = item(Extras1, u"Finalliste", &MainWindow::Finalliste1Click);
    Doppelrunde1 = Extras1->addMenu(QStringLiteral("Auswertung für Doppelrunde"));
    N2Turnierladen1 = item(Doppelrunde1, u"1. Turnier hinzuladen", &MainWindow::N2Turnierladen1Click);

    Optionen1 = bar->addMenu(QStringLiteral("Optionen"));
    RingOption1 = item(Optionen1, u"Eingabe, Urkunden, usw...", &MainWindow::RingOption1Click);
    Export1 = item(Optionen1, u"Ergebnis exportieren", &MainWindow::Export1Click);
    Urkunde1 = Optionen1->addMenu(QStringLiteral("Datei für Urkunden Einzel"));
    connect(Urkunde1, &QMenu::aboutToShow, this, &MainWindow::UrkGruppWahl1);
    AktGrupp1 = Urkunde1->addAction(QStringLiteral("Aktuelle Gruppe"));
    AllGrupp1 = Urkunde1->addAction(QStringLiteral("Alle Gruppen"));
    for (QAction* cert : {AktGrupp1, AllGrupp1})
        connect(cert, &QAction::triggered, this, [this, cert] { Urkunde1Click(cert); });
    Urkunde2 = item(Optionen1, u"Datei für Urkunden Mannsch.", &MainWindow::Urkunde2Click);
    ListenachHTML1 = item(Optionen1, u"Liste nach HTML", &MainWindow::ListenachHTML1Click);
    Turniereditor1 = item(Optionen1, u"Tabelleneditor...", &MainWindow::Turniereditor1Click);
    Namensliste1 = item(Optionen1, u"Namensliste ergänzen", &MainWindow::Namensliste1Click);

    Hilfe1 = bar->addMenu(QStringLiteral("Hilfe"));
    Inhalt1 = item(Hilfe1, u"Inhalt", &MainWindow::Inhalt1Click);
    Ueber1 = item(Hilfe1, u"Über ZORMEK", &MainWindow::Ueber1Click);

    // No tournament at start.
    for (QAction* a : TournamentItems())
        a->setEnabled(false);
}

QAction* MainWindow::GroupItem(int n) const
{
    const QAction* const items[6] = {N1Gruppe1, N2Gruppe1, N3Gruppe1, N4Gruppe1, N5Gruppe1, N6Gruppe1};
    return n >= 1 && n <= 6 ? const_cast<QAction*>(items[n - 1]) : nullptr;
}

QList<QAction*> MainWindow::TournamentItems() const
{
    return {Speichern1,
            Gruppeladen1->menuAction(),
            NeueGruppe1,
            Ringeloesch1,
            Mannloesch1,
            Turnierartndern1,
            Info1->menuAction(),
            Einteilung1->menuAction(),
            Ringe1->menuAction(),
            Extras1->menuAction(),
            Startlisten1,
            Anwesenheit1,
            Ergebnisse1,
            Schusszettel1,
            Startkarten1,
            Finalliste1,
            Doppelrunde1->menuAction(),
            RingOption1,
            Export1,
            Urkunde1->menuAction(),
            Urkunde2,
            Namensliste1};
}

void MainWindow::EnableTournamentItems()
{
    for (QAction* a : TournamentItems())
        a->setEnabled(true);
}

void MainWindow::SetLastFileItem(const QString& text)
{
    QString caption = text;
    caption.replace(u'&', QStringLiteral("&&"));
    LetzteDatei1->setText(caption);
    LetzteDatei1->setEnabled(true);
}

void MainWindow::ShowPanel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 3)
        StatusPanel[panel]->setText(text);
}

bool MainWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && FirstActivation && !activating)
        QTimer::singleShot(0, this, &MainWindow::FormActivate);
    return QMainWindow::event(e);
}

void MainWindow::FormActivate()
{
    if (!FirstActivation || activating)
        return;
    activating = true;
    setWindowTitle(ProgramTitle);
    AboutDialog& about = Form<AboutDialog>();
    about.exec();
    FirstActivation = 0;
    about.Timer1->stop();
    activateWindow();
    activating = false;
}

void MainWindow::Exit()
{
    // The exit runs once, also when the end after a fatal error and the unattended end both
    // close the window.
    if (exited)
        return;
    exited = true;
    // From here on the program ends: a shutdown's further signals change nothing, also while
    // the process tears down.
    terminationSignals->EndHasBegun();
    SaveAtExit();
    // The tournament closes with the program: another ZORMEK may open it from now on.
    platform::UnlockOpenTournament();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    Exit();
    e->accept();
}

void MainWindow::EndAfterFatalError()
{
    // A dialog still open over the main window is closed first, each in its own turn of
    // the event loop, so that the code after it has run when the main window closes. A
    // message box, or a file or print dialog, that the action still shows is left to the
    // user: the end waits until it has been answered.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        const bool answering =
            modal->inherits("QMessageBox") || modal->inherits("QFileDialog") || modal->inherits("QPrintDialog");
        if (!answering)
            modal->close();
        QTimer::singleShot(answering ? 100 : 0, this, &MainWindow::EndAfterFatalError);
        return;
    }
    close();
    // The program ends even when a window of its own is still open beside the main window.
    QCoreApplication::quit();
}

void MainWindow::EndUnattended()
{
    // A second signal while the end runs (it may be saving) changes nothing.
    if (endingUnattended)
        return;
    endingUnattended = true;
    EndUnattendedStep();
}

void MainWindow::EndUnattendedStep()
{
    // A window open over the main window is closed first, innermost first, each in its own
    // turn of the event loop, and the main window closes only once the exec() of each has
    // returned: the code after it (the save after the target window) runs first. Each of
    // those windows runs its own event loop over the main window's.
    const int level = QThread::currentThread()->loopLevel();
    const int open = WindowsOpenOver(this);
    baseLoopLevel = std::min(baseLoopLevel, level - open);
    if (level > baseLoopLevel + open && turnsWaited < MaxTurnsWaitedForExec) {
        // This runs inside the event loop of a window that has closed, before its exec()
        // has returned.
        ++turnsWaited;
        QTimer::singleShot(10, this, &MainWindow::EndUnattendedStep);
        return;
    }
    turnsWaited = 0;
    if (QWidget* top = WindowOver(this)) {
        // Asked for before the close: a box that the closing window shows (the check of the
        // value it commits) is the next one closed.
        QTimer::singleShot(0, this, &MainWindow::EndUnattendedStep);
        CloseUnanswered(top);
        return;
    }
    // The exit has run, or runs below this step and ends the program itself.
    if (exited)
        return;
    // A box that the exit shows (a save that fails) is closed as well.
    QTimer::singleShot(0, this, &MainWindow::EndUnattendedStep);
    close();
    // The program ends even when a window of its own is still open beside the main window.
    QCoreApplication::exit(0);
}

void MainWindow::EndAtOnce()
{
    if (exited)
        return;
    endingUnattended = true;
    // A box or dialog that waited for an answer would run an event loop.
    const platform::NobodyToAnswer nobody;
    for (int closed = 0; closed < MaxTurnsWaitedForExec; ++closed) {
        QWidget* top = WindowOver(this);
        if (!top)
            break;
        CloseUnanswered(top);
    }
    Exit();
}

void MainWindow::EndWithoutDisplay()
{
    EndAtOnce();
    // Back in the event loop, Qt's X11 plugin would end the process with 1. The exit has
    // saved (synced) and given up the lock; nothing is torn down on a display that is gone.
    std::fflush(nullptr);
    std::_Exit(0);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The session manager ends the session with a quit event to the application, whose own
    // handling closes every window at once in no fixed order: the main window could save
    // and give up the lock before an open dialog has put its values in. The program takes
    // its orderly end instead. Once the main window has closed, a quit is the usual one.
    if (e->type() == QEvent::Quit && watched == QCoreApplication::instance() && !exited) {
        EndUnattended();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::SaveForSessionManager()
{
    if (!exited)
        SaveBeforeSessionEnd();
}

// ------------------------------------------------------------------ "Datei"

namespace {

// What the tournament commands change in the main window.
class CommandWindow : public TournamentWindow {
public:
    explicit CommandWindow(MainWindow& w) : w_(w) {}
    void EnableTournamentItems() override { w_.EnableTournamentItems(); }
    void SetCaption(const QString& caption) override { w_.setWindowTitle(caption); }
    void SetLastFileItem(const QString& caption) override { w_.SetLastFileItem(caption); }

private:
    MainWindow& w_;
};

}  // namespace

void MainWindow::Turnierdateiladen1Click(QAction* item)
{
    CommandWindow window(*this);
    LoadTournamentCommand(window,
                          item == TurnierladenmitUpdate1 ? LoadKind::WithUpdate
                          : item == SaveDateiladen1      ? LoadKind::Backup
                                                         : LoadKind::Plain);
}

void MainWindow::Gruppeladen1Click()
{
    for (int n = 1; n <= 6; ++n)
        GroupItem(n)->setEnabled(n <= GroupCount);
}

void MainWindow::N1Gruppe1Click(int group)
{
    CommandWindow window(*this);
    SelectGroupCommand(window, group);
}

void MainWindow::NeuesTurnier1Click()
{
    if (Form<NewTournamentDialog>().exec() != QDialog::Accepted)
        return;
    CommandWindow window(*this);
    NewTournamentCommand(window, ChosenTypeNo, ToQString(ChosenTableSetCode));
}

void MainWindow::NeueGruppe1Click()
{
    CommandWindow window(*this);
    NewGroupCommand(window);
}

void MainWindow::Speichern1Click() { Form<SaveCopyDialog>().exec(); }

void MainWindow::Ringeloesch1Click() { ClearScoresCommand(); }

void MainWindow::Mannloesch1Click() { ClearTeamsCommand(); }

void MainWindow::Turnierartndern1Click() { Form<ChangeTypeDialog>().exec(); }

void MainWindow::V7toV8Click()
{
    CommandWindow window(*this);
    ConvertOldTournamentCommand(window);
}

void MainWindow::LetzteDatei1Click()
{
    CommandWindow window(*this);
    LoadLastFileCommand(window);
}

void MainWindow::Beenden1Click() { close(); }

// ------------------------------------------------------------------ "Info"

void MainWindow::ListenkopfTurnier1Click()
{
    EditedListHeader = &TournamentHeader;
    ListHeaderDialog& form = Form<ListHeaderDialog>();
    form.setWindowTitle(QStringLiteral("Listenkopf Turnier"));
    const bool accepted = form.exec() == QDialog::Accepted;
    AfterTournamentHeaderDialog(accepted);
}

void MainWindow::AfterTournamentHeaderDialog(bool accepted) { SaveAfterTournamentHeaderDialog(accepted); }

void MainWindow::ListenkopfGruppe1Click()
{
    EditedListHeader = &GroupHeaders[CurrentGroup - 1];
    ListHeaderDialog& form = Form<ListHeaderDialog>();
    form.setWindowTitle(QStringLiteral("Listenkopf Gruppe"));
    const bool accepted = form.exec() == QDialog::Accepted;
    AfterGroupHeaderDialog(accepted);
}

void MainWindow::AfterGroupHeaderDialog(bool accepted) { SaveAfterGroupHeaderDialog(accepted); }

void MainWindow::ZusatzStartkarte1Click()
{
    EditedListHeader = &GroupHeaders[CurrentGroup - 1];
    Form<StartNoticeTextsDialog>().exec();
    SaveWhenChanged();
}

void MainWindow::SStartgeld1Click()
{
    Form<ClassFeesDialog>().exec();
    SaveWhenChanged();
}

void MainWindow::MKLNamen1Click()
{
    Form<TeamClassNamesDialog>().exec();
    SaveWhenChanged();
}

// ------------------------------------------------------------ "Einteilung" ...

void MainWindow::Scheiben1Click()
{
    Form<TargetGridWindow>().exec();
    SaveAfterTargetDialog();
}

void MainWindow::Mannschaften1Click()
{
    Form<TeamsWindow>().exec();
    SaveWhenChanged();
}

void MainWindow::Startlisten1Click() { Form<PreparationListsDialog>().exec(); }

void MainWindow::Anwesenheit1Click()
{
    BeforeCheckInDialog();
    Form<CheckInWindow>().exec();
    SaveWhenChanged();
}

void MainWindow::Ringein1Click()
{
    Form<ScoreEntryWindow>().exec();
    SaveWhenChanged();
}

void MainWindow::Korrektur1Click()
{
    Form<ScoreCorrectionDialog>().exec();
    SaveWhenChanged();
}

void MainWindow::Exter1Click() { Form<ExternalScoresDialog>().exec(); }

void MainWindow::Ergebnisse1Click() { Form<ResultListsDialog>().exec(); }

void MainWindow::Schusszettel1Click() { Form<ScoreSheetsDialog>().exec(); }

void MainWindow::Startkarten1Click() { Form<StartNoticesDialog>().exec(); }

void MainWindow::Finalliste1Click() { Form<FinalBracketDialog>().exec(); }

void MainWindow::N2Turnierladen1Click() { Form<DoubleRoundDialog>().exec(); }

// ------------------------------------------------------------------ "Optionen"

void MainWindow::RingOption1Click()
{
    Form<OptionsDialog>().exec();
    SaveWhenChanged();
}

void MainWindow::Export1Click() { Form<ResultExportDialog>().exec(); }

void MainWindow::UrkGruppWahl1() { AllGrupp1->setEnabled(GroupCount > 1); }

void MainWindow::Urkunde1Click(QAction* item) { SaveIndividualCertificateFile(item == AllGrupp1 ? 0 : CurrentGroup); }

void MainWindow::Urkunde2Click()
{
    if (MannklassDialog(this).exec() == QDialog::Rejected)
        return;
    SaveTeamCertificateFile();
}

void MainWindow::ListenachHTML1Click() { Form<ListToHtmlDialog>().exec(); }

void MainWindow::Turniereditor1Click() { Form<TableEditorWizard>().exec(); }

void MainWindow::Namensliste1Click() { Form<NameListMergeDialog>().exec(); }

// ------------------------------------------------------------------ "Hilfe"

void MainWindow::Inhalt1Click() { platform::ShowHelp(0); }

void MainWindow::Ueber1Click() { Form<AboutDialog>().exec(); }
