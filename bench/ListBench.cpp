// The complete result list ("Gesamtliste") of a full tournament written to a list file,
// beside a plain C write of the same bytes in the same run. The time reported is the
// list's; the counters give the raw write (write + rename, and the same with the file and
// its folder synced as a durable save does), the list's time over each, and the processor
// time of the list and of the raw write (steadier than wall time on a busy machine).
#include "BenchRatios.h"
#include "BenchTournament.h"
#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "results/ResultLists.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The processor time of this process so far, in seconds: unlike the wall time it leaves out
// waiting for the disk and for other programs.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The plainest write of `bytes` to `path`: a file beside it, then renamed over it. With
// `durable` the bytes are synced before the rename and the folder after it.
bool RawWrite(const std::string& folder, const std::string& path, const QByteArray& bytes, bool durable)
{
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f) == static_cast<size_t>(bytes.size());
    ok = std::fflush(f) == 0 && ok;
    if (durable)
        ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (ok && durable) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ok = dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0)
            ::close(dir);
    }
    return ok;
}

void WriteGesamtliste(const QString& path)
{
    auto& dialogs = platform::RecordingFileDialogsDouble();
    dialogs.Clear();
    dialogs.answers.push_back(path);
    PrintResultList(ResultListAll);
}

void BM_GesamtlisteToListFile(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    ProgramDir = dir.path();
    TournamentName = QStringLiteral("bench");
    OutputMedium = MediumFile;
    ListAllGroups = 1;
    const QString path = dir.filePath(QStringLiteral("gesamt.lst"));
    WriteGesamtliste(path);
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the list file was not written");
        return;
    }
    const QByteArray bytes = written.readAll();
    written.close();
    const std::string folder = dir.path().toStdString();
    const std::string rawPath = dir.filePath(QStringLiteral("roh.lst")).toStdString();

    double list = 0;
    double raw = 0;
    double durable = 0;
    double listCpu = 0;
    double rawCpu = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        const Clock::time_point t0 = Clock::now();
        WriteGesamtliste(path);
        const Clock::time_point t1 = Clock::now();
        const double c1 = CpuSeconds();
        if (!RawWrite(folder, rawPath, bytes, false)) {
            state.SkipWithError("the raw write failed");
            break;
        }
        const double c2 = CpuSeconds();
        const Clock::time_point t2 = Clock::now();
        listCpu += c1 - c0;
        rawCpu += c2 - c1;
        RawWrite(folder, rawPath, bytes, true);
        const Clock::time_point t3 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        list += Seconds(t0, t1);
        raw += Seconds(t1, t2);
        durable += Seconds(t2, t3);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["lines"] = static_cast<double>(bytes.count('\n'));
    if (n > 0 && raw > 0 && durable > 0) {
        state.counters["raw_ms"] = raw / n * 1000;
        state.counters["raw_synced_ms"] = durable / n * 1000;
        state.counters["list_over_raw"] = list / raw;
        state.counters["list_over_raw_synced"] = list / durable;
    }
    if (n > 0 && rawCpu > 0) {
        state.counters["list_cpu_ms"] = listCpu / n * 1000;
        state.counters["raw_cpu_ms"] = rawCpu / n * 1000;
    }
}
BENCHMARK(BM_GesamtlisteToListFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same bytes written the plain way on their own (and synced, as a durable list file is),
// for the ratios printed after the run.
void RawListBytes(benchmark::State& state, bool synced)
{
    QTemporaryDir dir;
    FullTournament();
    ProgramDir = dir.path();
    TournamentName = QStringLiteral("bench");
    OutputMedium = MediumFile;
    ListAllGroups = 1;
    const QString path = dir.filePath(QStringLiteral("gesamt.lst"));
    WriteGesamtliste(path);
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the list file was not written");
        return;
    }
    const QByteArray bytes = written.readAll();
    const std::string folder = dir.path().toStdString();
    const std::string rawPath = dir.filePath(QStringLiteral("roh.lst")).toStdString();
    RawWrite(folder, rawPath, bytes, synced);  // the target exists, as the list file does
    for (auto _ : state) {
        if (!RawWrite(folder, rawPath, bytes, synced)) {
            state.SkipWithError("the raw write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_RawWriteRenameListBytes(benchmark::State& state)
{
    RawListBytes(state, false);
}
BENCHMARK(BM_RawWriteRenameListBytes)->Unit(benchmark::kMillisecond);

void BM_RawWriteRenameListBytesSynced(benchmark::State& state)
{
    RawListBytes(state, true);
}
BENCHMARK(BM_RawWriteRenameListBytesSynced)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool listRatios =
    AddRatio({"Gesamtliste to a list file / plain raw write + rename of its bytes",
              {"BM_GesamtlisteToListFile/manual_time"}, {"BM_RawWriteRenameListBytes"}, 10.0})
    && AddRatio({"Gesamtliste to a list file / synced raw write + rename of its bytes",
                 {"BM_GesamtlisteToListFile/manual_time"}, {"BM_RawWriteRenameListBytesSynced"}, 0});

}  // namespace
