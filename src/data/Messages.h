#pragma once
// The program's two message helpers.
#include <QString>

// A beep and a "Warnung" box; the caller goes on when it is closed.
int ShowWarning(const QString& text);
// A "Fehler" box; then the program ends once the current user action has been handled.
void FatalError(const QString& text);
