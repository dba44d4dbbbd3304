// One acknowledged check-in (a record appended to the journal and on the disk before the
// window shows it) beside the plainest append of 8 bytes with fdatasync on the same disk.
#include "BenchRatios.h"
#include "RawFile.h"
#include "data/AttendanceLog.h"
#include "data/Globals.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

void BM_AcknowledgedScan(benchmark::State& state)
{
    QTemporaryDir dir;
    TournamentBasePath = dir.filePath(QStringLiteral("bench"));
    StartAttendanceLog();
    // The journal's first record also syncs its folder; the scans after it are the usual case.
    if (!AppendAttendanceRecord(1, StatusPresent)) {
        state.SkipWithError("the journal was not written");
        return;
    }
    for (auto _ : state) {
        if (!AppendAttendanceRecord(1, StatusPresent)) {
            state.SkipWithError("the journal was not written");
            break;
        }
    }
}
BENCHMARK(BM_AcknowledgedScan)->Unit(benchmark::kMillisecond);

void BM_RawAppendSynced(benchmark::State& state)
{
    QTemporaryDir dir;
    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("raw.log"))).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                          0666);
    if (fd < 0) {
        state.SkipWithError("the raw file was not opened");
        return;
    }
    const char record[AttendanceLogRecordSize] = {1, 0, 0, 0, 2, 0, 0, 0};
    for (auto _ : state) {
        if (!RawAppendSynced(fd, record, sizeof record)) {
            state.SkipWithError("the raw file was not written");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_RawAppendSynced)->Unit(benchmark::kMillisecond);

// The raw append keeps its file open; a scan opens and closes the journal each time, which
// the disk's own wait should dwarf.
[[maybe_unused]] const bool scanRatio = AddRatio(
    {"acknowledged scan / raw append + fdatasync of 8 bytes", {"BM_AcknowledgedScan"}, {"BM_RawAppendSynced"}, 1.5});

}  // namespace
