// The rescue copy of a tournament that cannot be written at its own name: whole, on the disk
// before its name is told, in the program folder or else the user's data folder, never over
// another file; noted so that the next start tells of it once.
#include "data/Globals.h"
#include "data/RescueCopy.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/ProgramEnd.h"
#include "support/FileCallsDouble.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::Boxes;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class RescueCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.filePath(QStringLiteral("programm"));
        ASSERT_TRUE(QDir().mkpath(ProgramDir));
        userBefore = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("benutzer"))));
        user = dir.filePath(QStringLiteral("benutzer/zormek"));
        GroupCount = 1;
        GroupArcherCount[0] = 4;
        SetText(Archers[ArcherIndex(1, 2)].Name, QStringLiteral("Meier, Hans"));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", userBefore);
        platform::ClearProgramEndRequest();
    }
    static QStringList CopiesIn(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral("*-Rettungskopie-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    QByteArray userBefore;
    QString user;
};

TEST_F(RescueCopyTest, CopyIsTheWholeTournamentOnTheDiskBeforeItsNameCounts)
{
    testsupport::FileCallsDouble calls;
    const QString copy = WriteRescueCopy(QStringLiteral("/weg/Kreis.td8"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(QFileInfo(copy).absolutePath(), ProgramDir);
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(QStringLiteral("Kreis-Rettungskopie-")));
    EXPECT_EQ(ReadBytes(copy), TournamentFileBytes());
    EXPECT_EQ(CopiesIn(ProgramDir), QStringList{QFileInfo(copy).fileName()});
    // Written and synced under a name of its own, then named without replacing anything, and
    // the name synced; then noted.
    const QStringList& made = calls.state.calls;
    const QString name = QFileInfo(copy).fileName();
    const qsizetype synced = made.indexOf(QStringLiteral("fsync %1").arg(QFileInfo(copy).completeBaseName() + ".tmp"));
    const qsizetype named = made.indexOf(QRegularExpression(QStringLiteral("^noreplace .* %1$").arg(QRegularExpression::escape(name))));
    ASSERT_GE(synced, 0) << made.join(u'\n').toStdString();
    ASSERT_GT(named, synced) << made.join(u'\n').toStdString();
    EXPECT_EQ(made.indexOf(QStringLiteral("fsync folder"), named), named + 1) << made.join(u'\n').toStdString();
    EXPECT_TRUE(ReadBytes(ProgramDir + QStringLiteral("/zormek-rettung.txt")).contains(name.toUtf8()));
}

TEST_F(RescueCopyTest, TakenNamesAreLeftAsTheyAre)
{
    // Files under the names of this second and the next.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s <= 1; ++s) {
        const QString name = QStringLiteral("Kreis-Rettungskopie-%1.td8").arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")));
        WriteBytes(ProgramDir + u'/' + name, "fremd");
        taken << name;
    }
    const QString copy = WriteRescueCopy(QStringLiteral("Kreis.td8"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_FALSE(taken.contains(QFileInfo(copy).fileName()));
    for (const QString& name : taken)
        EXPECT_EQ(ReadBytes(ProgramDir + u'/' + name), QByteArray("fremd"));
    EXPECT_EQ(ReadBytes(copy), TournamentFileBytes());
}

// A program folder that takes no file: the user's data folder; neither: the message says so.
TEST_F(RescueCopyTest, UsersDataFolderWhenTheProgramFolderTakesNone)
{
    ProgramDir = dir.filePath(QStringLiteral("kein-ordner"));
    WriteBytes(ProgramDir, "eine Datei");
    const QString copy = WriteRescueCopy(QStringLiteral("Kreis.td8"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(QFileInfo(copy).absolutePath(), user);
    EXPECT_EQ(ReadBytes(copy), TournamentFileBytes());

    // Nowhere: the failed save's box says that no copy could be written.
    WriteBytes(dir.filePath(QStringLiteral("benutzer2")), "eine Datei");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("benutzer2"))));
    DataModified = 1;
    EXPECT_EQ(SaveTournamentFile(dir.filePath(QStringLiteral("fehlt/Kreis.td8"))), 1);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei\n\nEine Rettungskopie des Turniers konnte weder "
                             "im Programmverzeichnis noch in %1 geschrieben werden.")
                  .arg(dir.filePath(QStringLiteral("benutzer2/zormek"))));
}

// The failed save names its copy in the box.
TEST_F(RescueCopyTest, FailedSaveNamesItsCopy)
{
    DataModified = 1;
    EXPECT_EQ(SaveTournamentFile(dir.filePath(QStringLiteral("fehlt/Kreis.td8"))), 1);
    const QStringList copies = CopiesIn(ProgramDir);
    ASSERT_EQ(copies.size(), 1);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei\n\nDas Turnier wurde als Rettungskopie "
                             "gespeichert:\n%1\nSie lässt sich mit \"Turnierdatei laden...\" öffnen.")
                  .arg(ProgramDir + u'/' + copies[0]));
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_EQ(DataModified, 1);
    // Loading it is an ordinary load.
    const QString copy = ProgramDir + u'/' + copies[0];
    testsupport::ResetProgramState();
    ASSERT_EQ(LoadTournamentFile(copy), int(LoadOk));
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 2)].Name), QStringLiteral("Meier, Hans"));
}

// The start tells of the copies noted in both folders that still lie there, once; a note
// names nothing outside its folder.
TEST_F(RescueCopyTest, StartTellsOfTheNotedCopiesOnce)
{
    const QString inProgram = WriteRescueCopy(QStringLiteral("Kreis.td8"));
    const QString gone = WriteRescueCopy(QStringLiteral("Bezirk.td8"));
    ASSERT_TRUE(QFile::remove(gone));
    QDir().mkpath(user);
    WriteBytes(user + QStringLiteral("/Liga-Rettungskopie-1.td8"), TournamentFileBytes());
    WriteBytes(user + QStringLiteral("/zormek-rettung.txt"), "Liga-Rettungskopie-1.td8\n../programm/Kreis.td8\n");
    Boxes().Clear();
    TellOfRescueCopies();
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
    EXPECT_EQ(Boxes().shown[0].text,
              QStringLiteral("ZORMEK konnte ein Turnier zuletzt nicht unter seinem Namen speichern und hat es als "
                             "Rettungskopie gespeichert:\n%1\n%2\nSie lässt sich mit \"Turnierdatei laden...\" öffnen.")
                  .arg(inProgram, user + QStringLiteral("/Liga-Rettungskopie-1.td8")));
    EXPECT_FALSE(QFile::exists(ProgramDir + QStringLiteral("/zormek-rettung.txt")));
    EXPECT_FALSE(QFile::exists(user + QStringLiteral("/zormek-rettung.txt")));
    EXPECT_TRUE(QFile::exists(inProgram));
    Boxes().Clear();
    TellOfRescueCopies();
    EXPECT_TRUE(Boxes().shown.empty());
}

}  // namespace
