// The "Datei" commands on the data model: creating, opening (plain, with update, backup,
// last file), groups, clearing, copies and the change of type.
#include "TournamentCommandsFixture.h"
#include "data/AttendanceLog.h"
#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "main/TournamentCommands.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "support/DiskFaults.h"
#include "support/NonRegularFiles.h"
#include "support/StopAtEveryStep.h"
#include "support/TestSupport.h"
#include "tables/TableSets.h"

#include "data/TournamentFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <iostream>

using platform::Answer;
using testsupport::Boxes;
using testsupport::ReadBytes;

namespace {

// Creates "Kreis" from type 1 and checks the file on disk equals TournamentFileBytes() of the
// state left in memory. The type's tables must be loaded: the fixture lists classes 10 and 12 for
// type 1, so ClassCount is 2 and ClassName[1] is the text of code 012 in zormklae, "Compound".
TEST_F(TournamentCommandsTest, NewTournamentCreatesTheFileFromTheChosenType)
{
    // Set before the command so the checks at the end can show that a new tournament leaves this
    // header letter and the scoring switch as they were.
    GroupHeaders[0].Title[0] = u'K';  // a previous tournament's group header stays
    OutOfCompetitionScoring = 1;
    // The answer carries no suffix; the name "Kreis.td8" comes from the request's default suffix
    // "td8", which is checked as well.
    dialogs().answers.push_back(Path(QStringLiteral("Kreis")));
    NewTournamentCommand(window, 1, QStringLiteral("TST"));
    ASSERT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.td8"))), TournamentFileBytes());
    EXPECT_EQ(dialogs().requests.back().directory, DataDir);
    EXPECT_EQ(dialogs().requests.back().defaultSuffix, QStringLiteral("td8"));
    EXPECT_EQ(window.enabled, 1);
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis"));
    // The last-file entry is the base name followed by ".gr" and the current group number, which
    // is 1 for a fresh tournament.
    EXPECT_EQ(window.lastFileItem, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(TournamentTypeNo, 1);
    EXPECT_EQ(ToQString(TableSetCode), QStringLiteral("TST"));
    EXPECT_EQ(ClassCount, 2);
    EXPECT_EQ(ToQString(ClassName[1]), QStringLiteral("Compound"));
    // Entry option 2 is reset by a new tournament. The next test sets all five options to 1 and
    // sees only this one turn 0.
    EXPECT_EQ(EntryOptions[2], 0);
    EXPECT_EQ(GroupArcherCount[0], 0);
    EXPECT_EQ(GroupHeaders[0].Title[0], u'K');
    EXPECT_EQ(OutOfCompetitionScoring, 1);
    // The command has just written the file, so nothing counts as unsaved.
    EXPECT_EQ(DataModified, 0);
}

// A new tournament keeps the switches, the group headers and counts of the tournament open
// before it, and none of its archers, teams, tournament header, groups, start fees or 3D scoring.
TEST_F(TournamentCommandsTest, NewTournamentAfterAnotherKeepsOnlyItsSwitchesAndGroupHeaders)
{
    // "Alt" gets two groups of four archers each, so group 2's archer count of 4 is there to be
    // kept.
    Create(QStringLiteral("Alt"), 2);
    SetText(Teams[3].Name, u"Mannschaft");
    SetText(TournamentHeader.Title, u"Kreismeisterschaft");
    SetText(GroupHeaders[1].Title, u"Gruppe 2");
    // Slot 4 lies past the two groups in use. Keeping its 8 shows that the counts are not cut back
    // to GroupCount.
    GroupArcherCount[4] = 8;
    ClassStartFee[0] = 7.5f;
    ClassStartFee[150] = 2.0f;
    Dbsv3dScoring = 1;
    OutOfCompetitionScoring = 1;
    BarcodeCardsIssued = 1;
    CountryScoring = 1;
    TeamDetailCount = 4;
    // Every option is set to 1 so that the single one the new tournament resets stands out in the
    // comparison at the end.
    std::fill(std::begin(EntryOptions), std::end(EntryOptions), 1);

    dialogs().answers.push_back(Path(QStringLiteral("Neu")));
    NewTournamentCommand(window, 1, QStringLiteral("TST"));
    ASSERT_TRUE(Boxes().shown.empty());
    // The written file must match the serialization of the state in memory after the reset, not
    // the state of "Alt".
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Neu.td8"))), TournamentFileBytes());

    EXPECT_EQ(TrimmedLength(Archers[ArcherIndex(1, 1)].Name), 0);
    EXPECT_EQ(TrimmedLength(Archers[ArcherIndex(2, 4)].Name), 0);
    EXPECT_EQ(Archers[ArcherIndex(2, 4)].RoundScore[0], 0);
    EXPECT_EQ(TrimmedLength(Teams[3].Name), 0);
    EXPECT_EQ(TrimmedLength(TournamentHeader.Title), 0);
    // Archer 4 of group 2 and the team are gone, and the group count is back to one.
    EXPECT_EQ(GroupCount, 1);
    EXPECT_EQ(ClassStartFee[0], 0.0f);
    EXPECT_EQ(ClassStartFee[150], 0.0f);
    EXPECT_EQ(Dbsv3dScoring, 0);

    EXPECT_EQ(ToQString(GroupHeaders[1].Title), QStringLiteral("Gruppe 2"));
    // Only group 1's count, the group the new tournament starts in, is cleared. Group 2 keeps its
    // 4 and the unused slot keeps its 8.
    EXPECT_EQ(GroupArcherCount[0], 0);
    EXPECT_EQ(GroupArcherCount[1], 4);
    EXPECT_EQ(GroupArcherCount[4], 8);
    EXPECT_EQ(OutOfCompetitionScoring, 1);
    EXPECT_EQ(BarcodeCardsIssued, 1);
    EXPECT_EQ(CountryScoring, 1);
    EXPECT_EQ(TeamDetailCount, 4);
    // Of the five options only index 2 drops to 0.
    EXPECT_EQ(std::vector<int32_t>(std::begin(EntryOptions), std::end(EntryOptions)),
              (std::vector<int32_t>{1, 1, 0, 1, 1}));
}

// Type 7 is not in the fixture's zormturn table, which holds only types 1 and 3.
TEST_F(TournamentCommandsTest, NewTournamentWithAMissingTypeSavesNothing)
{
    dialogs().answers.push_back(Path(QStringLiteral("Kreis.td8")));
    // Marked as modified beforehand, so that the value 0 after the command is its own doing.
    DataModified = 1;
    NewTournamentCommand(window, 7, QStringLiteral("TST"));
    ASSERT_EQ(Boxes().Texts(), QStringList{QStringLiteral("Der Turniertyp 7 wurde nicht gefunden.")});
    // A missing type ends the program instead of returning to the tournament.
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Kreis.td8"))));
    EXPECT_EQ(DataModified, 0);  // the exit must not write the emptied tournament
}

// "Kreis" has two groups and shows the group in its caption. "Verein" has one group and shows only
// its name.
TEST_F(TournamentCommandsTest, CaptionsAndGroupsWhenOpening)
{
    Create(QStringLiteral("Kreis"), 2);
    Create(QStringLiteral("Verein"), 1);
    // A fresh recorder, so the captions checked come from the opens alone and not from Create.
    window = RecordingWindow();
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis - Gruppe 1"));
    EXPECT_EQ(CurrentGroup, 1);
    // The count of the current group is taken from group 1's stored count, which Create set to 4.
    EXPECT_EQ(CurrentGroupArcherCount, 4);
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    Open(QStringLiteral("Verein.td8"));
    EXPECT_EQ(window.caption, Title + QStringLiteral("Verein"));

    Open(QStringLiteral("Kreis.td8"));
    // Selecting a group rewrites both the last-file entry and the menu item with the new number,
    // here "Kreis.gr2".
    SelectGroupCommand(window, 2);
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr2"));
    EXPECT_EQ(window.lastFileItem, QStringLiteral("Kreis.gr2"));
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis - Gruppe 2"));
    EXPECT_EQ(CurrentGroup, 2);

    // After a restart "Letzte Datei" opens it again with group 2 current.
    ResetAllGlobals();
    // ResetAllGlobals clears the folders too, so they are set again as at a program start before
    // the entry is read.
    ProgramDir = dir.path();
    DataDir = dir.path() + QStringLiteral("/turniere");
    LastFile = QStringLiteral("Kreis.gr2");
    // From "Kreis.gr2" the command finds Kreis.td8 in DataDir and makes group 2 current. The score
    // 201 is group 2's first archer, since Create writes 100*g+s.
    LoadLastFileCommand(window);
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    EXPECT_EQ(CurrentGroup, 2);
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis - Gruppe 2"));
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].RoundScore[0], 201);
}

// Entries with an empty or non-numeric group part give the integer message, and a missing file
// gives "Datei nicht vorhanden". Group numbers outside 1..2, such as 9 and 0, open with group 1.
TEST_F(TournamentCommandsTest, LastFileEntriesThatNameNoGroupOrNoFile)
{
    Create(QStringLiteral("Kreis"), 2);
    struct Case {
        QString lastFile;
        QString box;  // empty: opens with group 1
    } cases[] = {
        {QString(), QStringLiteral("'' ist kein gültiger Integerwert")},
        {QStringLiteral("Kreis.grx"), QStringLiteral("'x' ist kein gültiger Integerwert")},
        {QStringLiteral("Fehlt.gr1"), QStringLiteral("Datei nicht vorhanden")},
        {QStringLiteral("Kreis.gr9"), QString()},
        {QStringLiteral("Kreis.gr0"), QString()},
    };
    for (const Case& c : cases) {
        Boxes().Clear();
        // Group 2 is made current before each case. A refused entry shows by leaving it at 2, an
        // accepted one by setting it to 1.
        CurrentGroup = 2;
        LastFile = c.lastFile;
        LoadLastFileCommand(window);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(Boxes().shown.empty()) << c.lastFile.toStdString();
            EXPECT_EQ(CurrentGroup, 1);
            EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis - Gruppe 1"));
        } else {
            EXPECT_EQ(Boxes().Texts(), QStringList{c.box}) << c.lastFile.toStdString();
            EXPECT_EQ(CurrentGroup, 2);  // nothing was opened
            // A refused entry leaves the tournament from Create open.
            EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
        }
    }
}

TEST_F(TournamentCommandsTest, OpeningAFileThatIsNotThereChangesNothing)
{
    Create(QStringLiteral("Kreis"));
    Open(QStringLiteral("Fehlt.td8"));
    EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("Datei nicht vorhanden")});
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    // 101 is archer 1 of group 1 (100*1+1), still in memory after the refusal.
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
    // An empty answer means the dialog was cancelled. It must add no box, so the count stays at
    // the single box from the missing file.
    dialogs().answers.push_back(QString());  // cancelled
    LoadTournamentCommand(window, LoadKind::Plain);
    EXPECT_EQ(Boxes().shown.size(), 1u);
}

TEST_F(TournamentCommandsTest, DamagedFileLeavesTheOpenTournamentOpen)
{
    Create(QStringLiteral("Kreis"));
    // Ten 'x' bytes cannot be read as a tournament. The open must fail with one "Fehler" box and
    // leave the window, the path, the last file, the scores and the class count untouched.
    testsupport::WriteBytes(Path(QStringLiteral("Kaputt.td8")), QByteArray(10, 'x'));
    window = RecordingWindow();
    Open(QStringLiteral("Kaputt.td8"));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(window.enabled, 0);
    EXPECT_TRUE(window.caption.isEmpty());
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
    EXPECT_EQ(ClassCount, 2);

    // The same damaged file reached through the last-file entry adds a second box and changes
    // neither the file path nor the base path.
    LastFile = QStringLiteral("Kaputt.gr1");
    LoadLastFileCommand(window);
    EXPECT_EQ(Boxes().shown.size(), 2u);
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    EXPECT_EQ(TournamentBasePath, Path(QStringLiteral("Kreis")));
    EXPECT_EQ(window.enabled, 0);
}

// A FIFO, socket or device under the chosen name is refused at once like a file that cannot
// be read, a folder like a missing file; every way of opening leaves the tournament open
// before as it was.
TEST_F(TournamentCommandsTest, WhatIsNoRegularFileIsRefusedAtOnce)
{
    Create(QStringLiteral("Kreis"));
    const QString path = Path(QStringLiteral("Spezial.td8"));
    // Each kind of non-regular file is created under the same name, tried in four ways, and
    // removed before the next kind.
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, path));
        // A folder is reported like a missing file. Every other kind gets the read refusal with
        // the full path.
        const QString refusal = special.kind == testsupport::NonRegularFileKind::Folder
                                    ? QStringLiteral("Datei nicht vorhanden")
                                    : QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.").arg(path);
        const std::function<void()> ways[] = {
            [&] { Open(QStringLiteral("Spezial.td8")); },
            [&] { Open(QStringLiteral("Spezial.td8"), LoadKind::WithUpdate); },
            [&] { Open(QStringLiteral("Spezial.td8"), LoadKind::Backup); },
            [&] {
                LastFile = QStringLiteral("Spezial.gr1");
                LoadLastFileCommand(window);
            },
        };
        for (const auto& open : ways) {
            Boxes().Clear();
            window = RecordingWindow();
            // RunsWithoutBlocking checks that the attempt returns at all. Opening a FIFO that has
            // no writer would otherwise wait.
            EXPECT_TRUE(testsupport::RunsWithoutBlocking(path, open));
            EXPECT_EQ(Boxes().Texts(), QStringList{refusal});
            EXPECT_EQ(window.enabled, 0);
            EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
            EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
            // None of these refusals ends the program, unlike a missing type.
            EXPECT_FALSE(platform::ProgramEndRequested());
        }
        testsupport::RemoveNonRegularFile(path);
    }
}

TEST_F(TournamentCommandsTest, LoadWithUpdateCarriesTheStartFeesByClassNumber)
{
    Create(QStringLiteral("Kreis"));
    // Fees are stored by index. In the type as first written, index 0 is class 10 and index 1 is
    // class 12.
    ClassStartFee[0] = 5.0f;  // class 10
    ClassStartFee[1] = 7.5f;  // class 12
    SaveTournamentFile(TournamentFilePath);
    // Type 1 is rewritten to classes 14 and 10. Class 12 drops out and class 10 moves from index 0
    // to index 1.
    WriteTypes(QStringLiteral("  14  10\n   1   1\n"));  // class 12 dropped, class 14 added

    // Answering No to the confirmation opens the file unchanged, so index 1 is still class 12 with
    // its 7.5.
    Boxes().QueueAnswer(Answer::No);
    Open(QStringLiteral("Kreis.td8"), LoadKind::WithUpdate);
    EXPECT_EQ(ClassCode[1], 12);
    EXPECT_FLOAT_EQ(ClassStartFee[1], 7.5f);

    Boxes().Clear();
    Boxes().QueueAnswer(Answer::Yes);
    // With Yes, class 14 at index 0 has no earlier fee and gets 0. Class 10, now at index 1, keeps
    // its 5.0 because fees follow the class code. The archer's class text "12" stays, although
    // class 12 is gone.
    Open(QStringLiteral("Kreis.td8"), LoadKind::WithUpdate);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Achtung"));
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Wollen Sie das wirklich tun?"));
    EXPECT_EQ(Boxes().shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(ClassCode[0], 14);
    EXPECT_FLOAT_EQ(ClassStartFee[0], 0.0f);
    EXPECT_EQ(ClassCode[1], 10);
    EXPECT_FLOAT_EQ(ClassStartFee[1], 5.0f);
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].ClassText), QStringLiteral("12"));

    // The update was saved.
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(ClassCode[0], 14);
    EXPECT_FLOAT_EQ(ClassStartFee[1], 5.0f);
}

TEST_F(TournamentCommandsTest, BackupIsLoadedAndSavedUnderTheTournamentsName)
{
    Create(QStringLiteral("Kreis"));
    // 555 exists only in memory until the save, which puts the earlier file content under the
    // backup name.
    Archers[ArcherIndex(1, 1)].RoundScore[0] = 555;
    SaveTournamentFile(TournamentFilePath);  // Kreis.ts8 now holds the score 101
    // Opening the backup sets the path to the .td8 name, so the next save goes to Kreis.td8 and
    // not to the backup.
    Open(QStringLiteral("Kreis.ts8"), LoadKind::Backup);
    EXPECT_EQ(dialogs().requests.back().filter, BackupFileFilter);
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
    const QByteArray former = ReadBytes(Path(QStringLiteral("Kreis.td8")));
    SaveTournamentFile(TournamentFilePath);
    // Saving again moves the former .td8 content to .ts8, as any save does.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.ts8"))), former);
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
}

TEST_F(TournamentCommandsTest, NewGroup)
{
    Create(QStringLiteral("Kreis"), 2);
    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    SetText(TournamentHeader.StartTime, QStringLiteral("9 Uhr"));
    // Cancelling the confirmation creates no group.
    Boxes().QueueAnswer(Answer::Cancel);
    NewGroupCommand(window);
    EXPECT_EQ(GroupCount, 2);

    Boxes().Clear();
    NewGroupCommand(window);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].text, QStringLiteral("Neue Gruppe erzeugen?"));
    EXPECT_EQ(Boxes().shown[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(GroupCount, 3);
    EXPECT_EQ(CurrentGroup, 3);
    EXPECT_EQ(GroupArcherCount[2], 0);
    // The new group's header takes the tournament header's title and start time.
    EXPECT_EQ(ToQString(GroupHeaders[2].Title), QStringLiteral("Kreismeisterschaft"));
    EXPECT_EQ(ToQString(GroupHeaders[2].StartTime), QStringLiteral("9 Uhr"));
    // LastFileEntry names the new group, while LastFile still names group 1.
    EXPECT_EQ(LastFileEntry, QStringLiteral("Kreis.gr3"));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis - Gruppe 3"));
    EXPECT_EQ(DataModified, 0);  // saved
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(GroupCount, 3);

    // At six groups the command refuses with a warning and adds nothing.
    GroupCount = 6;
    Boxes().Clear();
    NewGroupCommand(window);
    EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("Bereits 6 Gruppen vorhanden")});
    EXPECT_EQ(Boxes().shown[0].kind, QStringLiteral("Warnung"));
    EXPECT_EQ(GroupCount, 6);
}

TEST_F(TournamentCommandsTest, ClearScoresOfTheCurrentGroupAndAllTeams)
{
    Create(QStringLiteral("Kreis"), 3);
    SetText(Teams[4].Name, QStringLiteral("BSV 1"));
    // With group 2 current, only that group's scores are cleared. Groups 1 and 3 keep 101 and 304,
    // and the status stays as it was.
    CurrentGroup = 2;
    Boxes().QueueAnswer(Answer::Cancel);
    ClearScoresCommand();
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].RoundScore[0], 201);

    ClearScoresCommand();
    EXPECT_EQ(Boxes().shown.back().icon, platform::Icon::Warning);
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].RoundScore[0], 0);
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].Status, StatusRegistered);
    EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], 101);
    EXPECT_EQ(Archers[ArcherIndex(3, 4)].RoundScore[0], 304);

    Boxes().Clear();
    Boxes().QueueAnswer(Answer::Cancel);
    ClearTeamsCommand();
    EXPECT_EQ(ToQString(Teams[4].Name), QStringLiteral("BSV 1"));
    ClearTeamsCommand();
    EXPECT_EQ(Boxes().shown.back().text, QStringLiteral("Sollen wirklich alle Mannschaften gelöscht werden?"));
    EXPECT_EQ(TrimmedLength(Teams[4].Name), 0);
    EXPECT_EQ(DataModified, 0);

    // Reopening shows that both clears were saved.
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(Archers[ArcherIndex(2, 1)].RoundScore[0], 0);
    EXPECT_EQ(Archers[ArcherIndex(3, 4)].RoundScore[0], 304);
}

TEST_F(TournamentCommandsTest, CopyKeepsTheOpenTournamentsFilesAndBackups)
{
    Create(QStringLiteral("Kreis"));
    SaveTournamentFile(TournamentFilePath);
    // An earlier "Kopie.td8" holding "vorher" ends up as Kopie.ts8. A copy moves the target's
    // earlier file to its backup name, as a save does.
    testsupport::WriteBytes(Path(QStringLiteral("Kopie.td8")), "vorher");
    const QByteArray ownTd8 = ReadBytes(Path(QStringLiteral("Kreis.td8")));
    const QByteArray ownTs8 = ReadBytes(Path(QStringLiteral("Kreis.ts8")));
    ASSERT_FALSE(ownTs8.isEmpty());
    // Set so the test can show that the copy does not count as saving the tournament's own file.
    DataModified = 1;

    dialogs().answers.push_back(Path(QStringLiteral("Kopie")));
    SaveCopyCommand();
    EXPECT_EQ(dialogs().requests.back().filter, TournamentSaveFilter);
    EXPECT_TRUE(dialogs().requests.back().confirmOverwrite);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kopie.ts8"))), QByteArray("vorher"));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.td8"))), ownTd8);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.ts8"))), ownTs8);
    EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    EXPECT_EQ(TournamentBasePath, Path(QStringLiteral("Kreis")));
    EXPECT_EQ(DataModified, 1);  // the own file still lacks the changes

    Open(QStringLiteral("Kopie.td8"));
    EXPECT_EQ(Archers[ArcherIndex(1, 4)].RoundScore[0], 104);

    dialogs().answers.push_back(QString());
    SaveCopyCommand();  // cancelled: nothing
    EXPECT_TRUE(Boxes().shown.empty());

    // Names whose backups would be the open tournament's own are refused.
    Open(QStringLiteral("Kreis.td8"));
    const QByteArray ts8 = ReadBytes(Path(QStringLiteral("Kreis.ts8")));
    for (const QString& name :
         {QStringLiteral("Kreis.ts8"), QStringLiteral("Kreis.tsa"), QStringLiteral("Kreis.bak")}) {
        Boxes().Clear();
        // Each name is refused by SaveTournamentCopy with a false result and one box. Kreis.ts8
        // keeps its bytes, and no Kreis.bak is created.
        EXPECT_FALSE(SaveTournamentCopy(Path(name))) << name.toStdString();
        EXPECT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.ts8"))), ts8);
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Kreis.bak"))));
}

// "Speichern" onto an earlier copy, stopped at each of its file calls as by a kill or a
// power cut, on each kind of file system: the copy's name holds the earlier copy or the whole
// new one, its backup names hold earlier copies, the open tournament's own files stay as they
// are, and at the next start the copy opens.
TEST_F(TournamentCommandsTest, CopyStoppedAtAnyStepLeavesTheEarlierOrTheNewCopy)
{
    Create(QStringLiteral("Kreis"));
    const QString copy = Path(QStringLiteral("Kopie.td8")), copyTs8 = Path(QStringLiteral("Kopie.ts8"));
    const QByteArray ownTd8 = ReadBytes(TournamentFilePath), ownTs8 = ReadBytes(Path(QStringLiteral("Kreis.ts8")));
    // Three states of the tournament: the copy's backup, the copy, the new copy (scores).
    QByteArray versions[3];
    // Scores 500, 501 and 502 mark the copy's backup (versions[0]), the earlier copy (versions[1])
    // and the new copy (versions[2]).
    for (int v = 0; v < 3; ++v) {
        Archers[ArcherIndex(1, 1)].RoundScore[0] = 500 + v;
        versions[v] = TournamentFileBytes();
    }
    const auto content = [](const QString& path) { return QFile::exists(path) ? ReadBytes(path) : QByteArray(); };
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        SCOPED_TRACE(fs.name);
        testsupport::StoppedWrite run;
        // Runs before each stopped attempt: it restores the earlier copy and its backup, opens
        // Kreis, and puts 502 in memory as the content to be copied.
        run.prepare = [&] {
            // (Removed first: a stopped save may have left the two names on one file.)
            for (const QString& name : {QStringLiteral("Kopie.td8"),
                                        QStringLiteral("Kopie.ts8"),
                                        QStringLiteral("Kopie.tsa"),
                                        QStringLiteral("Kopie.td8.tmp")})
                QFile::remove(Path(name));
            testsupport::WriteBytes(copy, versions[1]);
            testsupport::WriteBytes(copyTs8, versions[0]);
            Open(QStringLiteral("Kreis.td8"));
            Archers[ArcherIndex(1, 1)].RoundScore[0] = 502;
            dialogs().Clear();
            dialogs().answers.push_back(Path(QStringLiteral("Kopie")));
        };
        run.fileSystem = fs;
        run.write = [] { SaveCopyCommand(); };
        // Checked after each stop. The copy name holds versions[1], or versions[2] once finished.
        // The .ts8 is absent, versions[0] or versions[1]. versions[1] always survives under one of
        // the two names, and .tsa is absent or versions[0].
        run.check = [&](int step, bool finished) {
            SCOPED_TRACE(step);
            const QByteArray nowCopy = content(copy), nowTs8 = content(copyTs8);
            EXPECT_TRUE(nowCopy == versions[1] || nowCopy == versions[2]);
            EXPECT_TRUE(!finished || nowCopy == versions[2]);
            EXPECT_TRUE(nowTs8.isNull() || nowTs8 == versions[0] || nowTs8 == versions[1]);
            EXPECT_TRUE(nowCopy == versions[1] || nowTs8 == versions[1]);
            const QByteArray nowTsa = content(Path(QStringLiteral("Kopie.tsa")));
            EXPECT_TRUE(nowTsa.isNull() || nowTsa == versions[0]);
            EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.td8"))), ownTd8);
            EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.ts8"))), ownTs8);

            // The answer queued in prepare was taken by the stopped run, so the queue is emptied
            // before opening.
            dialogs().Clear();  // the answer the child took
            Open(QStringLiteral("Kopie.td8"));
            EXPECT_EQ(TournamentFilePath, copy);
            // 502 when the new copy landed, 501 when the earlier copy is still in place.
            EXPECT_EQ(Archers[ArcherIndex(1, 1)].RoundScore[0], nowCopy == versions[2] ? 502 : 501);
            EXPECT_TRUE(Boxes().shown.empty());
        };
        // StopAtEveryStep is expected to report a count above zero for each file system.
        EXPECT_GT(testsupport::StopAtEveryStep(run), 0);
    }
}

// A copy under another name on a disk that fails it: a German error, the earlier copy keeps
// every byte, nothing is left beside it, the copy does not count as written, and the open
// tournament's own file stays as it is.
TEST_F(TournamentCommandsTest, CopyOnAFailingDiskKeepsTheEarlierCopy)
{
    Create(QStringLiteral("Kreis"));
    const QByteArray ownTd8 = ReadBytes(Path(QStringLiteral("Kreis.td8")));
    for (const auto& fault : testsupport::DiskFaults) {
        SCOPED_TRACE(fault.name);
        testsupport::FaultyDisk disk(fault.fault, dir.filePath(QStringLiteral("kopien")));
        // Faults this machine cannot produce are skipped, with a note giving the reason.
        if (!disk.Ready()) {
            std::cout << "[ NOTE     ] " << fault.name << " not tried: " << disk.WhyNot().toStdString() << "\n";
            continue;
        }
        const QString copy = dir.filePath(QStringLiteral("kopien/Kopie.td8"));
        testsupport::WriteBytes(copy, "vorher");
        // The folder's names before the fault are compared afterwards, so a file left beside the
        // copy would show up.
        const QStringList names = disk.Names();
        Boxes().Clear();
        platform::ClearProgramEndRequest();
        disk.Arm();
        EXPECT_FALSE(SaveTournamentCopy(copy));
        disk.Disarm();
        EXPECT_EQ(ReadBytes(copy), QByteArray("vorher"));
        EXPECT_EQ(disk.Names(), names);
        ASSERT_EQ(Boxes().shown.size(), 1u);
        // Only the text before the first blank line is compared. A read-only disk fails when the
        // output is opened, every other fault when it is written.
        EXPECT_EQ(QStringList{Boxes().shown[0].text.section(QStringLiteral("\n\n"), 0, 0)},
                  QStringList{fault.fault == testsupport::DiskFault::ReadOnly
                                  ? QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei")
                                  : QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei")});
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.td8"))), ownTd8);
        EXPECT_EQ(TournamentFilePath, Path(QStringLiteral("Kreis.td8")));
    }
}

TEST_F(TournamentCommandsTest, ChangeOfTypeSavesUnderTheNewNameAndEnds)
{
    Create(QStringLiteral("Kreis"));
    ClassStartFee[0] = 7.5f;
    SaveTournamentFile(TournamentFilePath);
    const QByteArray own = ReadBytes(Path(QStringLiteral("Kreis.td8")));

    // A text that is no number, and the unknown type: nothing saved, nothing ended at once.
    struct Case {
        QString text;
        QString box;
    } refused[] = {
        {QStringLiteral("x"), QStringLiteral("'x' ist kein gültiger Integerwert")},
        {QStringLiteral("7"), QStringLiteral("Der Turniertyp 7 wurde nicht gefunden.")},
    };
    for (const Case& c : refused) {
        Boxes().Clear();
        // Neither a text that is no number nor an unknown type changes the type or the classes.
        EXPECT_FALSE(ChangeTournamentType(c.text, Path(QStringLiteral("Neu.td8"))));
        EXPECT_EQ(Boxes().Texts(), QStringList{c.box});
        EXPECT_EQ(TournamentTypeNo, 1);
        EXPECT_EQ(ClassCount, 2);
    }
    // The open tournament's own file is no target.
    Boxes().Clear();
    // "Kreis" without a suffix is still taken as the open tournament's own file and is refused
    // with one box, with no exit and no Neu.td8 written.
    EXPECT_FALSE(ChangeTournamentType(QStringLiteral("3"), Path(QStringLiteral("Kreis"))));
    EXPECT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(TournamentTypeNo, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Neu.td8"))));

    platform::ClearProgramEndRequest();
    Boxes().Clear();
    dialogs().answers.push_back(dir.path() + QStringLiteral("/turniere/Neu"));
    ChangeTournamentTypeCommand(QStringLiteral("3"));
    // The dialog starts in the turniere folder under ProgramDir and carries the caption for saving
    // a new tournament.
    EXPECT_EQ(dialogs().requests.back().directory, ProgramDir + QStringLiteral("/turniere"));
    EXPECT_EQ(dialogs().requests.back().caption, QStringLiteral("Neues Turnier speichern unter"));
    // A successful change counts one exit and shows no box, and the open tournament's own file
    // keeps every byte.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Boxes().shown.empty());
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Kreis.td8"))), own);
    // The new file's lock was held for the write only.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Neu.td8.lock"))));

    Open(QStringLiteral("Neu.td8"));
    EXPECT_EQ(TournamentTypeNo, 3);
    EXPECT_EQ(ClassCount, 1);
    EXPECT_EQ(ClassCode[0], 14);
    // Type 3's only class, 14, sits at index 0 and gets the 7.5 that index 0 held for class 10.
    EXPECT_FLOAT_EQ(ClassStartFee[0], 7.5f);  // fees stay with their class index
    EXPECT_EQ(ToQString(Archers[ArcherIndex(1, 1)].ClassText), QStringLiteral("12"));
}

TEST_F(TournamentCommandsTest, JournalLeftByACrashIsReplayedOnOpening)
{
    Create(QStringLiteral("Kreis"));
    StartAttendanceLog();
    // The attendance record is appended to the log. The following reset without a save stands for
    // a crash.
    ASSERT_TRUE(AppendAttendanceRecord(ArcherIndex(1, 2), StatusPresent));
    // The program ends here without saving; the next start opens the tournament again.
    ResetAllGlobals();
    ProgramDir = dir.path();
    DataDir = dir.path() + QStringLiteral("/turniere");
    // Opening replays Kreis.log, so archer 2 of group 1 is present, and then removes the log.
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(Archers[ArcherIndex(1, 2)].Status, StatusPresent);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Kreis.log"))));
    // The second open has no log to replay, so the status it shows comes from the saved file.
    Open(QStringLiteral("Kreis.td8"));
    EXPECT_EQ(Archers[ArcherIndex(1, 2)].Status, StatusPresent);  // it was saved
}

}  // namespace
