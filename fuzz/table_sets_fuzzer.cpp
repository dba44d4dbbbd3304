// Feeds arbitrary table sets to every reader of the folder "TABEL": the new-tournament
// dialog's lists, "Turnier laden mit Update" (and so the reading of a type for a new
// tournament), and the table editor's lists, type and base-table grids.
//
// Input: one control byte, then the set list, the type file, the distance table, the class
// table and the team-class table, separated by "\n~~~\n"; files after the last part are
// missing. The control byte's low seven bits are the type number asked for; with its high
// bit the type is read by "Turnier laden mit Update" on a tournament file, else directly.
//
// What must hold: the lists stay within their tables; a type that was read keeps its counts
// inside the class tables, every text ends inside its field and the places are untouched;
// a table set that is refused (a file missing, the type not found) leaves the tournament as
// it was, and the editor's reading never touches the tournament.
#include "FuzzSupport.h"

#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "main/TournamentCommands.h"
#include "tables/TableEditor.h"
#include "tables/TableSets.h"
#include "tables/TournamentTypeEdit.h"

#include <QStringList>
#include <algorithm>

using fuzz::Check;

namespace {

const QString SetCode = QStringLiteral("T01");

class NoWindow : public TournamentWindow {
public:
    void EnableTournamentItems() override {}
    void SetCaption(const QString&) override {}
    void SetLastFileItem(const QString&) override {}
};

QString TablePath(const QString& name, const QString& code = QString())
{
    return fuzz::ScratchDir() + QStringLiteral("/TABEL/") + name + code;
}

// A tournament of one group with a few archers, of type 1 in the set "T01".
void MakeTournament()
{
    ResetAllGlobals();
    ProgramDir = fuzz::ScratchDir();
    GroupCount = 1;
    CurrentGroup = 1;
    TournamentTypeNo = 1;
    SetText(TableSetCode, SetCode);
    RoundCount = 2;
    ArrowsPerRound = 36;
    ClassCount = 3;
    TeamClassCount = 1;
    TeamSize = 3;
    TeamScoredCount = 3;
    MaxArrowValue = 10;
    ExtraScoringChar = u'X';
    const int codes[] = {10, 11, 20};
    for (int i = 0; i < ClassCount; ++i) {
        ClassCode[i] = codes[i];
        ClassDistanceCode[i] = i + 1;
        ClassStartFee[i] = 5.0f * static_cast<float>(i + 1);
        SetText(ClassName[i], QStringLiteral("Klasse %1").arg(codes[i]));
        SetText(ClassDistanceText[i], QStringLiteral(" 70 60"));
    }
    SetText(ClassName[ClassCount], QStringLiteral(" "));
    SetText(ClassDistanceText[ClassCount], QStringLiteral(" "));
    TeamClassCode[0] = 1;
    SetText(TeamClassName[0], QStringLiteral("Team"));
    SetText(TeamClassName[1], QStringLiteral(" "));
    ClassNamesAllocated = 1;
    for (int slot = 1; slot <= 8; ++slot) {
        ArcherRecord& a = Archers[ArcherIndex(1, slot)];
        SetText(a.Name, QStringLiteral("Meier, Hans"));
        SetText(a.Club, QStringLiteral("Verein"));
        SetText(a.ClassText, QString::number(codes[slot % 3]));
        a.RoundScore[0] = 200 + slot;
    }
    CountGroupArchers(1);
}

bool SameArchersAndTeams(const fuzz::Snapshot& a, const fuzz::Snapshot& b)
{
    return std::memcmp(a.data->Archers, b.data->Archers, sizeof a.data->Archers) == 0
           && std::memcmp(a.data->Teams, b.data->Teams, sizeof a.data->Teams) == 0
           && std::memcmp(&a.data->TournamentHeader, &b.data->TournamentHeader, sizeof(ListHeader)) == 0
           && std::memcmp(a.data->GroupHeaders, b.data->GroupHeaders, sizeof a.data->GroupHeaders) == 0;
}

// A type that was read fits the tables it indexes.
void CheckTypeRead(const fuzz::Snapshot& before)
{
    Check(ClassCount >= 0 && ClassCount <= MaxClassCount, "class count outside the class tables");
    Check(TeamClassCount >= 0 && TeamClassCount <= MaxTeamClassCount, "team-class count outside its table");
    Check(TeamSize >= 0 && TeamSize <= MaxTableTeamSize, "team size beyond the members of a team");
    Check(TeamScoredCount >= 0 && TeamScoredCount <= MaxTableTeamSize, "counted members beyond a team");
    Check(RoundCount >= 1 && RoundCount <= 4, "round count beyond the four rounds");
    Check(ClassNamesAllocated == 1, "class texts not marked as made");
    // A save writes the 3D code as 'D' and keeps it so in memory; every use reads it as 'X'.
    Check(Dbsv3dScoring == 0 || (Dbsv3dScoring == 1 && (ExtraScoringChar == u'X' || ExtraScoringChar == u'D')),
          "3D scoring not as read");
    for (int i = 0; i < ClassTableSize; ++i) {
        Check(fuzz::Terminated(ClassName[i]) && fuzz::Terminated(ClassDistanceText[i])
                  && fuzz::Terminated(TeamClassName[i]),
              "a class text runs past its field");
    }
    Check(ToQString(ClassName[ClassCount]) == QStringLiteral(" ")
              && ToQString(TeamClassName[TeamClassCount]) == QStringLiteral(" "),
          "the entry for an unknown number is not a blank");
    Check(TournamentTypeNo == before.data->TournamentTypeNo
              && std::memcmp(TableSetCode, before.data->TableSetCode, sizeof TableSetCode) == 0,
          "reading a type changed the tournament's type number or set");
    Check(SameArchersAndTeams(before, fuzz::Snapshot()), "reading a type changed places, teams or headers");
}

void NewTournamentDialog()
{
    const fuzz::Snapshot before;
    QStringList sets;
    if (ReadTableSetsForNewTournament(sets)) {
        Check(sets.size() <= MaxTableSets, "more sets listed than the dialog holds");
        for (const QString& s : sets)
            Check(s.size() <= 57 && !s.contains(u'\n') && !s.contains(u'\r'), "a set item not cut");
        for (qsizetype i = 0; i < sets.size(); ++i)
            Check(fuzz::Terminated(NewTableSetCodes[i]), "a set code runs past its field");
    }
    QStringList types;
    if (ReadTypesForNewTournament(SetCode, types)) {
        Check(types.size() <= MaxListedTypes, "more types listed than the dialog holds");
        for (const QString& t : types)
            Check(t.size() <= 57, "a type item not cut");
    }
    Check(ChosenTypeNo == -1, "listing the types chose one");
    Check(before == fuzz::Snapshot(), "the new-tournament dialog's lists changed the tournament");
}

void ReadTypeDirectly(int typeNo)
{
    const fuzz::Snapshot before;
    if (ReadTournamentTables(typeNo)) {
        Check(fuzz::ErrorBoxes() == 0, "a type read after an error");
        CheckTypeRead(before);
    } else {
        Check(fuzz::ErrorBoxes() == 1 && platform::ProgramEndRequested(), "a type refused without its error");
        Check(before == fuzz::Snapshot(), "a refused type changed the tournament");
    }
}

// "Turnier laden mit Update" on a tournament file of type 1 of the set.
void LoadWithUpdate(const QByteArray& tournamentFile, const fuzz::Snapshot& loaded)
{
    const QString path = fuzz::ScratchDir() + QStringLiteral("/Turnier.td8");
    fuzz::WriteFile(path, tournamentFile);
    QFile::remove(fuzz::ScratchDir() + QStringLiteral("/Turnier.ts8"));
    platform::RecordingFileDialogsDouble().answers.push_back(path);
    platform::RecordingDouble().QueueAnswer(platform::Answer::Yes);
    NoWindow window;
    LoadTournamentCommand(window, LoadKind::WithUpdate);
    if (fuzz::ErrorBoxes() > 0) {
        Check(loaded == fuzz::Snapshot(), "a refused table set changed the loaded tournament");
        return;
    }
    CheckTypeRead(loaded);
    for (int i = 0; i < ClassCount; ++i) {
        float fee = 0.0f;
        for (int k = 0; k < loaded.data->ClassCount; ++k) {
            if (loaded.data->ClassCode[k] == ClassCode[i]) {
                fee = loaded.data->ClassStartFee[k];
                break;
            }
        }
        Check(ClassStartFee[i] == fee, "a start fee not carried by its class number");
    }
    // What the update saved is what the program opens again.
    QFile saved(path);
    fuzz::DataBlock back;
    Check(saved.open(QIODevice::ReadOnly) && ReadTournamentData(saved, *back) == TournamentReadStatus::Ok,
          "the updated tournament file does not read back");
}

void TableEditor(int typeNo)
{
    const fuzz::Snapshot before;
    QStringList sets;
    if (ReadTableSetList(sets)) {
        Check(sets.size() <= MaxTableSets, "more sets listed than the editor holds");
        for (qsizetype i = 0; i < sets.size(); ++i)
            Check(sets[i].size() <= 57 && fuzz::Terminated(EditorTableSetCodes[i]), "a set item not cut");
    }
    QStringList types;
    if (ReadTournamentTypeList(SetCode, types)) {
        Check(types.size() >= 1 && types.size() <= MaxListedTypes + 1, "type list outside the editor's table");
        Check(types.back() == QStringLiteral("Neue Turnierart"), "type list without \"Neue Turnierart\"");
        for (const QString& t : types)
            Check(t.size() <= 58, "a type item not cut");
    }

    ResetTableEditor();
    EditorTableSetCode = SetCode;
    SetText(EditTableSetCode, SetCode);
    if (LoadTypeForEditing(typeNo)) {
        Check(EditClassCount >= 0 && EditClassCount <= MaxEditorClasses, "edited class count outside the grid");
        Check(EditTeamClassCount >= 0 && EditTeamClassCount <= MaxEditorTeamClasses,
              "edited team-class count outside the grid");
        Check(fuzz::Terminated(EditTypeName), "the type name runs past its field");
        const int32_t counts[] = {BaseDistanceCount, BaseClassCount, BaseTeamClassCount};
        for (int32_t n : counts)
            Check(n >= 0 && n <= BaseTableSize, "a base table read beyond its copy");
        for (int i = 0; i < BaseTableSize; ++i) {
            Check(fuzz::Terminated(BaseDistanceText[i]) && fuzz::Terminated(BaseClassName[i])
                      && fuzz::Terminated(BaseTeamClassName[i]),
                  "a base-table text runs past its field");
        }
        // What the type pages show of it.
        const TypeChoices choices = LoadedTypeChoices();
        const auto fits = [](int position, int count) {
            return position == NoChoice || position == KeepChoice || (position >= 0 && position < count);
        };
        Check(fits(choices.rounds, 4) && fits(choices.teamSize, 3) && fits(choices.teamScored, 3)
                  && fits(choices.extraScoring, 7) && fits(choices.maxArrowValue, 7),
              "a type value shown outside its radio group");
        const TypePageRows rows = LoadedTypeRows();
        Check(static_cast<int>(rows.classes.size()) == EditClassCount
                  && static_cast<int>(rows.teamClasses.size()) == EditTeamClassCount,
              "the type pages show another number of classes");
    }
    const BaseTable tables[] = {BaseTable::Classes, BaseTable::TeamClasses, BaseTable::Distances};
    for (BaseTable table : tables) {
        BaseTableRows rows;
        if (!ReadBaseTableRows(table, SetCode, rows))
            continue;
        Check(!rows.empty(), "a base-table grid without rows");
        for (const QStringList& row : rows) {
            Check(row.size() == (table == BaseTable::Distances ? 5 : 2), "a grid row of the wrong width");
            if (table == BaseTable::Distances) {
                for (qsizetype c = 1; c < row.size(); ++c)
                    Check(row[c].size() <= 3, "a distance wider than its cell");
            } else {
                Check(row[1].size() <= ClassNameSize - 1, "a class name longer than its field");
            }
        }
    }
    Check(before == fuzz::Snapshot(), "the table editor's reading changed the tournament");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = [] {
        fuzz::UseDoubles();
        return QDir().mkpath(fuzz::ScratchDir() + QStringLiteral("/TABEL"));
    }();
    static QByteArray tournamentFile;
    static fuzz::Snapshot* loaded = nullptr;
    if (!prepared)
        fuzz::Fail("no table folder");
    if (!loaded) {
        // The tournament as "Turnier laden mit Update" finds it before it reads the tables.
        MakeTournament();
        tournamentFile = TournamentFileBytes();
        const QString path = fuzz::ScratchDir() + QStringLiteral("/Turnier.td8");
        fuzz::WriteFile(path, tournamentFile);
        fuzz::StartRun();
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        NoWindow window;
        LoadTournamentCommand(window, LoadKind::Plain);
        if (!platform::RecordingDouble().shown.empty())
            fuzz::Fail("the prepared tournament does not load");
        loaded = new fuzz::Snapshot;
    }
    if (size < 1)
        return 0;

    const std::vector<QByteArray> parts = fuzz::SplitParts(fuzz::Bytes(data + 1, size - 1), 5);
    const QString files[] = {TablePath(TableSetListFile),
                             TablePath(TournamentTypeFile, SetCode),
                             TablePath(DistanceTableFile, SetCode),
                             TablePath(ClassTableFile, SetCode),
                             TablePath(TeamClassTableFile, SetCode)};
    for (size_t i = 0; i < std::size(files); ++i) {
        if (i < parts.size())
            fuzz::WriteFile(files[i], parts[i]);
        else
            QFile::remove(files[i]);
    }
    const int typeNo = data[0] & 0x7F;
    const bool update = (data[0] & 0x80) != 0;

    MakeTournament();
    fuzz::StartRun();
    NewTournamentDialog();

    MakeTournament();
    fuzz::StartRun();
    if (update)
        LoadWithUpdate(tournamentFile, *loaded);
    else
        ReadTypeDirectly(typeNo);

    MakeTournament();
    fuzz::StartRun();
    TableEditor(typeNo);
    return 0;
}
