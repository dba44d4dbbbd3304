// Reading an Excel workbook whose used range spans a whole sheet (65536 rows, 256 columns)
// with a few cells filled, beside a plain read of the same file: the reader's cost grows
// with the cells, not the range, and stays well under 0.1 s.
#include "BenchRatios.h"
#include "BenchWorkbook.h"
#include "RawFile.h"
#include "export/XlsWorkbook.h"
#include "platform/ExcelWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

QString SparseWorkbook(const QTemporaryDir& dir)
{
    auto text = [](const char* s) {
        XlsCell c;
        c.latin1 = s;
        return c;
    };
    XlsRows rows(65536);
    rows[0] = {text("Verein"), text("Name"), text("Vorname"), text("Klasse"), text("Scheibe")};
    rows[1] = {text("SV A"), text("Koch"), text("Ute"), text("1"), text("1a")};
    rows[2] = {text("SV B"), text("Maier"), text("Eva"), text("2"), text("1b")};
    rows[3] = {text("SV C"), text("Huber"), text("Jan"), text("1"), text("2a")};
    rows[65535].resize(256);
    rows[65535][255] = text("x");
    std::string file;
    WrapWorkbookStream(BuildBiff8Workbook(rows, std::string()), file);
    const QString path = dir.filePath(QStringLiteral("exceltab.xls"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(file.data(), static_cast<qint64>(file.size()));
    return path;
}

namespace {

void BM_ExcelSheetRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = SparseWorkbook(dir);
    for (auto _ : state) {
        platform::SheetTexts sheet;
        QString error;
        if (!platform::Excel().ReadFirstSheet(path, sheet, error) || sheet.size() != 65536) {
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
