#pragma once
// A clean output layer with all its seams recording: list window, save dialog, printer.
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "output/ListWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Printer.h"
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class OutputTest : public ::testing::Test {
public:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ResetOutputLayer();
        RecordingListWindowDouble().shown.clear();
        platform::RecordingFileDialogsDouble().Clear();
        platform::RecordingPrinterDouble().Clear();
        ProgramDir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("listen"));
        TournamentName = QStringLiteral("kreis26");
    }
    void TearDown() override { ResetOutputLayer(); }

    // Answers the next save dialog with a file in the temporary folder.
    QString ListFile(const QString& name = QStringLiteral("liste.lst"))
    {
        const QString path = dir.filePath(QStringLiteral("listen/") + name);
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        return path;
    }
    // Answers the next print dialog with "all pages", or with the pages from..to.
    platform::RecordingPrinter& Printer()
    {
        auto& p = platform::RecordingPrinterDouble();
        p.answers.push_back(platform::PrintRange{});
        return p;
    }
    platform::RecordingPrinter& Printer(int from, int to)
    {
        auto& p = platform::RecordingPrinterDouble();
        platform::PrintRange r;
        r.allPages = false;
        r.fromPage = from;
        r.toPage = to;
        p.answers.push_back(r);
        return p;
    }
    static void SetHeader(ListHeader& h, const char* title, const char* sub, const char* date, const char* place)
    {
        SetText(h.Title, QString::fromUtf8(title));
        SetText(h.Subtitle, QString::fromUtf8(sub));
        SetText(h.Date, QString::fromUtf8(date));
        SetText(h.Place, QString::fromUtf8(place));
    }
    // The lines of the last screen list, or of a list file read back (CR LF split off).
    static QStringList FileLines(const QString& path)
    {
        QString text = QString::fromLatin1(testsupport::ReadBytes(path));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QTemporaryDir dir;
};
