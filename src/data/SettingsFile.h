#pragma once
// The settings file "zormek.ini" in the program folder: one keyword line per setting, 8-bit
// text, lines separated by CR LF. Kept apart from the start-up so that every layer that
// changes an option can write it.
#include <QByteArray>
#include <QString>

// ProgramDir/zormek.ini.
QString SettingsFilePath();

// True when the settings file read by InitProgram held a ZULETZT line: the menu item
// "Letzte Datei" is then enabled with LastFile as its caption.
extern bool LastFileLineRead;

// Applies the keyword lines of a settings file's bytes to the options (used by InitProgram).
// Values that would index a table outside its size are taken as their defaults:
// AUSGABE outside 0..2 and AUSSERK outside 0..1 give 0, an URKUNDE separator outside 0..1
// gives 0 (tab), FONT outside 0..3 gives 1 (Arial). Other numbers are taken as read.
// A text value (NETZ, ZULETZT, DATADIR) is the rest of its line, at most 249 characters,
// without white space and control characters at either end.
void ReadSettingsText(const QByteArray& bytes);

// The bytes of the settings file for the values in use.
QByteArray SettingsFileBytes();

// Writes ProgramDir/zormek.ini. When it cannot be written, nothing is reported and a
// settings file already there stays as it was.
void WriteSettingsFile();
