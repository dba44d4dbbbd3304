/*
 * Routes printing to the installed printer or to a recording double. The double's canvas measures
 * text with fixed per-character metrics and logs each drawing call as a line in `ops`. The
 * double's printer answers dialogs from a queue and resets the canvas at each job.
 */
#include "platform/Printer.h"

#include <utility>

namespace platform {

namespace {
Printer* current = nullptr;
}

RecordingPrinter& RecordingPrinterDouble()
{
    static RecordingPrinter printer;
    return printer;
}

Printer& Printers() { return current ? *current : RecordingPrinterDouble(); }

void SetPrinter(Printer* printer) { current = printer; }

void RecordingCanvas::SetFont(const QString& name, int points)
{
    fontName = name;
    fontPoints = points;
}

int RecordingCanvas::TextWidth(QStringView text)
{
    // Integer division truncates the per-character width before it is multiplied by the length and
    // stretch. Example: 10 pt COURIER NEW at 600 dpi gives 10*600*6/720 = 50 pixels, and five
    // characters at stretch 80 give 5*50*80/100 = 200.
    const int tenths = fontName == QLatin1String("COURIER NEW") ? 6 : 5;
    return static_cast<int>(text.size()) * (fontPoints * dpi * tenths / 720) * stretch / 100;
}

// Example: 10 pt at 600 dpi gives 10*600*115/7200 = 95 pixels after truncation.
int RecordingCanvas::TextHeight(const QString&) { return fontPoints * dpi * 115 / 7200; }

void RecordingCanvas::DrawText(int x, int top, const QString& text)
{
    // The stretch appears only when it is not 100, as in "12 80%".
    const QString size =
        stretch == 100 ? QString::number(fontPoints) : QStringLiteral("%1 %2%").arg(fontPoints).arg(stretch);
    ops << QStringLiteral("text %1 %2 %3 %4 |%5|").arg(fontName, size).arg(x).arg(top).arg(text);
}

void RecordingCanvas::SetBold(bool bold) { ops << QStringLiteral("bold %1").arg(bold ? 1 : 0); }

void RecordingCanvas::SetStretch(int percent) { stretch = percent; }

void RecordingCanvas::SetPenWidth(int pixels) { ops << QStringLiteral("pen %1").arg(pixels); }

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    ops << QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
}

void RecordingCanvas::WipePage() { ops << QStringLiteral("wipe"); }

void RecordingCanvas::NewPage() { ops << QStringLiteral("page"); }

bool RecordingPrinter::PrintDialog(PrintRange& range)
{
    requests.push_back(range);
    if (answers.empty())
        return false;
    range = answers.front();
    answers.pop_front();
    return true;
}

void RecordingPrinter::SetLandscape(bool turned)
{
    orientations << (turned ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    // Swapping only on a real change keeps a repeated call with the same orientation from turning
    // the page back.
    if (turned != landscape)
        std::swap(canvas.pageWidth, canvas.pageHeight);
    landscape = turned;
}

PrintCanvas* RecordingPrinter::BeginJob(const QString& title)
{
    if (refuseJob)
        return nullptr;
    jobTitle = title;
    // Each job starts from an empty log and no font, but the page size and dpi stay as they are.
    canvas.ops.clear();
    canvas.fontName.clear();
    canvas.fontPoints = 0;
    canvas.stretch = 100;
    return &canvas;
}

bool RecordingPrinter::EndJob()
{
    canvas.ops << QStringLiteral("end");
    ++jobsEnded;
    return true;
}

void RecordingPrinter::Clear()
{
    answers.clear();
    requests.clear();
    refuseJob = false;
    jobTitle.clear();
    jobsEnded = 0;
    landscape = false;
    orientations.clear();
    canvas = RecordingCanvas();
}

}  // namespace platform
