#include "data/AttendanceLog.h"

#include "data/Globals.h"
#include "data/LostLock.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"

#include <QFile>
#include <QtEndian>

int32_t AttendanceLogOpen = 0;
QString AttendanceLogPath;
char16_t AttendanceLogPathW[256];

namespace {

// Whether the journal's name has reached the disk since its path was built: until then every
// append syncs the folder as well, so that a journal just made cannot vanish with a power cut.
bool LogFolderSynced = false;

void BuildLogPath()
{
    AttendanceLogPath = TournamentBasePath + QStringLiteral(".log");
    SetText(AttendanceLogPathW, AttendanceLogPath);
    LogFolderSynced = false;
}

}  // namespace

void StartAttendanceLog() { AttendanceLogOpen = 0; }

bool AppendAttendanceRecord(int index, int status)
{
    if (!AttendanceLogOpen) {
        BuildLogPath();
        AttendanceLogOpen = 1;
    }
    const AttendanceLogRecord entry{index, status};
    char record[AttendanceLogRecordSize];
    qToLittleEndian<qint32>(entry.Index, record);
    qToLittleEndian<qint32>(entry.Status, record + 4);
    // The check-in window shows a change only after this returns: the record is on the disk
    // by then. Something other than a file of its own under the journal's name (a FIFO would
    // hold the check-in until somebody read it; a link, put there by anyone who can write to
    // the folder, would take the records to another file or into the tournament file) is a
    // journal that cannot be written.
    // Told once, not at every scan of a check-in.
    if (RefusedForLostLock(TournamentFilePath, false))
        return false;
    if (!platform::AppendDurably(
            AttendanceLogPath, QByteArray(record, sizeof record), !LogFolderSynced, TournamentFilePath))
        return false;
    LogFolderSynced = true;
    return true;
}

void DeleteAttendanceLog()
{
    if (!AttendanceLogPath.isEmpty() && QFile::exists(AttendanceLogPath))
        QFile::remove(AttendanceLogPath);
}

void ReplayAttendanceLog()
{
    BuildLogPath();
    // Only a name nothing stands at means "no journal": a link there, even one that leads
    // nowhere, is a journal that cannot be read, and so is the tournament file under it.
    if (platform::NothingAt(AttendanceLogPath))
        return;
    QFile f;
    if (!platform::OpenOwnFileForReading(f, AttendanceLogPath, TournamentFilePath)) {
        ShowWarning(QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht gelesen werden.").arg(AttendanceLogPath));
        return;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        ShowWarning(QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht gelesen werden.").arg(AttendanceLogPath));
        return;
    }
    f.close();
    // Only whole records count; an incomplete one at the end stems from a crash.
    for (qsizetype at = 0; at + AttendanceLogRecordSize <= bytes.size(); at += AttendanceLogRecordSize) {
        const AttendanceLogRecord entry{qFromLittleEndian<qint32>(bytes.constData() + at),
                                        qFromLittleEndian<qint32>(bytes.constData() + at + 4)};
        if (entry.Index < 1 || entry.Index > MaxGroups * SlotsPerGroup || entry.Status < StatusEmpty
            || entry.Status > StatusPresent)
            continue;
        Archers[entry.Index].Status = entry.Status;
    }
    if (SaveTournamentFile(TournamentFilePath) != 0 || platform::ProgramEndRequested())
        return;
    QFile::remove(AttendanceLogPath);
}
