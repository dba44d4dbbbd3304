// Load and save of a full tournament (6 groups of 396 archers, 99 teams) beside a plain C
// write + rename and read of the same number of bytes.
#include "BenchRatios.h"
#include "BenchTournament.h"
#include "RawFile.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "results/ResultLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int Classes = 24;
constexpr int TeamClasses = 6;

}  // namespace

void FullTournament()
{
    ResetAllGlobals();
    TournamentTypeNo = 1;
    SetText(TableSetCode, QStringLiteral("DSB"));
    RoundCount = 4;
    ArrowsPerRound = 36;
    MaxArrowValue = 10;
    ExtraScoringChar = u'X';
    ClassCount = Classes;
    TeamClassCount = TeamClasses;
    TeamSize = 4;
    TeamScoredCount = 3;
    TeamDetailCount = 99;
    MaxTeams = 99;
    GroupCount = 6;
    CurrentGroup = 1;
    CountryScoring = 1;
    for (auto& o : EntryOptions)
        o = 1;
    SetText(TournamentHeader.Title, QStringLiteral("Landesmeisterschaft"));
    SetText(TournamentHeader.Subtitle, QStringLiteral("FITA im Freien"));
    SetText(TournamentHeader.Date, QStringLiteral("14.06.2026"));
    SetText(TournamentHeader.Place, QStringLiteral("Müllheim"));
    for (int c = 0; c < Classes; ++c) {
        ClassCode[c] = c + 1;
        SetText(ClassName[c], QStringLiteral("Klasse %1 Recurve").arg(c + 1));
        SetText(ClassDistanceText[c], QStringLiteral("90m 70m 50m 30m"));
    }
    for (int k = 0; k < TeamClasses; ++k) {
        TeamClassCode[k] = k + 1;
        SetText(TeamClassName[k], QStringLiteral("Mannschaft %1").arg(k + 1));
        TeamClassSelected[k] = 1;
    }
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int g = 1; g <= 6; ++g) {
        GroupArcherCount[g - 1] = SlotsPerGroup;
        SetText(GroupHeaders[g - 1].Title, QStringLiteral("Gruppe %1").arg(g));
        for (int s = 1; s <= SlotsPerGroup; ++s) {
            ArcherRecord& a = Archers[ArcherIndex(g, s)];
            a.Group = g;
            SetText(a.TargetLabel, SlotLabel(s));
            SetText(a.Name, QStringLiteral("Schütze%1, Vorname%2").arg(ArcherIndex(g, s)).arg(s));
            SetText(a.Club, QStringLiteral("Bogenschützen %1").arg(next(60)));
            SetText(a.ClassText, QString::number(1 + next(Classes)));
            SetText(a.Country, QStringLiteral("DE"));
            SetText(a.Marker, QStringLiteral(" "));
            a.Status = StatusPresent;
            for (int r = 0; r < 4; ++r) {
                a.RoundScore[r] = 250 + next(110);
                a.RoundHits[r] = 30 + next(7);
                a.RoundCountA[r] = next(12);
                a.RoundCountB[r] = next(6);
            }
        }
    }
    for (int t = 0; t < 99; ++t) {
        TeamRecord& team = Teams[t];
        SetText(team.Name, QStringLiteral("Verein %1").arg(t + 1));
        SetText(team.ClassText, QString::number(1 + t % TeamClasses));
        for (int j = 0; j < 4; ++j) {
            team.MemberGroup[j] = (t + j) % 6;
            team.MemberSlot[j] = 1 + (t * 4 + j) % SlotsPerGroup;
        }
    }
}

namespace {

void BM_SaveTournament(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    const QString path = dir.filePath(QStringLiteral("bench.td8"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTournamentFile(path));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveTournament)->Unit(benchmark::kMillisecond);

// The same save with the syncs left out: what the program itself costs beside the plain
// raw write.
void BM_SaveTournamentWithoutSyncs(benchmark::State& state)
{
    platform::CurrentFileCalls().fsync = [](int) { return 0; };
    BM_SaveTournament(state);
    platform::CurrentFileCalls() = platform::DefaultFileCalls();
}
BENCHMARK(BM_SaveTournamentWithoutSyncs)->Unit(benchmark::kMillisecond);

void BM_LoadTournament(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    const QString path = dir.filePath(QStringLiteral("bench.td8"));
    SaveTournamentFile(path);
    for (auto _ : state) {
        if (LoadTournamentFile(path) != 0) {
            state.SkipWithError("the tournament file was not read");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadTournament)->Unit(benchmark::kMillisecond);

// The baselines: what plain C takes to put the same number of bytes beside a file and
// rename them over it, and to read them back. The synced one also waits for the bytes
// (fsync of the file before the rename) and the rename (fsync of the folder), so that it
// shows what the disk itself costs; the one that keeps the previous version also makes its
// backup name and waits for it before the rename, as a save does.
std::vector<char> TournamentSizedBytes()
{
    FullTournament();
    const QByteArray bytes = TournamentFileBytes();
    return std::vector<char>(bytes.begin(), bytes.end());
}

enum class RawSave { Plain, Synced, KeepingPrevious };

bool RawSaveOnce(RawSave kind, const std::string& target, const std::vector<char>& bytes)
{
    switch (kind) {
    case RawSave::Plain: return RawWriteRename(target, bytes.data(), bytes.size(), false);
    case RawSave::Synced: return RawWriteRename(target, bytes.data(), bytes.size(), true);
    case RawSave::KeepingPrevious: return RawWriteRenameKeepingPrevious(target, bytes.data(), bytes.size());
    }
    return false;
}

void RawWriteRenameBench(benchmark::State& state, RawSave kind)
{
    QTemporaryDir dir;
    const std::vector<char> bytes = TournamentSizedBytes();
    const std::string target = QFile::encodeName(dir.filePath(QStringLiteral("raw.td8"))).toStdString();
    RawWriteRename(target, bytes.data(), bytes.size(), false);  // the target exists, as it does for a save
    for (auto _ : state) {
        if (!RawSaveOnce(kind, target, bytes)) {
            state.SkipWithError("the raw file was not written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_RawWriteRename(benchmark::State& state) { RawWriteRenameBench(state, RawSave::Plain); }
BENCHMARK(BM_RawWriteRename)->Unit(benchmark::kMillisecond);

void BM_RawWriteRenameSynced(benchmark::State& state) { RawWriteRenameBench(state, RawSave::Synced); }
BENCHMARK(BM_RawWriteRenameSynced)->Unit(benchmark::kMillisecond);

void BM_RawWriteRenameKeepingPrevious(benchmark::State& state) { RawWriteRenameBench(state, RawSave::KeepingPrevious); }
BENCHMARK(BM_RawWriteRenameKeepingPrevious)->Unit(benchmark::kMillisecond);

void BM_RawRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::vector<char> bytes = TournamentSizedBytes();
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("raw.td8"))).toStdString();
    RawWriteRename(path, bytes.data(), bytes.size(), false);
    std::vector<char> in(bytes.size());
    for (auto _ : state) {
        if (!RawRead(path, in)) {
            state.SkipWithError("the raw file was not read");
            break;
        }
        benchmark::DoNotOptimize(in.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

// A save syncs its bytes, its backup name and its rename, so the fair baseline is the synced
// one that keeps the previous version; the others show what the backup name and the syncs
// cost on this disk.
[[maybe_unused]] const bool saveLoadRatios = AddRatio({"save + load / synced raw write keeping the old + read",
                                                       {"BM_SaveTournament", "BM_LoadTournament"},
                                                       {"BM_RawWriteRenameKeepingPrevious", "BM_RawRead"},
                                                       2.0})
                                             && AddRatio({"save + load / synced raw write + rename + read",
                                                          {"BM_SaveTournament", "BM_LoadTournament"},
                                                          {"BM_RawWriteRenameSynced", "BM_RawRead"},
                                                          0})
                                             && AddRatio({"save + load / plain raw write + rename + read (no syncs)",
                                                          {"BM_SaveTournament", "BM_LoadTournament"},
                                                          {"BM_RawWriteRename", "BM_RawRead"},
                                                          0})
                                             && AddRatio({"save without syncs + load / plain raw write + rename + read",
                                                          {"BM_SaveTournamentWithoutSyncs", "BM_LoadTournament"},
                                                          {"BM_RawWriteRename", "BM_RawRead"},
                                                          2.0});

}  // namespace
