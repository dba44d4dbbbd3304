#include "platform/qt/QtPrinter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QPen>
#include <QPrintDialog>

#include <array>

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
    const char* names[] = {"Courier New",
                           "COURIER NEW",
                           "Arial",
                           "ARIAL",
                           "Arial Narrow",
                           "ARIAL NARROW",
                           "Times",
                           "TIMES",
                           "Times New Roman"};
    for (const char* n : names)
        QFont::insertSubstitution(QString::fromLatin1(n), ListFontFamily(QString::fromLatin1(n)));
}

// Draws through QPainter. The calls of a sheet are kept and played onto the printer when
// the sheet is emitted; a wipe throws them away. The painter starts with the first sheet
// that comes out, so a job whose pages all lie outside the chosen range prints nothing.
//
// A list sets its font for every line and measures every column, so each font is resolved
// once per job and kept with its metrics: a change of font is a look-up, and the width of a
// Latin-1 text is the sum of its characters' advances, the same figure Qt's layout gives with
// kerning off, without shaping the text a second time before it is drawn.
class QtPrintCanvas : public PrintCanvas {
public:
    explicit QtPrintCanvas(QPrinter& p) : printer(p) {}

    int PageWidth() const override { return printer.width(); }
    int PageHeight() const override { return printer.height(); }
    int DpiX() const override { return printer.logicalDpiX(); }
    int DpiY() const override { return printer.logicalDpiY(); }

    void SetFont(const QString& name, int points) override
    {
        points = points > 0 ? points : 10;
        if (current && current->points == points && current->name == name)
            return;
        fontName = name;
        fontPoints = points;
        Select();
    }
    void SetBold(bool on) override
    {
        if (on == bold)
            return;
        bold = on;
        if (current)
            Select();
    }
    // A narrower stretch scales the text when it is drawn: QFont's own stretch is relative to
    // a normal width, and would widen a face that is narrow by design (Arial Narrow).
    void SetStretch(int percent) override { stretch = percent > 0 ? percent : 100; }
    int TextWidth(QStringView text) override
    {
        if (!current)
            return 0;
        const qreal width = current->Width(text);
        return qRound(stretch == 100 ? width : width * stretch / 100.0);
    }
    int TextHeight(const QString&) override { return current ? current->height : 0; }

    void DrawText(int x, int top, const QString& text) override
    {
        if (!current)
            SetFont(QStringLiteral("ARIAL"), 10);
        Op op;
        op.kind = Op::Text;
        op.font = current->id;
        op.x1 = x;
        op.y1 = top + current->ascent;  // Qt draws on the baseline
        op.x2 = stretch;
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
    // One font of the job as the printer resolves it, with the metrics the lists ask for.
    struct Font {
        Font(int index, const QString& listName, int size, bool isBold, QPrinter& printer)
            : id(index), name(listName), points(size), bold(isBold), font(Make()), metrics(font, &printer)
        {
            const QFontMetrics whole(font, &printer);
            ascent = whole.ascent();
            height = whole.height();
            advance.fill(-1);
            raw = QRawFont::fromFont(QFont(font, &printer));
        }

        QFont Make() const
        {
            QFont f(ListFontFamily(name));
            f.setPointSize(points);
            f.setKerning(false);
            f.setBold(bold);
            return f;
        }

        // Control characters and characters past Latin-1 may take another font or shape
        // differently: Qt's own layout measures and draws such a text.
        static bool Plain(char16_t c) { return c >= 0x20 && (c < 0x7F || c >= 0xA0) && c <= 0xFF; }
        static bool Plain(QStringView text)
        {
            for (const QChar ch : text)
                if (!Plain(ch.unicode()))
                    return false;
            return true;
        }

        // The advance of a plain character, and its glyph in the face.
        qreal Advance(char16_t c)
        {
            qreal& a = advance[c];
            if (a < 0) {
                a = metrics.horizontalAdvance(QChar(c));
                glyph[c] = raw.glyphIndexesForString(QString(QChar(c))).value(0);
            }
            return a;
        }

        // Qt's layout sums the advances in 1/64 pixels, and rounds the sum.
        qreal Width(QStringView text)
        {
            if (!Plain(text))
                return metrics.horizontalAdvance(text.toString());
            qreal sum = 0;
            for (const QChar ch : text)
                sum += Advance(ch.unicode());
            return sum;
        }

        int id;
        QString name;
        int points;
        bool bold;
        QFont font;
        QFontMetricsF metrics;
        int ascent = 0;
        int height = 0;
        std::array<qreal, 256> advance;
        std::array<quint32, 256> glyph{};
        QRawFont raw;
    };

    void Select()
    {
        for (const auto& f : fonts) {
            if (f->points == fontPoints && f->bold == bold && f->name == fontName) {
                current = f.get();
                return;
            }
        }
        fonts.push_back(std::make_unique<Font>(static_cast<int>(fonts.size()), fontName, fontPoints, bold, printer));
        current = fonts.back().get();
    }

    struct Op {
        enum Kind { Text, Pen, Line } kind = Text;
        int font = 0;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text's stretch is x2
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
        for (size_t i = 0; i < sheet.size(); ++i) {
            const Op& op = sheet[i];
            switch (op.kind) {
            case Op::Text:
                if (op.x2 == 100 && Font::Plain(op.text)) {
                    i = DrawGlyphs(i) - 1;
                    break;
                }
                // The painter keeps its font over the sheets: it is set only when it changes.
                if (op.font != painterFont) {
                    painter.setFont(fonts[static_cast<size_t>(op.font)]->font);
                    painterFont = op.font;
                }
                if (op.x2 == 100) {
                    painter.drawText(op.x1, op.y1, op.text);
                } else {
                    painter.save();
                    painter.translate(op.x1, op.y1);
                    painter.scale(op.x2 / 100.0, 1.0);
                    painter.drawText(0, 0, op.text);
                    painter.restore();
                }
                break;
            case Op::Pen:
                penWidth = op.x1;
                painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                break;
            case Op::Line: painter.drawLine(op.x1, op.y1, op.x2, op.y2); break;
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

    // Draws the plain texts of one font on one baseline from sheet[first] on as one glyph run:
    // their glyphs are those Qt's layout would give (kerning is off), placed by the same
    // advances the widths were measured with, and a line of many columns goes to the printer
    // in one call instead of one shaped text per column. Returns the first op after them.
    size_t DrawGlyphs(size_t first)
    {
        const Op& head = sheet[first];
        Font& font = *fonts[static_cast<size_t>(head.font)];
        glyphs.clear();
        positions.clear();
        size_t i = first;
        for (; i < sheet.size(); ++i) {
            const Op& op = sheet[i];
            if (op.kind != Op::Text || op.font != head.font || op.y1 != head.y1 || op.x2 != 100
                || !Font::Plain(op.text))
                break;
            qreal x = op.x1;
            for (const QChar ch : op.text) {
                const char16_t c = ch.unicode();
                const qreal advance = font.Advance(c);
                if (c != u' ') {
                    glyphs.push_back(font.glyph[c]);
                    positions.push_back(QPointF(x, 0));
                }
                x += advance;
            }
        }
        if (!glyphs.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(font.raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, head.y1), run);
        }
        return i;
    }

    QPrinter& printer;
    QPainter painter;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    std::vector<std::unique_ptr<Font>> fonts;
    Font* current = nullptr;
    QString fontName = QStringLiteral("ARIAL");
    int fontPoints = 10;
    bool bold = false;
    int stretch = 100;
    int painterFont = -1;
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
    printer.setPrintRange(range.allPages ? QPrinter::AllPages : QPrinter::PageRange);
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
    // Only "Pages from .. to" limits the job. "All" comes back as 0/0; a list of pages
    // typed for a CUPS printer also comes back as all pages, and CUPS picks them out of the
    // whole job.
    range.allPages = printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1 || printer.toPage() < 1;
    if (!range.allPages) {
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
