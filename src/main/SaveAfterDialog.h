#pragma once
// When the main window writes the tournament file around its dialogs. The dialogs change the
// data model and set DataModified; these steps decide, after each dialog has closed, whether
// the file is saved, and the exit saves what is left.
//
// A save that fails keeps DataModified set, on every path: the save has reported it and the
// program is ending. Once it is ending, a failed save of the tournament's own file is not
// tried again.

// "Save when changed": when DataModified is set, SaveTournamentFile(TournamentFilePath).
// True when nothing is left unsaved.
bool SaveWhenChanged();

// After the target dialog: the current group's places are counted (CountGroupArchers),
// then save when changed.
void SaveAfterTargetDialog();

// Before the check-in dialog: it starts unmodified, so that what it changes is saved after it.
void BeforeCheckInDialog();

// After "Listenkopf Turnier" (`accepted`: closed with "OK"): when accepted and modified,
// save; then a current group's header whose title, subtitle, date and place are all blank
// takes the tournament's four lines, and is saved again. Cancelled: nothing, DataModified
// stays as it is.
void SaveAfterTournamentHeaderDialog(bool accepted);

// After "Listenkopf Gruppe": when accepted and modified, save. Then DataModified is
// cleared, whether accepted or not, unless the save failed.
void SaveAfterGroupHeaderDialog(bool accepted);

// The exit: saves a modified open tournament (unless that save already failed while the
// program is ending: what has changed since that save's rescue copy then goes into another
// one, and a "Warnung" box names it), writes the settings file, clears DataModified and
// releases the class names.
void SaveAtExit();

// The session is about to end, and may still be cancelled: a modified open tournament is
// saved as it stands (unless that save already failed while the program is ending) and the
// settings file is written, but DataModified stays as it was, so that the dialog still open
// and the exit save again as they always do. The data model and the lock stay as they are.
void SaveBeforeSessionEnd();
