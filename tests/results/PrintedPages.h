#pragma once
// What a list puts on paper, read from the recording printer: the texts drawn on each sheet,
// the page footers ("- Seite n -") left out.
#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/Printer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

inline std::vector<QStringList> PrintedPages(const std::function<void()>& list)
{
    ResetOutputLayer();
    auto& printer = platform::RecordingPrinterDouble();
    printer.Clear();
    printer.answers.push_back(platform::PrintRange{});
    OutputMedium = MediumPrinter;
    ListOutput(L"", 0, ListOpOpen);
    EXPECT_EQ(OutputOpen, 1);
    list();
    ListOutput(L"", 0, ListOpClose);
    std::vector<QStringList> pages(1);
    for (const QString& op : printer.canvas.ops) {
        if (op == QStringLiteral("page"))
            pages.emplace_back();
        else if (op.startsWith(QStringLiteral("text ")) && !op.contains(QStringLiteral("- Seite")))
            pages.back() << op.section(u'|', 1, 1);
    }
    ResetOutputLayer();
    return pages;
}
