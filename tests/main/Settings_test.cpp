#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/SettingsFile.h"
#include "data/TournamentFile.h"
#include "main/Settings.h"
#include "platform/Fonts.h"
#include "support/DiskFaults.h"
#include "support/FileValues.h"
#include "support/NonRegularFiles.h"
#include "support/Accounts.h"
#include "support/ChildProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::Boxes;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The program folder is the working directory at start.
        QDir::setCurrent(QDir(dir.path()).canonicalPath());
        programDir = QDir::currentPath();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString Ini() const { return programDir + "/zormek.ini"; }
    void Start(const QByteArray& ini)
    {
        WriteBytes(Ini(), ini);
        InitProgram();
    }

    QTemporaryDir dir;
    QString previous;
    QString programDir;
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultFile)
{
    platform::FixedFontsDouble().narrowInstalled = true;
    EXPECT_EQ(InitProgram(), 0);
    platform::FixedFontsDouble().narrowInstalled = false;
    EXPECT_EQ(ProgramDir, programDir);
    EXPECT_EQ(DataDir, programDir + "/turniere");
    EXPECT_FALSE(LastFileLineRead);
    EXPECT_EQ(ArialNarrowAvailable, 1);
    EXPECT_TRUE(QFileInfo(programDir + "/listen").isDir());
    EXPECT_FALSE(QFileInfo::exists(programDir + "/turniere"));  // never created
    EXPECT_EQ(StatusPanelText(0), QStringLiteral("Ausgabe: Bildschirm"));
    EXPECT_EQ(StatusPanelText(1), QStringLiteral("Länderwertung: Aus"));
    EXPECT_EQ(StatusPanelText(2), QStringLiteral("Außer Konkurrenz: Aus"));
    EXPECT_TRUE(Boxes().shown.empty());

    WriteSettingsFile();
    const QByteArray expected =
        "RINGOPTION 1 1 1 1 1\r\nURKUNDE 3 3 0 1\r\nAUSGABE 0\r\nLAND 0\r\nMVOLL 99\r\n"
        "AUSSERK 0\r\nFONT 1\r\nSTIL 0\r\nZULETZT  \r\nDATADIR "
        + programDir.toLatin1() + "/turniere";
    EXPECT_EQ(ReadBytes(Ini()), expected);

    // Next start: the ZULETZT line enables "Letzte Datei" with an empty caption.
    InitProgram();
    EXPECT_TRUE(LastFileLineRead);
    EXPECT_EQ(LastFile, QString());
    EXPECT_EQ(ArialNarrowAvailable, 0);
}

// The start gives every value of the tournament file's list its default, one added to the list
// later too, whatever held it before; only the places stay empty bytes until a tournament is
// opened or created.
TEST_F(SettingsTest, StartGivesEveryValueOfTheTournamentFileItsDefault)
{
    auto start = std::make_unique<TournamentFileData>();
    SetTournamentDefaults(*start);
    std::memset(start->Archers, 0, sizeof start->Archers);

    testsupport::ChangeEveryFileValue();
    InitProgram();
#define EXPECT_START_VALUE(where, how, byDefault, newTournament, global) \
    EXPECT_EQ(std::memcmp(&global, &start->global, sizeof global), 0) << #global " does not start at its default";
    TOURNAMENT_FILE_FIELDS(EXPECT_START_VALUE)
#undef EXPECT_START_VALUE
}

TEST_F(SettingsTest, KeywordsInAnyOrderUnknownLinesAndMissingOnes)
{
    QDir(programDir).mkdir("daten");
    Start("STIL 4\r\nUNBEKANNT 5 6\r\nMVOLL 12\nRINGOPTION 1 0 0 1 0\r\nDATADIR   " + programDir.toLatin1()
          + "/daten  \t\r\nLAND 1\r\nzuletzt x.gr1\r\nURKUNDE 5 4 1 0");
    EXPECT_EQ(StyleIndex, 4);
    EXPECT_EQ(TeamDetailCount, 12);
    EXPECT_EQ(EntryOptions[0], 1);
    EXPECT_EQ(EntryOptions[1], 0);
    EXPECT_EQ(EntryOptions[3], 1);
    EXPECT_EQ(DataDir, programDir + "/daten");  // trimmed
    EXPECT_EQ(CountryScoring, 1);
    EXPECT_EQ(StatusPanelText(1), QStringLiteral("Länderwertung: Ein"));
    EXPECT_FALSE(LastFileLineRead);  // keywords are matched with their case
    EXPECT_EQ(LastFile, QStringLiteral(" "));
    EXPECT_EQ(CertPlacesPerClass, 5);
    EXPECT_EQ(CertPlacesPerTeamClass, 4);
    EXPECT_EQ(CertSeparator, 1);
    EXPECT_EQ(CertSwapNames, 0);
    // Not named: defaults.
    EXPECT_EQ(OutputMedium, 0);
    EXPECT_EQ(ListFont, 1);
    EXPECT_EQ(OutOfCompetitionScoring, 0);
}

TEST_F(SettingsTest, ValuesOutsideTheirRangesFallBack)
{
    const struct {
        QByteArray line;
        int32_t* value;
        int expected;
    } cases[] = {
        {"AUSGABE 7", &OutputMedium, 0},
        {"AUSGABE 2", &OutputMedium, 2},
        {"AUSGABE -1", &OutputMedium, 0},
        {"AUSSERK 2", &OutOfCompetitionScoring, 0},
        {"AUSSERK 1", &OutOfCompetitionScoring, 1},
        {"FONT 3", &ListFont, 3},
        {"FONT 9", &ListFont, 1},
        {"FONT -2", &ListFont, 1},
        {"URKUNDE 3 3 5 1", &CertSeparator, 0},
        {"URKUNDE 3 3 -1 1", &CertSeparator, 0},
        {"LAND 7", &CountryScoring, 7},
        {"MVOLL 99999999999999", &TeamDetailCount, 2147483647},
        {"STIL x", &StyleIndex, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Start(c.line);
        EXPECT_EQ(*c.value, c.expected);
    }
    Start("AUSGABE 2\r\nAUSSERK 1");
    EXPECT_EQ(StatusPanelText(0), QStringLiteral("Ausgabe: Datei"));
    EXPECT_EQ(StatusPanelText(2), QStringLiteral("Außer Konkurrenz: Ein"));
}

TEST_F(SettingsTest, NetworkDirIsWrittenBackBeforeLastFile)
{
    Start("NETZ  \\\\server\\turniere \r\nZULETZT Kreis.gr2\r\nDATADIR /nirgends");
    EXPECT_EQ(NetworkDir, QStringLiteral("\\\\server\\turniere"));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr2"));
    EXPECT_TRUE(LastFileLineRead);
    EXPECT_EQ(DataDir, programDir + "/turniere");  // no such folder
    WriteSettingsFile();
    const QList<QByteArray> lines = ReadBytes(Ini()).split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[8], QByteArray("NETZ \\\\server\\turniere\r"));
    EXPECT_EQ(lines[9], QByteArray("ZULETZT Kreis.gr2\r"));
    EXPECT_EQ(lines[10], "DATADIR " + programDir.toLatin1() + "/turniere");
}

TEST_F(SettingsTest, TextsAreEightBitAndLongLinesAreCut)
{
    QDir(programDir).mkdir(QStringLiteral("Prüfung"));
    Start("DATADIR " + (programDir + QStringLiteral("/Prüfung")).toLatin1() + "\r\nNETZ " + QByteArray(300, 'n')
          + "\r\nFONT 2\r\n" + QByteArray(100000, 'w') + " LAND 1");
    EXPECT_EQ(DataDir, programDir + QStringLiteral("/Prüfung"));
    EXPECT_EQ(NetworkDir, QString(248, u'n'));  // the blank after the keyword counts
    EXPECT_EQ(ListFont, 2);
    EXPECT_EQ(CountryScoring, 1);
    LastFile = QStringLiteral("Łódź.gr1");  // beyond 8 bits: '?'
    WriteSettingsFile();
    const QByteArray bytes = ReadBytes(Ini());
    EXPECT_TRUE(bytes.contains("\r\nDATADIR " + programDir.toLatin1()
                               + "/Pr\xFC"
                                 "fung"));
    EXPECT_TRUE(
        bytes.contains("\r\nZULETZT ?\xF3"
                       "d?.gr1\r\n"));
}

TEST_F(SettingsTest, ListsFolderThatCannotBeCreatedIsReported)
{
    WriteBytes(programDir + "/listen", "a file in the way");
    InitProgram();
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("ZORMEK 8.20"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Verzeichnis LISTEN kann nicht erzeugt werden"));
    EXPECT_EQ(Boxes().shown[0].icon, platform::Icon::None);
}

// A settings file that cannot be rewritten whole keeps its earlier bytes: on a disk that
// fails (refused sync, full, read-only), and in a program folder that takes no new files,
// where it is not rewritten in place either (a full disk there would cut it short).
TEST_F(SettingsTest, SettingsFileThatCannotBeRewrittenWholeKeepsItsEarlierBytes)
{
    const QByteArray earlier = "RINGOPTION 0 0 0 0 0\r\nAUSGABE 2\r\nZULETZT Kreis.gr2";
    for (const auto& fault : testsupport::DiskFaults) {
        SCOPED_TRACE(fault.name);
        testsupport::FaultyDisk disk(fault.fault, programDir + "/platte");
        if (!disk.Ready()) {
            std::cout << "[ NOTE     ] " << fault.name << " not tried: " << disk.WhyNot().toStdString() << "\n";
            continue;
        }
        ProgramDir = programDir + "/platte";
        WriteBytes(SettingsFilePath(), earlier);
        const QStringList names = disk.Names();
        disk.Arm();
        WriteSettingsFile();
        disk.Disarm();
        EXPECT_EQ(ReadBytes(SettingsFilePath()), earlier);
        EXPECT_EQ(disk.Names(), names);
    }

    // The folder takes no new files, its settings file may be changed, the disk is full
    // after a few bytes. (Root may make files anywhere: the writer runs as nobody then.)
    const QString folder = programDir + "/nurlesen";
    ASSERT_TRUE(QDir().mkpath(folder));
    ProgramDir = folder;
    WriteBytes(SettingsFilePath(), earlier);
    ASSERT_EQ(::chmod(QFile::encodeName(SettingsFilePath()).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(programDir).constData(), 0755), 0);
    constexpr int NoOrdinaryUser = 2, OutOfReach = 4;
    const QByteArray settings = QFile::encodeName(SettingsFilePath());
    const int result = testsupport::RunInChildProcess([&] {
        if (::geteuid() == 0 && !testsupport::BecomeUser(testsupport::NobodyUser))
            return NoOrdinaryUser;
        // Root's temporary folder may lie out of nobody's reach: the case would then try nothing.
        if (::access(settings.constData(), W_OK) != 0)
            return OutOfReach;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fullAfter{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &fullAfter) != 0)
            return 3;
        WriteSettingsFile();
        return 0;
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    if (result == NoOrdinaryUser) {
        // (A user namespace of the disk faults above maps no other user.)
        std::cout << "[ NOTE     ] folder that takes no new files not tried: no user without rights\n";
        return;
    }
    if (result == OutOfReach) {
        std::cout << "[ NOTE     ] folder that takes no new files not tried: user nobody cannot reach "
                  << folder.toStdString() << "\n";
        return;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(SettingsFilePath()), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"zormek.ini"});
}

// A settings file that is no regular file holds up no start (a FIFO without a writer would
// for ever): the program starts as without a settings file.
TEST_F(SettingsTest, SettingsFileThatIsNoRegularFileCountsAsMissing)
{
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        testsupport::ResetProgramState();
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, Ini()));
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(Ini(), [] { InitProgram(); }));
        EXPECT_FALSE(LastFileLineRead);
        EXPECT_EQ(DataDir, programDir + "/turniere");
        EXPECT_EQ(OutputMedium, 0);
        EXPECT_TRUE(Boxes().shown.empty());
        testsupport::RemoveNonRegularFile(Ini());
    }
}

}  // namespace
