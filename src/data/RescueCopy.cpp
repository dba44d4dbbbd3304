/*
 * Keeps the tournament held in memory as a rescue copy when it cannot be saved under its own name.
 * WriteRescueCopy takes the file bytes and tries the rescue folders in turn, and WriteInto gives
 * the copy a name that no other file holds. The file-scope hash and path of the last copy let
 * RescueCopyIsCurrent skip writing the same tournament twice in one run. Each copy's name is added
 * to a notes file in its folder, which TellOfRescueCopies reads, reports and removes at the next
 * start.
 */
#include "data/RescueCopy.h"

#include "data/Globals.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

// The same name is used in every rescue folder, beside the copies it lists; TellOfRescueCopies
// removes it once read.
const QString NotesName = QStringLiteral("zormek-rettung.txt");
// How many names a copy tries when the one before is taken.
constexpr int NamesTried = 100;

// The fingerprint of the bytes of the last copy this run wrote.
QByteArray lastCopied;
QString lastCopy;  // where it lies

// The program folder comes first and the user's data folder second, and a user folder equal to
// ProgramDir is not listed twice; with neither known the list is empty and no copy is tried.
QStringList RescueFolders()
{
    QStringList folders;
    if (!ProgramDir.isEmpty())
        folders << ProgramDir;
    const QString user = RescueFolderOfUser();
    if (!user.isEmpty() && !folders.contains(user))
        folders << user;
    return folders;
}

// Writes `bytes` into `folder` under a name of its own from `stem`; the copy's file name, or
// empty.
QString WriteInto(const QString& folder, const QString& stem, const QByteArray& bytes)
{
    // A missing folder is created with its parents; a path that is no folder and cannot be made
    // gives empty, and the caller tries the next folder.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return {};
    QString temp;
    // The bytes go to a .tmp file first and are moved to a free name afterwards; temp receives the
    // path of the file written, which the renames below use.
    if (platform::WriteNewFile(folder + u'/' + stem + QStringLiteral(".tmp"), bytes, temp)
        != platform::NewFileResult::Written)
        return {};
    // Names tried in turn are "<stem>.td8", "<stem>-2.td8", up to "<stem>-100.td8", so two copies
    // made in the same second still get distinct names.
    for (int n = 1; n <= NamesTried; ++n) {
        const QString name = stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".td8");
        const QString path = folder + u'/' + name;
        if (!platform::NothingAt(path))
            continue;
        // When the rename fails but the name is still free, the failure is not a taken name, so no
        // later number is tried; when something now lies there, the next number is tried.
        if (!platform::RenameNoReplace(temp, path)) {
            if (platform::NothingAt(path))
                break;
            continue;
        }
        // The new name must reach the disk before it is reported; if the sync fails, the result is
        // empty and the next folder is tried.
        if (!platform::SyncFolderOf(path))
            return {};
        return name;
    }
    // Reached after all 100 names were taken or a rename could not be done: the .tmp file is
    // removed.
    platform::RemoveFile(temp);
    return {};
}

}  // namespace

QString RescueFolderOfUser()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Empty when no writable data location is known, and RescueFolders then leaves it out.
    return data.isEmpty() ? QString() : data + QStringLiteral("/zormek");
}

QString WriteRescueCopy(const QString& tournamentPath)
{
    const QByteArray bytes = TournamentFileBytes();
    // Only the last suffix is dropped ("Kreis.2.td8" gives "Kreis.2"); an empty or nameless path
    // falls back to "Turnier".
    QString base = QFileInfo(tournamentPath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Turnier");
    const QString stem =
        base + QStringLiteral("-Rettungskopie-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& folder : RescueFolders()) {
        const QString name = WriteInto(folder, stem, bytes);
        if (name.isEmpty())
            continue;
        // Hash and path change only after a successful copy; a failed call leaves the record of
        // the earlier copy in place.
        lastCopied = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        lastCopy = folder + u'/' + name;
        // The copy is there whether or not its note can be written: the message names it.
        platform::AppendDurably(folder + u'/' + NotesName, name.toUtf8() + '\n', true, tournamentPath);
        return folder + u'/' + name;
    }
    return {};
}

bool RescueCopyIsCurrent()
{
    // True only after a copy this run whose file still exists and whose SHA-256 equals that of the
    // bytes the tournament would write now; the file on disk is not reread.
    return !lastCopied.isEmpty() && QFileInfo::exists(lastCopy)
           && QCryptographicHash::hash(TournamentFileBytes(), QCryptographicHash::Sha256) == lastCopied;
}

QString WriteRescueCopyIfChanged(const QString& tournamentPath)
{
    if (RescueCopyIsCurrent())
        return {};
    return WriteRescueCopy(tournamentPath);
}

QString RescueCopyNote(const QString& copy)
{
    // Both texts begin with two line breaks so that they can be appended to the caller's message.
    if (copy.isEmpty())
        return QStringLiteral("\n\nEine Rettungskopie des Turniers konnte weder im Programmverzeichnis noch in %1 "
                              "geschrieben werden.")
            .arg(QDir::toNativeSeparators(RescueFolderOfUser()));
    return QStringLiteral("\n\nDas Turnier wurde als Rettungskopie gespeichert:\n%1\nSie lässt sich mit "
                          "\"Turnierdatei laden...\" öffnen.")
        .arg(QDir::toNativeSeparators(copy));
}

void TellOfRescueCopies()
{
    QStringList copies;
    for (const QString& folder : RescueFolders()) {
        const QString notes = folder + u'/' + NotesName;
        QFile file;
        // A folder without a notes file that can be opened is skipped.
        if (!platform::OpenOwnFileForReading(file, notes, QString()))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (const QByteArray& line : lines) {
            // Trimming also removes a CR left by a CR LF line end.
            const QString name = QString::fromUtf8(line).trimmed();
            // A name only: nothing outside the folder is named by a note.
            if (name.isEmpty() || name.contains(u'/'))
                continue;
            const QString path = folder + u'/' + name;
            // Only copies still on disk are reported, and a name noted twice is reported once.
            if (!platform::NoFileAt(path) && !copies.contains(path))
                copies << path;
        }
        // The notes go even when none of their copies remain, so the same copies are not reported
        // again at the next start.
        platform::RemoveFile(notes);
    }
    // With no copy found, no box is shown.
    if (copies.isEmpty())
        return;
    QStringList shown;
    for (const QString& copy : copies)
        shown << QDir::toNativeSeparators(copy);
    platform::Messages().Warning(
        QStringLiteral("ZORMEK konnte ein Turnier zuletzt nicht unter seinem Namen speichern und hat es als "
                       "Rettungskopie gespeichert:\n%1\nSie lässt sich mit \"Turnierdatei laden...\" öffnen.")
            .arg(shown.join(u'\n')));
}
