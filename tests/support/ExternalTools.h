#pragma once
// The independent readers the form tests check printed PDFs with (poppler's pdftotext and
// pdfinfo), started as programs.
#include <QProcess>
#include <QString>
#include <QStringList>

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

}  // namespace testsupport
