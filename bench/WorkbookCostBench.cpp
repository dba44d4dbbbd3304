// A workbook costs what its filled cells cost: a sheet of 65536 rows with one number in each,
// all in column A or all in column IV. The reader, the name list ("Lade Namen") and the Excel
// target table ("ZeigeExcelTab") take the same time and memory for both; each benchmark
// reports its time and the memory the first load added (its peak and what stays).
#include "BenchRatios.h"
#include "BenchWorkbook.h"
#include "MemoryProbe.h"
#include "entry/NameList.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/NameListWindow.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace {

constexpr int ColumnA = 0;
constexpr int ColumnIV = 255;

bool ReadSheet(const QString& path)
{
    platform::SheetCells sheet;
    QString error;
    const bool read = platform::Excel().ReadFirstSheet(path, sheet, error) && sheet.RowCount() == 65536;
    benchmark::DoNotOptimize(sheet);
    return read;
}

void BM_OneCellRowsRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = OneCellPerRowWorkbook(dir, static_cast<int>(state.range(0)));
    {
        const MemoryProbe probe;
        if (!ReadSheet(path)) {
            state.SkipWithError("the workbook was not read");
            return;
        }
        probe.Report(state);
    }
    for (auto _ : state)
        if (!ReadSheet(path)) {
            state.SkipWithError("the workbook was not read");
            break;
        }
}
BENCHMARK(BM_OneCellRowsRead)->ArgName("column")->Arg(ColumnA)->Arg(ColumnIV)->Unit(benchmark::kMillisecond);

// Shows `window` as the target window's button does, the open dialog answering `path`, and
// paints it.
bool ShowLoaded(QWidget& window, const QString& path, const std::function<bool()>& loaded)
{
    auto& dialogs = platform::RecordingFileDialogsDouble();
    dialogs.Clear();
    dialogs.answers.push_back(path);
    window.show();
    QApplication::processEvents();
    window.hide();
    return loaded();
}

// The window is made and shown once without a file first, so that what Qt sets up at a
// first showing is not counted as the sheet's.
template <class Window> void MeasureWindow(benchmark::State& state, const std::function<bool(const Window&)>& loaded)
{
    QTemporaryDir dir;
    const QString path = OneCellPerRowWorkbook(dir, static_cast<int>(state.range(0)));
    Window window;
    ShowLoaded(window, QString(), [] { return true; });
    const auto isLoaded = [&] { return loaded(window); };
    {
        const MemoryProbe probe;
        if (!ShowLoaded(window, path, isLoaded)) {
            state.SkipWithError("the sheet was not loaded");
            return;
        }
        probe.Report(state);
    }
    for (auto _ : state)
        if (!ShowLoaded(window, path, isLoaded)) {
            state.SkipWithError("the sheet was not loaded");
            break;
        }
}

void BM_OneCellRowsNameList(benchmark::State& state)
{
    MeasureWindow<NameListWindow>(state, [](const NameListWindow& w) { return w.Rows().size() == 65536; });
}
BENCHMARK(BM_OneCellRowsNameList)->ArgName("column")->Arg(ColumnA)->Arg(ColumnIV)->Unit(benchmark::kMillisecond);

void BM_OneCellRowsExcelTable(benchmark::State& state)
{
    MeasureWindow<ExcelTargetTableWindow>(state, [](const ExcelTargetTableWindow&) { return ExcelTableLoaded == 1; });
}
BENCHMARK(BM_OneCellRowsExcelTable)->ArgName("column")->Arg(ColumnA)->Arg(ColumnIV)->Unit(benchmark::kMillisecond);

// Time and peak memory; for a window also the memory it keeps while it shows the sheet.
bool AddColumnRatios(const std::string& what, const std::string& benchmark, bool keeps)
{
    const std::string a = benchmark + "/column:0";
    const std::string iv = benchmark + "/column:255";
    const std::string label = "one cell a row, column IV / column A: " + what;
    constexpr double Goal = 2.0;
    return AddRatio({label + " time", {iv}, {a}, Goal}) && AddRatio({label + " peak", {iv}, {a}, Goal, "peak_MB"})
           && (!keeps || AddRatio({label + " kept", {iv}, {a}, Goal, "kept_MB"}));
}

[[maybe_unused]] const bool columnRatios = AddColumnRatios("reader", "BM_OneCellRowsRead", false)
                                           && AddColumnRatios("name list", "BM_OneCellRowsNameList", true)
                                           && AddColumnRatios("Excel table", "BM_OneCellRowsExcelTable", true);

}  // namespace
