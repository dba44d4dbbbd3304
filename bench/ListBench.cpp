// The complete result list ("Gesamtliste") of a full tournament written to a list file,
// beside a plain C write of the same bytes in the same run. The time reported is the
// list's; the counters give the raw write (write + rename, and the same with the file and
// its folder synced as a durable save does), the list's time over each, and the processor
// time of the list and of the raw write (steadier than wall time on a busy machine).
#include "BenchRatios.h"
#include "BenchTournament.h"
#include "InstructionPasses.h"
#include "RawFile.h"
#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "results/ResultLists.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>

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

void WriteGesamtliste(const QString& path)
{
    auto& dialogs = platform::RecordingFileDialogsDouble();
    dialogs.Clear();
    dialogs.answers.push_back(path);
    PrintResultList(ResultListAll);
}

// The list written once into `dir` on a full tournament, its bytes read back; `path` is
// the list file. Empty when the list file was not written.
QByteArray GesamtlisteOnce(const QTemporaryDir& dir, QString& path)
{
    FullTournament();
    ProgramDir = dir.path();
    TournamentName = QStringLiteral("bench");
    OutputMedium = MediumFile;
    ListAllGroups = 1;
    path = dir.filePath(QStringLiteral("gesamt.lst"));
    WriteGesamtliste(path);
    QFile written(path);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

void BM_GesamtlisteToListFile(benchmark::State& state)
{
    QTemporaryDir dir;
    QString path;
    const QByteArray bytes = GesamtlisteOnce(dir, path);
    if (bytes.isEmpty()) {
        state.SkipWithError("the list file was not written");
        return;
    }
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
        if (!RawWriteRename(rawPath, bytes.constData(), static_cast<size_t>(bytes.size()), false)) {
            state.SkipWithError("the raw write failed");
            break;
        }
        const double c2 = CpuSeconds();
        const Clock::time_point t2 = Clock::now();
        listCpu += c1 - c0;
        rawCpu += c2 - c1;
        RawWriteRename(rawPath, bytes.constData(), static_cast<size_t>(bytes.size()), true);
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
    QString path;
    const QByteArray bytes = GesamtlisteOnce(dir, path);
    if (bytes.isEmpty()) {
        state.SkipWithError("the list file was not written");
        return;
    }
    const std::string rawPath = dir.filePath(QStringLiteral("roh.lst")).toStdString();
    RawWriteRename(rawPath,
                   bytes.constData(),
                   static_cast<size_t>(bytes.size()),
                   synced);  // the target exists, as the list file does
    for (auto _ : state) {
        if (!RawWriteRename(rawPath, bytes.constData(), static_cast<size_t>(bytes.size()), synced)) {
            state.SkipWithError("the raw write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_RawWriteRenameListBytes(benchmark::State& state) { RawListBytes(state, false); }
BENCHMARK(BM_RawWriteRenameListBytes)->Unit(benchmark::kMillisecond);

void BM_RawWriteRenameListBytesSynced(benchmark::State& state) { RawListBytes(state, true); }
BENCHMARK(BM_RawWriteRenameListBytesSynced)->Unit(benchmark::kMillisecond);

// The list once more into the same file, for callgrind's count of its instructions.
QTemporaryDir& PassFolder()
{
    static QTemporaryDir dir;
    return dir;
}

void PrepareGesamtliste()
{
    QString path;
    GesamtlisteOnce(PassFolder(), path);
}

void WriteGesamtlisteAgain() { WriteGesamtliste(PassFolder().filePath(QStringLiteral("gesamt.lst"))); }

[[maybe_unused]] const bool listPasses =
    AddInstructionPass({"gesamtliste-list-file", PrepareGesamtliste, WriteGesamtlisteAgain})
    && AddInstructionRatio({"Gesamtliste to a list file (instructions, no baseline)", "gesamtliste-list-file", "", 0});

[[maybe_unused]] const bool listRatios =
    AddRatio({"Gesamtliste to a list file / plain raw write + rename of its bytes",
              {"BM_GesamtlisteToListFile/manual_time"},
              {"BM_RawWriteRenameListBytes"},
              10.0})
    && AddRatio({"Gesamtliste to a list file / synced raw write + rename of its bytes",
                 {"BM_GesamtlisteToListFile/manual_time"},
                 {"BM_RawWriteRenameListBytesSynced"},
                 3.0});

}  // namespace
