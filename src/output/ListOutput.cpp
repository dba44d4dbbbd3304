/*
 * Sends list lines to one of three media chosen by OutputMedium. The screen collects lines and
 * shows them in a list window at the close. A list file buffers one byte per character with CR LF
 * and commits a save file at the close. The printer draws each line through ActiveListLayout onto
 * a print canvas, tracking PrintY and the line counters to break pages. Callers go through
 * ListOutput in order: open first, then lines, block ends, page breaks and rules, and close last;
 * while no canvas is open the printer ignores every operation but open. ResetOutputLayer returns
 * the shared state and every global to its starting value.
 */
#include "output/ListOutput.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "output/LentSaveDialog.h"
#include "output/ListWindow.h"
#include "output/PrintedLine.h"
#include "output/WideToLatin1.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"

#include <QSaveFile>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

ListLayout ActiveListLayout = {};

// PrintListHeader copies this layout into ActiveListLayout for each header line, setting its first
// column's length and its font size per line.
const ListLayout ListHeaderLayout = {1, 1, 10, {1}, {3}, {0}, {176}, L"c"};

// Indexed by a layout's FontIndex; FontName falls back to index 1 for any index outside 0 to 4.
const wchar_t* const ListFonts[5] = {L"COURIER NEW", L"ARIAL", L"ARIAL NARROW", L"ARIAL", L"TIMES"};
// The point size each font is measured at when a print job opens.
const int32_t ListFontMetricSizes[5] = {10, 10, 10, 12, 10};
// Filled by PrinterOpen and used for the vertical advance of lines; zero until a job opens.
int32_t ListFontHeights[5] = {};

int32_t OutputOpen = 0;
int32_t ScreenLineCount = 0;
// Start values until a printer opens; ResetOutputLayer restores them.
int32_t PrintLineHeight = 60;
int32_t PrintLinesPerPage = 63;
int32_t PrintPageHeight = 0;
int32_t PrintLeftMargin = 0;
int32_t PrintPixelsPerInch = 0;
float PrintPixelsPerMm = 0;
int32_t PrintFromPage = 0;
int32_t PrintToPage = 0;
int32_t PrintPageNo = 0;
int32_t PrintPageNumbers = 0;
int32_t PrintLineNo = 0;
int32_t PrintTopLines = 0;
int32_t PrintLinesLeft = 0;
int32_t PrintY = 0;

namespace {

// What the output layer keeps beside its globals; one output is open at a time.
struct OutputState {
    // Collected from open to close and handed to the list window at the close; an open clears
    // them.
    QStringList screenLines;

    // The open list file. It is written to a temporary file and put in place at the close,
    // so that a list file is either complete or not there.
    std::unique_ptr<QSaveFile> listFile;
    // Once a write fails, further lines are dropped and the close discards the temporary file.
    bool listFileFailed = false;
    // The list file's bytes not yet handed to the file (the first listFileFill bytes of the
    // buffer): lines are collected and written in large pieces, as a line at a time would cost
    // more than making the line.
    std::string listFileBuffer;
    size_t listFileFill = 0;

    // The canvas of the running print job (owned by the printer seam).
    platform::PrintCanvas* canvas = nullptr;

    // The room in which lists set the line of a row before they send it.
    std::wstring rowLine;
};

OutputState output;

// A line longer than this grows the buffer to fit it.
constexpr size_t ListFileChunk = 64 * 1024;

// Factor on a font height for one line's advance: a font height of 40 pixels advances 52.
constexpr double LineSpacing = 1.3;

void SetCanvasFont(const QString& name, int points)
{
    if (output.canvas)
        output.canvas->SetFont(name, points);
}

const QString& FontName(int fontIndex)
{
    static const QString names[5] = {
        QString::fromWCharArray(ListFonts[0]),
        QString::fromWCharArray(ListFonts[1]),
        QString::fromWCharArray(ListFonts[2]),
        QString::fromWCharArray(ListFonts[3]),
        QString::fromWCharArray(ListFonts[4]),
    };
    if (fontIndex < 0 || fontIndex > 4)
        fontIndex = 1;
    return names[fontIndex];
}

// Windows' MulDiv: a * b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c)
{
    // A zero divisor yields -1, as in MulDiv.
    if (c == 0)
        return -1;
    // Rounds to nearest, halves away from zero: MulDiv(10, 300, 72) is 41.67 and gives 42.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

bool PageInRange() { return PrintPageNo >= PrintFromPage && PrintPageNo <= PrintToPage; }

void DrawFooter()
{
    // The footer is drawn only with page numbers on, one line height above the last line of the
    // page.
    if (PrintPageNumbers != 1 || !output.canvas)
        return;
    wchar_t footer[40];
    std::swprintf(footer, 40, L"- Seite %d -", PrintPageNo);
    output.canvas->DrawText(
        PrintLeftMargin, (PrintLinesPerPage - 1) * PrintLineHeight, QString::fromWCharArray(footer));
}

// Ends the page in hand and starts the next. A page outside PrintFromPage to PrintToPage is wiped
// instead of being kept with NewPage. With 63 lines per page and 2 top lines, the new page has 58
// lines left, and PrintY starts two line heights down.
void ChangePage()
{
    DrawFooter();
    if (output.canvas) {
        if (!PageInRange())
            output.canvas->WipePage();
        else
            output.canvas->NewPage();
    }
    ++PrintPageNo;
    PrintLineNo = PrintTopLines;
    PrintLinesLeft = PrintLinesPerPage - 3 - PrintTopLines;
    PrintY = 2 * PrintLineHeight;
}

// --- screen ---

void ScreenOp(const wchar_t* line, int op)
{
    switch (op) {
    case ListOpOpen:
        output.screenLines.clear();
        ScreenLineCount = 0;
        OutputCancelled = 0;
        break;
    case ListOpLine:
    case ListOpLineAlt:
        // A null line is kept as an empty line.
        output.screenLines.append(line ? QString::fromWCharArray(line) : QString());
        ++ScreenLineCount;
        break;
    case ListOpEndBlock:
        output.screenLines.append(QString());
        ++ScreenLineCount;
        break;
    case ListOpClose: ListWindows().ShowList(output.screenLines); break;
    default: break;
    }
}

// --- list file ---

void FileOpen()
{
    // The dialog starts in the program's listen folder with the tournament name as the file name.
    platform::FileDialogRequest request = SaveDialog2();
    request.directory = ProgramDir + QStringLiteral("/listen");
    request.filter = QStringLiteral("Listdatei (*.lst)|*.lst|Alle Dateien (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("lst");
    request.fileName = TournamentName;
    const QString path = platform::Dialogs().Save(request);
    // An empty path means the dialog was cancelled; OutputCancelled tells the caller nothing was
    // opened.
    if (path.isEmpty()) {
        OutputCancelled = 1;
        return;
    }
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        platform::Messages().Error(QStringLiteral("Die Listdatei\n%1\nkann nicht angelegt werden.").arg(path));
        OutputCancelled = 1;
        return;
    }
    output.listFile = std::move(file);
    output.listFileFailed = false;
    // The buffer is only ever grown and is kept from one list file to the next.
    if (output.listFileBuffer.size() < ListFileChunk)
        output.listFileBuffer.resize(ListFileChunk);
    output.listFileFill = 0;
    OutputOpen = 1;
    OutputCancelled = 0;
}

void FlushListFile()
{
    if (!output.listFile || output.listFileFailed || output.listFileFill == 0)
        return;
    const auto size = static_cast<qint64>(output.listFileFill);
    // A short write marks the file failed; the fill is reset either way, so later lines are
    // dropped rather than written after a gap.
    if (output.listFile->write(output.listFileBuffer.data(), size) != size)
        output.listFileFailed = true;
    output.listFileFill = 0;
}

void FileWrite(const wchar_t* line)
{
    if (!output.listFile || output.listFileFailed)
        return;
    // One byte per character, then CR LF.
    const size_t n = line ? std::wcslen(line) : 0;
    // Flushes when the line does not fit behind the bytes held: with 65530 bytes held, a line of
    // 10 needs 65542 and flushes first. A single line larger than the whole buffer grows the
    // buffer.
    if (output.listFileFill + n + 2 > output.listFileBuffer.size()) {
        FlushListFile();
        if (n + 2 > output.listFileBuffer.size())
            output.listFileBuffer.resize(n + 2);
    }
    char* out = output.listFileBuffer.data() + output.listFileFill;
    WideToLatin1(line, n, out);
    out[n] = '\r';
    out[n + 1] = '\n';
    output.listFileFill += n + 2;
}

void FileClose()
{
    if (!output.listFile)
        return;
    // The path is read before the file is reset, so the error message can name it.
    const QString path = output.listFile->fileName();
    FlushListFile();
    output.listFileFill = 0;
    bool ok = !output.listFileFailed;
    // Commits only when every write succeeded; otherwise cancelWriting leaves no partial list file
    // at the path.
    if (ok)
        ok = platform::CommitDurably(*output.listFile);
    else
        output.listFile->cancelWriting();
    output.listFile.reset();
    OutputOpen = 0;
    if (!ok)
        platform::Messages().Error(
            QStringLiteral("Die Listdatei\n%1\nkonnte nicht vollständig geschrieben werden.").arg(path));
}

void FileOp(const wchar_t* line, int op)
{
    switch (op) {
    case ListOpOpen: FileOpen(); break;
    case ListOpLine:
    case ListOpLineAlt: FileWrite(line); break;
    case ListOpEndBlock: FileWrite(nullptr); break;
    case ListOpClose: FileClose(); break;
    default: break;
    }
}

// --- printer ---

void PrinterOpen(int arg)
{
    platform::PrintRange range;
    if (!platform::Printers().PrintDialog(range)) {
        OutputCancelled = 1;
        return;
    }
    output.canvas = platform::Printers().BeginJob(TournamentName);
    if (!output.canvas) {
        platform::Messages().Error(QStringLiteral("Der Drucker kann nicht benutzt werden."));
        OutputCancelled = 1;
        return;
    }
    // The line height comes from the 10-point Courier size in device pixels times LineSpacing. At
    // 600 dpi MulDiv gives 83, and 83 times 1.3 truncates to 107.
    output.canvas->SetFont(QStringLiteral("COURIER NEW"), 10);
    PrintLineHeight = static_cast<int>(std::abs(MulDiv(10, output.canvas->DpiY(), 72)) * LineSpacing);
    const int pageHeight = output.canvas->PageHeight();
    PrintLinesPerPage = PrintLineHeight > 0 ? pageHeight / PrintLineHeight : 0;
    PrintPageHeight = pageHeight;
    // The margin leaves room for 80 Courier digits across the page and is then clamped to 0
    // through 3/5 inch (360 pixels at 600 dpi).
    PrintLeftMargin = output.canvas->PageWidth() - 8 * output.canvas->TextWidth(QStringLiteral("1234567890"));
    PrintPixelsPerInch = output.canvas->DpiX();
    PrintPixelsPerMm = static_cast<float>(PrintPixelsPerInch / 25.4);
    // "Alles drucken" is every page however long the list; a range is exactly its pages.
    PrintFromPage = range.allPages ? 1 : range.fromPage;
    PrintToPage = range.allPages ? INT32_MAX : range.toPage;
    // These heights set each printed line's advance in PrinterLine and the units of keep-together
    // and rules.
    for (int i = 0; i < 5; ++i) {
        output.canvas->SetFont(FontName(i), ListFontMetricSizes[i]);
        ListFontHeights[i] = output.canvas->TextHeight(QStringLiteral("1234567890"));
    }
    if (PrintLeftMargin < 0)
        PrintLeftMargin = 0;
    if (PrintLeftMargin > PrintPixelsPerInch * 3 / 5)
        PrintLeftMargin = PrintPixelsPerInch * 3 / 5;
    PrintTopLines = 2;
    PrintY = 2 * ListFontHeights[0];
    // An arg of -1 turns page numbers off.
    PrintPageNumbers = arg == -1 ? 0 : 1;
    // Resets the line counters for the first page without starting a page.
    ListPageControl(-4);
    OutputOpen = 1;
    OutputCancelled = 0;
    PrintPageNo = 1;
}

void PrinterLine(const wchar_t* line, int arg)
{
    const ListLayout& layout = ActiveListLayout;
    const int fontIndex = layout.FontIndex >= 0 && layout.FontIndex <= 4 ? layout.FontIndex : 1;
    // Advances before drawing. ListPageControl may then change page, moving PrintY back to two
    // line heights, so the line is drawn at the top of the new page.
    PrintY = static_cast<int>(PrintY + ListFontHeights[fontIndex] * LineSpacing);
    ++PrintLineNo;
    ListPageControl(arg);
    // An empty line still takes its vertical space and counts as a line.
    if (!line || *line == 0)
        return;
    output.canvas->SetFont(FontName(layout.FontIndex), layout.FontSize);
    SetLineInColumns(*output.canvas,
                     QString::fromWCharArray(line),
                     layout,
                     ColumnGeometry{PrintLeftMargin, static_cast<double>(PrintPixelsPerMm)},
                     PrintY);
    // Lines always leave the canvas in Arial 10.
    output.canvas->SetFont(QStringLiteral("ARIAL"), 10);
}

void PrinterKeepTogether(int arg)
{
    // Room is the pixels left below PrintY. Three Arial line advances are held back for the page
    // foot. A page break comes only when the |arg| lines do not fit and fewer than eight line
    // advances would remain.
    const int room = ListPageControl(-3);
    const double f = ListFontHeights[1] * LineSpacing;
    const int keep = static_cast<int>(room - 3 * f);
    const int need = static_cast<int>(std::abs(arg) * f);
    if (need > keep && keep < 8 * f)
        ListPageControl(-2);
}

// Draws a 5-pixel rule one Arial height below the last line, one segment per layout column, from
// ColumnX to ColumnX plus ColumnWidth in millimetres, measured from the left margin.
void PrinterRule(int arg)
{
    const ListLayout& layout = ActiveListLayout;
    const int f = ListFontHeights[1];
    SetCanvasFont(FontName(layout.FontIndex), 10);
    output.canvas->SetPenWidth(5);
    PrintY += f;
    const int y = PrintY + f / 2;
    const int columns = std::min<int>(layout.ColumnCount, ListLayoutMaxColumns);
    const double perMm = PrintPixelsPerMm;
    for (int c = 0; c < columns; ++c) {
        const int x1 = static_cast<int>(PrintLeftMargin + layout.ColumnX[c] * perMm);
        const int x2 = static_cast<int>(PrintLeftMargin + (layout.ColumnX[c] + layout.ColumnWidth[c]) * perMm);
        output.canvas->DrawLine(x1, y, x2, y);
    }
    ++PrintLineNo;
    output.canvas->SetFont(QStringLiteral("ARIAL"), 10);
    ListPageControl(arg);
}

void PrinterClose()
{
    // Draws the last page's footer and wipes that page if it lies outside the range.
    ListPageControl(-7);
    const bool ok = platform::Printers().EndJob();
    // The job's pages are 1 to the page in hand; a range after them left every page wiped.
    const bool nothingInRange = PrintFromPage > PrintPageNo;
    output.canvas = nullptr;
    OutputOpen = 0;
    // A failed job is reported before, and instead of, the empty-range warning.
    if (!ok)
        platform::Messages().Error(QStringLiteral("Der Druckauftrag ist fehlgeschlagen."));
    else if (nothingInRange)
        ShowWarning(
            QStringLiteral("Der gewählte Seitenbereich enthält keine Seite dieser Liste. Es wurde nichts gedruckt."));
}

void PrinterOp(const wchar_t* line, int arg, int op)
{
    if (op == ListOpOpen) {
        PrinterOpen(arg);
        return;
    }
    if (!output.canvas)
        return;
    switch (op) {
    case ListOpLine:
    case ListOpLineAlt: PrinterLine(line, arg); break;
    // Both codes start a new page through ChangePage.
    case ListOpPageBreak: ListPageControl(arg == 0 ? -1 : -2); break;
    case ListOpKeepTogether: PrinterKeepTogether(arg); break;
    case ListOpRule: PrinterRule(arg); break;
    case ListOpClose: PrinterClose(); break;
    default: break;
    }
}

}  // namespace

platform::PrintCanvas* ListOutputCanvas() { return output.canvas; }

const QStringList& ScreenLines() { return output.screenLines; }

std::wstring& ListOutputRowLine() { return output.rowLine; }

void ListOutput(const wchar_t* line, int arg, int op)
{
    switch (OutputMedium) {
    case MediumScreen: ScreenOp(line, op); break;
    case MediumPrinter: PrinterOp(line, arg, op); break;
    case MediumFile: FileOp(line, op); break;
    default: break;
    }
}

// A count of zero or more takes that many lines off PrintLinesLeft. It changes page once PrintY
// passes the page height less three line heights times LineSpacing. Negative codes: -1 and -2
// change page, -3 returns the pixels left below PrintY, -4 resets the line counters, -7 finishes
// the last page, and any other returns 0.
int ListPageControl(int n)
{
    if (n >= 0) {
        PrintLinesLeft -= n;
        if (PrintY > PrintPageHeight - 3 * PrintLineHeight * LineSpacing)
            ChangePage();
        return PrintLinesLeft;
    }
    switch (n) {
    case -1:
    case -2: ChangePage(); return PrintLinesLeft;
    case -3: return PrintPageHeight - PrintY;
    case -4:
        PrintLineNo = PrintTopLines;
        PrintLinesLeft = PrintLinesPerPage - 3 - PrintTopLines;
        return PrintLinesLeft;
    case -7:
        DrawFooter();
        if (!PageInRange() && output.canvas)
            output.canvas->WipePage();
        return PrintLinesLeft;
    default: return 0;
    }
}

void PrintListHeader(int mode, const ListHeader* header)
{
    // Mode 1 on the printer is printed as mode 3; mode 0 or no header prints nothing.
    if (mode == 1 && OutputMedium == MediumPrinter)
        mode = 3;
    if (mode == 0 || !header)
        return;
    const char16_t* const texts[4] = {header->Title, header->Subtitle, header->Date, header->Place};
    const std::wstring title = ToWide(header->Title, 31);
    // Mode 3 prints title, subtitle, date and place through the header layout, the title at 12
    // points. The caller's layout is restored afterwards.
    if (mode == 3) {
        const ListLayout saved = ActiveListLayout;
        ActiveListLayout = ListHeaderLayout;
        for (int i = 0; i < 4; ++i) {
            const std::wstring text = ToWide(texts[i], 31);
            ActiveListLayout.ColumnLength[0] = static_cast<int32_t>(text.size());
            ActiveListLayout.FontSize = i == 0 ? 12 : 10;
            ListOutput(text.c_str(), 1, ListOpLineAlt);
        }
        ActiveListLayout = saved;
        return;
    }
    // Text form: the title letter-spaced, every line centred on 90 columns.
    std::wstring line(static_cast<size_t>(std::max(0, 45 - static_cast<int>(title.size()))), L' ');
    for (wchar_t c : title) {
        line.push_back(c);
        line.push_back(L' ');
    }
    ListOutput(line.c_str(), 1, ListOpLine);
    for (int i = 1; i < 4; ++i) {
        const std::wstring text = ToWide(texts[i], 31);
        // A text of 20 characters gets (90 - 20) / 2 = 35 blanks before it.
        std::wstring centred(static_cast<size_t>(std::max(0, (90 - static_cast<int>(text.size())) / 2)), L' ');
        centred += text;
        ListOutput(centred.c_str(), 1, ListOpLine);
    }
}

void ResetOutputLayer()
{
    // A list file still open is discarded before its state is replaced.
    if (output.listFile)
        output.listFile->cancelWriting();
    output = OutputState{};
    ActiveListLayout = {};
    for (auto& h : ListFontHeights)
        h = 0;
    OutputOpen = 0;
    ScreenLineCount = 0;
    PrintLineHeight = 60;
    PrintLinesPerPage = 63;
    PrintPageHeight = 0;
    PrintLeftMargin = 0;
    PrintPixelsPerInch = 0;
    PrintPixelsPerMm = 0;
    PrintFromPage = 0;
    PrintToPage = 0;
    PrintPageNo = 0;
    PrintPageNumbers = 0;
    PrintLineNo = 0;
    PrintTopLines = 0;
    PrintLinesLeft = 0;
    PrintY = 0;
}
