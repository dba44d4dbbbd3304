#pragma once
// The independent readers the form tests check printed PDFs with (poppler's pdftotext and
// pdfinfo), started as programs.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// The standard output of `program`; empty when it does not start or finish within 30 s.
inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count pdfinfo gives for `pdf`; -1 when it gives none.
inline int PdfPages(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// A word of a printed PDF as poppler reads it (pdftotext -bbox), on its page (from 0), its
// box in points from the page's top-left corner.
struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

// The words of `pdf` page by page, in poppler's order.
inline std::vector<PdfWord> PdfWords(const QString& pdf)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    const QStringList pages = html.split(QStringLiteral("<page "));
    for (qsizetype p = 1; p < pages.size(); ++p) {
        auto it = word.globalMatch(pages[p]);
        while (it.hasNext()) {
            const auto m = it.next();
            words.push_back({static_cast<int>(p - 1),
                             m.captured(1).toDouble(),
                             m.captured(2).toDouble(),
                             m.captured(3).toDouble(),
                             m.captured(4).toDouble(),
                             m.captured(5)});
        }
    }
    return words;
}

}  // namespace testsupport
