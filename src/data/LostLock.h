#pragma once
// A tournament whose lock this program no longer holds: deleted by hand while this program
// was stopped (a laptop that slept), and taken by another ZORMEK since. Its files belong to
// that ZORMEK now: nothing more is written to them from here. The tournament stays open in
// memory, so that the organiser can save it under another name.
#include <QString>

namespace platform {
struct OwnLockCheck;
}

// Whether the files of `tournamentFile` must not be written because its lock has been lost;
// says so when they must not: each time, or without `tellEachTime` (a check-in, scan after
// scan) only when it has not been said since the lock was lost. One read of the lock file.
bool RefusedForLostLock(const QString& tournamentFile, bool tellEachTime = true);

// Says that the lock of `tournamentFile` has been lost, as `check` found it.
void ShowLostLock(const QString& tournamentFile, const platform::OwnLockCheck& check);

// At the end of the program (or the session's early save): whether the lock of
// `tournamentFile` has been lost. What is in memory is then kept as a rescue copy
// (RescueCopy.h) rather than written over the other ZORMEK's work, and the message says
// where; a copy already written of the tournament as it is now is not written again.
bool KeptAsRescueCopyForLostLock(const QString& tournamentFile);
