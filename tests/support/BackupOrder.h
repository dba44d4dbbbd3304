#pragma once
// Checks the order of a writer's file calls (as FileCallsDouble records them) that keeps the
// previous version of a file under a backup name: a file system may write the changes of a
// folder in any order, so the rename that replaces the file must come after a sync of the
// folder that itself came after every change of a backup name. Otherwise a power cut can keep
// the new file and lose the backup that held the version before it.
#include <QString>
#include <QStringList>

namespace testsupport {

// Empty when every "rename <x> <target>" comes after an "fsync folder" that follows the last
// earlier call naming one of `backupNames` (a link or rename to it, its removal, ...); else
// the calls and what is wrong with them.
inline QString BackupSyncedBeforeReplacing(const QStringList& calls, const QString& target,
                                           const QStringList& backupNames)
{
    const auto namesBackup = [&](const QString& call) {
        const QStringList words = call.split(u' ');
        for (qsizetype w = 1; w < words.size(); ++w)
            if (backupNames.contains(words[w]))
                return !call.startsWith(QStringLiteral("fsync "));
        return false;
    };
    qsizetype lastBackupChange = -1;
    bool syncedSince = true;
    bool replaced = false;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const QString& call = calls[i];
        if (call.startsWith(QStringLiteral("rename ")) && call.endsWith(u' ' + target)) {
            replaced = true;
            if (!syncedSince)
                return QStringLiteral("\"%1\" (call %2) comes before the folder is synced after \"%3\":\n%4")
                    .arg(call)
                    .arg(i + 1)
                    .arg(calls[lastBackupChange], calls.join(u'\n'));
        } else if (namesBackup(call)) {
            lastBackupChange = i;
            syncedSince = false;
        } else if (call == QStringLiteral("fsync folder")) {
            syncedSince = true;
        }
    }
    if (!replaced)
        return QStringLiteral("no rename replaces %1:\n%2").arg(target, calls.join(u'\n'));
    return QString();
}

}  // namespace testsupport
