/*
 * Decides whether a tournament's files may still be written by asking the platform whether its
 * lock was lost, and builds the warning that says so. RefusedForLostLock serves saves during the
 * session and keeps a file-wide flag of whether the loss has been told.
 * KeptAsRescueCopyForLostLock serves the program's end, where a rescue copy takes the place of the
 * save.
 */
#include "data/LostLock.h"

#include "data/Messages.h"
#include "data/RescueCopy.h"
#include "platform/TournamentLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether a lost lock has been told of since the last one that was not.
bool told = false;

// What the warning says of a lost lock, up to what the organiser can do now.
QString LostLockText(const QString& tournamentFile, const platform::OwnLockCheck& check)
{
    // Names the other computer only when the check found one and knows its host name; otherwise
    // the text says the lock was deleted or taken over.
    const QString now = check.namesAnotherComputer && !check.holder.hostName.isEmpty()
                            ? QStringLiteral("Das Turnier ist jetzt auf dem Computer %1 in ZORMEK geöffnet.")
                                  .arg(check.holder.hostName)
                            : QStringLiteral("Sie wurde gelöscht oder von einem anderen ZORMEK übernommen.");
    return QStringLiteral("Das Turnier %1 wurde nicht gespeichert: Seine Sperrdatei %2 gehört nicht mehr zu diesem "
                          "ZORMEK. %3 Damit dort nichts überschrieben wird, schreibt dieses ZORMEK nicht mehr in "
                          "das Turnier.")
        .arg(QFileInfo(tournamentFile).fileName(), QDir::toNativeSeparators(tournamentFile + QStringLiteral(".lock")),
             now);
}

}  // namespace

bool RefusedForLostLock(const QString& tournamentFile, bool tellEachTime)
{
    platform::OwnLockCheck check;
    if (!platform::LockLostFor(tournamentFile, check)) {
        // Clearing the flag here means a later loss is told again, even when calls pass
        // tellEachTime as false.
        told = false;
        return false;
    }
    if (tellEachTime || !told)
        ShowLostLock(tournamentFile, check);
    told = true;
    return true;
}

void ShowLostLock(const QString& tournamentFile, const platform::OwnLockCheck& check)
{
    ShowWarning(LostLockText(tournamentFile, check)
                + QStringLiteral(" Es bleibt hier geöffnet: Speichern Sie es mit \"Speichern\" unter einem anderen "
                                 "Namen."));
}

bool KeptAsRescueCopyForLostLock(const QString& tournamentFile)
{
    platform::OwnLockCheck check;
    if (!platform::LockLostFor(tournamentFile, check))
        return false;
    // When RescueCopyIsCurrent reports true, no copy is written and nothing is shown.
    if (RescueCopyIsCurrent())
        return true;
    ShowWarning(LostLockText(tournamentFile, check) + RescueCopyNote(WriteRescueCopy(tournamentFile)));
    return true;
}
