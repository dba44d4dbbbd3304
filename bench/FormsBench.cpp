// Opening the windows that show many rows, offscreen: the Excel target table of a workbook
// whose used range reaches the last row and column of a sheet, the target grid and the
// score entry on a full group of 396 archers, and the complete result list of a full
// tournament in the screen output window.
#include "BenchTournament.h"
#include "BenchWorkbook.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/NameList.h"
#include "entry/forms/ExcelTargetTableWindow.h"
#include "entry/forms/ScoreEntryWindow.h"
#include "entry/forms/TargetGridWindow.h"
#include "export/XlsWorkbook.h"
#include "output/ListWindow.h"
#include "output/forms/ListScreenWindow.h"
#include "platform/ExcelWorkbook.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Grid.h"
#include "platform/qt/SheetView.h"
#include "results/ResultLists.h"
#include "results/forms/ResultListsDialog.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void NeedApplication()
{
    static int argc = 1;
    static char name[] = "zormek_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// The full tournament, its first group the current one.
void FullGroups()
{
    FullTournament();
    CurrentGroupArcherCount = SlotsPerGroup;
}

void BM_ExcelTableShow(benchmark::State& state)
{
    NeedApplication();
    QTemporaryDir dir;
    const QString path = SparseWorkbook(dir);
    ExcelTargetTableWindow window;
    auto& dialogs = platform::RecordingFileDialogsDouble();
    for (auto _ : state) {
        dialogs.Clear();
        dialogs.answers.push_back(path);
        window.show();  // asks for the file and loads it
        QApplication::processEvents();
        window.hide();
        if (ExcelTableLoaded != 1) {
            state.SkipWithError("the table was not loaded");
            break;
        }
    }
    state.counters["rows"] = window.scheibenexcel->RowCount();
    state.counters["cols"] = window.scheibenexcel->ColCount();
}
BENCHMARK(BM_ExcelTableShow)->Unit(benchmark::kMillisecond);

void BM_TargetGridShow(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    TargetGridWindow form;
    for (auto _ : state) {
        form.show();
        QApplication::processEvents();
        form.hide();
    }
}
BENCHMARK(BM_TargetGridShow)->Unit(benchmark::kMillisecond);

// The filling alone, on a window already on the screen.
void BM_TargetGridFormShow(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    TargetGridWindow form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state)
        form.FormShow();
}
BENCHMARK(BM_TargetGridFormShow)->Unit(benchmark::kMillisecond);

// The window as the program creates it at start and opens it the first time.
void BM_TargetGridCreateAndShow(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    for (auto _ : state) {
        TargetGridWindow form;
        form.show();
        QApplication::processEvents();
        form.hide();
    }
}
BENCHMARK(BM_TargetGridCreateAndShow)->Unit(benchmark::kMillisecond);

void BM_ScoreEntryShow(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    ScoreEntryWindow form;
    for (auto _ : state) {
        form.show();
        QApplication::processEvents();
        form.hide();
    }
}
BENCHMARK(BM_ScoreEntryShow)->Unit(benchmark::kMillisecond);

void BM_ScoreEntryCreateAndShow(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    for (auto _ : state) {
        ScoreEntryWindow form;
        form.show();
        QApplication::processEvents();
        form.hide();
    }
}
BENCHMARK(BM_ScoreEntryCreateAndShow)->Unit(benchmark::kMillisecond);

// The output window filled and shown as the screen medium does, without waiting for a click.
class ShownListWindow : public ListWindow {
public:
    void ShowList(const QStringList& lines) override
    {
        Ausgabe->Outfield->setPlainText(lines.join(QLatin1Char('\n')));
        Ausgabe->show();
        QApplication::processEvents();
        Ausgabe->hide();
    }
};

void BM_ResultsDialogGesamtliste(benchmark::State& state)
{
    NeedApplication();
    FullGroups();
    OutputMedium = MediumScreen;
    ListAllGroups = 1;
    InstallAusgabe(nullptr);
    ShownListWindow window;
    SetListWindow(&window);
    ResultListsDialog form;
    for (auto _ : state) {
        form.show();
        QApplication::processEvents();
        form.Button1Click();
    }
    SetListWindow(nullptr);
}
BENCHMARK(BM_ResultsDialogGesamtliste)->Unit(benchmark::kMillisecond);

// Each of the dialog's six lists (all team classes chosen) into the output window.
void BM_ResultsDialogList(benchmark::State& state)
{
    NeedApplication();
    FullGroups();  // all six team classes chosen, 99 teams
    OutputMedium = MediumScreen;
    ListAllGroups = 1;
    InstallAusgabe(nullptr);
    ShownListWindow window;
    SetListWindow(&window);
    for (auto _ : state)
        PrintResultList(static_cast<int>(state.range(0)));
    SetListWindow(nullptr);
}
BENCHMARK(BM_ResultsDialogList)->DenseRange(ResultListAll, ResultListCountries)->Unit(benchmark::kMillisecond);

}  // namespace
