#pragma once
// The main window: the menu that drives the whole program, the caption with the open
// tournament, the three status-bar panels, the About box at the first activation, help,
// and the exit that saves what is unsaved and writes the settings file. A shutdown, a logout
// or a closed terminal (SIGTERM, SIGHUP) and the session manager's end of the session end
// the program through the same exit.
//
// Every dialog is one object for the whole run, made by Form<T>() with the main window as
// its parent the first time it is asked for and kept from then on, so what a dialog leaves
// in its controls shows again at its next opening. RunZormek makes the main window first
// (its constructor runs InitProgram) and then the About box, whose timer runs from its
// creation; every other dialog comes into being through Form<T>() when its menu item is
// first chosen. A dialog class T must take the parent widget as its only constructor
// argument.
//
// The menu items are the members named below, each connected to the handler of the same
// name with "Click" appended. A handler whose dialog is still to come holds only what the
// main window does after that dialog; the dialog call goes in front of it, for example
//   void MainWindow::Scheiben1Click() { Form<TargetGridWindow>().exec(); SaveAfterTargetDialog(); }
#include <QMainWindow>
#include <QPointer>
#include <climits>

class QAction;
class QLabel;
class QMenu;
namespace platform {
class TerminationSignals;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Datei"
    QMenu* Datei1;
    QAction* Turnierdateiladen1;  // "Turnierdatei laden..."
    QMenu* Gruppeladen1;          // "Gruppe laden"
    QAction* N1Gruppe1;           // "1. Gruppe" ... "6. Gruppe"
    QAction* N2Gruppe1;
    QAction* N3Gruppe1;
    QAction* N4Gruppe1;
    QAction* N5Gruppe1;
    QAction* N6Gruppe1;
    QAction* NeuesTurnier1;           // "Neues Turnier..."
    QAction* NeueGruppe1;             // "Neue Gruppe"
    QAction* Speichern1;              // "Speichern"
    QMenu* WeitereFunktionen1;        // "Weitere Funktionen"
    QAction* TurnierladenmitUpdate1;  // "Turnier laden mit Update"
    QAction* Ringeloesch1;            // "Ringe löschen"
    QAction* Mannloesch1;             // "Mannschaften löschen"
    QAction* Turnierartndern1;        // "Turnierart ändern"
    QAction* SaveDateiladen1;         // "Save-Datei laden"
    QAction* V7toV8;                  // "V7 nach V8 umwandeln"
    QAction* LetzteDatei1;            // "Letzte Datei"
    QAction* Beenden1;                // "Beenden"
    // "Info"
    QMenu* Info1;
    QAction* ListenkopfTurnier1;  // "Listenkopf Turnier..."
    QAction* ListenkopfGruppe1;   // "Listenkopf Gruppe..."
    QAction* ZusatzStartkarte1;   // "Zusatz für Startkarte..."
    QAction* SStartgeld1;         // "Startgeld, Klassenbez.,..."
    QAction* MKLNamen1;           // "Mannschaftsklassen"
    // "Einteilung"
    QMenu* Einteilung1;
    QAction* Scheiben1;      // "Scheiben..."
    QAction* Mannschaften1;  // "Mannschaften..."
    QAction* Startlisten1;   // "Startlisten" (on the menu bar)
    QAction* Anwesenheit1;   // "Anwesenheit" (on the menu bar)
    // "Ringe"
    QMenu* Ringe1;
    QAction* Ringein1;     // "Eingabe..."
    QAction* Korrektur1;   // "Korrektur..."
    QAction* Exter1;       // "Externe Daten einlesen"
    QAction* Ergebnisse1;  // "Ergebnisse" (on the menu bar)
    // "Extras"
    QMenu* Extras1;
    QAction* Schusszettel1;    // "Schusszettel"
    QAction* Startkarten1;     // "Startbenachrichtigungen"
    QAction* Finalliste1;      // "Finalliste"
    QMenu* Doppelrunde1;       // "Auswertung für Doppelrunde"
    QAction* N2Turnierladen1;  // "1. Turnier hinzuladen"
    // "Optionen"
    QMenu* Optionen1;
    QAction* RingOption1;     // "Eingabe, Urkunden, usw..."
    QAction* Export1;         // "Ergebnis exportieren"
    QMenu* Urkunde1;          // "Datei für Urkunden Einzel"
    QAction* AktGrupp1;       // "Aktuelle Gruppe"
    QAction* AllGrupp1;       // "Alle Gruppen"
    QAction* Urkunde2;        // "Datei für Urkunden Mannsch."
    QAction* ListenachHTML1;  // "Liste nach HTML"
    QAction* Turniereditor1;  // "Tabelleneditor..."
    QAction* Namensliste1;    // "Namensliste ergänzen"
    // "Hilfe"
    QMenu* Hilfe1;
    QAction* Inhalt1;  // "Inhalt"
    QAction* Ueber1;   // "Über ZORMEK"

    // The three panels of the status bar: output medium, country scoring, out of competition.
    QLabel* StatusPanel[3];

    // The item "n. Gruppe" (1..6).
    QAction* GroupItem(int n) const;

    // Menu handlers. Turnierdateiladen1Click serves "Turnierdatei laden...", "Turnier laden
    // mit Update" and "Save-Datei laden" and tells them apart by `item`; Urkunde1Click serves
    // "Aktuelle Gruppe" and "Alle Gruppen" the same way.
    void Turnierdateiladen1Click(QAction* item);
    void Gruppeladen1Click();
    void N1Gruppe1Click(int group);
    void NeuesTurnier1Click();
    void NeueGruppe1Click();
    void Speichern1Click();
    void Ringeloesch1Click();
    void Mannloesch1Click();
    void Turnierartndern1Click();
    void V7toV8Click();
    void LetzteDatei1Click();
    void Beenden1Click();
    void ListenkopfTurnier1Click();
    void ListenkopfGruppe1Click();
    void ZusatzStartkarte1Click();
    void SStartgeld1Click();
    void MKLNamen1Click();
    void Scheiben1Click();
    void Mannschaften1Click();
    void Startlisten1Click();
    void Anwesenheit1Click();
    void Ringein1Click();
    void Korrektur1Click();
    void Exter1Click();
    void Ergebnisse1Click();
    void Schusszettel1Click();
    void Startkarten1Click();
    void Finalliste1Click();
    void N2Turnierladen1Click();
    void RingOption1Click();
    void Export1Click();
    void UrkGruppWahl1();
    void Urkunde1Click(QAction* item);
    void Urkunde2Click();
    void ListenachHTML1Click();
    void Turniereditor1Click();
    void Namensliste1Click();
    void Inhalt1Click();
    void Ueber1Click();

    // At the first activation: the caption, the About box until its timer closes it.
    void FormActivate();

    // What follows the list-header dialogs (`accepted`: closed with OK), as their menu
    // handlers take it (main/SaveAfterDialog.h).
    void AfterTournamentHeaderDialog(bool accepted);
    void AfterGroupHeaderDialog(bool accepted);

    // Enables the 22 items that need a tournament; nothing disables them again.
    void EnableTournamentItems();
    // The menu items that need an open tournament.
    QList<QAction*> TournamentItems() const;

    // "Letzte Datei" takes `text` as its caption and is enabled.
    void SetLastFileItem(const QString& text);

    // The end that nobody is there to answer (SIGTERM, SIGHUP, the session's end): the
    // windows open over the main window are closed, innermost first, each in its own turn of
    // the event loop (a message box or file dialog as by its Cancel, or No), then the main
    // window closes as by "Beenden" and the event loop ends with 0. Asked again while it
    // runs, nothing happens.
    void EndUnattended();
    // The end when the display has gone (the X server ended before the program): no turn of
    // the event loop is left, so the end runs at once, as far as it can without one. The
    // windows open over the main window are closed, innermost first (a value in the target
    // window's cell editor is committed as by its close box), every box they show on the way
    // is answered as by its Cancel (or No) at once, then the exit runs as for "Beenden".
    // The code after each window's exec() does not run; the windows keep the data model
    // whole as they go, for this end and the session manager's early save.
    void EndAtOnce();
    // The session manager asks for the data before the session ends (SaveBeforeSessionEnd).
    void SaveForSessionManager();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenu();
    void ShowPanel(int panel, const QString& text);
    void Exit();
    void EndAfterFatalError();
    void EndUnattendedStep();
    void EndWithoutDisplay();

    platform::TerminationSignals* terminationSignals = nullptr;

    bool activating = false;
    bool exited = false;
    bool endingUnattended = false;
    // The level of the event loop below every window open over the main window, as the
    // unattended end has found it, and the turns it has waited for an exec() to return.
    int baseLoopLevel = INT_MAX;
    int turnsWaited = 0;
};

// The main window while it exists.
extern MainWindow* ZORMMAIN;

// The one object of dialog class T, made with the main window as its parent when first
// asked for.
template <class T> T& Form()
{
    static QPointer<T> form;
    if (!form)
        form = new T(ZORMMAIN);
    return *form;
}
