#pragma once
// A tournament whose lock this program no longer holds: deleted by hand while this program
// was stopped (a laptop that slept), and taken by another ZORMEK since. Its files belong to
// that ZORMEK now: nothing more is written to them from here. The tournament stays open in
// memory, so that the organiser can save it under another name.
#include <QString>

// Whether the files of `tournamentFile` must not be written because its lock has been lost;
// says so when they must not. One read of the lock file.
bool RefusedForLostLock(const QString& tournamentFile);
