// One program per tournament: a tournament that another ZORMEK (a process of its own) has
// open is opened here by no command that makes a tournament the open one; a lock whose
// program has ended stands in nobody's way; the lock follows the open tournament.
#include "CommandFixture.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "main/OldFormatConversion.h"
#include "main/TournamentCommands.h"
#include "platform/ProgramEnd.h"
#include "platform/TournamentLock.h"
#include "support/DiskFaults.h"
#include "support/ChildProcess.h"
#include "support/NonRegularFiles.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <functional>
#include <grp.h>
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

// A ZORMEK ended between making its lock file and writing it leaves an empty one. A moment
// after it was made it is taken over; while it is new, its program may still be writing it.
TEST_F(TournamentLockTest, EmptyLockIsTakenOverOnceItIsNoLongerNew)
{
    testsupport::WriteBytes(LockOf(kreis), {});
    Open(kreis);
    EXPECT_EQ(Boxes().Texts(), QStringList{OpenElsewhere});
    EXPECT_EQ(TournamentFilePath, earlier);

    QFile lock(LockOf(kreis));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    Boxes().Clear();
    Open(kreis);
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(TournamentFilePath, kreis);
    EXPECT_EQ(StateForOtherProgram(kreis), QStringLiteral("HeldElsewhere"));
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

// Nothing at the lock's name that is no plain file makes the open wait (a FIFO would, were
// it read as a lock) or stand in the way for ever (a folder would): it opens without a lock.
TEST_F(TournamentLockTest, NoPlainFileAtTheLocksNameOpensWithoutALock)
{
    for (const auto& kind : testsupport::NonRegularFiles) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(kind.kind, LockOf(kreis)));
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(LockOf(kreis), [&] { Open(kreis); }));
        EXPECT_TRUE(Boxes().shown.empty());
        EXPECT_EQ(TournamentFilePath, kreis);
        testsupport::RemoveNonRegularFile(LockOf(kreis));
        Open(earlier);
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
        {"Speichern",
         [&](const QString& target) {
             dialogs().answers.push_back(target);
             SaveCopyCommand();
         }},
        {"Turnierart ändern",
         [&](const QString& target) {
             dialogs().answers.push_back(target);
             ChangeTournamentTypeCommand(QStringLiteral("3"));
         }},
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
            EXPECT_EQ(Boxes().Texts(), QStringList{OpenElsewhereText(QFileInfo(target).fileName())});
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
// process runs the program that made it, in this boot of the computer.
TEST_F(TournamentLockTest, WhatALockNamesDecidesWhetherItIsHeld)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8(), hostId = QSysInfo::machineUniqueId(),
                     bootId = QSysInfo::bootUniqueId();
    const QByteArray running = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray thisProgram = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName().toUtf8();
    const QByteArray ended = "2000000000";  // above every process number Linux gives
    const struct {
        const char* name;
        QByteArray pid, program, host, hostId, bootId;
        bool held;
    } locks[] = {
        {"another computer", running, thisProgram, "anderer-rechner", "anderer-rechner-id", bootId, true},
        {"another computer, its process not here", ended, "zormek", "anderer-rechner", "anderer-rechner-id", "", true},
        {"another computer of the same name", ended, "zormek", host, "anderer-rechner-id", "", true},
        {"this computer, running", running, thisProgram, host, hostId, bootId, true},
        {"this computer before a restart", running, thisProgram, host, hostId, "frueherer-start", false},
        {"this computer, process ended", ended, "zormek", host, hostId, bootId, false},
        {"this computer, number now of another program", running, "zormek", host, hostId, bootId, false},
        {"written by an older Qt: this computer, ended", ended, "zormek", host, "", "", false},
        {"written by an older Qt: another computer", ended, "zormek", "anderer-rechner", "", "", true},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.name);
        testsupport::WriteBytes(LockOf(kreis),
                                lock.pid + '\n' + lock.program + '\n' + lock.host + '\n' + lock.hostId + '\n'
                                    + lock.bootId + '\n');
        Boxes().Clear();
        Open(kreis);
        EXPECT_EQ(Boxes().Texts(), lock.held ? QStringList{OpenElsewhere} : QStringList{});
        EXPECT_EQ(TournamentFilePath, lock.held ? earlier : kreis);
        Open(earlier);
        QFile::remove(LockOf(kreis));
    }
}

// Two user accounts on one computer, the tournament in a folder both may write: "this"
// program runs as one account (a forked child), the other ZORMEK as another. A test run as
// root plays both.
constexpr int OtherUser = 65534;  // nobody
constexpr int ThisUser = 65533;

enum ClaimResult { Claimed, RefusedAsOpenElsewhere, RefusedAsUnremovable, SomethingElse, NotThatUser = 99 };

// What ClaimTournamentFile does with `file` in this program run by user `userId`.
ClaimResult ClaimAs(int userId, const QString& file, const QString& unremovableText)
{
    return ClaimResult(testsupport::RunInChildProcess([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(userId)) != 0 || ::setuid(uid_t(userId)) != 0)
            return int(NotThatUser);
        Boxes().Clear();
        const bool claimed = ClaimTournamentFile(file);
        const QStringList texts = Boxes().Texts();
        if (claimed && texts.isEmpty())
            return int(Claimed);
        if (!claimed && texts == QStringList{OpenElsewhereText(QFileInfo(file).fileName())})
            return int(RefusedAsOpenElsewhere);
        if (!claimed && texts == QStringList{unremovableText})
            return int(RefusedAsUnremovable);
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

    const struct {
        const char* name;
        QString folder;
        bool ended;
        ClaimResult expected;
    } cases[] = {
        {"running, shared folder", shared, false, RefusedAsOpenElsewhere},
        {"ended, shared folder", shared, true, Claimed},
        {"running, sticky folder", sticky, false, RefusedAsOpenElsewhere},
        {"ended, sticky folder", sticky, true, RefusedAsUnremovable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.folder + QStringLiteral("/Kreis.td8");
        const QString lock = LockOf(file);
        const QString unremovable =
            QStringLiteral("Das Turnier Kreis.td8 war in einem ZORMEK eines anderen Benutzers geöffnet, das inzwischen "
                           "beendet ist. Dessen Sperrdatei %1 darf hier nicht gelöscht werden. Lassen Sie sie von "
                           "diesem Benutzer oder einem Administrator löschen, bevor Sie das Turnier hier öffnen.")
                .arg(lock);
        OtherProgram other(file, OtherUser);
        ASSERT_EQ(other.State(), QStringLiteral("Held"));
        ASSERT_EQ(QFileInfo(lock).ownerId(), uint(OtherUser));
        if (c.ended)
            other.Kill();
        EXPECT_EQ(ClaimAs(ThisUser, file, unremovable), c.expected);
        // Taken over: the lock is this user's now (its process has ended too, and left it).
        EXPECT_EQ(QFileInfo(lock).ownerId(), uint(c.expected == Claimed ? ThisUser : OtherUser));
        other.Kill();
        QFile::remove(lock);
    }
}

}  // namespace
