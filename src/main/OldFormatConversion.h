#pragma once
// The menu command that turns an old-format tournament into a tournament file; the reading
// itself is data/OldFormatImport.h.
class TournamentWindow;

// "Datei" > "Weitere Funktionen" > "V7 nach V8 umwandeln": asks for the old main file,
// reads it with its group files, counts the places and saves the tournament under a
// ".td8" name the user chooses. The saved tournament then is the open one (its file,
// caption and menus), so that later saves go to it and never over the old files; when the
// old files are refused or the save is cancelled, the tournament open before is restored.
void ConvertOldTournamentCommand(TournamentWindow& window);
