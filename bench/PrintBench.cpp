// A printed class list beside the plainest way Qt prints the same text. "Alle Klassen
// Einzel" of one full group (396 archers in 24 classes) goes through the output layer onto a
// QPrinter writing PDF; the baseline draws the same lines onto a QPrinter writing PDF with one
// QPainter::drawText a line in one font. Both are timed here and counted in instructions by
// scripts/bench (callgrind), where the goal holds.
#include "BenchRatios.h"
#include "BenchTournament.h"
#include "InstructionPasses.h"
#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "results/ResultLists.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void ClassListTournament()
{
    FullTournament();
    ProgramDir = Folder().path();
    TournamentName = QStringLiteral("bench");
    ListAllGroups = 0;
    ListFont = 1;  // Arial 8 pt, the default
}

// The lines of the list as the printer gets them (the list file has the same text).
const QStringList& ClassListLines()
{
    static const QStringList lines = [] {
        ClassListTournament();
        const QString path = Folder().filePath(QStringLiteral("klassen.lst"));
        auto& dialogs = platform::RecordingFileDialogsDouble();
        dialogs.Clear();
        dialogs.answers.push_back(path);
        OutputMedium = MediumFile;
        PrintResultList(ResultListClasses);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringList read = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (!read.isEmpty() && read.last().isEmpty())
            read.removeLast();
        return read;
    }();
    return lines;
}

void PrintClassList()
{
    platform::QtPrinter printer;
    printer.UsePdfFile(Folder().filePath(QStringLiteral("klassen.pdf")), platform::PrintRange{});
    platform::SetPrinter(&printer);
    OutputMedium = MediumPrinter;
    PrintResultList(ResultListClasses);
    platform::SetPrinter(nullptr);
}

// The same lines in one font, one drawText a line, a new page when the page is full.
void DrawLinesPlainly()
{
    const QStringList& lines = ClassListLines();
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(false);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder().filePath(QStringLiteral("schlicht.pdf")));
    printer.setDocName(QStringLiteral("bench"));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setKerning(false);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int advance = metrics.height() * 13 / 10;
    const int margin = printer.logicalDpiX() * 3 / 5;
    const int top = 2 * advance;
    int y = top;
    for (const QString& line : lines) {
        if (y + 4 * advance > printer.height()) {
            printer.newPage();
            y = top;
        }
        painter.drawText(margin, y + metrics.ascent(), line);
        y += advance;
    }
    painter.end();
}

void BM_PrintedClassList(benchmark::State& state)
{
    ClassListLines();
    ClassListTournament();
    for (auto _ : state)
        PrintClassList();
    state.counters["lines"] = static_cast<double>(ClassListLines().size());
}
BENCHMARK(BM_PrintedClassList)->Unit(benchmark::kMillisecond);

void BM_PlainQtLoopSameLines(benchmark::State& state)
{
    ClassListLines();
    for (auto _ : state)
        DrawLinesPlainly();
}
BENCHMARK(BM_PlainQtLoopSameLines)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool printRatios =
    AddRatio({"printed class list / plain Qt loop drawing its lines (time)",
              {"BM_PrintedClassList"},
              {"BM_PlainQtLoopSameLines"},
              0})
    && AddInstructionPass({"printed-class-list",
                           [] {
                               ClassListLines();
                               ClassListTournament();
                           },
                           PrintClassList})
    && AddInstructionPass({"plain-qt-loop", [] { ClassListLines(); }, DrawLinesPlainly})
    && AddInstructionRatio({"printed class list / plain Qt loop drawing its lines (instructions)",
                            "printed-class-list",
                            "plain-qt-loop",
                            1.3});

}  // namespace
