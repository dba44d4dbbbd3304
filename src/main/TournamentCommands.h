#pragma once
// The commands of the "Datei" menu that open, create, extend, switch, clear and copy
// tournaments. They work on the global data model; what they change in the main window
// (menu items, caption, "Letzte Datei") goes through TournamentWindow, so they run without
// widgets. Every command that fails through FatalError goes no further.
#include <QString>

class TournamentWindow {
public:
    virtual ~TournamentWindow() = default;
    // Enables the 22 menu items that need a tournament.
    virtual void EnableTournamentItems() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // "Letzte Datei" takes the text as its caption and is enabled.
    virtual void SetLastFileItem(const QString& caption) = 0;
};

// The path without the extension of its file name (a dot in a folder name is no extension).
QString BasePathOf(const QString& path);

// ProgramTitle + "           Turnier: " + name, and " - Gruppe n" when group > 0.
QString TournamentCaption(const QString& name, int group = 0);

// Takes `path` as the file of the tournament this program has open, with the lock that
// keeps every other ZORMEK from opening it too. Each command that makes a tournament the
// open one calls it before it changes anything; the lock of the tournament open before is
// given up then. False, after a warning, when another ZORMEK has the tournament open (here or
// on another computer, which the warning names) or the lock left by an ended one may not be
// removed here: nothing changes and the tournament open before stays open. Where no lock can
// be made (a read-only folder) the tournament opens without one.
bool ClaimTournamentFile(const QString& path);

// Prepares the data model and the window for the file named by TournamentFilePath.
void ResetForTournamentFile(TournamentWindow& window);

enum class LoadKind { Plain, WithUpdate, Backup };

// "Turnierdatei laden...", "Turnier laden mit Update", "Save-Datei laden".
void LoadTournamentCommand(TournamentWindow& window, LoadKind kind);
// "Letzte Datei".
void LoadLastFileCommand(TournamentWindow& window);
// "1. Gruppe" ... "6. Gruppe".
void SelectGroupCommand(TournamentWindow& window, int group);
// "Neues Turnier..." after its dialog closed with OK: asks for the file and creates it.
void NewTournamentCommand(TournamentWindow& window, int typeNo, const QString& tableSetCode);
// "Neue Gruppe".
void NewGroupCommand(TournamentWindow& window);
// "Ringe löschen" (current group) and "Mannschaften löschen".
void ClearScoresCommand();
void ClearTeamsCommand();

// Writes the tournament to another file without touching the open tournament's own
// ".td8" and ".ts8": the backup kept beside `path` is that file's own previous version.
// The open tournament's pending changes stay marked for its own file. Returns false when
// the write failed (FatalError shown), and, with a warning like that of ClaimTournamentFile
// (it ends with the save it refuses) and nothing written, when the file is locked by another
// ZORMEK. The open tournament's own file, under any name, is saved as the open tournament.
bool SaveTournamentCopy(const QString& path);
// "Speichern" (SaveCopyDialog's button): asks for a file and saves a copy there.
void SaveCopyCommand();

// The change of type: after the new file was chosen, reads type `typeText` of the
// tournament's table set, writes the tournament to `path` and ends the program. A text
// that is no whole number shows the conversion error, a file locked by another ZORMEK the
// warning of SaveTournamentCopy, and the open tournament's own files (under any name) are
// refused: nothing changes and the program goes on (false).
bool ChangeTournamentType(const QString& typeText, const QString& path);
// "OK" of ChangeTypeDialog: asks for the new file (in ProgramDir/turniere), then changes the type.
void ChangeTournamentTypeCommand(const QString& typeText);

// The file-dialog filters of the tournament files.
extern const QString TournamentFileFilter;  // open: "(*.td8)"
extern const QString BackupFileFilter;      // open: "(*.ts8)"
extern const QString TournamentSaveFilter;  // save: "( *.td8)"

// The platform's message when a text is not a whole number.
void ShowConversionError(const QString& text);
// The whole number of a text as the platform converts it (blanks before it, a sign,
// digits and nothing else); false for anything else.
bool ConvertWholeNumber(const QString& text, int& value);
