#pragma once
// The printer seam on QPrinter: Qt's print dialog (a printer or a PDF file) with the page
// range where a list asks for it, and a canvas that draws with QPainter. A sheet's drawing
// is kept until the sheet is emitted, so that a wiped sheet can be dropped: the job never
// ends on a blank sheet that was only wiped, and a job whose pages all lie outside the
// chosen range prints nothing.
#include "platform/Printer.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class QtPrintCanvas;

class QtPrinter : public Printer {
public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    ~QtPrinter() override;

    bool PrintDialog(PrintRange& range) override;
    void SetLandscape(bool landscape) override;
    PrintCanvas* BeginJob(const QString& title) override;
    bool EndJob() override;

    // Prints into a PDF file instead, without showing the dialog; the dialog then answers
    // with `range`.
    void UsePdfFile(const QString& path, const PrintRange& range);

    QPrinter& Device() { return printer; }

private:
    QWidget* parent;
    QPrinter printer;
    bool pdfMode = false;
    PrintRange pdfRange;
    std::unique_ptr<QtPrintCanvas> canvas;
};

// After the print dialog: a job the user sent into a file is written as PDF.
void HonourOutputFile(QPrinter& printer);

// The Qt family for a list font name ("COURIER NEW" is Liberation Mono, and so on).
QString ListFontFamily(const QString& name);
// Makes the Windows font names of the program resolve to the metric-compatible faces.
void InstallFontSubstitutions();

// Installs QtPrinter as the program's printer; the print dialog opens over `parent`.
void InstallQtPrinter(QWidget* parent);

}  // namespace platform
