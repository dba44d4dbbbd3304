// The check-in journal: its byte format, and its replay after a crash.
#include "data/AttendanceLog.h"
#include "data/Globals.h"
#include "support/FileCallsDouble.h"
#include "support/NonRegularFiles.h"
#include "support/TestSupport.h"

#include "data/TournamentFile.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using testsupport::FileCallsDouble;
using testsupport::FileCallsState;
using testsupport::LogRecord;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class AttendanceLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
        log = TournamentBasePath + QStringLiteral(".log");
        GroupCount = 2;
        for (int i = 1; i <= 8; ++i)
            Archers[i].Status = StatusRegistered;
    }
    QTemporaryDir dir;
    QString log;
};

TEST_F(AttendanceLogTest, AppendedRecordsAreEightLittleEndianBytes)
{
    StartAttendanceLog();
    ASSERT_TRUE(AppendAttendanceRecord(5, 2));
    ASSERT_TRUE(AppendAttendanceRecord(ArcherIndex(2, 396), 1));
    EXPECT_EQ(AttendanceLogPath, log);
    EXPECT_EQ(QString::fromUtf16(AttendanceLogPathW), log);
    EXPECT_EQ(ReadBytes(log),
              QByteArray::fromHex("0500000002000000"
                                  "1803000001000000"));

    DeleteAttendanceLog();
    EXPECT_FALSE(QFile::exists(log));

    // Under a name taken by anything but a file the journal cannot be written, and says so
    // at once (a FIFO nobody reads would hold the check-in for ever).
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, log));
        StartAttendanceLog();
        bool appended = true;
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(log, [&] { appended = AppendAttendanceRecord(5, 2); }));
        EXPECT_FALSE(appended);
        testsupport::RemoveNonRegularFile(log);
    }
}

// A record counts as written only once it is on the disk: its bytes synced before the append
// returns, and on the first record since the journal's path was built its folder entry too,
// so that a power cut after a shown check-in cannot take it away.
TEST_F(AttendanceLogTest, AnAppendReturnsOnlyOnceItsRecordIsOnTheDisk)
{
    FileCallsDouble calls;
    StartAttendanceLog();
    ASSERT_TRUE(AppendAttendanceRecord(5, 2));
    ASSERT_TRUE(AppendAttendanceRecord(6, 2));
    EXPECT_EQ(FileCallsDouble::state.calls,
              (QStringList{"open Kreis.log",
                           "write Kreis.log",
                           "fdatasync Kreis.log",
                           "fsync folder",
                           "open Kreis.log",
                           "write Kreis.log",
                           "fdatasync Kreis.log"}));

    // The next opening of the check-in window syncs the folder again with its first record.
    FileCallsDouble::state.calls.clear();
    StartAttendanceLog();
    ASSERT_TRUE(AppendAttendanceRecord(7, 2));
    EXPECT_EQ(FileCallsDouble::state.calls.last(), QStringLiteral("fsync folder"));
    EXPECT_EQ(ReadBytes(log), LogRecord(5, 2) + LogRecord(6, 2) + LogRecord(7, 2));

    // A journal whose record cannot be opened, written or synced is a failed append; a folder
    // that was not synced is synced again with the next record.
    const struct {
        const char* what;
        int FileCallsState::*call;
    } failures[] = {
        {"open", &FileCallsState::open},
        {"write", &FileCallsState::write},
        {"sync of the record", &FileCallsState::fsyncFile},
        {"sync of the folder", &FileCallsState::fsyncFolder},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        QFile::remove(log);
        StartAttendanceLog();
        FileCallsDouble::state = {};
        FileCallsDouble::state.*failure.call = EIO;
        EXPECT_FALSE(AppendAttendanceRecord(5, 2));
        FileCallsDouble::state = {};
        EXPECT_TRUE(AppendAttendanceRecord(6, 2));
        EXPECT_EQ(FileCallsDouble::state.calls.last(), QStringLiteral("fsync folder"));
    }
}

TEST_F(AttendanceLogTest, ReplayAppliesWholeValidRecordsSavesAndDeletes)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int statusOf3;
    } cases[] = {
        {"later record wins", LogRecord(3, 2) + LogRecord(3, 1), 1},
        {"incomplete record at the end", LogRecord(3, 2) + QByteArray("\x03\x00\x00\x00", 4), 2},
        {"empty journal", QByteArray(), 1},
        {"records out of range are skipped",
         LogRecord(0, 2) + LogRecord(2377, 2) + LogRecord(-1, 2) + LogRecord(1000000, 2) + LogRecord(3, 3)
             + LogRecord(3, -1) + LogRecord(2376, 2) + LogRecord(3, 2),
         2},
    };
    for (const Case& c : cases) {
        Archers[3].Status = StatusRegistered;
        QFile::remove(TournamentFilePath);
        WriteBytes(log, c.bytes);
        ReplayAttendanceLog();
        EXPECT_EQ(Archers[3].Status, c.statusOf3) << c.what;
        // Saved with the replayed statuses.
        EXPECT_EQ(ReadBytes(TournamentFilePath), TournamentFileBytes()) << c.what;
        EXPECT_FALSE(QFile::exists(log)) << c.what;
    }
    EXPECT_EQ(Archers[0].Status, StatusEmpty);
    EXPECT_EQ(Archers[2377].Status, StatusEmpty);
    EXPECT_EQ(Archers[2376].Status, StatusPresent);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(AttendanceLogTest, NoJournalSavesNothingAndAnUnreadableOneIsKept)
{
    ReplayAttendanceLog();
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());

    // Anything but a regular file under the journal's name is kept unread, at once (a FIFO
    // without a writer would hold the opening of the tournament for ever).
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        testsupport::Boxes().Clear();
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, log));
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(log, [] { ReplayAttendanceLog(); }));
        EXPECT_TRUE(QFileInfo::exists(log));
        EXPECT_FALSE(QFile::exists(TournamentFilePath));
        EXPECT_EQ(testsupport::Boxes().Texts(),
                  QStringList{QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht gelesen werden.").arg(log)});
        testsupport::RemoveNonRegularFile(log);
    }
}

// Anyone who can write to the tournament's folder can put a symbolic link at the journal's
// name, or a second hard link of the tournament file: no record goes through it (nothing
// outside the folder is written or made, the tournament file gets no byte), and the replay
// reads neither the file it leads to nor the tournament file as a journal.
TEST_F(AttendanceLogTest, ALinkAtTheJournalsNameIsAJournalThatCanBeNeitherWrittenNorRead)
{
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    const QByteArray tournament = ReadBytes(TournamentFilePath);
    const QByteArray model = TournamentFileBytes();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString foreign = elsewhere.filePath(QStringLiteral("fremd.log"));
    const QString unmade = elsewhere.filePath(QStringLiteral("neu.log"));
    WriteBytes(foreign, LogRecord(3, StatusEmpty));
    const struct {
        const char* what;
        QString target;
        testsupport::LinkKind kind;
    } cases[] = {
        {"link to a file outside the folder", foreign, testsupport::LinkKind::Symbolic},
        {"link leading nowhere", unmade, testsupport::LinkKind::Symbolic},
        {"link to the tournament file", TournamentFilePath, testsupport::LinkKind::Symbolic},
        {"hard link of the tournament file", TournamentFilePath, testsupport::LinkKind::Hard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::MakeLink(c.kind, c.target, log));
        StartAttendanceLog();
        EXPECT_FALSE(AppendAttendanceRecord(3, StatusPresent));

        testsupport::Boxes().Clear();
        ReplayAttendanceLog();
        EXPECT_EQ(testsupport::Boxes().Texts(),
                  QStringList{QStringLiteral("Das Anwesenheitsprotokoll %1 kann nicht gelesen werden.").arg(log)});
        EXPECT_EQ(TournamentFileBytes(), model);  // no status changed
        EXPECT_EQ(ReadBytes(TournamentFilePath), tournament);
        EXPECT_EQ(ReadBytes(foreign), LogRecord(3, StatusEmpty));
        EXPECT_TRUE(platform::NothingAt(unmade));
        // The link is kept as it was.
        EXPECT_FALSE(platform::NothingAt(log));
        EXPECT_EQ(QFileInfo(log).isSymLink(), c.kind == testsupport::LinkKind::Symbolic);
        ASSERT_TRUE(platform::RemoveFile(log));
    }
}

}  // namespace
