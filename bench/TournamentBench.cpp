// Load and save of a full tournament (6 groups of 396 archers, 99 teams) beside a plain C
// write + rename and read of the same number of bytes, and the tournament's complete result
// list ("Gesamtliste") written to a list file.
#include "BenchRatios.h"
#include "FullTournament.h"
#include "data/Globals.h"
#include "data/Helpers.h"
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
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::FullTournament;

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
// (fsync of the file before the rename) and the rename (fsync of the folder), as a save
// does, so that it shows what the disk itself costs.
std::vector<char> TournamentSizedBytes()
{
    FullTournament();
    const QByteArray bytes = TournamentFileBytes();
    return std::vector<char>(bytes.begin(), bytes.end());
}

bool RawWriteRename(const std::string& temp, const std::string& target, const std::vector<char>& bytes, bool sync)
{
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    if (sync)
        ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (sync) {
        const int folder = ::open(std::filesystem::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        ok = folder >= 0 && ::fsync(folder) == 0 && ok;
        if (folder >= 0)
            ::close(folder);
    }
    return ok;
}

void RawWriteRenameBench(benchmark::State& state, bool sync)
{
    QTemporaryDir dir;
    const std::vector<char> bytes = TournamentSizedBytes();
    const std::string target = QFile::encodeName(dir.filePath(QStringLiteral("raw.td8"))).toStdString();
    const std::string temp = target + ".tmp";
    RawWriteRename(temp, target, bytes, sync);  // the target exists, as it does for a save
    for (auto _ : state) {
        if (!RawWriteRename(temp, target, bytes, sync)) {
            state.SkipWithError("the raw file was not written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_RawWriteRename(benchmark::State& state)
{
    RawWriteRenameBench(state, false);
}
BENCHMARK(BM_RawWriteRename)->Unit(benchmark::kMillisecond);

void BM_RawWriteRenameSynced(benchmark::State& state)
{
    RawWriteRenameBench(state, true);
}
BENCHMARK(BM_RawWriteRenameSynced)->Unit(benchmark::kMillisecond);

void BM_RawRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::vector<char> bytes = TournamentSizedBytes();
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("raw.td8"))).toStdString();
    RawWriteRename(path + ".tmp", path, bytes, false);
    std::vector<char> in(bytes.size());
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        const bool ok = f && std::fread(in.data(), 1, in.size(), f) == in.size();
        if (f)
            std::fclose(f);
        if (!ok) {
            state.SkipWithError("the raw file was not read");
            break;
        }
        benchmark::DoNotOptimize(in.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

// A save syncs its bytes and its renames, so the fair baseline is the synced one; the plain
// one shows what the syncs cost on this disk.
[[maybe_unused]] const bool saveLoadRatios =
    AddRatio({"save + load / synced raw write + rename + read",
              {"BM_SaveTournament", "BM_LoadTournament"}, {"BM_RawWriteRenameSynced", "BM_RawRead"}, 2.0})
    && AddRatio({"save + load / plain raw write + rename + read (no syncs)",
                 {"BM_SaveTournament", "BM_LoadTournament"}, {"BM_RawWriteRename", "BM_RawRead"}, 0})
    && AddRatio({"save without syncs + load / plain raw write + rename + read",
                 {"BM_SaveTournamentWithoutSyncs", "BM_LoadTournament"}, {"BM_RawWriteRename", "BM_RawRead"}, 2.0});

void BM_GesamtlisteToListFile(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    ProgramDir = dir.path();
    TournamentName = QStringLiteral("bench");
    OutputMedium = MediumFile;
    ListAllGroups = 1;
    const QString path = dir.filePath(QStringLiteral("gesamt.lst"));
    auto& dialogs = platform::RecordingFileDialogsDouble();
    for (auto _ : state) {
        dialogs.Clear();
        dialogs.answers.push_back(path);
        PrintResultList(ResultListAll);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["lines"] = static_cast<double>(QFile(path).size() > 0 ? [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll().count('\n');
    }() : 0);
}
BENCHMARK(BM_GesamtlisteToListFile)->Unit(benchmark::kMillisecond);

}  // namespace
