#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"
#include "support/BackupOrder.h"
#include "support/FileCallsDouble.h"
#include "support/NonRegularFiles.h"
#include "support/StopAtEveryStep.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <sys/resource.h>

using testsupport::Boxes;
using testsupport::FileCallsDouble;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

int16_t I16(const QByteArray& b, qsizetype at)
{
    return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

QByteArray Le16(int v)
{
    QByteArray b;
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
    return b;
}

// A small tournament: 2 classes, 1 team class, one group of 12 places, two teams (one with
// a blank name), a class name of the full 26 characters.
void MakeTournament()
{
    ClearTournamentData();
    TournamentTypeNo = 3;
    SetText(TableSetCode, QStringLiteral("DSB"));
    GroupCount = 1;
    GroupArcherCount[0] = 12;
    GroupArcherCount[3] = 8;  // beyond GroupCount: written as it stands
    OutOfCompetitionScoring = 1;
    BarcodeCardsIssued = 1;
    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    SetText(TournamentHeader.ExtraText, QStringLiteral("Zeile 1\r\nZeile 2"));
    RoundCount = 2;
    ArrowsPerRound = 36;
    ClassCount = 2;
    TeamClassCount = 1;
    TeamSize = 3;
    TeamScoredCount = 3;
    MaxArrowValue = 10;
    CountryScoring = 1;
    TeamDetailCount = 5;
    ExtraScoringChar = u'X';
    for (int i = 0; i < 5; ++i)
        EntryOptions[i] = i % 2;
    SetText(ClassDistanceText[0], QStringLiteral(" 70 70"));
    SetText(ClassDistanceText[1], QStringLiteral(" 60 50 40 30"));
    SetText(ClassName[0], QStringLiteral("Recurve Herren"));
    SetText(ClassName[1], QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    SetText(TeamClassName[0], QStringLiteral("Mannschaft Recurve"));
    ClassDistanceCode[0] = 4;
    ClassDistanceCode[1] = 7;
    ClassCode[0] = 10;
    ClassCode[1] = -12;
    TeamClassCode[0] = 1;
    ClassStartFee[0] = 12.5f;
    ClassStartFee[1] = 8.0f;
    ClassNamesAllocated = 1;
    SetText(Teams[4].Name, QStringLiteral("BSC Nord"));
    SetText(Teams[4].ClassText, QStringLiteral("1"));
    Teams[4].MemberSlot[0] = 1;
    Teams[4].MemberSlot[1] = 5;
    Teams[4].MemberGroup[1] = 0;
    SetText(Teams[7].Name, QStringLiteral("   "));  // blank: not written
    Teams[7].MemberSlot[0] = 2;
    SetText(GroupHeaders[0].Title, QStringLiteral("Gruppe eins"));
    for (int slot = 1; slot <= 12; slot += 2) {
        ArcherRecord& a = Archers[ArcherIndex(1, slot)];
        SetText(a.Name, QStringLiteral("Meier, Hans %1").arg(slot));
        SetText(a.Club, QStringLiteral("BSC Nord"));
        SetText(a.ClassText, QStringLiteral("10"));
        a.Status = 2;
        a.RoundScore[0] = 300 + slot;
        a.RoundCountB[3] = slot;
        a.EnteredTotal = 600;
    }
    // A place beyond the count is not written.
    SetText(Archers[ArcherIndex(1, 13)].Name, QStringLiteral("Nicht gespeichert"));
    GroupCount = 1;
}

// Another tournament that differs from MakeTournament's in every value the file keeps, and
// covers all of its places, teams and classes, so that loading it over that one leaves
// nothing of the first behind.
void MakeOtherTournament()
{
    ClearTournamentData();
    TournamentTypeNo = 7;
    FileVersion = 80;
    SetText(TableSetCode, QStringLiteral("WAB"));
    GroupCount = 2;
    const int32_t counts[MaxGroups] = {16, 4, 0, 0, 0, 0};
    std::copy(std::begin(counts), std::end(counts), GroupArcherCount);
    OutOfCompetitionScoring = 0;
    BarcodeCardsIssued = 0;
    SetText(TournamentHeader.Title, QStringLiteral("Landesmeisterschaft"));
    RoundCount = 4;
    ArrowsPerRound = 30;
    ClassCount = 3;
    TeamClassCount = 2;
    TeamSize = 4;
    TeamScoredCount = 4;
    MaxArrowValue = 11;
    CountryScoring = 0;
    TeamDetailCount = 7;
    ExtraScoringChar = u'X';
    Dbsv3dScoring = 1;
    for (int i = 0; i < 5; ++i)
        EntryOptions[i] = (i + 1) % 2;
    for (int i = 0; i <= ClassCount; ++i) {
        SetText(ClassDistanceText[i], i < ClassCount ? QStringLiteral(" 18 %1").arg(i) : QStringLiteral(" "));
        SetText(ClassName[i], i < ClassCount ? QStringLiteral("Klasse %1").arg(i) : QStringLiteral(" "));
        ClassDistanceCode[i] = 20 + i;
        ClassCode[i] = 30 + i;
        ClassStartFee[i] = 5.0f + i;
    }
    for (int i = 0; i <= TeamClassCount; ++i) {
        SetText(TeamClassName[i], i < TeamClassCount ? QStringLiteral("Team %1").arg(i) : QStringLiteral(" "));
        TeamClassCode[i] = 40 + i;
    }
    ClassNamesAllocated = 1;
    for (int t : {4, 10}) {
        SetText(Teams[t].Name, QStringLiteral("SV Süd %1").arg(t));
        SetText(Teams[t].ClassText, QStringLiteral("41"));
        Teams[t].MemberSlot[0] = 3;
        Teams[t].MemberGroup[0] = 1;
    }
    for (int g = 1; g <= GroupCount; ++g) {
        SetText(GroupHeaders[g - 1].Title, QStringLiteral("Halle %1").arg(g));
        for (int slot = 1; slot <= GroupArcherCount[g - 1]; ++slot) {
            ArcherRecord& a = Archers[ArcherIndex(g, slot)];
            SetText(a.Name, QStringLiteral("Schulz, Eva %1").arg(slot));
            SetText(a.ClassText, QStringLiteral("31"));
            a.Status = 1;
            a.RoundScore[3] = 200 + slot;
        }
    }
}

class TournamentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        TournamentFilePath = Path(QStringLiteral("Kreis.td8"));
        TournamentBasePath = Path(QStringLiteral("Kreis"));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // What the caller does before a load: an empty model.
    static void ResetModel()
    {
        ClearTournamentData();
        ClassCount = TeamClassCount = 0;
        GroupCount = 1;
    }

    QTemporaryDir dir;
};

TEST_F(TournamentFileTest, SavedFileHasTheByteLayout)
{
    MakeTournament();
    DataModified = 1;
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    EXPECT_EQ(DataModified, 0);
    const QByteArray b = ReadBytes(TournamentFilePath);
    EXPECT_EQ(b, TournamentFileBytes());

    // Header.
    EXPECT_EQ(I16(b, 0), 3);
    EXPECT_EQ(I16(b, 2), 80);
    EXPECT_EQ(b.mid(4, 4), QByteArray("DSB\0", 4));
    EXPECT_EQ(I16(b, 8), 1);
    EXPECT_EQ(I16(b, 10), 12);
    EXPECT_EQ(I16(b, 16), 8);
    EXPECT_EQ(I16(b, 22), 1);
    EXPECT_EQ(I16(b, 24), 1);

    qsizetype at = 26;
    auto section = [&](int tag) {
        EXPECT_EQ(b.mid(at, 2), QByteArray("@@")) << "tag " << tag;
        EXPECT_EQ(I16(b, at + 2), tag);
        at += 4;
    };
    section(2);
    EXPECT_EQ(std::memcmp(b.constData() + at, &TournamentHeader, 1100), 0);
    at += 1100;
    section(5);
    const int type[] = {2, 36, 2, 1, 3, 3, 10, 1, 5};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(I16(b, at + 2 * i), type[i]) << i;
    EXPECT_EQ(I16(b, at + 18), 'X');
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(I16(b, at + 20 + 2 * i), i % 2);
    at += 30;
    section(11);
    EXPECT_EQ(I16(b, at), 6);  // " 70 70" without NUL
    at += 2 + 12;
    EXPECT_EQ(I16(b, at), 12);
    at += 2 + 24;
    EXPECT_EQ(I16(b, at), 14);
    at += 2 + 28;
    EXPECT_EQ(I16(b, at), 26);  // a full class name: 26 units, 52 bytes
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + at + 2), 26),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    at += 2 + 52;
    EXPECT_EQ(I16(b, at), 18);
    at += 2 + 36;
    section(12);
    const int codes[] = {4, 7, 10, -12, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(I16(b, at + 2 * i), codes[i]);
    at += 10;
    section(13);
    float fee;
    std::memcpy(&fee, b.constData() + at, 4);
    EXPECT_EQ(fee, 12.5f);
    at += 8;
    section(22);
    EXPECT_EQ(I16(b, at), 4);
    EXPECT_EQ(std::memcmp(b.constData() + at + 2, &Teams[4], 120), 0);
    at += 122;
    EXPECT_EQ(I16(b, at), 999);  // the blank-named team 7 is left out
    at += 2;
    section(30);
    EXPECT_EQ(std::memcmp(b.constData() + at, &GroupHeaders[0], 1100), 0);
    at += 1100;
    EXPECT_EQ(std::memcmp(b.constData() + at, &Archers[ArcherIndex(1, 1)], 12 * 256), 0);
    at += 12 * 256;
    EXPECT_EQ(b.mid(at), QByteArray("###@@") + Le16(99));
}

TEST_F(TournamentFileTest, RoundTripRestoresTheModel)
{
    MakeTournament();
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    auto saved = std::make_unique<TournamentFileData>();
    CaptureTournamentData(*saved);

    ResetModel();
    SetStatusPanel(2, 0);
    ASSERT_EQ(LoadTournamentFile(TournamentFilePath), LoadOk);
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(FileVersion, 80);
    EXPECT_EQ(TournamentTypeNo, 3);
    EXPECT_EQ(ToQString(TableSetCode), QStringLiteral("DSB"));
    EXPECT_EQ(GroupArcherCount[3], 8);
    EXPECT_EQ(BarcodeCardsIssued, 1);
    EXPECT_EQ(StatusPanelText(2), QStringLiteral("Außer Konkurrenz: Ein"));
    EXPECT_EQ(std::memcmp(&TournamentHeader, &saved->TournamentHeader, sizeof(ListHeader)), 0);
    EXPECT_EQ(std::memcmp(&GroupHeaders[0], &saved->GroupHeaders[0], sizeof(ListHeader)), 0);
    EXPECT_EQ(std::memcmp(&Archers[1], &saved->Archers[1], 12 * sizeof(ArcherRecord)), 0);
    EXPECT_EQ(TrimmedLength(Archers[ArcherIndex(1, 13)].Name), 0);
    EXPECT_EQ(std::memcmp(&Teams[4], &saved->Teams[4], sizeof(TeamRecord)), 0);
    EXPECT_EQ(Teams[7].MemberSlot[0], 0);  // the blank team was not saved
    EXPECT_EQ(ToQString(ClassName[1]), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(ToQString(ClassName[2]), QStringLiteral(" "));
    EXPECT_EQ(ToQString(ClassDistanceText[2]), QStringLiteral(" "));
    EXPECT_EQ(ToQString(TeamClassName[1]), QStringLiteral(" "));
    EXPECT_EQ(ClassNamesAllocated, 1);
    EXPECT_EQ(ClassCode[1], -12);
    EXPECT_EQ(ClassStartFee[0], 12.5f);
    EXPECT_EQ(CountryScoring, 1);
    EXPECT_EQ(TeamDetailCount, 5);
    EXPECT_EQ(EntryOptions[1], 1);
    EXPECT_EQ(EntryOptions[2], 0);
    EXPECT_EQ(Dbsv3dScoring, 0);
    // Saving what was loaded gives the same bytes.
    EXPECT_EQ(TournamentFileBytes(), ReadBytes(TournamentFilePath));
}

TEST_F(TournamentFileTest, ThreeDScoringIsWrittenAsDAndReadAsX)
{
    MakeTournament();
    Dbsv3dScoring = 1;
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    EXPECT_EQ(ExtraScoringChar, u'D');
    EXPECT_EQ(I16(ReadBytes(TournamentFilePath), 26 + 4 + 1100 + 4 + 18), 'D');
    ResetModel();
    ASSERT_EQ(LoadTournamentFile(TournamentFilePath), LoadOk);
    EXPECT_EQ(ExtraScoringChar, u'X');
    EXPECT_EQ(Dbsv3dScoring, 1);
}

TEST_F(TournamentFileTest, VersionBelow80IsRefusedAbove80Read)
{
    MakeTournament();
    QByteArray b = TournamentFileBytes();
    b.replace(2, 2, Le16(81));
    WriteBytes(Path("v81.td8"), b);
    ResetModel();
    EXPECT_EQ(LoadTournamentFile(Path("v81.td8")), LoadOk);
    EXPECT_EQ(FileVersion, 81);
    EXPECT_EQ(GroupArcherCount[0], 12);

    b.replace(2, 2, Le16(79));
    WriteBytes(Path("v79.td8"), b);
    ResetModel();
    Dbsv3dScoring = 1;
    EXPECT_EQ(LoadTournamentFile(Path("v79.td8")), LoadRefused);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_EQ(Dbsv3dScoring, 0);
    EXPECT_EQ(ClassCount, 0);  // nothing after the header was taken
    EXPECT_EQ(TrimmedLength(Archers[1].Name), 0);
}

TEST_F(TournamentFileTest, OtherTagsAndBytesBetweenSectionsArePassedOver)
{
    MakeTournament();
    const QByteArray plain = TournamentFileBytes();
    QByteArray b = plain;
    // Before tag 5: a section with tag 4, then an unknown tag 77, then stray bytes.
    const qsizetype tag5 = 26 + 4 + 1100;
    b.insert(tag5, QByteArray("@@") + Le16(4) + "junk@x" + QByteArray("@@") + Le16(77) + "#?");
    WriteBytes(Path("extra.td8"), b);
    ResetModel();
    ASSERT_EQ(LoadTournamentFile(Path("extra.td8")), LoadOk);
    EXPECT_EQ(TournamentFileBytes(), plain);
}

TEST_F(TournamentFileTest, MissingFileChangesNothing)
{
    MakeTournament();
    Dbsv3dScoring = 1;
    EXPECT_EQ(LoadTournamentFile(Path("fehlt.td8")), LoadNoFile);
    EXPECT_EQ(Dbsv3dScoring, 0);
    EXPECT_EQ(ClassCount, 2);
    EXPECT_TRUE(Boxes().shown.empty());

    // Nor is anything but a regular file read, and none of them holds the reader up (the
    // commands that open a file report them).
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        const QString path = Path("spezial.td8");
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
        int result = -1;
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, [&] { result = LoadTournamentFile(path); }));
        EXPECT_EQ(result, LoadNoFile);
        EXPECT_EQ(ClassCount, 2);
        EXPECT_TRUE(Boxes().shown.empty());
        testsupport::RemoveNonRegularFile(path);
    }
}

TEST_F(TournamentFileTest, BackupsRotateOverSaves)
{
    MakeTournament();
    const QString td8 = TournamentFilePath, ts8 = Path("Kreis.ts8"), tsa = Path("Kreis.tsa");
    ASSERT_EQ(SaveTournamentFile(td8), 0);
    const QByteArray first = ReadBytes(td8);
    EXPECT_FALSE(QFile::exists(ts8));

    TournamentTypeNo = 4;
    ASSERT_EQ(SaveTournamentFile(td8), 0);
    const QByteArray second = ReadBytes(td8);
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(ts8), first);
    EXPECT_FALSE(QFile::exists(tsa));

    TournamentTypeNo = 5;
    ASSERT_EQ(SaveTournamentFile(td8), 0);
    EXPECT_EQ(ReadBytes(ts8), second);
    EXPECT_FALSE(QFile::exists(tsa));
    EXPECT_FALSE(QFile::exists(td8 + ".tmp"));

    // A .tsa left by an interrupted save: .ts8 stays, the .td8 is replaced in place, the
    // .tsa is gone afterwards.
    WriteBytes(tsa, "left over");
    TournamentTypeNo = 6;
    ASSERT_EQ(SaveTournamentFile(td8), 0);
    EXPECT_EQ(ReadBytes(ts8), second);
    EXPECT_EQ(I16(ReadBytes(td8), 0), 6);
    EXPECT_FALSE(QFile::exists(tsa));
}

// A symbolic link under a backup's name, or under both (to a file outside the folder, or
// leading nowhere), is never followed: it is removed by its name, what it leads to stays as it
// was, and ".ts8" holds the version before the save, from the save that meets the link on.
TEST_F(TournamentFileTest, LinksUnderTheBackupNamesAreNeitherFollowedNorKept)
{
    MakeTournament();
    const QString td8 = TournamentFilePath, ts8 = Path("Kreis.ts8"), tsa = Path("Kreis.tsa");
    QTemporaryDir outsideFolder;
    const QString outside = outsideFolder.filePath("fremd");
    ASSERT_EQ(SaveTournamentFile(td8), 0);
    int typeNo = 10;
    for (const QStringList& names : {QStringList{ts8}, QStringList{tsa}, QStringList{ts8, tsa}}) {
        for (const bool leadsNowhere : {false, true}) {
            QStringList shown;
            for (const QString& name : names)
                shown << QFileInfo(name).fileName();
            SCOPED_TRACE((shown.join(" and ") + (leadsNowhere ? " leading nowhere" : " to a file")).toStdString());
            QFile::remove(outside);
            if (!leadsNowhere)
                WriteBytes(outside, "fremd");
            for (const QString& name : names) {
                QFile::remove(name);
                ASSERT_TRUE(QFile::link(outside, name));
            }
            for (int save = 0; save < 2; ++save) {
                const QByteArray before = ReadBytes(td8);
                TournamentTypeNo = ++typeNo;
                ASSERT_EQ(SaveTournamentFile(td8), 0);
                EXPECT_FALSE(QFileInfo(ts8).isSymLink());
                EXPECT_EQ(ReadBytes(ts8), before);
                EXPECT_TRUE(platform::NothingAt(tsa));
                EXPECT_EQ(I16(ReadBytes(td8), 0), typeNo);
                EXPECT_EQ(QFile::exists(outside), !leadsNowhere);
                EXPECT_EQ(ReadBytes(outside), leadsNowhere ? QByteArray() : QByteArray("fremd"));
            }
        }
    }
}

TEST_F(TournamentFileTest, SaveSyncsTheNewBytesBeforeTheRenamesAndTheFolderAfter)
{
    MakeTournament();
    WriteBytes(TournamentFilePath, "previous td8");
    WriteBytes(Path("Kreis.ts8"), "previous ts8");
    FileCallsDouble calls;
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    // The tournament's own name is never taken away: the backup is a second name of it, and
    // that name is on the disk before the new file takes the tournament's.
    EXPECT_EQ(FileCallsDouble::state.calls,
              (QStringList{"open Kreis.td8.tmp",
                           "write Kreis.td8.tmp",
                           "fsync Kreis.td8.tmp",
                           "noreplace Kreis.ts8 Kreis.tsa",
                           "link Kreis.td8 Kreis.ts8",
                           "fsync folder",
                           "rename Kreis.td8.tmp Kreis.td8",
                           "unlink Kreis.tsa",
                           "fsync folder"}));
}

// A file system may write a folder's changes in any order: whatever it keeps of the rename
// that replaces the tournament, it has kept the backup names made before it. So on every kind
// of file system, from every starting point, and for a copy under another name as well, the
// folder is synced after the last change of a backup name and before that rename.
TEST_F(TournamentFileTest, TheBackupIsOnTheDiskBeforeTheTournamentIsReplaced)
{
    const QString copy = Path("Kopie.td8");
    const struct {
        const char* what;
        QString path;
        QStringList existing;  // files that lie there before the save, each holding its name
        QStringList backups;
        QByteArray ts8After;
    } cases[] = {
        {"tournament alone", TournamentFilePath, {"Kreis.td8"}, {"Kreis.ts8", "Kreis.tsa"}, "Kreis.td8"},
        {"tournament and its backup",
         TournamentFilePath,
         {"Kreis.td8", "Kreis.ts8"},
         {"Kreis.ts8", "Kreis.tsa"},
         "Kreis.td8"},
        // The backup stays as it is, and the folder is still synced before the rename.
        {"a left-over .tsa",
         TournamentFilePath,
         {"Kreis.td8", "Kreis.ts8", "Kreis.tsa"},
         {"Kreis.ts8", "Kreis.tsa"},
         "Kreis.ts8"},
        {"a copy over an earlier one", copy, {"Kopie.td8", "Kopie.ts8"}, {"Kopie.ts8", "Kopie.tsa"}, "Kopie.td8"},
    };
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(fs.name) + ", " + c.what);
            for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(Path(name));
            for (const QString& name : c.existing)
                WriteBytes(Path(name), name.toLatin1());
            MakeTournament();
            FileCallsDouble calls;
            fs.PlayOn(FileCallsDouble::state);
            ASSERT_EQ(SaveTournamentFile(c.path), 0);
            const QString wrong = testsupport::BackupSyncedBeforeReplacing(
                FileCallsDouble::state.calls, QFileInfo(c.path).fileName(), c.backups);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
            EXPECT_EQ(ReadBytes(c.path), TournamentFileBytes());
            EXPECT_EQ(ReadBytes(Path(c.backups[0])), c.ts8After);
        }
    }
}

// The save stopped at each of its file calls, as by a kill or a power cut, on each kind of
// file system: the tournament's name holds the old or the whole new file at every moment,
// the backup names hold earlier versions, and the next start loads the tournament and saves
// it as usual, leaving nothing else behind.
TEST_F(TournamentFileTest, SaveStoppedAtAnyStepLeavesTheOldOrTheNewFile)
{
    // Four versions of the tournament, the oldest first; the save writes the last.
    MakeTournament();
    QByteArray versions[4];
    for (int v = 0; v < 4; ++v) {
        TournamentTypeNo = 10 + v;
        versions[v] = TournamentFileBytes();
    }
    const QByteArray &older = versions[0], &previous = versions[1], &old = versions[2], &saved = versions[3];
    // What lies there before the save (a null text: nothing).
    const struct {
        const char* name;
        QByteArray td8, ts8, tsa, tmp;
    } startingPoints[] = {
        {"first save", {}, {}, {}, {}},
        {"tournament and its backup", old, previous, {}, {}},
        {"what a stopped save left", old, previous, older, "torn"},
    };
    const QString td8 = TournamentFilePath, ts8 = Path("Kreis.ts8"), tsa = Path("Kreis.tsa"), tmp = td8 + ".tmp";
    const auto content = [](const QString& path) { return QFile::exists(path) ? ReadBytes(path) : QByteArray(); };
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile::remove(path);
        if (!bytes.isNull())
            WriteBytes(path, bytes);
    };
    const auto oneOf = [](const QByteArray& bytes, std::initializer_list<QByteArray> allowed) {
        return std::find(allowed.begin(), allowed.end(), bytes) != allowed.end();
    };
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        for (const auto& start : startingPoints) {
            SCOPED_TRACE(std::string(fs.name) + ", " + start.name);
            testsupport::StoppedWrite run;
            run.prepare = [&] {
                put(td8, start.td8);
                put(ts8, start.ts8);
                put(tsa, start.tsa);
                put(tmp, start.tmp);
                MakeTournament();
                TournamentTypeNo = 13;
            };
            run.fileSystem = fs;
            run.write = [&] { SaveTournamentFile(td8); };
            run.check = [&](int step, bool finished) {
                SCOPED_TRACE(step);
                const QByteArray nowTd8 = content(td8), nowTs8 = content(ts8);
                EXPECT_TRUE(oneOf(nowTd8, {start.td8, saved}));
                EXPECT_TRUE(!finished || nowTd8 == saved);
                EXPECT_TRUE(oneOf(nowTs8, {QByteArray(), start.ts8, start.td8}));
                EXPECT_TRUE(oneOf(content(tsa), {QByteArray(), start.tsa, start.ts8}));
                // The file the save replaces is never lost while the backup name is free.
                if (start.tsa.isNull() && !start.td8.isNull()) {
                    EXPECT_TRUE(nowTd8 == old || nowTs8 == old);
                }

                // The next start, on the same file system: the tournament loads (unless the
                // very first save never got its name) and is saved as usual.
                FileCallsDouble calls;
                fs.PlayOn(FileCallsDouble::state);
                ResetModel();
                if (nowTd8.isNull()) {
                    EXPECT_EQ(LoadTournamentFile(td8), LoadNoFile);
                    MakeTournament();
                } else {
                    ASSERT_EQ(LoadTournamentFile(td8), LoadOk);
                    EXPECT_EQ(TournamentTypeNo, nowTd8 == saved ? 13 : 12);
                }
                ASSERT_EQ(SaveTournamentFile(td8), 0);
                EXPECT_EQ(ReadBytes(td8), TournamentFileBytes());
                QStringList left =
                    QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                left.removeAll("Kreis.ts8");
                EXPECT_EQ(left, QStringList{"Kreis.td8"});
                EXPECT_TRUE(Boxes().shown.empty());
            };
            EXPECT_GT(testsupport::StopAtEveryStep(run), 0);
        }
    }
}

// Something that is no regular file under the save's temporary name (left there by another
// program or by hand) neither holds the save up nor receives its bytes: it stays as it was,
// and the new file takes a name of its own on its way to the tournament's name.
TEST_F(TournamentFileTest, SomethingElseUnderTheTemporaryNameNeitherBlocksNorGetsTheBytes)
{
    const QString tmp = TournamentFilePath + ".tmp";
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        MakeTournament();
        WriteBytes(TournamentFilePath, "previous td8");
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, tmp));
        int result = -1;
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(tmp, [&] { result = SaveTournamentFile(TournamentFilePath); }));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ReadBytes(TournamentFilePath), TournamentFileBytes());
        EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), QByteArray("previous td8"));
        EXPECT_FALSE(QFileInfo(tmp).isFile());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"Kreis.td8", "Kreis.td8.tmp", "Kreis.ts8"}));
        EXPECT_TRUE(Boxes().shown.empty());
        testsupport::RemoveNonRegularFile(tmp);
        QFile::remove(Path("Kreis.ts8"));
    }
}

TEST_F(TournamentFileTest, BackupsRotateOnEveryKindOfFileSystem)
{
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        SCOPED_TRACE(fs.name);
        for (const char* name : {"Kreis.td8", "Kreis.ts8", "Kreis.tsa"})
            QFile::remove(Path(name));
        FileCallsDouble calls;
        fs.PlayOn(FileCallsDouble::state);
        MakeTournament();
        ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
        const QByteArray first = ReadBytes(TournamentFilePath);
        TournamentTypeNo = 4;
        ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
        const QByteArray second = ReadBytes(TournamentFilePath);
        EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), first);
        TournamentTypeNo = 5;
        ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
        EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), second);
        EXPECT_EQ(I16(ReadBytes(TournamentFilePath), 0), 5);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Kreis.td8", "Kreis.ts8"}));
        EXPECT_TRUE(Boxes().shown.empty());
    }
}

TEST_F(TournamentFileTest, SaveWhoseBytesBackupOrRenamesDoNotReachTheDiskFails)
{
    const struct {
        const char* name;
        int fileError, folderError, linkError;
        bool folderFailsAfterTheRename;
        QByteArray td8After;
    } cases[] = {
        // Nothing is replaced: the old file and its backup stay.
        {"bytes", EIO, 0, 0, false, "previous td8"},
        {"backup", 0, 0, EIO, false, "previous td8"},
        {"backup name", 0, EIO, 0, false, "previous td8"},
        // The renames are done but may not last: the save is not counted as done.
        {"folder after the rename", 0, 0, 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        MakeTournament();
        WriteBytes(TournamentFilePath, "previous td8");
        WriteBytes(Path("Kreis.ts8"), "previous ts8");
        DataModified = 1;
        FileCallsDouble calls;
        FileCallsDouble::state.fsyncFile = c.fileError;
        FileCallsDouble::state.fsyncFolder = c.folderError;
        FileCallsDouble::state.link = c.linkError;
        if (c.folderFailsAfterTheRename)
            FileCallsDouble::state.atCall = [](const QString& call) {
                if (call == QStringLiteral("rename Kreis.td8.tmp Kreis.td8"))
                    FileCallsDouble::state.fsyncFolder = EIO;
            };
        EXPECT_EQ(SaveTournamentFile(TournamentFilePath), 1);
        if (!c.td8After.isEmpty()) {
            EXPECT_EQ(ReadBytes(TournamentFilePath), c.td8After);
            EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), QByteArray("previous ts8"));
            EXPECT_FALSE(QFile::exists(Path("Kreis.tsa")));
        }
        EXPECT_FALSE(QFile::exists(TournamentFilePath + ".tmp"));
        EXPECT_EQ(DataModified, 1);
        EXPECT_TRUE(TournamentSaveFailedFor(TournamentFilePath));
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
    }
}

TEST_F(TournamentFileTest, SaveUnderAnotherNameLeavesTheOpenTournamentsFiles)
{
    MakeTournament();
    WriteBytes(TournamentFilePath, "open td8");
    WriteBytes(Path("Kreis.ts8"), "open ts8");
    WriteBytes(Path("Kopie.td8"), "old copy");
    DataModified = 1;
    ASSERT_EQ(SaveTournamentFile(Path("Kopie.td8")), 0);
    EXPECT_EQ(ReadBytes(Path("Kopie.td8")), TournamentFileBytes());
    EXPECT_EQ(ReadBytes(Path("Kopie.ts8")), QByteArray("old copy"));
    EXPECT_EQ(ReadBytes(TournamentFilePath), QByteArray("open td8"));
    EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), QByteArray("open ts8"));
    EXPECT_EQ(DataModified, 0);
}

// Loading a .ts8 and then saving the .td8: the .td8 holds the loaded backup and the .ts8
// the former .td8.
TEST_F(TournamentFileTest, SaveFileLoadedThenSavedAsTd8)
{
    MakeTournament();
    TournamentTypeNo = 1;
    WriteBytes(Path("Kreis.ts8"), TournamentFileBytes());
    TournamentTypeNo = 2;
    const QByteArray former = TournamentFileBytes();
    WriteBytes(TournamentFilePath, former);

    ResetModel();
    ASSERT_EQ(LoadTournamentFile(Path("Kreis.ts8")), LoadOk);
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    EXPECT_EQ(I16(ReadBytes(TournamentFilePath), 0), 1);
    EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), former);
}

TEST_F(TournamentFileTest, DamagedFilesAreRefusedAndLeaveTheModelAsItWas)
{
    MakeTournament();
    const QByteArray good = TournamentFileBytes();
    const qsizetype tag5 = 26 + 4 + 1100;
    const qsizetype tag11 = tag5 + 4 + 30;
    const qsizetype tag22 = good.indexOf(QByteArray("@@") + Le16(22));
    const qsizetype tag30 = good.indexOf(QByteArray("@@") + Le16(30));
    ASSERT_GT(tag22, 0);
    ASSERT_GT(tag30, 0);
    auto patched = [&](qsizetype at, int value) {
        QByteArray b = good;
        b.replace(at, 2, Le16(value));
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"header cut", good.left(20)},
        {"no section after the header", good.left(26)},
        {"tournament header cut", good.left(26 + 4 + 500)},
        {"type values cut", good.left(tag5 + 4 + 10)},
        {"class texts cut", good.left(tag11 + 4 + 20)},
        {"team record cut", good.left(tag22 + 4 + 2 + 60)},
        {"ends before the group section", good.left(tag30)},
        {"archer records cut", good.left(tag30 + 4 + 1100 + 5 * 256 + 10)},
        {"group count 0", patched(8, 0)},
        {"group count 7", patched(8, 7)},
        {"places above 396", patched(10, 397)},
        {"negative places", patched(14, -4)},
        {"class count 200", patched(tag5 + 4 + 4, 200)},
        {"negative team class count", patched(tag5 + 4 + 6, -1)},
        {"round count 5", patched(tag5 + 4, 5)},
        {"team size 6", patched(tag5 + 4 + 8, 6)},
        {"negative text length", patched(tag11 + 4, -3)},
        {"team index 99", patched(tag22 + 4, 99)},
        {"negative team index", patched(tag22 + 4, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ResetProgramState();
        ResetModel();
        SetText(Archers[1].Name, QStringLiteral("vorher"));
        ClassCount = 1;
        SetStatusPanel(2, 0);
        auto before = std::make_unique<TournamentFileData>();
        CaptureTournamentData(*before);
        WriteBytes(Path("kaputt.td8"), c.bytes);

        EXPECT_EQ(LoadTournamentFile(Path("kaputt.td8")), LoadRefused);
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_TRUE(Boxes().shown[0].text.contains(QStringLiteral("beschädigt oder unvollständig")));
        EXPECT_FALSE(platform::ProgramEndRequested());
        auto after = std::make_unique<TournamentFileData>();
        CaptureTournamentData(*after);
        EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof(TournamentFileData)), 0);
        EXPECT_EQ(StatusPanelText(2), QStringLiteral("Außer Konkurrenz: Aus"));
    }
}

// A load takes every value of the file or none: a file refused after all its values were
// read leaves each one as it was, a whole file replaces each one, and the copy taken before
// a load puts each one back. A value that the capture, the commit or the reader handled
// apart from the others would show here.
TEST_F(TournamentFileTest, LoadTakesEveryValueOrNone)
{
    MakeOtherTournament();
    const QByteArray other = TournamentFileBytes();
    auto otherData = std::make_unique<TournamentFileData>();
    CaptureTournamentData(*otherData);
    WriteBytes(Path("andere.td8"), other);
    // Cut inside the last archer record, in front of "###" and the end section.
    WriteBytes(Path("abgeschnitten.td8"), other.left(other.size() - 7 - 100));

    MakeTournament();
    Dbsv3dScoring = 0;  // every load starts with it off
    FileVersion = 81;
    ClassNamesAllocated = 0;
    const QByteArray own = TournamentFileBytes();
    auto ownData = std::make_unique<TournamentFileData>();
    CaptureTournamentData(*ownData);
#define EXPECT_VALUE_DIFFERS(where, how, byDefault, newTournament, global) \
    EXPECT_NE(std::memcmp(&ownData->global, &otherData->global, sizeof ownData->global), 0) << #global;
    TOURNAMENT_FILE_FIELDS(EXPECT_VALUE_DIFFERS)
#undef EXPECT_VALUE_DIFFERS
    auto now = std::make_unique<TournamentFileData>();

    EXPECT_EQ(LoadTournamentFile(Path("abgeschnitten.td8")), LoadRefused);
    EXPECT_EQ(TournamentFileBytes(), own);
    CaptureTournamentData(*now);
    EXPECT_EQ(std::memcmp(now.get(), ownData.get(), sizeof(TournamentFileData)), 0);

    ASSERT_EQ(LoadTournamentFile(Path("andere.td8")), LoadOk);
    EXPECT_EQ(TournamentFileBytes(), other);

    CommitTournamentData(*ownData);
    EXPECT_EQ(TournamentFileBytes(), own);
    CaptureTournamentData(*now);
    EXPECT_EQ(std::memcmp(now.get(), ownData.get(), sizeof(TournamentFileData)), 0);
}

// Removing target 1 or inserting a target could leave team references below place 1 or
// past place 396 in a saved file: the file loads, and those members name no place.
TEST_F(TournamentFileTest, TeamMembersOutsideThePlacesAreEmptied)
{
    MakeTournament();
    TeamRecord& team = Teams[4];
    team.MemberSlot[0] = -3;
    team.MemberGroup[0] = 0;
    team.MemberSlot[1] = 400;
    team.MemberGroup[1] = 5;
    team.MemberSlot[2] = 7;
    team.MemberGroup[2] = 6;
    team.MemberSlot[3] = 9;  // a real member stays
    team.MemberGroup[3] = 0;
    team.MemberSlot[4] = 0;  // an empty row keeps the group it shows
    team.MemberGroup[4] = 2;
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);

    ResetModel();
    ASSERT_EQ(LoadTournamentFile(TournamentFilePath), LoadOk);
    EXPECT_TRUE(Boxes().shown.empty());
    const int slots[] = {0, 0, 0, 9, 0};
    const int groups[] = {0, 0, 0, 0, 2};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(Teams[4].MemberSlot[m], slots[m]) << m;
        EXPECT_EQ(Teams[4].MemberGroup[m], groups[m]) << m;
    }
    EXPECT_EQ(ToQString(Teams[4].Name), QStringLiteral("BSC Nord"));
}

TEST_F(TournamentFileTest, OverlongAndUnterminatedTextsStayInsideTheirFields)
{
    MakeTournament();
    // Every unit of a name, a team name and a header line filled: no NUL anywhere.
    ArcherRecord& a = Archers[ArcherIndex(1, 1)];
    for (char16_t& c : a.Name)
        c = u'N';
    for (char16_t& c : Teams[4].Name)
        c = u'T';
    for (char16_t& c : TournamentHeader.Title)
        c = u'H';
    QByteArray b = TournamentFileBytes();
    // The first class name claims 30 units: the four beyond 26 are read and dropped.
    const qsizetype tag11 = 26 + 4 + 1100 + 4 + 30;
    qsizetype at = tag11 + 4;
    at += 2 + 12 + 2 + 24;  // two distance texts
    ASSERT_EQ(I16(b, at), 14);
    b.replace(at, 2 + 28, Le16(30) + QByteArray(60, 'A'));
    WriteBytes(Path("lang.td8"), b);

    ResetModel();
    ASSERT_EQ(LoadTournamentFile(Path("lang.td8")), LoadOk);
    EXPECT_EQ(TextLength(ClassName[0], ClassNameSize), 26u);
    EXPECT_EQ(ClassName[0][25], u'\u4141');
    EXPECT_EQ(ToQString(ClassName[1]), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(a.Name[40], 0);
    EXPECT_EQ(TrimmedLength(a.Name), 40);
    EXPECT_EQ(Teams[4].Name[35], 0);
    EXPECT_EQ(TournamentHeader.Title[30], 0);
}

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = saved;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

TEST_F(TournamentFileTest, FailedWriteLosesNothing)
{
    MakeTournament();
    WriteBytes(TournamentFilePath, "previous td8");
    WriteBytes(Path("Kreis.ts8"), "previous ts8");
    DataModified = 1;
    {
        // The disk fills up after 4 KiB.
        FileSizeLimit limit(4096);
        EXPECT_EQ(SaveTournamentFile(TournamentFilePath), 1);
    }
    EXPECT_EQ(ReadBytes(TournamentFilePath), QByteArray("previous td8"));
    EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), QByteArray("previous ts8"));
    EXPECT_FALSE(QFile::exists(Path("Kreis.tsa")));
    EXPECT_FALSE(QFile::exists(TournamentFilePath + ".tmp"));
    EXPECT_EQ(DataModified, 1);
    EXPECT_TRUE(TournamentSaveFailedFor(TournamentFilePath));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
    EXPECT_TRUE(platform::ProgramEndRequested());

    // The next save that can write succeeds and rotates normally.
    EXPECT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    EXPECT_FALSE(TournamentSaveFailedFor(TournamentFilePath));
    EXPECT_EQ(ReadBytes(Path("Kreis.ts8")), QByteArray("previous td8"));
}

TEST_F(TournamentFileTest, OutputThatCannotBeOpenedIsReported)
{
    MakeTournament();
    DataModified = 1;
    const QString path = Path("fehlt/Kreis.td8");
    EXPECT_EQ(SaveTournamentFile(path), 1);
    EXPECT_EQ(DataModified, 1);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0), QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TournamentFileTest, ReaderWorksOnAnyDevice)
{
    MakeTournament();
    QByteArray bytes = TournamentFileBytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto data = std::make_unique<TournamentFileData>();
    std::memset(data.get(), 0, sizeof(TournamentFileData));
    EXPECT_EQ(ReadTournamentData(buffer, *data), TournamentReadStatus::Ok);
    EXPECT_EQ(data->GroupArcherCount[0], 12);
    EXPECT_EQ(data->Archers[ArcherIndex(1, 3)].RoundScore[0], 303);
}

}  // namespace
