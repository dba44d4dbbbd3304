// One program per tournament: a tournament that another ZORMEK (a process of its own) has
// open is opened here by no command that makes a tournament the open one; a lock whose
// program has ended stands in nobody's way; the lock follows the open tournament.
#include "CommandFixture.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/AttendanceLog.h"
#include "data/TournamentFile.h"
#include "main/OldFormatConversion.h"
#include "main/SaveAfterDialog.h"
#include "main/TournamentCommands.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"
#include "support/Accounts.h"
#include "support/DiskFaults.h"
#include "support/FileCallsDouble.h"
#include "support/ChildProcess.h"
#include "support/MountNamespace.h"
#include "support/NonRegularFiles.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"
#include "support/UsbStick.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <functional>
#include <memory>
#include <unistd.h>

using testsupport::Boxes;
using testsupport::OtherProgram;
using testsupport::ReadBytes;
using testsupport::StateForOtherProgram;

namespace {

struct LockTestWindow : TournamentWindow {
    void EnableTournamentItems() override {}
    void SetCaption(const QString& c) override { caption = c; }
    void SetLastFileItem(const QString&) override {}
    QString caption;
};

QString OpenElsewhereText(const QString& name)
{
    return QStringLiteral("Das Turnier %1 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort oder "
                          "öffnen Sie dort ein anderes Turnier, bevor Sie es hier öffnen.")
        .arg(name);
}
const QString OpenElsewhere = OpenElsewhereText(QStringLiteral("Kreis.td8"));

// The refusal of "Speichern" and of the change of type, which write the file.
QString WriteElsewhereText(const QString& name)
{
    return QStringLiteral("Das Turnier %1 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort oder "
                          "öffnen Sie dort ein anderes Turnier, bevor Sie hier unter diesem Namen speichern.")
        .arg(name);
}

// A lock of another computer: `computer` names it ("auf dem Computer klon").
QString OpenOnOtherComputerText(const QString& name, const QString& computer, const QString& lockFile,
                                bool writing = false)
{
    return QStringLiteral("Das Turnier %1 ist %2 in ZORMEK geöffnet. Beenden Sie ZORMEK dort. Bleibt die Sperrdatei %3 "
                          "danach zurück (etwa nach einem Absturz dort), löschen Sie sie, %4")
        .arg(name, computer, lockFile,
             writing ? QStringLiteral("bevor Sie hier unter diesem Namen speichern.")
                     : QStringLiteral("bevor Sie das Turnier hier öffnen."));
}

QString LockOf(const QString& tournamentFile) { return platform::TournamentLockPath(tournamentFile); }

// Everything a folder holds, hidden files included.
QStringList NamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class TournamentLockTest : public MenuCommandTest {
protected:
    // Two tournaments, "Erst" open here.
    void Prepare() override
    {
        DataDir = dir.path() + QStringLiteral("/turniere");
        kreis = Path(QStringLiteral("Kreis.td8"));
        earlier = Path(QStringLiteral("Erst.td8"));
        WriteTournament(kreis, u"Kreis");
        WriteTournament(earlier, u"Erst");
        Open(earlier);
        ASSERT_EQ(TournamentFilePath, earlier) << Boxes().Texts().join(u'|').toStdString();
        Boxes().Clear();
    }
    void WriteTournament(const QString& path, const char16_t* archer)
    {
        SetText(Archers[ArcherIndex(1, 1)].Name, QString::fromUtf16(archer));
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        ASSERT_EQ(SaveTournamentFile(path), 0);
    }
    QString Path(const QString& name) const { return DataDir + u'/' + name; }

    void Open(const QString& path, LoadKind kind = LoadKind::Plain)
    {
        dialogs().answers.push_back(path);
        LoadTournamentCommand(window, kind);
    }
    void OpenLastFile(const QString& lastFile)
    {
        LastFile = lastFile;
        LoadLastFileCommand(window);
    }
    QString ArcherInMemory() const { return ToQString(Archers[ArcherIndex(1, 1)].Name); }
    // The two commands that write a tournament file without opening it: "Speichern" (a
    // copy) and the change of type, each onto `target`.
    void SaveCopyTo(const QString& target)
    {
        dialogs().answers.push_back(target);
        SaveCopyCommand();
    }
    void ChangeTypeTo(const QString& target)
    {
        dialogs().answers.push_back(target);
        ChangeTournamentTypeCommand(QStringLiteral("3"));
    }

    QString kreis, earlier;
    LockTestWindow window;
};

TEST_F(TournamentLockTest, TheLockLiesBesideTheTournamentFile)
{
    EXPECT_EQ(LockOf(earlier), Path(QStringLiteral("Erst.td8.lock")));
    EXPECT_TRUE(QFileInfo::exists(LockOf(earlier)));
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));
}

// Every command that would make "Kreis.td8" the open tournament, or write it as such.
TEST_F(TournamentLockTest, TournamentOpenElsewhereIsOpenedByNoCommand)
{
    QFile::copy(kreis, Path(QStringLiteral("Kreis.ts8")));
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"Turnierdatei laden...", [&] { Open(kreis); }},
        {"Turnier laden mit Update", [&] { Open(kreis, LoadKind::WithUpdate); }},
        {"Save-Datei laden", [&] { Open(Path(QStringLiteral("Kreis.ts8")), LoadKind::Backup); }},
        {"Letzte Datei", [&] { OpenLastFile(QStringLiteral("Kreis.gr1")); }},
        {"Neues Turnier...",
         [&] {
             dialogs().answers.push_back(Path(QStringLiteral("Kreis")));
             NewTournamentCommand(window, 1, QStringLiteral("TST"));
         }},
        {"V7 nach V8 umwandeln",
         [&] {
             dialogs().answers = {dir.path() + QStringLiteral("/alt.tdt"), kreis};
             ConvertOldTournamentCommand(window);
         }},
    };
    const QByteArray kreisBytes = ReadBytes(kreis);
    const QString caption = window.caption;
    OtherProgram other(kreis);
    ASSERT_EQ(other.State(), QStringLiteral("Held"));
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        Boxes().Clear();
        command.run();
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
        EXPECT_EQ(Boxes().shown[0].text, OpenElsewhere);
        // Nothing opened, nothing written: the tournament open before is still open here.
        EXPECT_EQ(TournamentFilePath, earlier);
        EXPECT_EQ(TournamentName, QStringLiteral("Erst"));
        EXPECT_EQ(window.caption, caption);
        EXPECT_EQ(ArcherInMemory(), QStringLiteral("Erst"));
        EXPECT_EQ(ReadBytes(kreis), kreisBytes);
        EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));
    }
    EXPECT_EQ(exits, 0);
}

TEST_F(TournamentLockTest, LockOfAProgramThatHasEndedStandsInNobodysWay)
{
    const struct {
        const char* name;
        std::function<void(OtherProgram&)> end;
        bool lockLeft;
    } endings[] = {
        {"crashed (SIGKILL)", [](OtherProgram& p) { p.Kill(); }, true},
        {"ended at once (change of type)", [](OtherProgram& p) { EXPECT_TRUE(p.End("exit")); }, false},
        {"ended", [](OtherProgram& p) { EXPECT_TRUE(p.End("end")); }, false},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        {
            OtherProgram other(kreis);
            ASSERT_EQ(other.State(), QStringLiteral("Held"));
            ending.end(other);
        }
        EXPECT_EQ(QFileInfo::exists(LockOf(kreis)), ending.lockLeft);
        Boxes().Clear();
        OpenLastFile(QStringLiteral("Kreis.gr1"));
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, kreis);
        EXPECT_EQ(ArcherInMemory(), QStringLiteral("Kreis"));
        EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
        Open(earlier);
    }
}

// The clock an empty lock is watched by, played: each pause of the watch moves it on at
// once (or in a fraction of the time, where a second program must see the time pass), and
// what a test wants to happen meanwhile happens at the pause it names.
namespace watchclock {
qint64 now = 0;
int realFraction = 0;                     // a pause takes 1/realFraction of its time; 0: none
std::function<void(qint64)> duringPause;  // called with the clock's time after each pause
qint64 Elapsed() { return now; }
void Sleep(int ms)
{
    if (realFraction > 0)
        ::usleep(useconds_t(ms * 1000 / realFraction));
    now += ms;
    if (duringPause)
        duringPause(now);
}
// Played for the lifetime of this object.
struct Played {
    explicit Played(int fraction = 0)
    {
        now = 1000000;
        realFraction = fraction;
        platform::CurrentLockWatchClock() = {Elapsed, Sleep};
    }
    ~Played()
    {
        platform::CurrentLockWatchClock() = platform::DefaultLockWatchClock();
        duringPause = nullptr;
    }
};
}  // namespace watchclock

// A ZORMEK ended between making its lock file and writing it leaves an empty one; one that
// has just made it writes it a moment later. Which of the two it is, is told by this
// computer's own clock while the file is watched, never by the file's time stamp: on a share
// that is the file server's clock, which may be minutes off this computer's.
TEST_F(TournamentLockTest, AnEmptyLockIsJudgedByThisComputersClockNeverByItsStamp)
{
    // The lines of a ZORMEK that runs: another program's, holding another tournament.
    const QString third = Path(QStringLiteral("Dritt.td8"));
    WriteTournament(third, u"Dritt");
    OtherProgram running(third);
    ASSERT_EQ(running.State(), QStringLiteral("Held"));
    // As its maker writes them at this lock's name.
    QList<QByteArray> lines = ReadBytes(LockOf(third)).split('\n');
    lines[6] = QFile::encodeName(LockOf(kreis));
    const QByteArray runningLines = lines.join('\n');

    const QDateTime stamps[] = {QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(-10),
                                QDateTime::currentDateTime().addSecs(10), QDateTime::currentDateTime().addSecs(-3600)};
    for (const QDateTime& stamp : stamps) {
        for (const bool written : {true, false}) {
            SCOPED_TRACE(QStringLiteral("stamp %1 s from now, %2")
                             .arg(QDateTime::currentDateTime().secsTo(stamp))
                             .arg(written ? QStringLiteral("written while watched") : QStringLiteral("left empty"))
                             .toStdString());
            testsupport::WriteBytes(LockOf(kreis), {});
            QFile lock(LockOf(kreis));
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
            ASSERT_TRUE(lock.setFileTime(stamp, QFileDevice::FileModificationTime));
            watchclock::Played clock;
            const qint64 start = watchclock::now;
            qint64 emptyFor = 0;
            watchclock::duringPause = [&](qint64 now) {
                emptyFor = now - start;
                // Its maker writes its lines a second after the watch began, into the same file.
                if (written && emptyFor >= 1000 && lock.size() == 0) {
                    lock.write(runningLines);
                    lock.flush();
                }
            };
            Boxes().Clear();
            Open(kreis);
            if (written) {
                EXPECT_EQ(Boxes().Texts(), QStringList{OpenElsewhere});
                EXPECT_EQ(TournamentFilePath, earlier);
                EXPECT_EQ(ReadBytes(LockOf(kreis)), runningLines);
            } else {
                EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
                EXPECT_EQ(TournamentFilePath, kreis);
                EXPECT_GE(emptyFor, 5000);
                EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
            }
            lock.close();
            Open(earlier);
            QFile::remove(LockOf(kreis));
        }
    }
}

// A ZORMEK that stalls between making its lock file and writing it (a laptop suspended, a
// share that stalls) while another computer, whose flock() does not reach it, watches the
// file stay empty and takes it over: the one that stalled finds the other's lock at the name
// once it has written its own lines, and is refused. In every round exactly one holds it.
TEST_F(TournamentLockTest, AMakerThatStallsLosesItsLockRatherThanSharingIt)
{
    constexpr int Rounds = 2;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        testsupport::OtherProgramPlace stalling;
        stalling.stallAfterCreateMs = 1200;
        OtherProgram maker(kreis, stalling, testsupport::TakesLock::OnGo);
        maker.Go();
        for (int wait = 0; wait < 500 && !QFileInfo::exists(LockOf(kreis)); ++wait)
            ::usleep(10000);
        ASSERT_TRUE(QFileInfo::exists(LockOf(kreis)));
        {
            // The watch's five seconds pass here in a tenth of a second; the maker stalls on.
            // It flocks its file only once the stall is over, as over a share it never would.
            watchclock::Played clock(50);
            Boxes().Clear();
            Open(kreis);
        }
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, kreis);
        EXPECT_EQ(maker.AwaitState(), QStringLiteral("HeldElsewhere"));
        EXPECT_TRUE(maker.End("end"));
        // The lock at the name is still this program's.
        EXPECT_EQ(ReadBytes(LockOf(kreis)).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
        Open(earlier);
        EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
    }
}

TEST_F(TournamentLockTest, LockFollowsTheOpenTournamentUntilTheProcessEnds)
{
    // Opened once more here: still this program's, without a word.
    Open(earlier);
    OpenLastFile(QStringLiteral("Erst.gr1"));
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));

    // Another tournament opened: the earlier one is free. A backup loaded locks its ".td8",
    // which every later save writes.
    QFile::copy(kreis, Path(QStringLiteral("Kreis.ts8")));
    Open(Path(QStringLiteral("Kreis.ts8")), LoadKind::Backup);
    ASSERT_EQ(TournamentFilePath, kreis);
    EXPECT_FALSE(QFileInfo::exists(LockOf(earlier)));
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("Held"));
    EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
    EXPECT_FALSE(QFileInfo::exists(LockOf(Path(QStringLiteral("Kreis.ts8")))));

    // An old-format tournament converted under a new name is the open one from then on.
    dialogs().answers = {dir.path() + QStringLiteral("/alt.tdt"), Path(QStringLiteral("Neu.td8"))};
    ConvertOldTournamentCommand(window);
    ASSERT_EQ(TournamentFilePath, Path(QStringLiteral("Neu.td8")));
    EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
    EXPECT_EQ(StateForOtherProgram(Path(QStringLiteral("Neu.td8"))), QStringLiteral("HeldElsewhere"));

    // The process ends at once (change of type, a missing old-format group file).
    platform::ExitProcessNow();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(QFileInfo::exists(LockOf(Path(QStringLiteral("Neu.td8")))));
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(TournamentLockTest, WhereNoLockCanBeMadeTheTournamentOpensAsBefore)
{
    const QString folder = dir.path() + QStringLiteral("/nur-lesen");
    QDir().mkpath(folder);
    QFile::copy(kreis, folder + QStringLiteral("/Kreis.td8"));
    testsupport::FaultyDisk disk(testsupport::DiskFault::ReadOnly, folder);
    if (!disk.Ready())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    disk.Arm();
    Open(folder + QStringLiteral("/Kreis.td8"));
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(TournamentFilePath, folder + QStringLiteral("/Kreis.td8"));
    EXPECT_EQ(ArcherInMemory(), QStringLiteral("Kreis"));
    EXPECT_FALSE(QFileInfo::exists(LockOf(TournamentFilePath)));
    // The tournament open before is no longer open here.
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("Held"));
    disk.Disarm();
}

// A share that this account may read but not change answers EPERM where a local folder says
// EACCES or EROFS: a lock left over there (empty, or of an ended program) cannot be taken
// away, and no lock can be made. The tournament opens as in a read-only local folder, without
// a lock; only the sticky bit's EPERM (tested with the other user's lock) keeps it shut.
TEST_F(TournamentLockTest, AReadOnlyShareWithALeftOverLockOpensAsAReadOnlyFolderDoes)
{
    QList<QByteArray> ended = ReadBytes(LockOf(earlier)).split('\n');
    ended[0] = "999999999";
    for (const QByteArray& left : {QByteArray(), ended.join('\n')}) {
        SCOPED_TRACE(left.isEmpty() ? "empty" : "of an ended program");
        testsupport::WriteBytes(LockOf(kreis), left);
        {
            watchclock::Played clock;
            testsupport::FileCallsDouble files;
            files.state.open = EACCES;
            files.state.rename = EPERM;
            Boxes().Clear();
            Open(kreis);
        }
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, kreis);
        EXPECT_EQ(ReadBytes(LockOf(kreis)), left);
        Open(earlier);
        QFile::remove(LockOf(kreis));
    }
}

// Nothing at the lock's name that is no plain file makes the open wait (a FIFO would, were
// it read as a lock) or lets it in without a lock that nobody is told of: it is refused, and
// the refusal names the lock file to remove. A link there, to a file or to nothing, as well.
TEST_F(TournamentLockTest, NoPlainFileAtTheLocksNameIsRefusedAndNamed)
{
    const QString refused = QStringLiteral("Das Turnier Kreis.td8 kann nicht gesperrt werden: Unter dem Namen seiner "
                                           "Sperrdatei %1 steht keine Datei, sondern etwa eine Verknüpfung oder ein "
                                           "Ordner. Entfernen Sie es, bevor Sie das Turnier hier öffnen.")
                                .arg(LockOf(kreis));
    const auto refusedOnce = [&] {
        EXPECT_EQ(Boxes().Texts(), QStringList{refused});
        EXPECT_EQ(TournamentFilePath, earlier);
        Boxes().Clear();
    };
    for (const auto& kind : testsupport::NonRegularFiles) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(kind.kind, LockOf(kreis)));
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(LockOf(kreis), [&] { Open(kreis); }));
        refusedOnce();
        testsupport::RemoveNonRegularFile(LockOf(kreis));
    }
    for (const QString& target : {earlier, Path(QStringLiteral("nirgends"))}) {
        SCOPED_TRACE(target.toStdString());
        ASSERT_TRUE(QFile::link(target, LockOf(kreis)));
        Open(kreis);
        refusedOnce();
        EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("NotALockFile"));
        QFile::remove(LockOf(kreis));
    }
}

// "Speichern" (a copy under another name) and the change of type write a tournament file
// without opening it. One that another ZORMEK has open would be overwritten under it: both
// refuse it as the open commands do, and write nothing at all, an existing file as well as
// a new name whose lock is held (a new tournament another ZORMEK has not saved yet).
TEST_F(TournamentLockTest, WritersRefuseATournamentOpenElsewhere)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writers[] = {
        {"Speichern", [&](const QString& target) { SaveCopyTo(target); }},
        {"Turnierart ändern", [&](const QString& target) { ChangeTypeTo(target); }},
    };
    const int32_t typeNo = TournamentTypeNo;
    for (const QString& target : {kreis, Path(QStringLiteral("Neu.td8"))}) {
        SCOPED_TRACE(target.toStdString());
        OtherProgram other(target);
        ASSERT_EQ(other.State(), QStringLiteral("Held"));
        const QStringList names = NamesIn(DataDir);
        const QByteArray bytes = QFile::exists(target) ? ReadBytes(target) : QByteArray();
        for (const auto& writer : writers) {
            SCOPED_TRACE(writer.name);
            Boxes().Clear();
            writer.write(target);
            EXPECT_EQ(Boxes().Texts(), QStringList{WriteElsewhereText(QFileInfo(target).fileName())});
            EXPECT_EQ(NamesIn(DataDir), names);
            EXPECT_EQ(QFile::exists(target) ? ReadBytes(target) : QByteArray(), bytes);
            // The program goes on with its own tournament, as it was, and with its lock.
            EXPECT_EQ(exits, 0);
            EXPECT_EQ(TournamentFilePath, earlier);
            EXPECT_EQ(TournamentTypeNo, typeNo);
            EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));
        }
        EXPECT_EQ(StateForOtherProgram(target), QStringLiteral("HeldElsewhere"));
    }
}

// Another ZORMEK that opens the copy while it is written is refused: the copy's lock is
// held from before its first file is opened. Afterwards it is given up, a lock left by an
// ended ZORMEK included, and the program holds only its own tournament's lock.
namespace copywatch {
QString target;
QStringList statesWhileWritten;
int OpenAndLook(const char* path, int flags, mode_t mode)
{
    // The copy's own lock is made through the same call.
    if (!QByteArray(path).endsWith(".lock"))
        statesWhileWritten << StateForOtherProgram(target);
    return platform::DefaultFileCalls().open(path, flags, mode);
}
}  // namespace copywatch

TEST_F(TournamentLockTest, CopyHoldsItsLockWhileItIsWrittenAndNoLonger)
{
    const struct {
        const char* name;
        bool lockLeft;
    } before[] = {{"no lock", false}, {"lock of a crashed ZORMEK", true}};
    for (const auto& b : before) {
        SCOPED_TRACE(b.name);
        copywatch::target = kreis;
        copywatch::statesWhileWritten.clear();
        if (b.lockLeft) {
            OtherProgram other(kreis);
            ASSERT_EQ(other.State(), QStringLiteral("Held"));
            other.Kill();
            ASSERT_TRUE(QFileInfo::exists(LockOf(kreis)));
        }
        platform::CurrentFileCalls().open = copywatch::OpenAndLook;
        const bool written = SaveTournamentCopy(kreis);
        platform::CurrentFileCalls() = platform::DefaultFileCalls();
        EXPECT_TRUE(written);
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        ASSERT_FALSE(copywatch::statesWhileWritten.isEmpty());
        EXPECT_EQ(copywatch::statesWhileWritten.filter(QStringLiteral("HeldElsewhere")).size(),
                  copywatch::statesWhileWritten.size())
            << copywatch::statesWhileWritten.join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
        EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("Held"));
        EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));
    }
}

// Qt's lock files use "<lock>.rmlock" while they remove a lock whose program has ended.
// Whatever lies there, a lock whose program runs refuses, one whose program has ended is
// taken over, and nothing waits for it.
TEST_F(TournamentLockTest, NothingBesideALockChangesWhetherItIsHeld)
{
    const QString beside = LockOf(kreis) + QStringLiteral(".rmlock");
    for (const auto& kind : testsupport::NonRegularFiles) {
        SCOPED_TRACE(kind.name);
        {
            OtherProgram other(kreis);
            ASSERT_EQ(other.State(), QStringLiteral("Held"));
            ASSERT_TRUE(testsupport::MakeNonRegularFile(kind.kind, beside));
            Boxes().Clear();
            EXPECT_TRUE(testsupport::RunsWithoutBlocking(beside, [&] { Open(kreis); }));
            EXPECT_EQ(Boxes().Texts(), QStringList{OpenElsewhere});
            EXPECT_EQ(TournamentFilePath, earlier);
            other.Kill();
        }
        Boxes().Clear();
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(beside, [&] { Open(kreis); }));
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, kreis);
        EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
        Open(earlier);
        testsupport::RemoveNonRegularFile(beside);
    }
}

// What a lock says about its program decides whether it counts as held: one made on another
// computer always does (its program may run there), one of this computer only while its
// process runs the program that made it, in this boot of the computer. A lock is this
// computer's only when both its host name and its machine id (where it names one) are.
TEST_F(TournamentLockTest, WhatALockNamesDecidesWhetherItIsHeld)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8(), hostId = QSysInfo::machineUniqueId(),
                     bootId = QSysInfo::bootUniqueId();
    const QByteArray running = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray thisProgram = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName().toUtf8();
    // Another ZORMEK that runs on this computer, holding another tournament.
    const QString third = Path(QStringLiteral("Dritt.td8"));
    WriteTournament(third, u"Dritt");
    OtherProgram runningHere(third);
    ASSERT_EQ(runningHere.State(), QStringLiteral("Held"));
    const QList<QByteArray> otherLines = ReadBytes(LockOf(third)).split('\n');
    const QByteArray otherRunning = otherLines.value(0), otherProgram = otherLines.value(1);
    const QByteArray ended = "2000000000";  // above every process number Linux gives
    enum Found { TakenOver, RunningHere, OnOtherComputer };
    const QString cloned = QStringLiteral("auf dem Computer klon");
    const QString other = QStringLiteral("auf dem Computer anderer-rechner");
    const struct {
        const char* name;
        QByteArray pid, program, host, hostId, bootId;
        Found found;
        QString computer;  // OnOtherComputer: how the warning names the computer
    } locks[] = {
        {"another computer", running, thisProgram, "anderer-rechner", "anderer-rechner-id", bootId, OnOtherComputer, other},
        {"another computer, its process not here", ended, "zormek", "anderer-rechner", "anderer-rechner-id", "",
         OnOtherComputer, other},
        // Both kept an installer's default name: the warning must not send the organiser to
        // the computer they sit at.
        {"another computer of the same name", ended, "zormek", host, "anderer-rechner-id", "", OnOtherComputer,
         QStringLiteral("auf einem anderen Computer, der ebenfalls %1 heißt,").arg(QString::fromUtf8(host))},
        // Anyone who can write to the folder can write a lock: a control character in its
        // host name is shown as the replacement character, markup as the characters it is.
        {"a computer name with a NUL and a line break", ended, "zormek", QByteArray("rech\0ner\rDie Sperre", 19), "",
         "", OnOtherComputer, QStringLiteral("auf dem Computer rech\uFFFDner\uFFFDDie Sperre")},
        {"a computer name with markup", ended, "zormek", "<!--<b>x</b><img src=/dev/zero>", "", "", OnOtherComputer,
         QStringLiteral("auf dem Computer <!--<b>x</b><img src=/dev/zero>")},
        // Line and paragraph separators start lines of their own, a direction mark turns the
        // text after it backwards, a tag character hides: each is shown as the replacement
        // character too. A plain space stays.
        {"a computer name with separators and format characters", ended, "zormek",
         "rech\u2028ner\u2029Bitte\u202Eneuer\u00A0Name\U000E0041 x", "", "", OnOtherComputer,
         QStringLiteral("auf dem Computer rech\uFFFDner\uFFFDBitte\uFFFDneuer\uFFFDName\uFFFD x")},
        // Made from the same installation image: the same machine id, a name of its own.
        {"a clone of this computer, its process not here", ended, "zormek", "klon", hostId, "anderer-start",
         OnOtherComputer, cloned},
        {"a clone of this computer, its number running here", running, thisProgram, "klon", hostId, bootId,
         OnOtherComputer, cloned},
        {"no computer named", ended, "zormek", "", "", "", OnOtherComputer, QStringLiteral("auf einem anderen Computer")},
        {"a computer name longer than any", ended, "zormek", QByteArray(300, 'r'), "", "", OnOtherComputer,
         QStringLiteral("auf dem Computer ") + QString(64, u'r')},
        {"this computer, running", otherRunning, otherProgram, host, hostId, bootId, RunningHere, {}},
        // This very process knows its own lock: one that names it otherwise is a copy of it, or
        // one that an ended process of the same number left.
        {"this computer, this very process", running, thisProgram, host, hostId, bootId, TakenOver, {}},
        {"this computer before a restart", running, thisProgram, host, hostId, "frueherer-start", TakenOver, {}},
        {"this computer, process ended", ended, "zormek", host, hostId, bootId, TakenOver, {}},
        {"this computer, number now of another program", running, "zormek", host, hostId, bootId, TakenOver, {}},
        {"written by an older Qt: this computer, ended", ended, "zormek", host, "", "", TakenOver, {}},
        {"written by an older Qt: another computer", ended, "zormek", "anderer-rechner", "", "", OnOtherComputer, other},
    };
    const QString lockFile = QDir::toNativeSeparators(LockOf(kreis));
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.name);
        const QByteArray written =
            lock.pid + '\n' + lock.program + '\n' + lock.host + '\n' + lock.hostId + '\n' + lock.bootId + '\n';
        testsupport::WriteBytes(LockOf(kreis), written);
        Boxes().Clear();
        Open(kreis);
        const QStringList expected = lock.found == TakenOver     ? QStringList{}
                                     : lock.found == RunningHere ? QStringList{OpenElsewhere}
                                                                 : QStringList{OpenOnOtherComputerText(
                                                                       QStringLiteral("Kreis.td8"), lock.computer, lockFile)};
        EXPECT_EQ(Boxes().Texts(), expected) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, lock.found == TakenOver ? kreis : earlier);
        // A lock that is held stays as it is: one of another computer until its own computer
        // takes it over or it is deleted by hand.
        if (lock.found != TakenOver) {
            EXPECT_EQ(ReadBytes(LockOf(kreis)), written);
        }
        Open(earlier);
        QFile::remove(LockOf(kreis));
    }
}

// Computers cloned from one installation image share their machine id. A tournament open in
// the ZORMEK of one of them is neither opened nor written on the other, while that ZORMEK
// runs and after it crashed there: only its own computer can tell that it has ended, and
// takes the lock over when it opens the tournament again.
TEST_F(TournamentLockTest, LockOfAClonedComputerIsNeverTakenOver)
{
    if (!OtherProgram::CanPlayOtherComputer())
        GTEST_SKIP() << "needs root to play another computer";
    const testsupport::OtherProgramPlace clone{-1, "klon"};
    OtherProgram there(kreis, clone);
    ASSERT_EQ(there.State(), QStringLiteral("Held"));
    // Our own lock is another computer's there.
    EXPECT_EQ(OtherProgram(earlier, clone).State(), QStringLiteral("HeldOnOtherComputer"));

    const QString computer = QStringLiteral("auf dem Computer klon");
    const QString lockFile = QDir::toNativeSeparators(LockOf(kreis));
    const QByteArray bytes = ReadBytes(kreis);
    const QStringList names = NamesIn(DataDir);
    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "crashed there" : "running there");
        if (crashed)
            there.Kill();
        Boxes().Clear();
        Open(kreis);
        EXPECT_EQ(Boxes().Texts(), QStringList{OpenOnOtherComputerText(QStringLiteral("Kreis.td8"), computer, lockFile)});
        for (const bool copy : {true, false}) {
            SCOPED_TRACE(copy ? "Speichern" : "Turnierart ändern");
            Boxes().Clear();
            copy ? SaveCopyTo(kreis) : ChangeTypeTo(kreis);
            EXPECT_EQ(Boxes().Texts(),
                      QStringList{OpenOnOtherComputerText(QStringLiteral("Kreis.td8"), computer, lockFile, true)});
        }
        EXPECT_EQ(TournamentFilePath, earlier);
        EXPECT_EQ(exits, 0);
        EXPECT_EQ(ReadBytes(kreis), bytes);
        EXPECT_EQ(NamesIn(DataDir), names);
    }
    EXPECT_EQ(OtherProgram(kreis, clone).State(), QStringLiteral("Held"));
}

// A stick formatted FAT or exFAT folds case: "KREIS.td8" is the file "Kreis.td8", and
// "KREIS.td8.lock" its lock. Played here by second names (hard links) of both files.
TEST_F(TournamentLockTest, OpenTournamentUnderAnotherSpellingIsStillTheOpenOne)
{
    const QString upper = Path(QStringLiteral("KREIS.td8"));
    const auto foldCase = [&] {
        for (const QString& name : {upper, LockOf(upper)})
            QFile::remove(name);
        ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Hard, kreis, upper));
        ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Hard, LockOf(kreis), LockOf(upper)));
    };
    {
        // Held by another ZORMEK: refused under every spelling.
        OtherProgram other(kreis);
        ASSERT_EQ(other.State(), QStringLiteral("Held"));
        foldCase();
        Open(upper);
        EXPECT_EQ(Boxes().Texts(), QStringList{OpenElsewhereText(QStringLiteral("KREIS.td8"))});
        Boxes().Clear();
        SaveCopyTo(upper);
        EXPECT_EQ(Boxes().Texts(), QStringList{WriteElsewhereText(QStringLiteral("KREIS.td8"))});
        EXPECT_EQ(TournamentFilePath, earlier);
    }
    QFile::remove(LockOf(kreis));
    Open(kreis);
    ASSERT_EQ(TournamentFilePath, kreis);
    foldCase();
    Boxes().Clear();
    Open(upper);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, upper);
    // Still this program's lock, under either spelling.
    EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
    EXPECT_EQ(StateForOtherProgram(upper), QStringLiteral("HeldElsewhere"));
}

// One folder reached under two paths (a network share mounted twice): the open tournament
// opened again by the other path is the open one, "Speichern" onto it saves it, and the
// change of type refuses it as the open tournament's own file.
TEST_F(TournamentLockTest, OpenTournamentReachedByAnotherPathIsStillTheOpenOne)
{
    testsupport::SecondMount share(DataDir, dir.path() + QStringLiteral("/zweiter-weg"));
    if (!share.Ready())
        GTEST_SKIP() << share.WhyNot().toStdString();
    const QString again = dir.path() + QStringLiteral("/zweiter-weg/Erst.td8");
    ASSERT_TRUE(QFileInfo::exists(again));

    Open(again);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, again);
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));

    Open(earlier);
    const QByteArray saved = ReadBytes(earlier);
    SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Geändert"));
    DataModified = 1;
    SaveCopyTo(again);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(DataModified, 0);
    EXPECT_NE(ReadBytes(earlier), saved);

    const int32_t typeNo = TournamentTypeNo;
    ChangeTypeTo(again);
    EXPECT_EQ(Boxes().Texts(),
              QStringList{QStringLiteral(
                  "Die Datei Erst.td8 gehört zum geöffneten Turnier. Bitte wählen Sie einen anderen Namen.")});
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(TournamentTypeNo, typeNo);
    EXPECT_EQ(StateForOtherProgram(again), QStringLiteral("HeldElsewhere"));
}

// Where two programs create one lock file at one moment over a network share, the one that
// loses may hear EPERM rather than EEXIST. Whatever then stands at the name is judged as a
// lock, so the loser is refused; only a folder where no file can be made at all opens the
// tournament without a lock.
namespace lostcreate {
int error = 0;             // what the create of the lock reports
int failures = 0;          // how many creates fail so (then they go through)
std::function<void(const QString&)> beforeFailing;  // makes the lock that "won"
int Open(const char* path, int flags, mode_t mode)
{
    const QString name = QString::fromLocal8Bit(path);
    if ((flags & O_EXCL) && name.endsWith(QLatin1String(".td8.lock")) && failures > 0) {
        --failures;
        if (beforeFailing)
            beforeFailing(name);
        errno = error;
        return -1;
    }
    return platform::DefaultFileCalls().open(path, flags, mode);
}
}  // namespace lostcreate

TEST_F(TournamentLockTest, ACreateThatLosesTheRaceIsRefusedAndNeverOpensWithoutALock)
{
    enum Outcome { Refused, OpenedWithLock, OpenedWithoutLock };
    const QString lockFile = QDir::toNativeSeparators(LockOf(kreis));
    const QString otherComputer = OpenOnOtherComputerText(QStringLiteral("Kreis.td8"),
                                                          QStringLiteral("auf dem Computer anderer-rechner"), lockFile);
    std::unique_ptr<OtherProgram> holder;
    std::unique_ptr<QFile> beingWritten;
    const struct {
        const char* name;
        int error;
        int failures;
        std::function<void(const QString&)> winner;
        Outcome outcome;
        QString warning;
    } cases[] = {
        {"EPERM, another ZORMEK here holds it", EPERM, 1,
         [&](const QString&) { holder = std::make_unique<OtherProgram>(kreis); }, Refused, OpenElsewhere},
        {"EPERM, another computer's lock", EPERM, 1,
         [](const QString& lock) {
             testsupport::WriteBytes(lock, "4711\nzormek\nanderer-rechner\nanderer-rechner-id\nstart\n");
         },
         Refused, otherComputer},
        // Its maker on this computer holds the flock from the moment it made the file.
        {"EPERM, a lock still empty", EPERM, 1,
         [&](const QString& lock) {
             testsupport::WriteBytes(lock, {});
             beingWritten = std::make_unique<QFile>(lock);
             ASSERT_TRUE(beingWritten->open(QIODevice::ReadOnly));
             ASSERT_EQ(::flock(beingWritten->handle(), LOCK_EX | LOCK_NB), 0);
         },
         Refused, OpenElsewhere},
        {"EPERM once, nothing there", EPERM, 1, nullptr, OpenedWithLock, {}},
        // Over a share, a create that meets another computer's lock at the wrong moment may
        // report that no file can be made at all.
        {"EACCES once, nothing there", EACCES, 1, nullptr, OpenedWithLock, {}},
        {"EPERM again and again, nothing there", EPERM, 100, nullptr, OpenedWithoutLock, {}},
        {"read-only medium", EROFS, 100, nullptr, OpenedWithoutLock, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lostcreate::error = c.error;
        lostcreate::failures = c.failures;
        lostcreate::beforeFailing = c.winner;
        platform::CurrentFileCalls().open = lostcreate::Open;
        Boxes().Clear();
        Open(kreis);
        platform::CurrentFileCalls() = platform::DefaultFileCalls();
        EXPECT_EQ(Boxes().Texts(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
        EXPECT_EQ(TournamentFilePath, c.outcome == Refused ? earlier : kreis);
        if (c.outcome == OpenedWithLock) {
            EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
        }
        if (c.outcome == OpenedWithoutLock) {
            EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
        }
        // The tournament open before keeps its lock while the other is refused.
        EXPECT_EQ(StateForOtherProgram(earlier), c.outcome == Refused ? QStringLiteral("HeldElsewhere")
                                                                     : QStringLiteral("Held"));
        holder.reset();
        beingWritten.reset();
        Open(earlier);
        QFile::remove(LockOf(kreis));
    }
    lostcreate::beforeFailing = nullptr;
}

// Two ZORMEKs opening one free tournament at the same moment: in every round exactly one
// of them holds it, the other is refused. Also two computers, one cloned from the other
// (the same machine id, its own host name): the one that loses sees another computer's lock,
// or, when it looks before the lines are written, a lock being made.
TEST_F(TournamentLockTest, OfTwoProgramsTakingOneLockAtOnceExactlyOneHoldsIt)
{
    constexpr int Rounds = 100;
    const struct {
        const char* name;
        testsupport::OtherProgramPlace second;
        QStringList refusals;  // what the one that loses may find
    } setups[] = {
        {"one computer", {}, {QStringLiteral("HeldElsewhere")}},
        {"a computer and its clone", {-1, "klon"}, {QStringLiteral("HeldElsewhere"), QStringLiteral("HeldOnOtherComputer")}},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        if (!setup.second.hostName.isEmpty() && !OtherProgram::CanPlayOtherComputer()) {
            std::printf("NOTE: %s skipped: needs root to play another computer\n", setup.name);
            continue;
        }
        int wrongRounds = 0;
        for (int round = 0; round < Rounds && wrongRounds <= 3; ++round) {
            OtherProgram first(kreis, {}, testsupport::TakesLock::OnGo);
            OtherProgram second(kreis, setup.second, testsupport::TakesLock::OnGo);
            first.Go();
            second.Go();
            const QString a = first.AwaitState(), b = second.AwaitState();
            const QString held = QStringLiteral("Held");
            if (!(a == held && setup.refusals.contains(b)) && !(b == held && setup.refusals.contains(a))) {
                ++wrongRounds;
                ADD_FAILURE() << "round " << round << ": " << a.toStdString() << ' ' << b.toStdString();
            }
            EXPECT_TRUE(first.End("end"));
            EXPECT_TRUE(second.End("end"));
            ASSERT_FALSE(QFileInfo::exists(LockOf(kreis))) << "round " << round;
        }
    }
}

// The lock is the file this program made: its lines name the process, program, computer and
// boot as Qt's lock files did, and a number of the lock's own.
TEST_F(TournamentLockTest, TheLockNamesItsProgramLineByLine)
{
    const QList<QByteArray> lines = ReadBytes(LockOf(earlier)).split('\n');
    ASSERT_EQ(lines.size(), 8) << ReadBytes(LockOf(earlier)).toStdString();
    EXPECT_EQ(lines[0], QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[1], QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName().toUtf8());
    EXPECT_EQ(lines[2], QSysInfo::machineHostName().toUtf8());
    EXPECT_EQ(lines[3], QSysInfo::machineUniqueId());
    EXPECT_EQ(lines[4], QSysInfo::bootUniqueId());
    EXPECT_EQ(lines[5].size(), 32);
    // The path it was made at, which tells a copy of it from the lock itself.
    EXPECT_EQ(lines[6], QFile::encodeName(LockOf(earlier)));
    EXPECT_TRUE(lines[7].isEmpty());
    // Another program's lock has a number of its own.
    OtherProgram other(kreis);
    ASSERT_EQ(other.State(), QStringLiteral("Held"));
    EXPECT_NE(ReadBytes(LockOf(kreis)).split('\n').value(5), lines[5]);
}

// A file manager copying the tournament folder to a stick while the program runs takes the
// lock along: the same bytes as the program's own lock, but a copy. "Speichern" onto the
// stick's file writes the stick, and opening the stick's file gives up the lock of the
// tournament open before, as with any other tournament.
TEST_F(TournamentLockTest, ACopyOfTheLiveLockIsNotThisProgramsOwn)
{
    const QString stick = dir.path() + QStringLiteral("/stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    const QString copied = stick + QStringLiteral("/Erst.td8");
    ASSERT_TRUE(QFile::copy(earlier, copied));
    ASSERT_TRUE(QFile::copy(LockOf(earlier), LockOf(copied)));
    ASSERT_EQ(ReadBytes(LockOf(copied)), ReadBytes(LockOf(earlier)));

    SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Geändert"));
    DataModified = 1;
    const QByteArray own = ReadBytes(earlier);
    SaveCopyTo(copied);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(ReadBytes(copied), TournamentFileBytes());
    // The open tournament's own file is not written by it: its change is still to be saved.
    EXPECT_EQ(ReadBytes(earlier), own);
    EXPECT_EQ(DataModified, 1);
    EXPECT_FALSE(QFileInfo::exists(LockOf(copied)));
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));

    ASSERT_TRUE(QFile::copy(LockOf(earlier), LockOf(copied)));
    DataModified = 0;
    Open(copied);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, copied);
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("Held"));
    EXPECT_EQ(StateForOtherProgram(copied), QStringLiteral("HeldElsewhere"));

    // The lines of this process with another lock's number: left by an ended process of the
    // same number, as good as a copy.
    QList<QByteArray> lines = ReadBytes(LockOf(copied)).split('\n');
    lines[5] = QByteArray(32, '0');
    testsupport::WriteBytes(LockOf(kreis), lines.join('\n'));
    Boxes().Clear();
    SaveCopyTo(kreis);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(ReadBytes(kreis), TournamentFileBytes());
    EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
}

// The same on real sticks through FUSE (file images), where the test may mount them: exFAT,
// and FAT32, which puts a write into the middle of a file at a wrong place (the lock is never
// written into once it stands).
TEST_F(TournamentLockTest, OpenTournamentOnAStickUnderAnotherSpellingIsStillTheOpenOne)
{
    for (const auto format : {testsupport::StickFormat::Exfat, testsupport::StickFormat::Fat32}) {
        const QString name = format == testsupport::StickFormat::Exfat ? QStringLiteral("exfat") : QStringLiteral("fat32");
        SCOPED_TRACE(name.toStdString());
        testsupport::UsbStick stick(format, dir.path() + u'/' + name + QStringLiteral(".img"), dir.path() + u'/' + name);
        if (!stick.Ready())
            GTEST_SKIP() << stick.WhyNot().toStdString();
        const QString mixed = dir.path() + u'/' + name + QStringLiteral("/Kreis.td8");
        const QString upper = dir.path() + u'/' + name + QStringLiteral("/KREIS.td8");
        ASSERT_TRUE(QFile::copy(kreis, mixed));
        Open(mixed);
        ASSERT_EQ(TournamentFilePath, mixed) << Boxes().Texts().join(u'|').toStdString();
        const QByteArray lockBytes = ReadBytes(LockOf(mixed));
        // What the stick makes of the two names: one file, two numbers.
        ASSERT_TRUE(QFileInfo::exists(LockOf(upper)));
        EXPECT_NE(platform::IdentityOfName(LockOf(upper)), platform::IdentityOfName(LockOf(mixed)));

        SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Geändert"));
        DataModified = 1;
        SaveCopyTo(upper);
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(DataModified, 0);
        const int32_t typeNo = TournamentTypeNo;
        ChangeTypeTo(upper);
        EXPECT_EQ(Boxes().Texts(),
                  QStringList{QStringLiteral(
                      "Die Datei KREIS.td8 gehört zum geöffneten Turnier. Bitte wählen Sie einen anderen Namen.")});
        EXPECT_EQ(TournamentTypeNo, typeNo);
        EXPECT_EQ(exits, 0);
        Boxes().Clear();
        Open(upper);
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, upper);
        EXPECT_EQ(ArcherInMemory(), QStringLiteral("Geändert"));
        // Another ZORMEK sees it held under both spellings, and the lock is as it was made.
        EXPECT_EQ(StateForOtherProgram(mixed), QStringLiteral("HeldElsewhere"));
        EXPECT_EQ(StateForOtherProgram(upper), QStringLiteral("HeldElsewhere"));
        EXPECT_EQ(ReadBytes(LockOf(upper)), lockBytes);
        Open(earlier);
        EXPECT_FALSE(QFileInfo::exists(LockOf(mixed)));
    }
}

// Two user accounts on one computer, the tournament in a folder both may write: "this"
// program runs as one account (a forked child), the other ZORMEK as another. A test run as
// root plays both.
constexpr int OtherUser = testsupport::NobodyUser;
constexpr int ThisUser = 65533;

enum ClaimResult {
    Claimed,
    RefusedAsOpenElsewhere,
    RefusedAsUnremovable,
    RefusedAsUnreadable,
    SomethingElse,
    NotThatUser = 99
};

// The refusals that name the lock file for its owner or an administrator to delete.
QString UnremovableText(const QString& lock)
{
    return QStringLiteral("Das Turnier Kreis.td8 war in einem ZORMEK eines anderen Benutzers geöffnet, das inzwischen "
                          "beendet ist. Dessen Sperrdatei %1 darf hier nicht gelöscht werden. Lassen Sie sie von "
                          "diesem Benutzer oder einem Administrator löschen, bevor Sie das Turnier hier öffnen.")
        .arg(lock);
}
QString UnreadableText(const QString& lock)
{
    return QStringLiteral("Das Turnier Kreis.td8 ist gesperrt. Seine Sperrdatei %1 darf hier nicht gelesen werden, daher "
                          "lässt sich nicht feststellen, ob das ZORMEK, das sie angelegt hat, noch läuft. Ist es "
                          "beendet, lassen Sie die Sperrdatei von ihrem Besitzer oder einem Administrator löschen, bevor "
                          "Sie das Turnier hier öffnen.")
        .arg(lock);
}

// What ClaimTournamentFile does with `file` in this program run by user `userId`.
ClaimResult ClaimAs(int userId, const QString& file)
{
    return ClaimResult(testsupport::RunInChildProcess([&] {
        if (!testsupport::BecomeUser(userId))
            return int(NotThatUser);
        Boxes().Clear();
        const bool claimed = ClaimTournamentFile(file);
        const QStringList texts = Boxes().Texts();
        const QString lock = LockOf(file);
        if (claimed && texts.isEmpty())
            return int(Claimed);
        if (!claimed && texts == QStringList{OpenElsewhereText(QFileInfo(file).fileName())})
            return int(RefusedAsOpenElsewhere);
        if (!claimed && texts == QStringList{UnremovableText(lock)})
            return int(RefusedAsUnremovable);
        if (!claimed && texts == QStringList{UnreadableText(lock)})
            return int(RefusedAsUnreadable);
        std::fprintf(stderr, "claimed %d: %s\n", claimed, qPrintable(texts.join(u'|')));
        return int(SomethingElse);
    }));
}

TEST_F(TournamentLockTest, LockOfAnotherUsersZormekIsTakenOverOnceItHasEnded)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play two user accounts";
    // Nothing open here: the forked child would otherwise give up the lock it inherits.
    platform::UnlockOpenTournament();
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                      | QFile::ExeGroup));
    const QString shared = dir.path() + QStringLiteral("/geteilt");
    const QString sticky = dir.path() + QStringLiteral("/klebrig");
    for (const QString& folder : {shared, sticky})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    // Like /tmp, but the other user's: only a file's owner (or the folder's) removes it.
    ASSERT_EQ(::chown(QFile::encodeName(sticky).constData(), OtherUser, OtherUser), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    // Both accounts must reach the folders, and the other one its program, wherever the
    // checkout lies (a folder that only its owner may enter keeps other users out).
    if (OtherProgram::ProgramFor(OtherUser).isEmpty())
        GTEST_SKIP() << "user " << OtherUser << " can run the lock holder neither where it was built nor from "
                     << QDir::tempPath().toStdString();
    for (const int user : {OtherUser, ThisUser}) {
        for (const QString& folder : {shared, sticky}) {
            if (!testsupport::UserMay(user, folder, W_OK | X_OK))
                GTEST_SKIP() << "user " << user << " cannot reach " << folder.toStdString();
        }
    }

    enum Ending { Running, Ended, EndedUnreadable };
    const struct {
        const char* name;
        QString folder;
        int umask;
        Ending ending;
        ClaimResult expected;
    } cases[] = {
        {"running, shared folder", shared, 022, Running, RefusedAsOpenElsewhere},
        {"ended, shared folder", shared, 022, Ended, Claimed},
        // Whatever the umask of the other account, its lock tells this one whether it runs.
        {"running, made under umask 077", shared, 077, Running, RefusedAsOpenElsewhere},
        {"ended, made under umask 077", shared, 077, Ended, Claimed},
        // A lock made readable to its owner alone (by hand, or by an older version): whether
        // its program runs cannot be told here, and the warning names the file to delete.
        {"ended, lock readable to its owner alone", shared, 022, EndedUnreadable, RefusedAsUnreadable},
        {"running, sticky folder", sticky, 022, Running, RefusedAsOpenElsewhere},
        {"ended, sticky folder", sticky, 022, Ended, RefusedAsUnremovable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.folder + QStringLiteral("/Kreis.td8");
        const QString lock = LockOf(file);
        testsupport::OtherProgramPlace otherUser{OtherUser, {}};
        otherUser.umask = c.umask;
        OtherProgram other(file, otherUser);
        ASSERT_EQ(other.State(), QStringLiteral("Held"));
        ASSERT_EQ(QFileInfo(lock).ownerId(), uint(OtherUser));
        if (c.ending != Running)
            other.Kill();
        if (c.ending == EndedUnreadable) {
            ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
        }
        EXPECT_EQ(ClaimAs(ThisUser, file), c.expected);
        // Taken over: the lock is this user's now (its process has ended too, and left it).
        EXPECT_EQ(QFileInfo(lock).ownerId(), uint(c.expected == Claimed ? ThisUser : OtherUser));
        other.Kill();
        QFile::remove(lock);
    }
}

// A laptop that slept while it held Kreis: its lock was deleted by hand, as the warning of
// the other desk says to, and the other desk opened Kreis. Once the laptop goes on, the lock
// at the name is the other desk's: the laptop counts it as no lock of its own, writes nothing
// more to the tournament (neither a save nor the check-in journal) but says so, keeps what it
// has in memory, saves it under another name, and leaves the other desk's lock where it is.
TEST_F(TournamentLockTest, ALostLockWritesNothingMoreAndIsLeftToItsNewHolder)
{
    struct Desk {
        const char* name;
        testsupport::OtherProgramPlace place;
        QString now;
    };
    testsupport::OtherProgramPlace halle;
    halle.hostName = "halle";
    std::vector<Desk> desks{{"another ZORMEK of this computer", {},
                             QStringLiteral("Sie wurde gelöscht oder von einem anderen ZORMEK übernommen.")}};
    if (OtherProgram::CanPlayOtherComputer())
        desks.push_back({"a ZORMEK of another computer", halle,
                         QStringLiteral("Das Turnier ist jetzt auf dem Computer halle in ZORMEK geöffnet.")});
    for (const Desk& desk : desks) {
        SCOPED_TRACE(desk.name);
        Open(kreis);
        ASSERT_EQ(TournamentFilePath, kreis);
        ASSERT_EQ(platform::CheckOpenTournamentLock().state, platform::OwnLockState::Kept);
        SetText(Archers[ArcherIndex(1, 2)].Name, QStringLiteral("Laptop, Lars"));
        DataModified = 1;

        ASSERT_TRUE(QFile::remove(LockOf(kreis)));
        OtherProgram other(kreis, desk.place);
        ASSERT_EQ(other.State(), QStringLiteral("Held"));
        const QByteArray othersLock = ReadBytes(LockOf(kreis));
        const QByteArray othersWork = ReadBytes(kreis);

        EXPECT_FALSE(platform::IsLockOfOpenTournament(kreis));
        EXPECT_EQ(platform::CheckOpenTournamentLock().state, platform::OwnLockState::Lost);
        const QString text = QStringLiteral("Das Turnier Kreis.td8 wurde nicht gespeichert: Seine Sperrdatei %1 gehört "
                                            "nicht mehr zu diesem ZORMEK. %2 Damit dort nichts überschrieben wird, "
                                            "schreibt dieses ZORMEK nicht mehr in das Turnier. Es bleibt hier geöffnet: "
                                            "Speichern Sie es mit \"Speichern\" unter einem anderen Namen.")
                                 .arg(LockOf(kreis), desk.now);
        // The check-in journal says so once, not at every scan; each save says so.
        Boxes().Clear();
        EXPECT_FALSE(AppendAttendanceRecord(ArcherIndex(1, 2), StatusPresent));
        EXPECT_FALSE(AppendAttendanceRecord(ArcherIndex(1, 3), StatusPresent));
        EXPECT_EQ(Boxes().Texts(), QStringList{text});
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Kreis.log"))));
        for (int save = 0; save < 2; ++save) {
            Boxes().Clear();
            EXPECT_NE(SaveTournamentFile(TournamentFilePath), 0);
            EXPECT_EQ(Boxes().Texts(), QStringList{text});
        }
        EXPECT_EQ(DataModified, 1);
        EXPECT_FALSE(platform::ProgramEndRequested());
        EXPECT_EQ(ReadBytes(kreis), othersWork);

        // At the end (here the session's early save, which goes on) it is kept as a rescue copy,
        // once for what it holds, and the box says where.
        Boxes().Clear();
        SaveBeforeSessionEnd();
        SaveBeforeSessionEnd();
        ASSERT_EQ(Boxes().Texts().size(), 1);
        const QString atTheEnd = Boxes().Texts().front();
        const QString kept0 = text.left(text.indexOf(QStringLiteral(" Es bleibt hier geöffnet")));
        EXPECT_TRUE(atTheEnd.startsWith(kept0 + QStringLiteral("\n\nDas Turnier wurde als Rettungskopie gespeichert:\n")))
            << atTheEnd.toStdString();
        const QString rescue = atTheEnd.section(u'\n', 3, 3);
        EXPECT_EQ(ReadBytes(rescue), TournamentFileBytes());
        QFile::remove(rescue);
        EXPECT_EQ(ReadBytes(kreis), othersWork);
        EXPECT_EQ(ReadBytes(LockOf(kreis)), othersLock);

        // Saved under another name, it is kept.
        Boxes().Clear();
        const QString kept = Path(QStringLiteral("Laptop.td8"));
        SaveCopyTo(kept);
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(ReadBytes(kept), TournamentFileBytes());

        // Giving it up leaves the other desk's lock, which still keeps a third one out.
        Open(earlier);
        EXPECT_EQ(ReadBytes(LockOf(kreis)), othersLock);
        EXPECT_EQ(ReadBytes(kreis), othersWork);
        EXPECT_NE(StateForOtherProgram(kreis), QStringLiteral("Held"));
        EXPECT_TRUE(other.End("end"));
        EXPECT_FALSE(QFileInfo::exists(LockOf(kreis)));
        Boxes().Clear();
    }
}

// A name that can hold no tournament is refused by "Speichern", "Neues Turnier" and the change
// of type, each with its text, and nothing is written there: a tournament's lock file, typed
// or reached through a link (the tournament's bytes would replace the live lock, and a second
// ZORMEK would then open it), and a link that leads back to itself (a save would replace it).
TEST_F(TournamentLockTest, ALockFileOrALoopOfLinksIsNoTournamentName)
{
    const QString lockText = QStringLiteral("Die Datei %1 ist die Sperrdatei eines Turniers. Bitte wählen Sie einen "
                                            "anderen Namen.");
    const QString loopText = QStringLiteral("Die Datei %1 ist eine Verknüpfung, die im Kreis führt. Bitte wählen Sie "
                                            "einen anderen Namen.");
    OtherProgram other(kreis);
    ASSERT_EQ(other.State(), QStringLiteral("Held"));
    const QString sicherung = Path(QStringLiteral("Sicherung.td8"));
    const QString schleife = Path(QStringLiteral("Schleife.td8"));
    const QString kette = Path(QStringLiteral("Kette.td8"));
    ASSERT_TRUE(QFile::link(LockOf(kreis), sicherung));
    ASSERT_TRUE(QFile::link(schleife, schleife));
    ASSERT_TRUE(QFile::link(kette, Path(QStringLiteral("Glied.td8"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("Glied.td8")), kette));
    struct Case {
        QString chosen;
        QString text;
    };
    const Case cases[] = {
        {LockOf(kreis), lockText.arg(QStringLiteral("Kreis.td8.lock"))},
        {LockOf(earlier), lockText.arg(QStringLiteral("Erst.td8.lock"))},
        {sicherung, lockText.arg(QStringLiteral("Kreis.td8.lock"))},
        {schleife, loopText.arg(QStringLiteral("Schleife.td8"))},
        {kette, loopText.arg(QStringLiteral("Kette.td8"))},
    };
    const QByteArray othersLock = ReadBytes(LockOf(kreis));
    const QByteArray ownLock = ReadBytes(LockOf(earlier));
    const std::function<void(const QString&)> commands[] = {
        [&](const QString& target) { SaveCopyTo(target); },
        [&](const QString& target) { ChangeTypeTo(target); },
        [&](const QString& target) {
            dialogs().answers.push_back(target);
            NewTournamentCommand(window, 1, QStringLiteral("DSB"));
        },
    };
    for (const Case& c : cases) {
        for (const auto& command : commands) {
            SCOPED_TRACE(c.chosen.toStdString());
            Boxes().Clear();
            command(c.chosen);
            EXPECT_EQ(Boxes().Texts(), QStringList{c.text});
            EXPECT_EQ(exits, 0);
            EXPECT_EQ(TournamentFilePath, earlier);
            EXPECT_EQ(ReadBytes(LockOf(kreis)), othersLock);
            EXPECT_EQ(ReadBytes(LockOf(earlier)), ownLock);
            EXPECT_TRUE(QFileInfo(schleife).isSymLink());
            EXPECT_TRUE(QFileInfo(kette).isSymLink());
        }
    }
    EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
}

// The tournament folder copied while a ZORMEK runs takes the live lock along. On this
// computer that copy is told from the lock itself (its flock is free, and the lock it copies
// lies, flocked, where it was made): another ZORMEK opens the copy, and the original stays
// held.
TEST_F(TournamentLockTest, ACopiedFolderIsOpenedByAnotherZormekOfThisComputer)
{
    const QString copy = dir.path() + QStringLiteral("/kopie");
    ASSERT_TRUE(QDir().mkpath(copy));
    const QString copied = copy + QStringLiteral("/Erst.td8");
    ASSERT_TRUE(QFile::copy(earlier, copied));
    ASSERT_TRUE(QFile::copy(LockOf(earlier), LockOf(copied)));
    OtherProgram other(copied);
    EXPECT_EQ(other.State(), QStringLiteral("Held"));
    EXPECT_EQ(StateForOtherProgram(earlier), QStringLiteral("HeldElsewhere"));
    EXPECT_TRUE(platform::IsLockOfOpenTournament(earlier));
    EXPECT_FALSE(platform::IsLockOfOpenTournament(copied));
}

// A lock judged as left over is taken away only while it holds what was judged: a share may
// show another computer's new lock as empty (or an ended program's lock where a new one stands)
// for a while. The lines that come just before it is taken away are read at the lock's new
// name: it goes back to its name, and its program keeps it.
TEST_F(TournamentLockTest, ALockWrittenJustBeforeItIsTakenAwayGoesBackToItsName)
{
    const QString third = Path(QStringLiteral("Dritt.td8"));
    WriteTournament(third, u"Dritt");
    testsupport::OtherProgramPlace halle;
    halle.hostName = "halle";
    if (!OtherProgram::CanPlayOtherComputer())
        GTEST_SKIP() << "needs root to play another computer";
    OtherProgram running(third, halle);
    ASSERT_EQ(running.State(), QStringLiteral("Held"));
    QList<QByteArray> lines = ReadBytes(LockOf(third)).split('\n');
    lines[6] = QFile::encodeName(LockOf(kreis));
    const QByteArray hallesLock = lines.join('\n');

    struct Left {
        const char* name;
        QByteArray bytes;
    };
    QList<QByteArray> ended = ReadBytes(LockOf(earlier)).split('\n');
    ended[0] = "999999999";
    const Left leftOver[] = {{"empty", {}}, {"of an ended program", ended.join('\n')}};
    for (const Left& left : leftOver) {
        SCOPED_TRACE(left.name);
        testsupport::WriteBytes(LockOf(kreis), left.bytes);
        watchclock::Played clock;
        testsupport::FileCallsDouble files;
        files.state.atCall = [&](const QString& call) {
            if (call.startsWith(QStringLiteral("rename Kreis.td8.lock Kreis.td8.lock.")))
                testsupport::WriteBytes(LockOf(kreis), hallesLock);
        };
        Boxes().Clear();
        Open(kreis);
        EXPECT_EQ(Boxes().Texts(),
                  QStringList{OpenOnOtherComputerText(QStringLiteral("Kreis.td8"), QStringLiteral("auf dem Computer halle"),
                                                      LockOf(kreis))});
        EXPECT_EQ(TournamentFilePath, earlier);
        EXPECT_EQ(ReadBytes(LockOf(kreis)), hallesLock);
        EXPECT_EQ(NamesIn(DataDir).filter(QStringLiteral(".weg")), QStringList());
        QFile::remove(LockOf(kreis));
    }
}

}  // namespace
