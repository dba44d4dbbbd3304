#pragma once
// While the lock of a tournament that is still being written is watched (a few seconds at
// most), the main window shows that it waits: a busy cursor and a line in its status bar, and
// it keeps painting itself. What the organiser types or clicks meanwhile waits until the
// lock has been judged, as do the program's other events.
class QMainWindow;

// Shows the watch in `window` from now on, until ClearLockWatchNotice.
void ShowLockWatchIn(QMainWindow* window);
void ClearLockWatchNotice();
