#pragma once
// The seam to the printer: its dialog with the page range, the job, and the canvas a job
// draws on. Positions and sizes are device pixels, font sizes points; text is placed by
// its top-left corner. The Qt implementation (platform/qt) prints through QPrinter;
// RecordingPrinter answers the dialog in advance and records every drawing call, so page
// decisions and column positions are tested without a printer.
#include <QString>
#include <QStringList>
#include <deque>

namespace platform {

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    // The printable area and the resolution of the job's printer.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    // Font by the name the lists use ("COURIER NEW", "ARIAL", "ARIAL NARROW", "TIMES").
    virtual void SetFont(const QString& name, int points) = 0;
    // Extent of a text in the current font.
    virtual int TextWidth(QStringView text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    virtual void DrawText(int x, int top, const QString& text) = 0;
    // Bold or regular for the following texts; the style outlasts a change of font or size.
    virtual void SetBold(bool bold) { (void)bold; }
    // The width of the following texts in percent of the font's own (100); narrower fits a
    // text into a column. Like the style it outlasts a change of font or size.
    virtual void SetStretch(int percent) { (void)percent; }
    virtual void SetPenWidth(int pixels) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Fills the whole sheet white: what was drawn on it is gone and it is drawn on again.
    virtual void WipePage() = 0;
    // Emits the sheet and starts a new one.
    virtual void NewPage() = 0;
};

// The pages of a job: what the print dialog offers and what the user chose. "Alles drucken"
// is every page of the job however many there are; a range from..to is exactly those pages.
// The score sheets print every target they are asked for and offer no page range.
struct PrintRange {
    // The highest page number the dialog's page fields take.
    static constexpr int MaxPage = 9999;
    bool allPages = true;
    int fromPage = 1;
    int toPage = MaxPage;
    int minPage = 1;
    int maxPage = MaxPage;
    bool offerRange = true;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Shows the print dialog with every choice of the platform's dialog (printer or PDF
    // file, copies) and, when `range.offerRange`, the page range (all pages preset, the
    // page fields bounded by minPage..maxPage); the choice comes back in `range`. False
    // when cancelled.
    virtual bool PrintDialog(PrintRange& range) = 0;
    // The page orientation of the following jobs (portrait until changed); set it before
    // BeginJob, which then gives the page in that orientation.
    virtual void SetLandscape(bool landscape) { (void)landscape; }
    // Starts a job with this title on the printer of the dialog; nullptr when the printer
    // cannot be used. The canvas lives until EndJob.
    virtual PrintCanvas* BeginJob(const QString& title) = 0;
    // Ends the job: the sheet in hand is emitted unless it was wiped and left blank.
    // False when the job failed.
    virtual bool EndJob() = 0;
};

Printer& Printers();
// nullptr restores the recording double.
void SetPrinter(Printer* printer);

// A canvas with simple fixed metrics: every character of a font is equally wide
// (6/10 of the size for "COURIER NEW", 5/10 for the others, times the stretch), a line is
// 115/100 of the size.
class RecordingCanvas : public PrintCanvas {
public:
    int PageWidth() const override { return pageWidth; }
    int PageHeight() const override { return pageHeight; }
    int DpiX() const override { return dpi; }
    int DpiY() const override { return dpi; }
    void SetFont(const QString& name, int points) override;
    int TextWidth(QStringView text) override;
    int TextHeight(const QString& text) override;
    void DrawText(int x, int top, const QString& text) override;
    void SetBold(bool bold) override;
    void SetStretch(int percent) override;
    void SetPenWidth(int pixels) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void WipePage() override;
    void NewPage() override;

    int pageWidth = 4800;
    int pageHeight = 6600;
    int dpi = 600;
    QString fontName;
    int fontPoints = 0;
    int stretch = 100;
    // "text FONT SIZE x y |text|" ("FONT SIZE STRETCH%" for a narrower stretch), "bold 0/1",
    // "pen w", "line x1 y1 x2 y2", "wipe", "page", "end".
    QStringList ops;
};

class RecordingPrinter : public Printer {
public:
    bool PrintDialog(PrintRange& range) override;
    // Turns the canvas's page: width and height change places when the orientation changes.
    void SetLandscape(bool landscape) override;
    PrintCanvas* BeginJob(const QString& title) override;
    bool EndJob() override;
    void Clear();

    // One answer per dialog: the page range chosen; an empty queue cancels.
    std::deque<PrintRange> answers;
    std::vector<PrintRange> requests;
    bool refuseJob = false;
    QString jobTitle;
    int jobsEnded = 0;
    bool landscape = false;
    // Every orientation set: "landscape" or "portrait".
    QStringList orientations;
    RecordingCanvas canvas;
};

RecordingPrinter& RecordingPrinterDouble();

}  // namespace platform
