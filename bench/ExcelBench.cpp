// Reading an Excel workbook whose used range spans a whole sheet (65536 rows, 256 columns)
// with a few cells filled, beside a plain read of the same file: the reader's cost grows
// with the cells, not the range, and stays well under 0.1 s.
#include "BenchRatios.h"
#include "BenchWorkbook.h"
#include "RawFile.h"
#include "platform/ExcelWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_ExcelSheetRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = SparseWorkbook(dir);
    for (auto _ : state) {
        platform::SheetCells sheet;
        QString error;
        if (!platform::Excel().ReadFirstSheet(path, sheet, error) || sheet.RowCount() != 65536) {
            state.SkipWithError("the workbook was not read");
            break;
        }
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_ExcelSheetRead)->Unit(benchmark::kMillisecond);

// The plainest read of the same file's bytes.
void BM_RawReadSparseWorkbook(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(SparseWorkbook(dir)).toStdString();
    std::vector<char> in(static_cast<size_t>(QFile(QString::fromStdString(path)).size()));
    for (auto _ : state) {
        if (!RawRead(path, in)) {
            state.SkipWithError("the raw file was not read");
            break;
        }
        benchmark::DoNotOptimize(in.data());
    }
}
BENCHMARK(BM_RawReadSparseWorkbook)->Unit(benchmark::kMillisecond);

// The goal is the reader's own time (well under 100 ms); the plain read shows what of it the
// disk costs.
[[maybe_unused]] const bool excelRatio = AddRatio({"whole-sheet range, few cells: Excel read / plain read of the file",
                                                   {"BM_ExcelSheetRead"},
                                                   {"BM_RawReadSparseWorkbook"},
                                                   0});

}  // namespace
