#include "main/TournamentCommands.h"

#include "data/AttendanceLog.h"
#include "data/ClassTables.h"
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/ListHeaderCopy.h"
#include "data/Messages.h"
#include "data/PlaceTests.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/FileDialogs.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"
#include "tables/TableSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>

const QString TournamentFileFilter = QStringLiteral("Turnierdateien (*.td8)|*.td8|Alle Dateien (*.*)|*.*");
const QString BackupFileFilter = QStringLiteral("Turnierdateien (*.ts8)|*.ts8|Alle Dateien (*.*)|*.*");
const QString TournamentSaveFilter = QStringLiteral("Turnierdateien ( *.td8)|*.td8|Alle Dateien (*.*)|*.*");

namespace {

const QString FileMissing = QStringLiteral("Datei nicht vorhanden");

qsizetype LastSeparator(const QString& path) { return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')); }

QString FolderOf(const QString& path)
{
    const qsizetype separator = LastSeparator(path);
    return separator == 0 ? path.left(1) : path.left(std::max<qsizetype>(separator, 0));
}

QString WithTournamentSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".td8") : path;
}

bool IsExistingFile(const QString& path) { return !platform::NoFileAt(path); }

// The folder the next dialog and "Letzte Datei" start in once the tournament file `file` has
// been reached by a name in `folder`: that folder as it is written (a relative DATADIR, as a
// program folder carried on a stick has it, stays relative, and still finds the file wherever
// the stick is mounted next), unless a link at the name led into another folder, which then
// holds the tournament.
QString FolderReachedThrough(const QString& folder, const QString& file)
{
    const QString fileFolder = FolderOf(file);
    const std::optional<platform::FileIdentity> named = platform::IdentityOf(folder);
    return named && named == platform::IdentityOf(fileFolder) ? folder : fileFolder;
}

// The file that a name chosen for a tournament makes the tournament's: a symbolic link at the
// name is followed to the file it leads to, as an editor saves through a link. The lock, the
// backups, the check-in journal and every save then lie beside that file and write it, the
// caption names it, and a second ZORMEK that reaches it by any name finds it open. Each
// command takes it once, where it decides which file the tournament is; the names beside it
// (backups, journal, lock) are the program's own and never followed.
// `loop` is set when the name is a loop of links, which leads to no file.
QString TournamentFileAt(const QString& chosen, bool* loop = nullptr) { return platform::FileBehindLinks(chosen, loop); }

// Whether `a` and `b` name one file: also one reached under another spelling on a file
// system that folds case, or through another path to its folder.
bool SamePath(const QString& a, const QString& b)
{
    if (platform::SameExistingFile(a, b))
        return true;
    const QFileInfo ia(a), ib(b);
    const QString ca = ia.canonicalFilePath(), cb = ib.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

// Whether `path` is the open tournament's file, under whatever name: its lock is the one this
// program holds, where the file system gives one file a number of its own per name (exFAT
// through FUSE).
bool IsOpenTournamentFile(const QString& path)
{
    return SamePath(path, TournamentFilePath) || platform::IsLockOfOpenTournament(path);
}

// Whether `path` is one of the open tournament's own files: its ".td8" or a name whose
// backups would be the tournament's own ".ts8" and ".tsa".
bool BelongsToOpenTournament(const QString& path, const QString& knownNotOpen)
{
    if (TournamentBasePath.isEmpty())
        return false;
    const auto normal = [](const QString& p) {
        const QFileInfo info(p);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return (folder.isEmpty() ? info.absolutePath() : folder) + QStringLiteral("/") + info.fileName();
    };
    if (normal(BasePathOf(path)) == normal(TournamentBasePath))
        return true;
    // The same base under another spelling or path: its tournament file is the open one.
    const QString suffix = TournamentFilePath.mid(TournamentBasePath.size());
    const QString tournamentFile = BasePathOf(path) + suffix;
    return tournamentFile != knownNotOpen && IsOpenTournamentFile(tournamentFile);
}

void RefuseOwnFile(const QString& path)
{
    ShowWarning(QStringLiteral("Die Datei %1 gehört zum geöffneten Turnier. Bitte wählen Sie einen anderen Namen.")
                    .arg(QFileInfo(path).fileName()));
}

// Refuses a chosen name, or the file a link there leads to, that is one of the open
// tournament's own files. The name counts as it stands as well: a link at the name of one of
// its backups is no way to another file.
bool RefusedAsOwnFile(const QString& chosen, const QString& file)
{
    for (const QString& name : {chosen, file}) {
        // The callers have found `file` to be no name of the open tournament's file.
        if (BelongsToOpenTournament(name, file)) {
            RefuseOwnFile(name);
            return true;
        }
        // The name as it stands is the file itself: one look is enough.
        if (file == chosen)
            break;
    }
    return false;
}

// Refuses a chosen name that can hold no tournament: a loop of links (`loop`), which a save
// would replace with a file, or a tournament's lock file (by its name, or one a link there leads
// to), which a save would overwrite and so open that tournament to every other ZORMEK.
bool RefusedAsNoTournamentName(const QString& chosen, const QString& file, bool loop)
{
    if (loop) {
        ShowWarning(QStringLiteral("Die Datei %1 ist eine Verknüpfung, die im Kreis führt. Bitte wählen Sie einen "
                                   "anderen Namen.")
                        .arg(QFileInfo(chosen).fileName()));
        return true;
    }
    for (const QString& name : {chosen, file}) {
        if (name.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive)) {
            ShowWarning(QStringLiteral("Die Datei %1 ist die Sperrdatei eines Turniers. Bitte wählen Sie einen anderen "
                                       "Namen.")
                            .arg(QFileInfo(name).fileName()));
            return true;
        }
    }
    return false;
}

// What a tournament file is claimed for: a refusal says what it refuses.
enum class TournamentUse { Open, Write };

QString RefusedUse(TournamentUse use, const QString& refusedOpening)
{
    return use == TournamentUse::Open ? refusedOpening : QStringLiteral("bevor Sie hier unter diesem Namen speichern.");
}

// Whether the lock of tournament file `path` lets this program open or write it; when not,
// says why.
bool MayUseTournamentFile(const platform::TournamentLockResult& lock, const QString& path, TournamentUse use)
{
    const QString name = QFileInfo(path).fileName();
    // Named only in a refusal: no look at the file system for a lock that lets the command on.
    const auto lockFile = [&path] { return QDir::toNativeSeparators(platform::TournamentLockPath(path)); };
    switch (lock.state) {
    case platform::TournamentLockState::Held:
    case platform::TournamentLockState::Unavailable: return true;
    case platform::TournamentLockState::HeldElsewhere:
        ShowWarning(QStringLiteral("Das Turnier %1 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort "
                                   "oder öffnen Sie dort ein anderes Turnier, %2")
                        .arg(name, RefusedUse(use, QStringLiteral("bevor Sie es hier öffnen."))));
        return false;
    case platform::TournamentLockState::HeldOnOtherComputer: {
        const platform::LockingComputer& other = lock.otherComputer;
        const QString computer =
            other.hostName.isEmpty()   ? QStringLiteral("auf einem anderen Computer")
            : other.namedLikeThisOne ? QStringLiteral("auf einem anderen Computer, der ebenfalls %1 heißt,").arg(other.hostName)
                                       : QStringLiteral("auf dem Computer %1").arg(other.hostName);
        ShowWarning(QStringLiteral("Das Turnier %1 ist %2 in ZORMEK geöffnet. Beenden Sie ZORMEK dort. Bleibt die "
                                   "Sperrdatei %3 danach zurück (etwa nach einem Absturz dort), löschen Sie sie, %4")
                        .arg(name, computer, lockFile(),
                             RefusedUse(use, QStringLiteral("bevor Sie das Turnier hier öffnen."))));
        return false;
    }
    case platform::TournamentLockState::Unreadable:
        ShowWarning(QStringLiteral("Das Turnier %1 ist gesperrt. Seine Sperrdatei %2 darf hier nicht gelesen werden, daher "
                                   "lässt sich nicht feststellen, ob das ZORMEK, das sie angelegt hat, noch läuft. Ist es "
                                   "beendet, lassen Sie die Sperrdatei von ihrem Besitzer oder einem Administrator "
                                   "löschen, %3")
                        .arg(name, lockFile(), RefusedUse(use, QStringLiteral("bevor Sie das Turnier hier öffnen."))));
        return false;
    case platform::TournamentLockState::NotALockFile:
        ShowWarning(QStringLiteral("Das Turnier %1 kann nicht gesperrt werden: Unter dem Namen seiner Sperrdatei %2 steht "
                                   "keine Datei, sondern etwa eine Verknüpfung oder ein Ordner. Entfernen Sie es, %3")
                        .arg(name, lockFile(), RefusedUse(use, QStringLiteral("bevor Sie das Turnier hier öffnen."))));
        return false;
    case platform::TournamentLockState::LeftUnremovable:
        ShowWarning(QStringLiteral("Das Turnier %1 war in einem ZORMEK eines anderen Benutzers geöffnet, das inzwischen "
                                   "beendet ist. Dessen Sperrdatei %2 darf hier nicht gelöscht werden. Lassen Sie sie von "
                                   "diesem Benutzer oder einem Administrator löschen, %3")
                        .arg(name, lockFile(), RefusedUse(use, QStringLiteral("bevor Sie das Turnier hier öffnen."))));
        return false;
    }
    return false;
}

// After a FatalError the program ends once this command is done; the exit must not write
// the half-prepared tournament over a file.
bool Failed()
{
    if (!platform::ProgramEndRequested())
        return false;
    DataModified = 0;
    return true;
}

// Whether the reader takes the file. A file it refuses is reported by it, and the
// tournament open before stays open as it was.
bool FileWillLoad(const QString& path)
{
    auto data = std::make_unique<TournamentFileData>();
    QFile file;
    if (platform::OpenRegularFileForReading(file, path) && ReadTournamentData(file, *data) == TournamentReadStatus::Ok)
        return true;
    const int32_t dbsv3d = Dbsv3dScoring;
    // The reader counts only a regular file as a file; a FIFO, socket or device under the
    // chosen name is refused here like a file that cannot be read.
    if (LoadTournamentFile(path) == LoadNoFile)
        platform::Messages().Error(
            QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)));
    Dbsv3dScoring = dbsv3d;
    return false;
}

bool Save()
{
    const bool saved = SaveTournamentFile(TournamentFilePath) == 0;
    return !Failed() && saved;
}

// Writes the tournament to `path`, a file other than the open tournament's own, without
// touching the open tournament's ".td8" and ".ts8". False when the write failed.
bool WriteCopy(const QString& path)
{
    // The backups are formed from the base path of the file being written: the copy's own
    // previous version becomes its ".ts8", the open tournament's backups stay as they are.
    const QString ownFile = TournamentFilePath;
    const QString ownBase = TournamentBasePath;
    const int32_t modified = DataModified;
    TournamentFilePath = path;
    TournamentBasePath = BasePathOf(path);
    SaveTournamentFile(path);
    TournamentFilePath = ownFile;
    TournamentBasePath = ownBase;
    // The open tournament's own file has not been written: its changes stay pending.
    DataModified = modified;
    return !Failed();
}

int ArchersOfGroup(int group) { return group >= 1 && group <= MaxGroups ? GroupArcherCount[group - 1] : 0; }

// "Turnier laden mit Update": the type's tables anew, the start fees carried by class
// number, then saved.
void UpdateTypeFromTables()
{
    OldClassCount = std::clamp(ClassCount, 0, MaxClassCount);
    for (int i = 0; i < OldClassCount; ++i) {
        OldClassCode[i] = ClassCode[i];
        OldClassStartFee[i] = ClassStartFee[i];
    }
    const bool read = ReadTournamentTables(TournamentTypeNo);
    if (Failed() || !read)
        return;
    for (int i = 0; i < ClassCount; ++i) {
        const int32_t* old = std::find(OldClassCode, OldClassCode + OldClassCount, ClassCode[i]);
        ClassStartFee[i] = old != OldClassCode + OldClassCount ? OldClassStartFee[old - OldClassCode] : 0.0f;
    }
    Save();
}

}  // namespace

QString BasePathOf(const QString& path)
{
    const qsizetype nameStart = LastSeparator(path) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? path.left(dot) : path;
}

QString TournamentCaption(const QString& name, int group)
{
    QString caption = ProgramTitle + QStringLiteral("           Turnier: ") + name;
    if (group > 0)
        caption += QStringLiteral(" - Gruppe ") + QString::number(group);
    return caption;
}

void ShowConversionError(const QString& text)
{
    platform::Messages().Ask(ProgramTitle,
                             QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text),
                             platform::Buttons::Ok,
                             platform::Icon::Critical);
}

bool ConvertWholeNumber(const QString& text, int& value)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    qsizetype digits = i;
    if (digits < text.size() && (text.at(digits) == u'+' || text.at(digits) == u'-'))
        ++digits;
    if (digits == text.size())
        return false;
    for (qsizetype k = digits; k < text.size(); ++k) {
        if (!text.at(k).isDigit() || text.at(k).unicode() > u'9')
            return false;
    }
    bool ok = false;
    value = text.mid(i).toInt(&ok);
    return ok;
}

bool ClaimTournamentFile(const QString& path)
{
    return MayUseTournamentFile(platform::LockOpenTournament(path), path, TournamentUse::Open);
}

void ResetForTournamentFile(TournamentWindow& window)
{
    window.EnableTournamentItems();
    TournamentBasePath = BasePathOf(TournamentFilePath);
    TournamentName = TournamentBasePath.mid(LastSeparator(TournamentBasePath) + 1);
    GroupFilePath = TournamentBasePath + QStringLiteral(".gr1");
    LastFileEntry = TournamentName + QStringLiteral(".gr1");
    window.SetCaption(TournamentCaption(TournamentName));

    // The file values follow their list: the places, teams and header are emptied, the
    // group count, 3D scoring and the start fees start anew, and the rest is carried over
    // until a loaded file or the new tournament's type replaces it.
    ClearTournamentData();
    SetDefaultsOfValuesMarked(NewTournament::Reset);
    IntermediateArrowCount = 0;
    MaxTeams = 99;
    CurrentGroup = 1;
    CurrentGroupArcherCount = 0;
    ListAllGroups = 0;
    std::fill(TeamClassSelected, TeamClassSelected + MaxTeams, -1);

    SetStatusPanel(1, CountryScoring);
    CurrentRound = 1;
}

void LoadTournamentCommand(TournamentWindow& window, LoadKind kind)
{
    platform::FileDialogRequest request;
    request.directory = DataDir;
    request.filter = kind == LoadKind::Backup ? BackupFileFilter : TournamentFileFilter;
    const QString path = platform::Dialogs().Open(request);
    if (path.isEmpty())
        return;
    if (!IsExistingFile(path)) {
        ShowWarning(FileMissing);
        return;
    }
    if (!FileWillLoad(path))
        return;
    // A backup is loaded into its tournament: every later save writes the ".td8".
    const QString tournamentFile =
        TournamentFileAt(kind == LoadKind::Backup ? BasePathOf(path) + QStringLiteral(".td8") : path);
    if (!ClaimTournamentFile(tournamentFile))
        return;
    TournamentFilePath = tournamentFile;
    // The tournament's folder, so that "Letzte Datei" finds it again by its own name.
    DataDir = FolderReachedThrough(FolderOf(path), tournamentFile);

    if (ClassNamesAllocated)
        FreeClassNames();
    ResetForTournamentFile(window);
    // A file that the reader refused is not open: nothing after the load applies to it.
    if (LoadTournamentFile(path) != 0 || Failed())
        return;

    SetStatusPanel(1, CountryScoring);
    CurrentGroup = 1;
    CurrentGroupArcherCount = ArchersOfGroup(1);
    if (GroupCount > 1)
        window.SetCaption(TournamentCaption(TournamentName, 1));

    ReplayAttendanceLog();
    if (Failed())
        return;

    if (kind == LoadKind::WithUpdate) {
        const platform::Answer answer = platform::Messages().Ask(QStringLiteral("Achtung"),
                                                                 QStringLiteral("Wollen Sie das wirklich tun?"),
                                                                 platform::Buttons::YesNo,
                                                                 platform::Icon::None);
        if (answer != platform::Answer::No) {
            UpdateTypeFromTables();
            if (Failed())
                return;
        }
    }

    LastFile = LastFileEntry;
    window.SetLastFileItem(LastFile);
}

void LoadLastFileCommand(TournamentWindow& window)
{
    const QChar last = LastFile.isEmpty() ? QChar() : LastFile.back();
    if (last < u'0' || last > u'9') {
        ShowConversionError(LastFile.isEmpty() ? QString() : QString(last));
        return;
    }
    int group = last.unicode() - u'0';
    const qsizetype dot = LastFile.lastIndexOf(u'.');
    const QString name = dot >= 0 ? LastFile.left(dot) : LastFile;

    // The paths change only when the file is opened, so that a later save cannot write the
    // tournament in memory under another tournament's name.
    const QString lastPath = DataDir + QStringLiteral("/") + name + QStringLiteral(".td8");
    if (!IsExistingFile(lastPath)) {
        ShowWarning(FileMissing);
        return;
    }
    if (!FileWillLoad(lastPath))
        return;
    const QString filePath = TournamentFileAt(lastPath);
    if (!ClaimTournamentFile(filePath))
        return;
    TournamentFilePath = filePath;

    if (ClassNamesAllocated)
        FreeClassNames();
    ResetForTournamentFile(window);
    // Reached through a link into another folder, the tournament is the file it leads to:
    // from now on "Letzte Datei" names that file from its own folder, as after opening it
    // through the link.
    DataDir = FolderReachedThrough(DataDir, TournamentFilePath);
    if (TournamentName != name) {
        LastFile = TournamentName + QStringLiteral(".gr") + last;
        window.SetLastFileItem(LastFile);
    }
    if (LoadTournamentFile(TournamentFilePath) != 0 || Failed())
        return;
    SetStatusPanel(1, CountryScoring);
    // A group that the file does not have (a settings file changed by hand): the first.
    if (group < 1 || group > std::min(GroupCount, MaxGroups))
        group = 1;
    CurrentGroup = group;
    CurrentGroupArcherCount = ArchersOfGroup(group);
    window.SetCaption(TournamentCaption(TournamentName, GroupCount > 1 ? group : 0));
    ReplayAttendanceLog();
    Failed();
}

void SelectGroupCommand(TournamentWindow& window, int group)
{
    if (group < 1 || group > std::min(GroupCount, MaxGroups))
        return;
    CurrentGroup = group;
    CurrentGroupArcherCount = ArchersOfGroup(group);
    LastFileEntry = TournamentName + QStringLiteral(".gr") + QString::number(group);
    LastFile = LastFileEntry;
    window.SetLastFileItem(LastFile);
    window.SetCaption(TournamentCaption(TournamentName, group));
}

void NewTournamentCommand(TournamentWindow& window, int typeNo, const QString& tableSetCode)
{
    platform::FileDialogRequest request;
    request.directory = DataDir;
    request.filter = TournamentSaveFilter;
    request.defaultSuffix = QStringLiteral("td8");
    request.confirmOverwrite = true;
    QString path = platform::Dialogs().Save(request);
    if (path.isEmpty())
        return;
    const QString chosen = WithTournamentSuffix(path);
    bool loop = false;
    path = TournamentFileAt(chosen, &loop);
    if (RefusedAsNoTournamentName(chosen, path, loop) || !ClaimTournamentFile(path))
        return;

    TournamentFilePath = path;
    if (ClassNamesAllocated)
        FreeClassNames();
    ResetForTournamentFile(window);
    CurrentGroup = 1;
    TournamentTypeNo = typeNo;
    SetText(TableSetCode, tableSetCode.left(3));
    const bool read = ReadTournamentTables(TournamentTypeNo);
    if (Failed() || !read)
        return;
    CountGroupArchers(1);
    EntryOptions[2] = 0;
    if (!Save())
        return;
    LastFile = LastFileEntry;
    window.SetLastFileItem(LastFile);
    DataDir = FolderReachedThrough(FolderOf(chosen), TournamentFilePath);
}

void NewGroupCommand(TournamentWindow& window)
{
    if (GroupCount >= MaxGroups) {
        ShowWarning(QStringLiteral("Bereits 6 Gruppen vorhanden"));
        return;
    }
    if (platform::Messages().Ask(QStringLiteral("Achtung"),
                                 QStringLiteral("Neue Gruppe erzeugen?"),
                                 platform::Buttons::OkCancel,
                                 platform::Icon::None)
        != platform::Answer::Ok)
        return;
    GroupCount = std::max(GroupCount, 0) + 1;
    CurrentGroup = GroupCount;
    GroupArcherCount[GroupCount - 1] = 0;
    CurrentGroupArcherCount = 0;
    DataModified = 1;
    CopyListHeader(&GroupHeaders[GroupCount - 1], &TournamentHeader, 1);
    LastFileEntry = TournamentName + QStringLiteral(".gr") + QString::number(GroupCount);
    window.SetCaption(TournamentCaption(TournamentName, GroupCount));
    Save();
}

void ClearScoresCommand()
{
    if (platform::Messages().AskWithDefault(
            QStringLiteral("Achtung"),
            QStringLiteral("Sollen die Ringe für diese Gruppe wirklich gelöscht werden?"),
            platform::Buttons::OkCancel,
            platform::Icon::Warning,
            platform::Answer::Cancel)
        != platform::Answer::Ok)
        return;
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return;
    for (int slot = 1; slot <= SlotsPerGroup; ++slot)
        ClearArcherScores(slot, CurrentGroup);
    DataModified = 1;
    Save();
}

void ClearTeamsCommand()
{
    if (platform::Messages().AskWithDefault(QStringLiteral("Achtung"),
                                            QStringLiteral("Sollen wirklich alle Mannschaften gelöscht werden?"),
                                            platform::Buttons::OkCancel,
                                            platform::Icon::Warning,
                                            platform::Answer::Cancel)
        != platform::Answer::Ok)
        return;
    for (int t = 0; t < 99; ++t)
        ClearTeam(t);
    DataModified = 1;
    if (Save())
        DataModified = 0;
}

bool SaveTournamentCopy(const QString& chosen)
{
    bool loop = false;
    const QString path = TournamentFileAt(chosen, &loop);
    if (RefusedAsNoTournamentName(chosen, path, loop))
        return false;
    if (IsOpenTournamentFile(path))
        return Save();
    if (RefusedAsOwnFile(chosen, path))
        return false;
    // A ZORMEK that has the file open would go on showing its own tournament, and its data
    // would lie only in the ".ts8" that its next save deletes. The lock is held while the
    // copy is written, so that nobody opens it half-written either.
    const platform::TournamentWriteLock lock(path);
    return MayUseTournamentFile(lock.Result(), path, TournamentUse::Write) && WriteCopy(path);
}

void SaveCopyCommand()
{
    platform::FileDialogRequest request;
    request.directory = DataDir;
    request.filter = TournamentSaveFilter;
    request.defaultSuffix = QStringLiteral("td8");
    request.confirmOverwrite = true;
    const QString path = platform::Dialogs().Save(request);
    if (!path.isEmpty())
        SaveTournamentCopy(WithTournamentSuffix(path));
}

bool ChangeTournamentType(const QString& typeText, const QString& chosenPath)
{
    int typeNo = 0;
    if (!ConvertWholeNumber(typeText, typeNo)) {
        ShowConversionError(typeText);
        return false;
    }
    // The tournament that was open stays as it was: its own files are no target.
    const QString chosen = WithTournamentSuffix(chosenPath);
    bool loop = false;
    const QString path = TournamentFileAt(chosen, &loop);
    if (RefusedAsNoTournamentName(chosen, path, loop))
        return false;
    if (IsOpenTournamentFile(path)) {
        RefuseOwnFile(path);
        return false;
    }
    if (RefusedAsOwnFile(chosen, path))
        return false;
    {
        // Taken before the type changes in memory: a file that another ZORMEK has open stops
        // the command while the tournament here is still as it was.
        const platform::TournamentWriteLock lock(path);
        if (!MayUseTournamentFile(lock.Result(), path, TournamentUse::Write))
            return false;
        // The number becomes the tournament's only once its type has been read completely.
        const bool read = ReadTournamentTables(typeNo);
        if (Failed() || !read)
            return false;
        TournamentTypeNo = typeNo;
        WriteCopy(path);
    }
    // Whether the copy was written or not, the program ends now; the file that was open
    // stays as it was.
    DataModified = 0;
    FreeClassNames();
    platform::ExitProcessNow();
    return true;
}

void ChangeTournamentTypeCommand(const QString& typeText)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Neues Turnier speichern unter");
    request.directory = ProgramDir + QStringLiteral("/turniere");
    request.filter = QStringLiteral("Turnierdateien ( *.td8)|*.td8");
    request.defaultSuffix = QStringLiteral("td8");
    request.confirmOverwrite = true;
    const QString path = platform::Dialogs().Save(request);
    if (!path.isEmpty())
        ChangeTournamentType(typeText, path);
}
