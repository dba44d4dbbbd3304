// The menu command that converts an old-format tournament (".tdt" with ".grN" group files)
// into a ".td8": its dialogs, the file it saves, and the tournament open before kept when
// the old files are refused or a dialog is cancelled.
#include "main/OldFormatConversion.h"

#include "CommandFixture.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "main/TournamentCommands.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "support/OldFormatFiles.h"
#include "support/NonRegularFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using testsupport::Boxes;
using testsupport::ReadBytes;
using testsupport::WriteBytes;
using namespace testsupport::oldformat;

namespace {

// Counts EnableTournamentItems calls and keeps the last caption and "Letzte Datei" text, so tests
// can tell whether a conversion took over the window; the caption starts as "(unverändert)" so an
// untouched one stays recognisable.
struct RecordingWindow : TournamentWindow {
    void EnableTournamentItems() override { ++enabled; }
    void SetCaption(const QString& c) override { caption = c; }
    void SetLastFileItem(const QString& c) override { lastFileItem = c; }
    int enabled = 0;
    QString caption = QStringLiteral("(unverändert)");
    QString lastFileItem;
};

class OldFormatConversionTest : public MenuCommandTest {
protected:
    // Runs from the fixture's SetUp: adds the "alt" folder for the old files and sets up an open
    // tournament "offen" with four places and "Offen, Otto" in place 1, which
    // ExpectOpenTournamentKept checks for; nothing is written, so "turniere" stays empty until a
    // conversion saves.
    void Prepare() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("alt"));

        // A tournament open before the conversion.
        TournamentFilePath = Path(QStringLiteral("turniere/offen.td8"));
        TournamentBasePath = Path(QStringLiteral("turniere/offen"));
        TournamentName = QStringLiteral("offen");
        GroupCount = 1;
        ClearTournamentData();
        SetText(Archers[ArcherIndex(1, 1)].Name, QStringLiteral("Offen, Otto"));
        GroupArcherCount[0] = 4;
        CurrentGroup = 1;
        BarcodeCardsIssued = 0;
    }
    QString Path(const QString& name) const { return dir.path() + u'/' + name; }

    // Writes the main file and both group files under the base alt/turnier, beside which the
    // conversion looks for the .grN files.
    void WriteOld(const FileParts& main, const FileParts& g1, const FileParts& g2)
    {
        WriteOldFiles(Path(QStringLiteral("alt/turnier")), main, g1, g2);
    }
    void Convert()
    {
        // The first reply picks the old main file in the open dialog, the second names the .td8 in
        // the save dialog; a conversion that stops early leaves the second reply queued.
        dialogs().answers = {Path(QStringLiteral("alt/turnier.tdt")), Path(QStringLiteral("turniere/neu.td8"))};
        ConvertOldTournamentCommand(window);
    }
    // The tournament open before is in memory as it was, nothing was written.
    void ExpectOpenTournamentKept()
    {
        EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].Name), QStringLiteral("Offen, Otto"));
        EXPECT_EQ(GroupCount, 1);
        EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("turniere/offen.td8")));
        EXPECT_EQ(TournamentName, QStringLiteral("offen"));
        // A nonzero count would mean group-file data had already reached memory before the
        // refusal.
        EXPECT_EQ(IntermediateArrowCount, 0);
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("turniere/neu.td8"))));
        EXPECT_EQ(window.enabled, 0);
        EXPECT_EQ(window.caption, QStringLiteral("(unverändert)"));
    }

    RecordingWindow window;
};

// ------------------------------------------------------------------ the whole conversion

TEST_F(OldFormatConversionTest, ConvertsMainAndGroupFilesIntoAReadableTournamentFile)
{
    WriteOld(MainFile(), Group1(), Group2());
    const QByteArray oldMain = ReadBytes(Path(QStringLiteral("alt/turnier.tdt")));
    Convert();

    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    ASSERT_EQ(dialogs().requests.size(), 2u);
    const auto& open = dialogs().requests[0];
    EXPECT_EQ(open.directory, Path(QStringLiteral("turniere")));
    EXPECT_EQ(open.fileName, QString());
    EXPECT_EQ(open.filter, QStringLiteral("Turnierdateien (*.tdt)|*.tdt|Alle Dateien (*.*)|*.*"));
    const auto& save = dialogs().requests[1];
    EXPECT_EQ(save.directory, Path(QStringLiteral("turniere")));
    // The save dialog proposes the old main file's base name, "turnier" from turnier.tdt, in the
    // same "turniere" folder.
    EXPECT_EQ(save.fileName, QStringLiteral("turnier"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("td8"));
    EXPECT_TRUE(save.confirmOverwrite);

    // Read the written file back with the tournament-file reader.
    QFile saved(Path(QStringLiteral("turniere/neu.td8")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Zeroed first so any field the reader leaves alone compares as 0 instead of leftover memory.
    auto d = std::make_unique<TournamentFileData>();
    std::memset(d.get(), 0, sizeof *d);
    ASSERT_EQ(ReadTournamentData(saved, *d), TournamentReadStatus::Ok);

    // Reading the saved file back checks what reached disk, not only what is in memory; these
    // values come from MainFile's header and type sections.
    EXPECT_EQ(d->TournamentTypeNo, 7);
    EXPECT_EQ(ToQString(d->TableSetCode), QStringLiteral("TST"));
    EXPECT_EQ(d->GroupCount, 2);
    // 40 places by the header, last occupied 37: still 40. 12 by the header, last 5: 8.
    EXPECT_EQ(d->GroupArcherCount[0], 40);
    EXPECT_EQ(d->GroupArcherCount[1], 8);
    EXPECT_EQ(d->OutOfCompetitionScoring, 1);
    EXPECT_EQ(d->BarcodeCardsIssued, 0);
    EXPECT_EQ(d->RoundCount, 2);
    EXPECT_EQ(d->ArrowsPerRound, 30);
    EXPECT_EQ(d->TeamSize, 3);
    EXPECT_EQ(d->MaxArrowValue, 10);
    EXPECT_EQ(d->CountryScoring, 1);
    EXPECT_EQ(d->TeamDetailCount, 2);
    EXPECT_EQ(d->ExtraScoringChar, u'X');
    EXPECT_EQ(d->Dbsv3dScoring, 1);
    EXPECT_EQ(std::vector<int>(d->EntryOptions, d->EntryOptions + 5), (std::vector<int>{1, 0, 1, 0, 1}));

    const ListHeader& th = d->TournamentHeader;
    EXPECT_EQ(ToQString(th.Title), QStringLiteral("Kreismeisterschaft Müller"));
    EXPECT_EQ(ToQString(th.Place), QStringLiteral("Kassel"));
    EXPECT_EQ(ToQString(th.Discipline), QStringLiteral("FITA Halle"));
    EXPECT_EQ(ToQString(th.Practice), QStringLiteral("Einschießen 9:00"));
    EXPECT_EQ(ToQString(th.StartTime), QStringLiteral("Start 9:30"));
    EXPECT_EQ(ToQString(th.ExtraText), QString());
    EXPECT_EQ(ToQString(d->GroupHeaders[0].Title), QStringLiteral("Gruppe Vormittag"));
    EXPECT_EQ(ToQString(d->GroupHeaders[1].ExtraText), QStringLiteral("Zeile 1\r\nZeile 2"));

    EXPECT_EQ(ToQString(d->ClassDistanceText[1]), QStringLiteral(" 25 18"));
    EXPECT_EQ(ToQString(d->ClassName[0]), QStringLiteral("Schützenklasse Herren"));
    EXPECT_EQ(ToQString(d->TeamClassName[0]), QStringLiteral("Mannschaft Recurve"));
    EXPECT_EQ(d->ClassCode[1], 12);
    EXPECT_EQ(d->ClassDistanceCode[1], 2);
    EXPECT_EQ(d->TeamClassCode[0], 1);
    EXPECT_FLOAT_EQ(d->ClassStartFee[0], 12.5f);
    // The sentinels behind each table, in memory.
    EXPECT_EQ(ToQString(ClassName[2]), QStringLiteral(" "));
    EXPECT_EQ(ToQString(ClassDistanceText[2]), QStringLiteral(" "));
    EXPECT_EQ(ToQString(TeamClassName[1]), QStringLiteral(" "));
    EXPECT_EQ(ClassNamesAllocated, 1);

    // Team members: place 400 and group 9 name nobody and are emptied.
    const TeamRecord& t = d->Teams[0];
    EXPECT_EQ(ToQString(t.Name), QStringLiteral("Bogenfreunde I"));
    EXPECT_EQ(ToQString(t.ClassText), QStringLiteral("1"));
    EXPECT_EQ(std::vector<int>(t.MemberSlot, t.MemberSlot + 5), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(t.MemberGroup, t.MemberGroup + 5), (std::vector<int>{0, 0, 0, 0, 0}));
    // A team index other than 0 puts the record at that index; its first member keeps place 37,
    // the last occupied place of group 1.
    EXPECT_EQ(d->Teams[5].MemberSlot[0], 37);

    const ArcherRecord& scored = d->Archers[ArcherIndex(1, 1)];
    // The group comes from the group file the record was read from: 1 here, 2 for place 5 of group
    // 2 below.
    EXPECT_EQ(scored.Group, 1);
    EXPECT_EQ(ToQString(scored.TargetLabel), QStringLiteral(" 1a"));
    EXPECT_EQ(ToQString(scored.Name), QStringLiteral("Müller, Jürgen"));
    EXPECT_EQ(ToQString(scored.Club), QStringLiteral("SV Öhringen"));
    EXPECT_EQ(ToQString(scored.Country), QStringLiteral("D"));
    EXPECT_EQ(ToQString(scored.ClassText), QStringLiteral("10"));
    EXPECT_EQ(scored.RoundScore[1], 140);
    EXPECT_EQ(scored.EnteredTotal, 290);
    EXPECT_EQ(scored.Status, StatusPresent);
    // Places 1, 2 and 3 of group 1 show the three statuses a converted place can take.
    const ArcherRecord& registered = d->Archers[ArcherIndex(1, 2)];
    EXPECT_EQ(ToQString(registered.Marker), QStringLiteral("*"));
    EXPECT_EQ(registered.Status, StatusRegistered);
    EXPECT_EQ(d->Archers[ArcherIndex(1, 3)].Status, StatusEmpty);
    const ArcherRecord& second = d->Archers[ArcherIndex(2, 5)];
    EXPECT_EQ(second.Group, 2);
    EXPECT_EQ(second.RoundCountA[0], 3);
    EXPECT_EQ(second.Status, StatusRegistered);

    // The later group's count of arrows shot remains.
    EXPECT_EQ(IntermediateArrowCount, 72);

    // The converted tournament is the open one; later saves leave the old files alone.
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("turniere/neu.td8")));
    // Tournament and group path both point at the new .td8, so later saves write there and never
    // to alt/turnier.*.
    EXPECT_EQ(GroupFilePath, Path(QStringLiteral("turniere/neu.td8")));
    EXPECT_EQ(TournamentName, QStringLiteral("neu"));
    EXPECT_EQ(window.enabled, 1);
    EXPECT_EQ(window.caption, TournamentCaption(QStringLiteral("neu"), 1));
    EXPECT_EQ(DataModified, 0);
    // Marking the data changed and saving again runs the backup rotation: neu.td8 is renamed to
    // neu.ts8 before the rewrite, while the old main file keeps its exact bytes.
    DataModified = 1;
    ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("alt/turnier.tdt"))), oldMain);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("turniere/neu.ts8"))));
}

// Builds the old files byte by byte, so each field's offset is checked directly: numbers are
// 16-bit little-endian, each section starts with "@@" and its 16-bit number, and a file closes
// with section 99.
TEST_F(OldFormatConversionTest, HandBuiltFilesAtTheirOffsets)
{
    const auto put = [](QByteArray& b, int offset, const QByteArray& bytes) { b.replace(offset, bytes.size(), bytes); };
    // Low byte first: 280 gives 0x18, 0x01 and -2 gives 0xFE, 0xFF, the two's-complement pattern
    // the reader must turn back into -2.
    const auto le16 = [](int v) {
        QByteArray b(2, '\0');
        b[0] = static_cast<char>(v & 0xFF);
        b[1] = static_cast<char>((v >> 8) & 0xFF);
        return b;
    };
    const QByteArray at = "@@";

    // Main file: 26-byte header.
    QByteArray header(26, '\0');
    put(header, 0, le16(12));  // type number
    put(header, 2, le16(80));  // version
    put(header, 4, "ABCD");    // table-set code, all four bytes used
    put(header, 8, le16(1));   // one group
    put(header, 10, le16(8));  // its places
    put(header, 22, le16(2));  // out-of-competition scoring
    put(header, 24, le16(9));  // not taken
    QByteArray list(363, '\0');
    put(list, 0, "Titel \xC4");  // Latin-1 'Ä'
    put(list, 31, "Untertitel");
    put(list, 62, "1.2.1998");
    put(list, 93, "Ort");
    put(list, 124, QByteArray(54, 'U'));
    put(list, 178, "Disziplin");
    // Split because "e" is a hex digit and would otherwise join the escape.
    put(list,
        228,
        "Einschie\xDF"
        "en");
    put(list, 273, "Kontrolle");
    put(list, 318, "Beginn");
    QByteArray type;  // 9 numbers, one byte, 5 numbers: 29 bytes
    // In order: 3 rounds, 20 arrows per round, one class, one team class, team size 3, two scored
    // members, highest arrow value 9, country scoring 0 and three team details; the five numbers
    // after 'E' are the entry options.
    for (int v : {3, 20, 1, 1, 3, 2, 9, 0, 3})
        type += le16(v);
    type += 'E';
    for (int v : {0, 1, 0, 0, -2})
        type += le16(v);
    QByteArray team(60, '\0');
    put(team, 0, "Schützen");  // UTF-8 here on purpose: two bytes become two characters
    put(team, 36, "1");
    put(team, 40, le16(3));
    put(team, 42, le16(8));
    put(team, 50, le16(0));
    put(team, 52, le16(0));
    // Section 11 holds length-prefixed texts, 3 bytes "30m", 7 bytes "Herren" with its zero, 6
    // bytes "Mixed" with its zero, read as distance text, class name and team class name; section
    // 12 holds distance code 4, class code 17 and team class code 21; section 22 holds team index
    // 3, then its 60-byte record.
    const QByteArray mainFile = header + at + le16(2) + list + at + le16(4) + at + le16(5) + type + at + le16(11)
                                + le16(3) + "30m" + le16(7) + QByteArray("Herren\0", 7) + le16(6)
                                + QByteArray("Mixed\0", 6) + at + le16(12) + le16(4) + le16(17) + le16(21) + at
                                + le16(13) + QByteArray("\x00\x00\xF0\x40", 4)  // 7.5f
                                + at + le16(22) + le16(3) + team + le16(999) + at + le16(99);

    // Group file: 6-byte header, list header, extra text, 8 places of 124 bytes, "###".
    QByteArray group = le16(0) + le16(8) + le16(18);
    QByteArray groupList(363, '\0');
    put(groupList, 0, "Gruppe A");
    put(groupList, 178, "Halle");
    // The extra text's length is 5 before six bytes, so only "Zusat" is read: the prefix, not the
    // data, decides.
    group += at + le16(2) + groupList + at + le16(3) + le16(5) + "Zusatz";
    // Places are read in order, so the record at index 2 becomes place 3 and the one at index 7
    // place 8; the other six stay zero.
    QByteArray places(8 * 124, '\0');
    QByteArray r(124, '\0');
    put(r, 0, " 1c");
    put(r, 4, "M\xFCller, Hans");
    put(r, 45, "BSV");
    put(r, 81, "D");
    put(r, 84, "1");
    put(r, 88, "*");
    put(r, 90, le16(280));   // RoundScore[0]
    put(r, 92, le16(-1));    // RoundScore[1], with its sign
    put(r, 98, le16(30));    // RoundHits[0]
    put(r, 106, le16(5));    // RoundCountA[0]
    put(r, 120, le16(2));    // RoundCountB[3]
    put(r, 122, le16(550));  // EnteredTotal
    put(places, 2 * 124, r);
    QByteArray last(124, '\0');
    put(last, 4, "Letzte, Lea");
    put(places, 7 * 124, last);
    // "###" follows the last of the eight records, then the end section.
    group += at + le16(20) + places + "###" + at + le16(99);

    WriteBytes(Path(QStringLiteral("alt/hand.tdt")), mainFile);
    WriteBytes(Path(QStringLiteral("alt/hand.gr1")), group);
    dialogs().answers = {Path(QStringLiteral("alt/hand.tdt")), Path(QStringLiteral("turniere/hand.td8"))};
    ConvertOldTournamentCommand(window);
    ASSERT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();

    EXPECT_EQ(TournamentTypeNo, 12);
    EXPECT_EQ(FileVersion, 80);
    EXPECT_EQ(ToQString(TableSetCode), QStringLiteral("ABCD"));
    EXPECT_EQ(OutOfCompetitionScoring, 2);
    // The header's value at offset 24 is not taken: BarcodeCardsIssued stays 0 although the file
    // holds 9.
    EXPECT_EQ(BarcodeCardsIssued, 0);
    EXPECT_EQ(ToQString(TournamentHeader.Title), QStringLiteral("Titel Ä"));
    EXPECT_EQ(ToQString(TournamentHeader.Subtitle), QStringLiteral("Untertitel"));
    EXPECT_EQ(ToQString(TournamentHeader.Date), QStringLiteral("1.2.1998"));
    EXPECT_EQ(ToQString(TournamentHeader.Place), QStringLiteral("Ort"));
    EXPECT_EQ(ToQString(TournamentHeader.Discipline), QStringLiteral("Disziplin"));
    EXPECT_EQ(ToQString(TournamentHeader.Practice), QStringLiteral("Einschießen"));
    EXPECT_EQ(ToQString(TournamentHeader.BowCheck), QStringLiteral("Kontrolle"));
    EXPECT_EQ(ToQString(TournamentHeader.StartTime), QStringLiteral("Beginn"));
    EXPECT_EQ(RoundCount, 3);
    EXPECT_EQ(ArrowsPerRound, 20);
    EXPECT_EQ(ClassCount, 1);
    EXPECT_EQ(TeamClassCount, 1);
    EXPECT_EQ(TeamSize, 3);
    EXPECT_EQ(TeamScoredCount, 2);
    EXPECT_EQ(MaxArrowValue, 9);
    EXPECT_EQ(CountryScoring, 0);
    EXPECT_EQ(TeamDetailCount, 3);
    EXPECT_EQ(ExtraScoringChar, u'E');
    EXPECT_EQ(Dbsv3dScoring, 0);
    EXPECT_EQ(std::vector<int>(EntryOptions, EntryOptions + 5), (std::vector<int>{0, 1, 0, 0, -2}));
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral("30m"));
    EXPECT_EQ(ToQString(ClassName[0]), QStringLiteral("Herren"));
    EXPECT_EQ(ToQString(TeamClassName[0]), QStringLiteral("Mixed"));
    EXPECT_EQ(ClassDistanceCode[0], 4);
    EXPECT_EQ(ClassCode[0], 17);
    EXPECT_EQ(TeamClassCode[0], 21);
    EXPECT_FLOAT_EQ(ClassStartFee[0], 7.5f);
    EXPECT_EQ(ToQString(Teams[3].Name), QStringLiteral("SchÃ¼tzen"));
    EXPECT_EQ(ToQString(Teams[3].ClassText), QStringLiteral("1"));
    EXPECT_EQ(Teams[3].MemberSlot[0], 3);
    EXPECT_EQ(Teams[3].MemberSlot[1], 8);

    EXPECT_EQ(ToQString(GroupHeaders[0].Title), QStringLiteral("Gruppe A"));
    EXPECT_EQ(ToQString(GroupHeaders[0].Discipline), QStringLiteral("Halle"));
    EXPECT_EQ(ToQString(GroupHeaders[0].ExtraText), QStringLiteral("Zusat"));
    // Taken from the third number of the group header, 18.
    EXPECT_EQ(IntermediateArrowCount, 18);
    EXPECT_EQ(GroupArcherCount[0], 8);
    const ArcherRecord& a = Archers[ArcherIndex(1, 3)];
    EXPECT_EQ(ToQString(a.TargetLabel), QStringLiteral(" 1c"));
    EXPECT_EQ(ToQString(a.Name), QStringLiteral("Müller, Hans"));
    EXPECT_EQ(ToQString(a.Club), QStringLiteral("BSV"));
    EXPECT_EQ(ToQString(a.Country), QStringLiteral("D"));
    EXPECT_EQ(ToQString(a.ClassText), QStringLiteral("1"));
    EXPECT_EQ(ToQString(a.Marker), QStringLiteral("*"));
    EXPECT_EQ(a.RoundScore[0], 280);
    EXPECT_EQ(a.RoundScore[1], -1);
    EXPECT_EQ(a.RoundHits[0], 30);
    EXPECT_EQ(a.RoundCountA[0], 5);
    EXPECT_EQ(a.RoundCountB[3], 2);
    EXPECT_EQ(a.EnteredTotal, 550);
    // The place with label and scores comes in present, place 8 with only a name comes in
    // registered, and the all-zero place 1 empty.
    EXPECT_EQ(a.Status, StatusPresent);
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 8)].Name), QStringLiteral("Letzte, Lea"));
    EXPECT_EQ(Archers[ArcherIndex(1, 8)].Status, StatusRegistered);
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].Status, StatusEmpty);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("turniere/hand.td8"))));
}

// ------------------------------------------------------------------ ends and refusals

TEST_F(OldFormatConversionTest, MissingGroupFileEndsTheProcessWithoutSaving)
{
    // Removing group 2 makes the conversion stop after reading: one "Achtung" box, an exit counted
    // by the fixture's hook instead of taken, and no save dialog.
    WriteOld(MainFile(), Group1(), Group2());
    QFile::remove(Path(QStringLiteral("alt/turnier.gr2")));
    Convert();

    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Achtung"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Gruppendatei nicht gefunden. Ende"));
    EXPECT_EQ(Boxes().shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(Boxes().shown[0].icon, platform::Icon::None);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs().requests.size(), 1u);  // no save dialog
    EXPECT_EQ(DataModified, 0);
    ExpectOpenTournamentKept();
}

TEST_F(OldFormatConversionTest, VersionBelow70EndsTheProgramThroughFatalError)
{
    FileParts main = MainFile();
    // The version is the header's second number; 69 lies just below the accepted 70.
    SetI16(main.header, 2, 69);
    WriteOld(main, Group1(), Group2());
    // Set beforehand so the expectation below shows the fatal path clears it without saving.
    DataModified = 1;
    Convert();

    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_EQ(dialogs().requests.size(), 1u);
    EXPECT_EQ(DataModified, 0);  // nothing is saved on the way out
    DataModified = 0;
    ExpectOpenTournamentKept();
}

TEST_F(OldFormatConversionTest, DamagedFilesAreRefusedAndChangeNothing)
{
    struct Case {
        const char* what;
        bool groupFile;  // else the main file
        std::function<void(FileParts&)> damage;
    };
    // Offsets in the type section: 4 rounds, 8 classes, 10 team classes.
    const std::vector<Case> cases = {
        {"main header cut short",
         false,
         [](FileParts& f) {
             // Twenty bytes fall short of the 26-byte header, and with the sections gone nothing
             // follows it.
             f.header.truncate(20);
             f.sections.clear();
         }},
        {"group count 7", false, [](FileParts& f) { SetI16(f.header, 8, 7); }},
        {"group count 0", false, [](FileParts& f) { SetI16(f.header, 8, 0); }},
        {"397 places in the main header", false, [](FileParts& f) { SetI16(f.header, 12, 397); }},
        {"type values cut short", false, [](FileParts& f) { f.CutInside(5, 20); }},
        {"200 classes", false, [](FileParts& f) { SetI16(f.Section(5), 8, 200); }},
        {"team class count -1", false, [](FileParts& f) { SetI16(f.Section(5), 10, -1); }},
        {"5 rounds", false, [](FileParts& f) { SetI16(f.Section(5), 4, 5); }},
        {"class name longer than 26", false, [](FileParts& f) { f.Section(11) = ClassTexts(QString(27, u'x')); }},
        {"negative text length", false, [](FileParts& f) { f.Section(11) = Bytes{}.Section(11).I16(-2).b; }},
        {"class texts cut short", false, [](FileParts& f) { f.CutInside(11, 12); }},
        {"start fees cut short", false, [](FileParts& f) { f.CutInside(13, 9); }},
        {"team index 99", false, [](FileParts& f) { SetI16(f.Section(22), 4, 99); }},
        {"team record cut short", false, [](FileParts& f) { f.CutInside(22, 40); }},
        {"no end section", false, [](FileParts& f) { f.sections.pop_back(); }},
        {"group header cut short",
         true,
         [](FileParts& f) {
             // Four bytes fall short of the six-byte group header.
             f.header.truncate(4);
             f.sections.clear();
         }},
        {"397 places in a group", true, [](FileParts& f) { SetI16(f.header, 2, 397); }},
        {"extra text of 241 bytes", true, [](FileParts& f) { f.Section(3) = ExtraText(QString(241, u'x')); }},
        {"places cut short", true, [](FileParts& f) { f.CutInside(20, 4 + 124 * 10 + 50); }},
        {"group list header cut short", true, [](FileParts& f) { f.CutInside(2, 100); }},
        {"group file without end section", true, [](FileParts& f) { f.sections.pop_back(); }},
    };
    // Each case repeats SetUp and TearDown by hand to start from a fresh state, fresh recording
    // dialogs and the unchanged open tournament; SCOPED_TRACE names the case in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        FileParts main = MainFile(), g2 = Group2();
        // Group cases damage only the second group file, so their message must name turnier.gr2;
        // main cases must name turnier.tdt.
        c.damage(c.groupFile ? g2 : main);
        WriteOld(main, Group1(), g2);
        Convert();

        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
        EXPECT_TRUE(
            Boxes().shown[0].text.contains(c.groupFile ? QStringLiteral("turnier.gr2") : QStringLiteral("turnier.tdt")))
            << Boxes().shown[0].text.toStdString();
        EXPECT_TRUE(Boxes().shown[0].text.contains(QStringLiteral("nicht umgewandelt")));
        // Unlike a missing group file or a version below 70, damage neither ends the program nor
        // the process: one "Fehler" box, then the command returns.
        EXPECT_FALSE(platform::ProgramEndRequested());
        EXPECT_EQ(exits, 0);
        EXPECT_EQ(dialogs().requests.size(), 1u);
        ExpectOpenTournamentKept();
        TearDown();
    }
}

// A main or group file that is no regular file never holds the conversion up. As the main
// file a FIFO, socket or device is refused like a file that cannot be read and a folder
// counts as a missing main file; as a group file each ends the process like a missing one.
TEST_F(OldFormatConversionTest, FilesThatAreNoRegularFilesAreRefusedAtOnce)
{
    const QString main = Path(QStringLiteral("alt/turnier.tdt"));
    const QString group = Path(QStringLiteral("alt/turnier.gr2"));
    // Each kind is tried once as the main file and once as group file 2.
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        const bool folder = special.kind == testsupport::NonRegularFileKind::Folder;
        for (const QString& path : {main, group}) {
            SetUp();
            // The window is reset too, because its counters survive the repeated SetUp.
            window = RecordingWindow();
            WriteOld(MainFile(), Group1(), Group2());
            // The regular file goes first so the special file can take its name.
            QFile::remove(path);
            ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
            // Opening a FIFO for reading blocks until a writer appears, so the conversion runs
            // under a guard that fails instead of hanging.
            EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, [&] { Convert(); }));
            if (path == group) {
                EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("Gruppendatei nicht gefunden. Ende")});
                EXPECT_EQ(exits, 1);
                ExpectOpenTournamentKept();
            } else if (folder) {
                EXPECT_TRUE(Boxes().shown.empty());
                EXPECT_EQ(dialogs().requests.size(), 2u);  // the cleared tournament is offered
                // The folder case saves the cleared tournament into neu.td8; deleting it keeps the
                // next case's check that neu.td8 does not exist meaningful.
                QFile::remove(Path(QStringLiteral("turniere/neu.td8")));
            } else {
                EXPECT_EQ(Boxes().Texts(),
                          QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. "
                                                     "Das Turnier wurde nicht umgewandelt.")
                                          .arg(main)});
                EXPECT_EQ(dialogs().requests.size(), 1u);
                ExpectOpenTournamentKept();
            }
            // Removed before TearDown because the same two paths are reused in the next pass.
            testsupport::RemoveNonRegularFile(path);
            TearDown();
        }
    }
}

// ------------------------------------------------------------------ cancelled and missing

TEST_F(OldFormatConversionTest, CancelledDialogsLeaveTheOpenTournament)
{
    WriteOld(MainFile(), Group1(), Group2());
    // An empty reply is a cancelled dialog; cancelling the open dialog ends the command after one
    // request.
    dialogs().answers = {QString()};
    ConvertOldTournamentCommand(window);
    EXPECT_EQ(dialogs().requests.size(), 1u);
    ExpectOpenTournamentKept();

    dialogs().Clear();
    // A good main file then a cancelled save dialog leaves "turniere" without any file, since
    // nothing is written before the second dialog returns.
    dialogs().answers = {Path(QStringLiteral("alt/turnier.tdt")), QString()};
    ConvertOldTournamentCommand(window);
    EXPECT_EQ(dialogs().requests.size(), 2u);
    EXPECT_TRUE(Boxes().shown.empty());
    ExpectOpenTournamentKept();
    EXPECT_EQ(QDir(Path(QStringLiteral("turniere"))).entryList(QDir::Files), QStringList());
}

TEST_F(OldFormatConversionTest, MissingMainFileOffersTheClearedTournament)
{
    // With no main file the save dialog still proposes its base name "fehlt", and the cleared
    // tournament, with empty names and no places, is saved.
    dialogs().answers = {Path(QStringLiteral("alt/fehlt.tdt")), Path(QStringLiteral("turniere/neu.td8"))};
    ConvertOldTournamentCommand(window);
    ASSERT_EQ(dialogs().requests.size(), 2u);
    EXPECT_EQ(dialogs().requests[1].fileName, QStringLiteral("fehlt"));
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].Name), QString());
    EXPECT_EQ(GroupArcherCount[0], 0);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("turniere/neu.td8"))));
}

TEST_F(OldFormatConversionTest, GroupFilesAreFoundBesideTheMainFile)
{
    // A dot in a folder name is no extension; a new name typed without one gets ".td8".
    QDir(dir.path()).mkpath(QStringLiteral("alt.v7"));
    FileParts main = MainFile();
    // A group count of 1 at header offset 8 means only kreis.gr1 has to exist.
    SetI16(main.header, 8, 1);
    WriteBytes(Path(QStringLiteral("alt.v7/kreis.tdt")), main.Join());
    WriteBytes(Path(QStringLiteral("alt.v7/kreis.gr1")), Group1().Join());
    // The save reply has no suffix, so ".td8" is added; the folder's ".v7" is not taken as the
    // main file's suffix, which keeps the proposed name "kreis".
    dialogs().answers = {Path(QStringLiteral("alt.v7/kreis.tdt")), Path(QStringLiteral("turniere/kreis"))};
    ConvertOldTournamentCommand(window);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(dialogs().requests.at(1).fileName, QStringLiteral("kreis"));
    EXPECT_EQ(GroupCount, 1);
    // With one group the count is Group1's own 36, where the full conversion kept group 2's 72.
    EXPECT_EQ(IntermediateArrowCount, 36);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("turniere/kreis.td8"))));
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("turniere/kreis.td8")));
}

}  // namespace
