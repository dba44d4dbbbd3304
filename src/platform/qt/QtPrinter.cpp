#include "platform/qt/QtPrinter.h"

#include <QFontMetrics>
#include <QPen>
#include <QPrintDialog>

namespace platform {

QString ListFontFamily(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("COURIER NEW"))
        return QStringLiteral("Liberation Mono");
    if (upper == QLatin1String("ARIAL NARROW"))
        return QStringLiteral("Liberation Sans Narrow");
    if (upper == QLatin1String("ARIAL"))
        return QStringLiteral("Liberation Sans");
    if (upper == QLatin1String("TIMES") || upper == QLatin1String("TIMES NEW ROMAN"))
        return QStringLiteral("Liberation Serif");
    return name;
}

void InstallFontSubstitutions()
{
    const char* names[] = {"Courier New", "COURIER NEW", "Arial", "ARIAL", "Arial Narrow",
                           "ARIAL NARROW", "Times", "TIMES", "Times New Roman"};
    for (const char* n : names)
        QFont::insertSubstitution(QString::fromLatin1(n), ListFontFamily(QString::fromLatin1(n)));
}

// Draws through QPainter. The calls of a sheet are kept and played onto the printer when
// the sheet is emitted; a wipe throws them away. The painter starts with the first sheet
// that comes out, so a job whose pages all lie outside the chosen range prints nothing.
class QtPrintCanvas : public PrintCanvas {
public:
    explicit QtPrintCanvas(QPrinter& p) : printer(p) {}

    int PageWidth() const override { return printer.width(); }
    int PageHeight() const override { return printer.height(); }
    int DpiX() const override { return printer.logicalDpiX(); }
    int DpiY() const override { return printer.logicalDpiY(); }

    void SetFont(const QString& name, int points) override
    {
        font = QFont(ListFontFamily(name));
        font.setPointSize(points > 0 ? points : 10);
        font.setKerning(false);
        font.setBold(bold);
    }
    void SetBold(bool on) override
    {
        bold = on;
        font.setBold(on);
    }
    int TextWidth(const QString& text) override { return QFontMetrics(font, &printer).horizontalAdvance(text); }
    int TextHeight(const QString&) override { return QFontMetrics(font, &printer).height(); }

    void DrawText(int x, int top, const QString& text) override
    {
        Op op;
        op.kind = Op::Text;
        op.font = font;
        op.x1 = x;
        op.y1 = top + QFontMetrics(font, &printer).ascent();  // Qt draws on the baseline
        op.text = text;
        sheet.push_back(std::move(op));
        sheetBlank = false;
    }
    void SetPenWidth(int pixels) override
    {
        Op op;
        op.kind = Op::Pen;
        op.x1 = pixels;
        sheet.push_back(op);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        Op op;
        op.kind = Op::Line;
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        sheet.push_back(op);
        sheetBlank = false;
    }
    void WipePage() override
    {
        // Keep the pen: a wipe does not reset the canvas's drawing state.
        std::vector<Op> kept;
        for (const Op& op : sheet)
            if (op.kind == Op::Pen)
                kept.push_back(op);
        sheet = std::move(kept);
        sheetBlank = true;
    }
    void NewPage() override
    {
        Emit();
        sheetBlank = false;
    }

    // Emits the last sheet unless it was wiped and left blank; false when the job failed.
    bool Finish()
    {
        if (!sheetBlank)
            Emit();
        if (!painter.isActive())
            return !failed;
        return painter.end() && !failed;
    }

private:
    struct Op {
        enum Kind { Text, Pen, Line } kind = Text;
        QFont font;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString text;
    };

    void Emit()
    {
        if (failed)
            return;
        if (sheetsEmitted == 0) {
            // Qt reports a printer that cannot be used only here.
            if (!painter.begin(&printer)) {
                failed = true;
                return;
            }
        } else if (!printer.newPage()) {
            failed = true;
            return;
        }
        for (const Op& op : sheet) {
            switch (op.kind) {
            case Op::Text:
                painter.setFont(op.font);
                painter.drawText(op.x1, op.y1, op.text);
                break;
            case Op::Pen:
                penWidth = op.x1;
                painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                break;
            case Op::Line:
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
            }
        }
        // The pen carries over to the next sheet.
        sheet.clear();
        if (penWidth > 0) {
            Op pen;
            pen.kind = Op::Pen;
            pen.x1 = penWidth;
            sheet.push_back(pen);
        }
        ++sheetsEmitted;
    }

    QPrinter& printer;
    QPainter painter;
    QFont font;
    bool bold = false;
    std::vector<Op> sheet;
    bool sheetBlank = false;
    int sheetsEmitted = 0;
    int penWidth = 0;
    bool failed = false;
};

// A job that the dialog sent into a file is written as PDF, whatever format the printer had
// before: a file name without ".pdf" keeps Qt's format otherwise.
void HonourOutputFile(QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty() || printer.outputFormat() == QPrinter::PdfFormat)
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

QtPrinter::QtPrinter(QWidget* dialogParent) : parent(dialogParent), printer(QPrinter::HighResolution)
{
    printer.setFullPage(false);
}

QtPrinter::~QtPrinter() = default;

void QtPrinter::UsePdfFile(const QString& path, const PrintRange& range)
{
    pdfMode = true;
    pdfRange = range;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

bool QtPrinter::PrintDialog(PrintRange& range)
{
    if (pdfMode) {
        range = pdfRange;
        return true;
    }
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(range.fromPage, range.toPage);
    QPrintDialog dialog(&printer, parent);
    // Qt's own choices stay: printing into a PDF file is the only way to print on a machine
    // without a printer. Only the page range is switched as the caller asks (after the
    // bounds, which switch it on).
    dialog.setMinMax(range.minPage, range.maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, range.offerRange);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    HonourOutputFile(printer);
    if (!range.offerRange)
        return true;
    // "All pages" comes back as 0/0: the page fields then keep what they were opened with.
    if (printer.fromPage() > 0 && printer.toPage() > 0) {
        range.fromPage = printer.fromPage();
        range.toPage = printer.toPage();
    }
    return true;
}

void QtPrinter::SetLandscape(bool landscape)
{
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrintCanvas* QtPrinter::BeginJob(const QString& title)
{
    printer.setDocName(title);
    if (!printer.isValid())
        return nullptr;
    canvas = std::make_unique<QtPrintCanvas>(printer);
    return canvas.get();
}

bool QtPrinter::EndJob()
{
    if (!canvas)
        return false;
    const bool ok = canvas->Finish();
    canvas.reset();
    return ok;
}

void InstallQtPrinter(QWidget* parent)
{
    static QtPrinter printer(parent);
    InstallFontSubstitutions();
    SetPrinter(&printer);
}

}  // namespace platform
