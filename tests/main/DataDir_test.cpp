// DATADIR stays as the organiser wrote it: "Letzte Datei" and the file dialogs open a
// tournament by a name in that folder and keep the folder's spelling, so that a relative
// DATADIR of a program folder carried on a stick still finds the tournament wherever the
// stick is mounted next. Only a link that leads into another folder makes that folder DataDir.
#include "TournamentCommandsFixture.h"
#include "data/SettingsFile.h"
#include "platform/TournamentLock.h"

#include <QDir>
#include <QFileInfo>

using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

class DataDirTest : public TournamentCommandsTest {
protected:
    void Prepare() override
    {
        TournamentCommandsTest::Prepare();
        previous = QDir::currentPath();
        // The program folder lies on a stick, beside the folder of its tournaments.
        stick = dir.path() + QStringLiteral("/stick");
        ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/programm/turniere")));
        ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/daten")));
        StartIn(stick + QStringLiteral("/programm"));
    }
    void TearDown() override
    {
        QDir::setCurrent(previous);
        TournamentCommandsTest::TearDown();
    }

    // The program starts with `folder` as its working directory.
    void StartIn(const QString& folder)
    {
        ASSERT_TRUE(QDir::setCurrent(folder));
        ProgramDir = QDir::currentPath();
    }
    // A tournament of one place, written at `path`.
    static void WriteTournament(const QString& path)
    {
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Alt, Anna"));
        ASSERT_EQ(SaveTournamentFile(path), 0);
    }
    // "Letzte Datei" with DATADIR `written` and the last file `last`.
    void OpenLast(const QString& written, const QString& last = QStringLiteral("Kreis.gr1"))
    {
        platform::UnlockOpenTournament();
        TournamentFilePath.clear();
        DataDir = written;
        LastFile = last;
        LoadLastFileCommand(window);
    }
    QString DataDirLine() const
    {
        WriteSettingsFile();
        const QList<QByteArray> lines = ReadBytes(ProgramDir + QStringLiteral("/zormek.ini")).split('\n');
        for (const QByteArray& line : lines)
            if (line.startsWith("DATADIR "))
                return QString::fromLatin1(line.mid(8)).trimmed();
        return {};
    }

    QString previous, stick;
};

TEST_F(DataDirTest, LastFileKeepsDataDirAsWritten)
{
    const QString programm = stick + QStringLiteral("/programm");
    WriteTournament(stick + QStringLiteral("/daten/Kreis.td8"));
    WriteTournament(programm + QStringLiteral("/turniere/Kreis.td8"));
    // Heute.td8 is a link to Kreis.td8 beside it: the folder is the tournament's all the same.
    ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Symbolic, QStringLiteral("Kreis.td8"),
                                      programm + QStringLiteral("/turniere/Heute.td8")));
    const struct {
        QString written;
        QString opened;
        QString last;
    } cases[] = {
        {QStringLiteral("../daten"), stick + QStringLiteral("/daten/Kreis.td8"), QStringLiteral("Kreis.gr1")},
        {QStringLiteral("turniere"), programm + QStringLiteral("/turniere/Kreis.td8"), QStringLiteral("Kreis.gr1")},
        {programm + QStringLiteral("/turniere/"), programm + QStringLiteral("/turniere/Kreis.td8"),
         QStringLiteral("Kreis.gr1")},
        {programm + QStringLiteral("/./turniere"), programm + QStringLiteral("/turniere/Kreis.td8"),
         QStringLiteral("Kreis.gr1")},
        {QStringLiteral("turniere"), programm + QStringLiteral("/turniere/Kreis.td8"), QStringLiteral("Heute.gr1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.written + u' ' + c.last).toStdString());
        Boxes().Clear();
        OpenLast(c.written, c.last);
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(TournamentFilePath).canonicalFilePath(), QFileInfo(c.opened).canonicalFilePath());
        EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].Name), QStringLiteral("Alt, Anna"));
        EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
        EXPECT_EQ(DataDir, c.written);
        EXPECT_EQ(DataDirLine(), c.written);
    }
}

// The next day the stick is mounted elsewhere: the relative DATADIR still leads to the
// tournament.
TEST_F(DataDirTest, ProgramFolderOnAStickFindsItsTournamentWhereverItIsMounted)
{
    WriteTournament(stick + QStringLiteral("/daten/Kreis.td8"));
    OpenLast(QStringLiteral("../daten"));
    ASSERT_FALSE(TournamentFilePath.isEmpty());
    EXPECT_EQ(DataDirLine(), QStringLiteral("../daten"));
    platform::UnlockOpenTournament();

    const QString elsewhere = dir.path() + QStringLiteral("/anderer-ort");
    QDir::setCurrent(dir.path());
    ASSERT_TRUE(QDir().rename(stick, elsewhere));
    StartIn(elsewhere + QStringLiteral("/programm"));
    Boxes().Clear();
    OpenLast(QStringLiteral("../daten"));
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(TournamentFilePath).canonicalFilePath(),
              QFileInfo(elsewhere + QStringLiteral("/daten/Kreis.td8")).canonicalFilePath());
    EXPECT_EQ(DataDir, QStringLiteral("../daten"));
}

// "Turnierdatei laden..." and "Neues Turnier..." keep the folder of the name chosen, and take
// the folder a link there leads into.
TEST_F(DataDirTest, ChosenFolderIsKeptUnlessALinkLeadsIntoAnother)
{
    const QString programm = stick + QStringLiteral("/programm");
    const QString daten = stick + QStringLiteral("/daten");
    WriteTournament(daten + QStringLiteral("/Kreis.td8"));
    ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Symbolic, daten + QStringLiteral("/Kreis.td8"),
                                      programm + QStringLiteral("/turniere/Verweis.td8")));
    // The folder as the dialog names it, reached through a link to the folder.
    ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Symbolic, daten, programm + QStringLiteral("/daten")));

    dialogs().answers.push_back(programm + QStringLiteral("/daten/Kreis.td8"));
    LoadTournamentCommand(window, LoadKind::Plain);
    EXPECT_EQ(DataDir, programm + QStringLiteral("/daten"));

    dialogs().answers.push_back(programm + QStringLiteral("/turniere/Verweis.td8"));
    LoadTournamentCommand(window, LoadKind::Plain);
    EXPECT_EQ(DataDir, QFileInfo(daten).canonicalFilePath());

    QDir().mkpath(programm + QStringLiteral("/TABEL"));
    for (const char* table : {"zormturn.TST", "zormdist.TST", "zormklae.TST", "zormklam.TST"})
        QFile::copy(dir.path() + QStringLiteral("/TABEL/") + QString::fromLatin1(table),
                    programm + QStringLiteral("/TABEL/") + QString::fromLatin1(table));
    dialogs().answers.push_back(programm + QStringLiteral("/daten/Neu"));
    NewTournamentCommand(window, 1, QStringLiteral("TST"));
    ASSERT_TRUE(QFileInfo::exists(daten + QStringLiteral("/Neu.td8")));
    EXPECT_EQ(DataDir, programm + QStringLiteral("/daten"));
}

}  // namespace
