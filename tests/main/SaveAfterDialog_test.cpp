// When the main window saves around its dialogs: "save when changed", the recount after the
// target dialog, the unmodified start of check-in, the two list-header dialogs with the copy
// of the tournament's header lines, and the exit. A save that fails keeps DataModified set.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "main/SaveAfterDialog.h"
#include "platform/ProgramEnd.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

// How a text stands in the tournament file: UTF-16LE, as the list-header records hold it.
QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

class SaveAfterDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path();
        TournamentFilePath = dir.path() + QStringLiteral("/Kreis.td8");
        TournamentBasePath = dir.path() + QStringLiteral("/Kreis");
        RoundCount = 1;
        GroupCount = 2;
        CurrentGroup = 2;
    }
    void TearDown() override { platform::ClearProgramEndRequest(); }

    // A tournament file that cannot be written: its folder does not exist.
    void MakeSavesFail() { TournamentFilePath = dir.path() + QStringLiteral("/fehlt/Kreis.td8"); }
    QByteArray Saved() const { return ReadBytes(TournamentFilePath); }

    QTemporaryDir dir;
};

TEST_F(SaveAfterDialogTest, SavesOnlyWhenChanged)
{
    EXPECT_TRUE(SaveWhenChanged());
    EXPECT_FALSE(QFile::exists(TournamentFilePath));

    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    DataModified = 1;
    EXPECT_TRUE(SaveWhenChanged());
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Saved().contains(Utf16(QStringLiteral("Kreismeisterschaft"))));
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(SaveAfterDialogTest, FailedSaveKeepsTheFlagAndIsNotRepeatedWhileEnding)
{
    MakeSavesFail();
    DataModified = 1;
    EXPECT_FALSE(SaveWhenChanged());
    EXPECT_EQ(DataModified, 1);
    EXPECT_TRUE(platform::ProgramEndRequested());
    ASSERT_EQ(Boxes().shown.size(), size_t(1));
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QString::fromUtf8("Fehler beim Öffnen der td8-Ausgabedatei"));
    // Asked again while the program ends, and at the exit: no second error box.
    EXPECT_FALSE(SaveWhenChanged());
    SaveAtExit();
    EXPECT_EQ(Boxes().shown.size(), size_t(1));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/zormek.ini")));
    EXPECT_EQ(DataModified, 0);
}

// The failed save has left a rescue copy; what a window closed on the way to the end puts in
// after it goes into a second one at the exit, named in a warning. Unchanged, no second copy.
TEST_F(SaveAfterDialogTest, ExitAfterAFailedSaveKeepsWhatChangedSinceInAnotherRescueCopy)
{
    const auto copies = [this] {
        return QDir(dir.path()).entryList({QStringLiteral("Kreis-Rettungskopie-*.td8")}, QDir::Files, QDir::Name);
    };
    GroupCount = 1;
    GroupArcherCount[0] = 4;
    for (const bool changedSince : {false, true}) {
        SCOPED_TRACE(changedSince ? "changed since" : "unchanged");
        for (const QString& name : copies())
            QFile::remove(dir.filePath(name));
        platform::ClearProgramEndRequest();
        Boxes().Clear();
        MakeSavesFail();
        SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Erst, Emma"));
        DataModified = 1;
        EXPECT_FALSE(SaveWhenChanged());
        const QStringList first = copies();
        ASSERT_EQ(first.size(), 1);
        if (changedSince) {
            SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Dann, Dora"));
            DataModified = 1;
        }
        SaveAtExit();
        const QStringList after = copies();
        ASSERT_EQ(after.size(), changedSince ? 2 : 1);
        ASSERT_EQ(Boxes().shown.size(), changedSince ? 2u : 1u);
        if (changedSince) {
            const QString second = dir.filePath(after.front() == first.front() ? after.back() : after.front());
            EXPECT_EQ(Boxes().shown[1].kind, QStringLiteral("Warnung"));
            EXPECT_EQ(Boxes().shown[1].text,
                      QStringLiteral("Das Turnier wurde als Rettungskopie gespeichert:\n%1\nSie lässt sich mit "
                                     "\"Turnierdatei laden...\" öffnen.")
                          .arg(second));
            EXPECT_TRUE(ReadBytes(second).contains(Utf16(QStringLiteral("Dann, Dora"))));
        }
    }
}

TEST_F(SaveAfterDialogTest, GroupHeaderDialogClearsTheFlagUnlessItsSaveFailed)
{
    // Accepted: saved, then cleared.
    SetText(GroupHeaders[1].Title, QStringLiteral("Gruppe Zwei"));
    DataModified = 1;
    SaveAfterGroupHeaderDialog(true);
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Saved().contains(Utf16(QStringLiteral("Gruppe Zwei"))));

    // Cancelled: not saved, cleared all the same.
    QFile::remove(TournamentFilePath);
    DataModified = 1;
    SaveAfterGroupHeaderDialog(false);
    EXPECT_EQ(DataModified, 0);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));

    // Accepted, and the save fails: the change is still unsaved, and the flag says so.
    MakeSavesFail();
    DataModified = 1;
    SaveAfterGroupHeaderDialog(true);
    EXPECT_EQ(DataModified, 1);
    ASSERT_EQ(Boxes().shown.size(), size_t(1));
    EXPECT_EQ(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QString::fromUtf8("Fehler beim Öffnen der td8-Ausgabedatei"));
}

TEST_F(SaveAfterDialogTest, TournamentHeaderGoesToAGroupWithoutHeaderLines)
{
    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    SetText(TournamentHeader.Place, QStringLiteral("Halle Nord"));
    SetText(TournamentHeader.Discipline, QStringLiteral("Recurve"));

    // Cancelled, or nothing changed: nothing happens, the flag stays as it is.
    DataModified = 1;
    SaveAfterTournamentHeaderDialog(false);
    EXPECT_EQ(DataModified, 1);
    DataModified = 0;
    SaveAfterTournamentHeaderDialog(true);
    EXPECT_FALSE(QFile::exists(TournamentFilePath));
    EXPECT_EQ(TrimmedLength(GroupHeaders[1].Title), 0);

    // The current group (2) has only blank lines: it takes the four lines, and that is saved.
    DataModified = 1;
    SaveAfterTournamentHeaderDialog(true);
    EXPECT_EQ(DataModified, 0);
    EXPECT_EQ(ToQString(GroupHeaders[1].Title), QStringLiteral("Kreismeisterschaft"));
    EXPECT_EQ(ToQString(GroupHeaders[1].Place), QStringLiteral("Halle Nord"));
    EXPECT_EQ(TrimmedLength(GroupHeaders[1].Discipline), 0);
    EXPECT_EQ(TrimmedLength(GroupHeaders[0].Title), 0);
    EXPECT_EQ(Saved().count(Utf16(QStringLiteral("Kreismeisterschaft"))), 2);

    // A group with one line of its own keeps its lines.
    SetText(GroupHeaders[1].Title, QString());
    SetText(GroupHeaders[1].Place, QString());
    SetText(GroupHeaders[1].Date, QStringLiteral("1.5."));
    DataModified = 1;
    SaveAfterTournamentHeaderDialog(true);
    EXPECT_EQ(TrimmedLength(GroupHeaders[1].Title), 0);
    EXPECT_EQ(Saved().count(Utf16(QStringLiteral("Kreismeisterschaft"))), 1);
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(SaveAfterDialogTest, TargetDialogCountsTheGroupAndCheckInStartsUnmodified)
{
    SetText(Archers[ArcherIndex(2, 6)].Name, QStringLiteral("Meier, Hans"));
    DataModified = 1;
    SaveAfterTargetDialog();
    EXPECT_EQ(GroupArcherCount[1], 8);
    EXPECT_EQ(Archers[ArcherIndex(2, 6)].Status, 1);
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Saved().contains(Utf16(QStringLiteral("Meier, Hans"))));

    DataModified = 1;
    BeforeCheckInDialog();
    EXPECT_EQ(DataModified, 0);
}

TEST_F(SaveAfterDialogTest, ExitSavesWhatIsLeftAndWritesTheSettings)
{
    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    DataModified = 1;
    SaveAtExit();
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(Saved().contains(Utf16(QStringLiteral("Kreismeisterschaft"))));
    EXPECT_TRUE(ReadBytes(dir.path() + QStringLiteral("/zormek.ini")).startsWith("RINGOPTION "));
}

}  // namespace
