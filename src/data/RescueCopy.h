#pragma once
// When the tournament cannot be written at its own name (a full stick, a folder that may not
// be written, a share gone), what is in memory is kept as a rescue copy: the whole tournament
// file (TournamentFileBytes) under a new name, "<name>-Rettungskopie-<date>-<time>.td8", in
// the program folder, or where that takes no file, in the user's data folder
// (~/.local/share/zormek). It never replaces a file, and it is on the disk (synced, its
// folder too) before its name is told. Loading it is an ordinary "Turnierdatei laden...".
//
// Each copy is noted in "zormek-rettung.txt" beside it (its file name, a line each), so that
// the next start of the program tells of it (TellOfRescueCopies) also when nobody saw the
// message of the run that wrote it (an end by a shutdown).
#include <QString>

// Writes the rescue copy of the tournament whose file is `tournamentPath` (it gives the
// copy its name) and returns the path it lies at; empty when no folder took it.
QString WriteRescueCopy(const QString& tournamentPath);

// As WriteRescueCopy, when the tournament in memory differs from the last rescue copy this
// run wrote (or none was written); empty when nothing was written.
QString WriteRescueCopyIfChanged(const QString& tournamentPath);

// Whether the last rescue copy this run wrote still lies there and holds the tournament in
// memory as it is now.
bool RescueCopyIsCurrent();

// What a message adds about the copy: where it lies (`copy`), or, when empty, that none
// could be written. Begins with an empty line.
QString RescueCopyNote(const QString& copy);

// At the start: tells in a "Warnung" box of the rescue copies noted in the program folder and
// in the user's data folder that still lie there, and takes the notes away.
void TellOfRescueCopies();

// The folder the copies go to when the program folder takes none.
QString RescueFolderOfUser();
