/*
 * Main window of the program: it builds the menu bar and three status panels, registers two global
 * callbacks, runs InitProgram and centres itself on the screen. The tournament menu items start
 * disabled, and EnableTournamentItems turns them on. The tournament commands reach it, along with
 * the caption and the last-file item, through the short-lived CommandWindow adapter. Most menu
 * handlers open a modal form with Form<T>().exec() and then call a save routine when that form
 * edits data. On its first activation the window shows the about box once. ZORMMAIN points to the
 * live window from construction until destruction.
 */
#include "main/forms/ZIDURUDIR.h"

#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "entry/forms/TNamlistedForm.h"
#include "entry/forms/TSichernForm3.h"
#include "entry/forms/TTartaendern.h"
#include "entry/forms/TTurnierneu.h"
#include "export/CertificateFiles.h"
#include "export/forms/TExpauswform1.h"
#include "export/forms/THtmlausgabe.h"
#include "main/OldFormatConversion.h"
#include "main/TournamentCommands.h"
#include "entry/forms/TAnwesenform1.h"
#include "entry/forms/TExternDat.h"
#include "entry/forms/TKorrForm1.h"
#include "entry/forms/TRingform.h"
#include "entry/forms/TMannsch.h"
#include "entry/forms/TScheibenform.h"
#include "entry/forms/TRingOpt1.h"
#include "entry/forms/TGeldForm.h"
#include "entry/forms/TLkTurnier.h"
#include "entry/forms/TMKLNamForm.h"
#include "entry/forms/TStartZusatz.h"
#include "main/SaveAfterDialog.h"
#include "main/Settings.h"
#include "main/forms/TAboutBox.h"
#include "platform/Help.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/QtHelp.h"
#include "print/forms/TStartkarten.h"
#include "print/forms/TSzettelform.h"
#include "results/forms/TDoppelFita1.h"
#include "results/forms/TErgebnForm1.h"
#include "results/forms/TFinalListDlg.h"
#include "results/forms/TMannklass.h"
#include "results/forms/TStlisten1.h"
#include "tables/TableSets.h"
#include "tables/forms/TTurnEditForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

// Set in the constructor; the destructor clears it only while it still points to the window being
// destroyed.
ZIDURUDIR* ZORMMAIN = nullptr;

namespace {

constexpr int MainWindowHelpContext = 110;

}  // namespace

ZIDURUDIR::ZIDURUDIR(QWidget* parent) : QMainWindow(parent)
{
    // Set as the very first step of construction, before the menu, panels or InitProgram run.
    ZORMMAIN = this;
    setObjectName(QStringLiteral("ZORMMAIN"));
    setWindowTitle(QStringLiteral("ZORMEK 8.xx"));
    BuildMenu();

    // No fixed accessible names: a panel's text ("Ausgabe: Bildschirm") says what it is and
    // what it shows, and a screen reader reads and follows it.
    for (int i = 0; i < 3; ++i) {
        // Each panel is 150 pixels wide. ShowPanel ignores any panel number outside 0 to 2, so
        // callers can't index past these three labels.
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setFixedWidth(150);
        statusBar()->addWidget(StatusPanel[i]);
    }
    statusBar()->setSizeGripEnabled(false);
    // Status text sent from elsewhere lands in ShowPanel; the lambda captures this, so the
    // destructor unregisters it.
    SetStatusPanelListener([this](int panel, const QString& text) { ShowPanel(panel, text); });

    // After a fatal error the program ends once the current action has been handled.
    platform::SetProgramEndHandler([this] {
        QTimer::singleShot(0, this, &ZIDURUDIR::EndAfterFatalError);
    });

    // The panels and the last-file item are filled only after InitProgram has run, so they show
    // StatusPanelText, LastFileLineRead and LastFile as they stand at that point.
    InitProgram();
    for (int i = 0; i < 3; ++i)
        ShowPanel(i, StatusPanelText(i));
    // Without this, LetzteDatei1 stays disabled as BuildMenu left it.
    if (LastFileLineRead)
        SetLastFileItem(LastFile);
    platform::SetHelpFile(ProgramDir + QStringLiteral("/zorm80.chm"));
    platform::InstallHelpKey(this, MainWindowHelpContext);

    // The menu bar's height is added, so the fixed height stays below the menu.
    resize(632, 426 + menuBar()->sizeHint().height());
    // Centres the frame, not only the client area, on the primary screen's available area; with no
    // primary screen the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

ZIDURUDIR::~ZIDURUDIR()
{
    // The exit also runs when the window is destroyed without being closed.
    if (!exited)
        Exit();
    // Both callbacks capture this and must not run once the window is gone.
    SetStatusPanelListener(nullptr);
    platform::SetProgramEndHandler(nullptr);
    // A newer main window may already have replaced the pointer; it is left as it is.
    if (ZORMMAIN == this)
        ZORMMAIN = nullptr;
}

void ZIDURUDIR::BuildMenu()
{
    QMenuBar* bar = menuBar();
    // Adds an action built from UTF-16 text and connects its triggered signal to a member handler,
    // returning the action so it can be stored in its field.
    auto item = [this](QMenu* menu, const char16_t* text, auto handler) {
        QAction* a = menu->addAction(QString::fromUtf16(text));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    Datei1 = bar->addMenu(QStringLiteral("Datei"));
    Turnierdateiladen1 = Datei1->addAction(QStringLiteral("Turnierdatei laden..."));
    Gruppeladen1 = Datei1->addMenu(QStringLiteral("Gruppe laden"));
    // Pointers to the six group fields let the loop fill them in order; each lambda captures its
    // own n, so item 3 calls N1Gruppe1Click(3).
    QAction** groups[6] = {&N1Gruppe1, &N2Gruppe1, &N3Gruppe1, &N4Gruppe1, &N5Gruppe1, &N6Gruppe1};
    for (int n = 1; n <= 6; ++n) {
        QAction* a = Gruppeladen1->addAction(QStringLiteral("%1. Gruppe").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { N1Gruppe1Click(n); });
        *groups[n - 1] = a;
    }
    // Before the submenu opens, only the first GroupCount group entries are enabled.
    connect(Gruppeladen1, &QMenu::aboutToShow, this, &ZIDURUDIR::Gruppeladen1Click);
    NeuesTurnier1 = item(Datei1, u"Neues Turnier...", &ZIDURUDIR::NeuesTurnier1Click);
    NeueGruppe1 = item(Datei1, u"Neue Gruppe", &ZIDURUDIR::NeueGruppe1Click);
    Speichern1 = item(Datei1, u"Speichern", &ZIDURUDIR::Speichern1Click);
    WeitereFunktionen1 = Datei1->addMenu(QStringLiteral("Weitere Funktionen"));
    TurnierladenmitUpdate1 = WeitereFunktionen1->addAction(QStringLiteral("Turnier laden mit Update"));
    Ringeloesch1 = item(WeitereFunktionen1, u"Ringe löschen", &ZIDURUDIR::Ringeloesch1Click);
    Mannloesch1 = item(WeitereFunktionen1, u"Mannschaften löschen", &ZIDURUDIR::Mannloesch1Click);
    Turnierartndern1 = item(WeitereFunktionen1, u"Turnierart ändern", &ZIDURUDIR::Turnierartndern1Click);
    SaveDateiladen1 = WeitereFunktionen1->addAction(QStringLiteral("Save-Datei laden"));
    V7toV8 = item(WeitereFunktionen1, u"V7 nach V8 umwandeln", &ZIDURUDIR::V7toV8Click);
    // The three load actions share one handler, which tells them apart by comparing the action
    // pointer.
    for (QAction* load : {Turnierdateiladen1, TurnierladenmitUpdate1, SaveDateiladen1})
        connect(load, &QAction::triggered, this, [this, load] { Turnierdateiladen1Click(load); });
    LetzteDatei1 = item(Datei1, u"Letzte Datei", &ZIDURUDIR::LetzteDatei1Click);
    // Enabled only by SetLastFileItem.
    LetzteDatei1->setEnabled(false);
    Beenden1 = item(Datei1, u"Beenden", &ZIDURUDIR::Beenden1Click);

    Info1 = bar->addMenu(QStringLiteral("Info"));
    ListenkopfTurnier1 = item(Info1, u"Listenkopf Turnier...", &ZIDURUDIR::ListenkopfTurnier1Click);
    ListenkopfGruppe1 = item(Info1, u"Listenkopf Gruppe...", &ZIDURUDIR::ListenkopfGruppe1Click);
    ZusatzStartkarte1 = item(Info1, u"Zusatz für Startkarte...", &ZIDURUDIR::ZusatzStartkarte1Click);
    SStartgeld1 = item(Info1, u"Startgeld, Klassenbez.,...", &ZIDURUDIR::SStartgeld1Click);
    MKLNamen1 = item(Info1, u"Mannschaftsklassen", &ZIDURUDIR::MKLNamen1Click);

    Einteilung1 = bar->addMenu(QStringLiteral("Einteilung"));
    Scheiben1 = item(Einteilung1, u"Scheiben...", &ZIDURUDIR::Scheiben1Click);
    Mannschaften1 = item(Einteilung1, u"Mannschaften...", &ZIDURUDIR::Mannschaften1Click);

    Startlisten1 = bar->addAction(QStringLiteral("Startlisten"));
    connect(Startlisten1, &QAction::triggered, this, &ZIDURUDIR::Startlisten1Click);
    Anwesenheit1 = bar->addAction(QStringLiteral("Anwesenheit"));
    connect(Anwesenheit1, &QAction::triggered, this, &ZIDURUDIR::Anwesenheit1Click);

    Ringe1 = bar->addMenu(QStringLiteral("Ringe"));
    Ringein1 = item(Ringe1, u"Eingabe...", &ZIDURUDIR::Ringein1Click);
    Korrektur1 = item(Ringe1, u"Korrektur...", &ZIDURUDIR::Korrektur1Click);
    Exter1 = item(Ringe1, u"Externe Daten einlesen", &ZIDURUDIR::Exter1Click);

    Ergebnisse1 = bar->addAction(QStringLiteral("Ergebnisse"));
    connect(Ergebnisse1, &QAction::triggered, this, &ZIDURUDIR::Ergebnisse1Click);

    Extras1 = bar->addMenu(QStringLiteral("Extras"));
    Schusszettel1 = item(Extras1, u"Schusszettel", &ZIDURUDIR::Schusszettel1Click);
    Startkarten1 = item(Extras1, u"Startbenachrichtigungen", &ZIDURUDIR::Startkarten1Click);
    Finalliste1 = item(Extras1, u"Finalliste", &ZIDURUDIR::Finalliste1Click);
    Doppelrunde1 = Extras1->addMenu(QStringLiteral("Auswertung für Doppelrunde"));
    N2Turnierladen1 = item(Doppelrunde1, u"1. Turnier hinzuladen", &ZIDURUDIR::N2Turnierladen1Click);

    Optionen1 = bar->addMenu(QStringLiteral("Optionen"));
    RingOption1 = item(Optionen1, u"Eingabe, Urkunden, usw...", &ZIDURUDIR::RingOption1Click);
    Export1 = item(Optionen1, u"Ergebnis exportieren", &ZIDURUDIR::Export1Click);
    Urkunde1 = Optionen1->addMenu(QStringLiteral("Datei für Urkunden Einzel"));
    connect(Urkunde1, &QMenu::aboutToShow, this, &ZIDURUDIR::UrkGruppWahl1);
    AktGrupp1 = Urkunde1->addAction(QStringLiteral("Aktuelle Gruppe"));
    AllGrupp1 = Urkunde1->addAction(QStringLiteral("Alle Gruppen"));
    // Both certificate actions share Urkunde1Click, which compares the pointer against AllGrupp1.
    for (QAction* cert : {AktGrupp1, AllGrupp1})
        connect(cert, &QAction::triggered, this, [this, cert] { Urkunde1Click(cert); });
    Urkunde2 = item(Optionen1, u"Datei für Urkunden Mannsch.", &ZIDURUDIR::Urkunde2Click);
    ListenachHTML1 = item(Optionen1, u"Liste nach HTML", &ZIDURUDIR::ListenachHTML1Click);
    Turniereditor1 = item(Optionen1, u"Tabelleneditor...", &ZIDURUDIR::Turniereditor1Click);
    Namensliste1 = item(Optionen1, u"Namensliste ergänzen", &ZIDURUDIR::Namensliste1Click);

    Hilfe1 = bar->addMenu(QStringLiteral("Hilfe"));
    Inhalt1 = item(Hilfe1, u"Inhalt", &ZIDURUDIR::Inhalt1Click);
    Ueber1 = item(Hilfe1, u"Über ZORMEK", &ZIDURUDIR::Ueber1Click);

    // No tournament at start.
    for (QAction* a : {Speichern1, Gruppeladen1->menuAction(), NeueGruppe1, Ringeloesch1, Mannloesch1,
                       Turnierartndern1, Info1->menuAction(), Einteilung1->menuAction(), Ringe1->menuAction(),
                       Extras1->menuAction(), Startlisten1, Anwesenheit1, Ergebnisse1, Schusszettel1, Startkarten1,
                       Finalliste1, Doppelrunde1->menuAction(), RingOption1, Export1, Urkunde1->menuAction(),
                       Urkunde2, Namensliste1})
        a->setEnabled(false);
}

// Returns nullptr for n outside 1 to 6. The array holds const pointers, so the result is cast
// back.
QAction* ZIDURUDIR::GroupItem(int n) const
{
    const QAction* const items[6] = {N1Gruppe1, N2Gruppe1, N3Gruppe1, N4Gruppe1, N5Gruppe1, N6Gruppe1};
    return n >= 1 && n <= 6 ? const_cast<QAction*>(items[n - 1]) : nullptr;
}

// Turns on exactly the list that BuildMenu disables; an item added to one list has to be added to
// the other as well.
void ZIDURUDIR::EnableTournamentItems()
{
    for (QAction* a : {Speichern1, Gruppeladen1->menuAction(), NeueGruppe1, Ringeloesch1, Mannloesch1,
                       Turnierartndern1, Info1->menuAction(), Einteilung1->menuAction(), Ringe1->menuAction(),
                       Extras1->menuAction(), Startlisten1, Anwesenheit1, Ergebnisse1, Schusszettel1, Startkarten1,
                       Finalliste1, Doppelrunde1->menuAction(), RingOption1, Export1, Urkunde1->menuAction(),
                       Urkunde2, Namensliste1})
        a->setEnabled(true);
}

// Example: with WhenSeveral, GroupCount 1 gives no suffix; GroupCount 3 with CurrentGroup 2
// appends " - Gruppe 2". Any other suffix value than Always or WhenSeveral adds nothing.
void ZIDURUDIR::UpdateCaption(GroupSuffix suffix)
{
    QString caption = ProgramTitle + QStringLiteral("           Turnier: ") + TournamentName;
    if (suffix == GroupSuffix::Always || (suffix == GroupSuffix::WhenSeveral && GroupCount > 1))
        caption += QStringLiteral(" - Gruppe ") + QString::number(CurrentGroup);
    setWindowTitle(caption);
}

void ZIDURUDIR::SetLastFileItem(const QString& text)
{
    QString caption = text;
    // A single '&' in a menu text marks a shortcut letter, so it is doubled: "A&B" becomes "A&&B"
    // and shows as "A&B".
    caption.replace(u'&', QStringLiteral("&&"));
    LetzteDatei1->setText(caption);
    LetzteDatei1->setEnabled(true);
}

void ZIDURUDIR::ShowPanel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 3)
        StatusPanel[panel]->setText(text);
}

bool ZIDURUDIR::event(QEvent* e)
{
    // FormActivate is queued rather than called, so the activation event is handled first;
    // activating stops queuing while the about box is already open.
    if (e->type() == QEvent::WindowActivate && FirstActivation && !activating)
        QTimer::singleShot(0, this, &ZIDURUDIR::FormActivate);
    return QMainWindow::event(e);
}

void ZIDURUDIR::FormActivate()
{
    // Checked again because several activations can queue several calls before the first one runs.
    if (!FirstActivation || activating)
        return;
    activating = true;
    setWindowTitle(ProgramTitle);
    // The about box runs modally; FirstActivation is cleared only after it closes, and activating
    // keeps its own activation events from queuing another call.
    TAboutBox& about = Form<TAboutBox>();
    about.exec();
    FirstActivation = 0;
    about.Timer1->stop();
    // Brings the main window back to the front once the modal box has gone.
    activateWindow();
    activating = false;
}

void ZIDURUDIR::SaveIfModified()
{
    SaveWhenChanged();
}

void ZIDURUDIR::Exit()
{
    // Set before SaveAtExit, so that the destructor does not run the exit a second time after
    // closeEvent has already done so.
    exited = true;
    SaveAtExit();
}

void ZIDURUDIR::closeEvent(QCloseEvent* e)
{
    Exit();
    // The close is always accepted; the exit's save can't cancel it.
    e->accept();
}

void ZIDURUDIR::EndAfterFatalError()
{
    // A dialog still open over the main window is closed first, each in its own turn of
    // the event loop, so that the code after it has run when the main window closes. A
    // message box, or a file or print dialog, that the action still shows is left to the
    // user: the end waits until it has been answered.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        // Dialog kinds are recognised by class name through inherits().
        const bool answering =
            modal->inherits("QMessageBox") || modal->inherits("QFileDialog") || modal->inherits("QPrintDialog");
        if (!answering)
            modal->close();
        // A box waiting for an answer is polled every 100 ms; a closed dialog is followed up in
        // the very next turn of the event loop.
        QTimer::singleShot(answering ? 100 : 0, this, &ZIDURUDIR::EndAfterFatalError);
        return;
    }
    // close() reaches closeEvent and so Exit, before quit() ends the event loop.
    close();
    // The program ends even when a window of its own is still open beside the main window.
    QCoreApplication::quit();
}

// ------------------------------------------------------------------ "Datei"

namespace {

// What the tournament commands change in the main window.
class CommandWindow : public TournamentWindow {
public:
    // Built on the stack for each single command, so the reference it keeps is used only while
    // that command runs.
    explicit CommandWindow(ZIDURUDIR& w) : w_(w) {}
    void EnableTournamentItems() override { w_.EnableTournamentItems(); }
    void SetCaption(const QString& caption) override { w_.setWindowTitle(caption); }
    void SetLastFileItem(const QString& caption) override { w_.SetLastFileItem(caption); }

private:
    ZIDURUDIR& w_;
};

}  // namespace

// TurnierladenmitUpdate1 gives WithUpdate, SaveDateiladen1 gives Backup, and Turnierdateiladen1
// gives Plain.
void ZIDURUDIR::Turnierdateiladen1Click(QAction* item)
{
    CommandWindow window(*this);
    LoadTournamentCommand(window, item == TurnierladenmitUpdate1 ? LoadKind::WithUpdate
                                  : item == SaveDateiladen1     ? LoadKind::Backup
                                                                : LoadKind::Plain);
}

void ZIDURUDIR::Gruppeladen1Click()
{
    for (int n = 1; n <= 6; ++n)
        GroupItem(n)->setEnabled(n <= GroupCount);
}

void ZIDURUDIR::N1Gruppe1Click(int group)
{
    CommandWindow window(*this);
    SelectGroupCommand(window, group);
}

void ZIDURUDIR::NeuesTurnier1Click()
{
    // ChosenTypeNo and ChosenTableSetCode are read only when the dialog was accepted; on cancel no
    // command runs.
    if (Form<TTurnierneu>().exec() != QDialog::Accepted)
        return;
    CommandWindow window(*this);
    NewTournamentCommand(window, ChosenTypeNo, ToQString(ChosenTableSetCode));
}

void ZIDURUDIR::NeueGruppe1Click()
{
    CommandWindow window(*this);
    NewGroupCommand(window);
}

void ZIDURUDIR::Speichern1Click()
{
    Form<TSichernForm3>().exec();
}

void ZIDURUDIR::Ringeloesch1Click()
{
    ClearScoresCommand();
}

void ZIDURUDIR::Mannloesch1Click()
{
    ClearTeamsCommand();
}

void ZIDURUDIR::Turnierartndern1Click()
{
    Form<TTartaendern>().exec();
}

void ZIDURUDIR::V7toV8Click()
{
    CommandWindow window(*this);
    ConvertOldTournamentCommand(window);
}

void ZIDURUDIR::LetzteDatei1Click()
{
    CommandWindow window(*this);
    LoadLastFileCommand(window);
}

void ZIDURUDIR::Beenden1Click()
{
    close();
}

// ------------------------------------------------------------------ "Info"

void ZIDURUDIR::ListenkopfTurnier1Click()
{
    // The header form edits whatever EditedListHeader points to, so it is set before the form
    // opens: here the tournament header.
    EditedListHeader = &TournamentHeader;
    TLkTurnier& form = Form<TLkTurnier>();
    form.setWindowTitle(QStringLiteral("Listenkopf Turnier"));
    const bool accepted = form.exec() == QDialog::Accepted;
    AfterTournamentHeaderDialog(accepted);
}

void ZIDURUDIR::AfterTournamentHeaderDialog(bool accepted)
{
    SaveAfterTournamentHeaderDialog(accepted);
}

void ZIDURUDIR::ListenkopfGruppe1Click()
{
    // CurrentGroup counts from 1, so group 1 is GroupHeaders[0].
    EditedListHeader = &GroupHeaders[CurrentGroup - 1];
    TLkTurnier& form = Form<TLkTurnier>();
    form.setWindowTitle(QStringLiteral("Listenkopf Gruppe"));
    const bool accepted = form.exec() == QDialog::Accepted;
    AfterGroupHeaderDialog(accepted);
}

void ZIDURUDIR::AfterGroupHeaderDialog(bool accepted)
{
    SaveAfterGroupHeaderDialog(accepted);
}

void ZIDURUDIR::ZusatzStartkarte1Click()
{
    // The start-card addition is edited in the current group's header as well.
    EditedListHeader = &GroupHeaders[CurrentGroup - 1];
    Form<TStartZusatz>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::SStartgeld1Click()
{
    Form<TGeldForm>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::MKLNamen1Click()
{
    Form<TMKLNamForm>().exec();
    SaveWhenChanged();
}

// ------------------------------------------------------------ "Einteilung" ...

void ZIDURUDIR::Scheiben1Click()
{
    Form<TScheibenform>().exec();
    // The target dialog uses its own save step instead of SaveWhenChanged.
    SaveAfterTargetDialog();
}

void ZIDURUDIR::Mannschaften1Click()
{
    Form<TMannsch>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::Startlisten1Click()
{
    Form<TStlisten1>().exec();
}

void ZIDURUDIR::Anwesenheit1Click()
{
    // Runs before the check-in form opens, so the form sees what it prepares.
    BeforeCheckInDialog();
    Form<TAnwesenform1>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::Ringein1Click()
{
    // Forms that enter or change data are followed by SaveWhenChanged; the list, print and export
    // forms below are not.
    Form<TRingform>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::Korrektur1Click()
{
    Form<TKorrForm1>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::Exter1Click()
{
    Form<TExternDat>().exec();
}

void ZIDURUDIR::Ergebnisse1Click()
{
    Form<TErgebnForm1>().exec();
}

void ZIDURUDIR::Schusszettel1Click()
{
    Form<TSzettelform>().exec();
}

void ZIDURUDIR::Startkarten1Click()
{
    Form<TStartkarten>().exec();
}

void ZIDURUDIR::Finalliste1Click()
{
    Form<TFinalListDlg>().exec();
}

void ZIDURUDIR::N2Turnierladen1Click()
{
    Form<TDoppelFita1>().exec();
}

// ------------------------------------------------------------------ "Optionen"

void ZIDURUDIR::RingOption1Click()
{
    Form<TRingOpt1>().exec();
    SaveWhenChanged();
}

void ZIDURUDIR::Export1Click()
{
    Form<TExpauswform1>().exec();
}

void ZIDURUDIR::UrkGruppWahl1()
{
    // "Alle Gruppen" can be chosen only when there is more than one group.
    AllGrupp1->setEnabled(GroupCount > 1);
}

void ZIDURUDIR::Urkunde1Click(QAction* item)
{
    // 0 selects all groups; otherwise the current group's number is passed.
    SaveIndividualCertificateFile(item == AllGrupp1 ? 0 : CurrentGroup);
}

void ZIDURUDIR::Urkunde2Click()
{
    // A local dialog with this as parent, not taken from Form<T>(); only a rejected dialog skips
    // writing the team certificate file.
    if (MannklassDialog(this).exec() == QDialog::Rejected)
        return;
    SaveTeamCertificateFile();
}

void ZIDURUDIR::ListenachHTML1Click()
{
    Form<THtmlausgabe>().exec();
}

void ZIDURUDIR::Turniereditor1Click()
{
    Form<TTurnEditForm>().exec();
}

void ZIDURUDIR::Namensliste1Click()
{
    Form<TNamlistedForm>().exec();
}

// ------------------------------------------------------------------ "Hilfe"

void ZIDURUDIR::Inhalt1Click()
{
    platform::ShowHelp(0);
}

void ZIDURUDIR::Ueber1Click()
{
    // The same about box that the first activation shows.
    Form<TAboutBox>().exec();
}
