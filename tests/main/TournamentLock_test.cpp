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
#include "support/NonRegularFiles.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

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

const QString OpenElsewhere = QStringLiteral(
    "Das Turnier Kreis.td8 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort oder "
    "öffnen Sie dort ein anderes Turnier, bevor Sie es hier öffnen.");

QString LockOf(const QString& tournamentFile) { return platform::TournamentLockPath(tournamentFile); }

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

}  // namespace
