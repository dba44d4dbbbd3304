#include "export/ResultExport.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/PlaceWalk.h"
#include "data/RoundSums.h"
#include "data/Text.h"
#include "export/CertificateFiles.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <QDir>

namespace {

// The class name of a class number, a single blank when the class table has no such class.
QString ClassNameOf(const ArcherRecord& a)
{
    const int k = ClassIndexOfCode(LeadingInt(a.ClassText));
    if (k < 0 || k >= std::clamp<int>(ClassCount, 0, ClassTableSize))
        return QStringLiteral(" ");
    return ToQString(ClassName[k]);
}

void AppendUtf16(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        out.append(static_cast<char>(u & 0xFF));
        out.append(static_cast<char>(u >> 8));
    }
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return platform::CommitDurably(file);
}

XlsCell Label(const QString& text)
{
    XlsCell cell;
    cell.latin1 = ToLatin1Strict(text).toStdString();
    return cell;
}

// A cell text that reads wholly as a whole number (blanks around it allowed) is a number.
XlsCell LabelOrNumber(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return Label(text);
    XlsCell cell;
    cell.isNumber = true;
    cell.number = static_cast<double>(v);
    cell.latin1 = ToLatin1Strict(text).toStdString();
    return cell;
}

// The grid's comparison: numbers by value, texts by their characters; a number sorts
// before a text.
int CompareCells(const XlsCell& a, const XlsCell& b)
{
    if (a.isNumber && b.isNumber)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.isNumber != b.isNumber)
        return a.isNumber ? -1 : 1;
    return a.latin1 < b.latin1 ? -1 : (a.latin1 > b.latin1 ? 1 : 0);
}

// The order of the sheet's rows, as the grid sorts its columns: the class number column
// ascending, then the total column descending, cells compared as the grid compares them.
// The sort is stable: equal rows keep the place order.
bool SheetRowBefore(const std::vector<XlsCell>& x, const std::vector<XlsCell>& y)
{
    if (const int c = CompareCells(x[3], y[3]); c != 0)
        return c < 0;
    return CompareCells(x[5], y[5]) > 0;
}

platform::FileDialogRequest Request(const QString& filter, const QString& suffix, const QString& fileName)
{
    platform::FileDialogRequest request;
    request.directory = ProgramDir + QStringLiteral("/listen");
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.fileName = fileName;
    return request;
}

void CannotWrite(const QString& path)
{
    platform::Messages().Error(QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.").arg(path));
}

}  // namespace

bool ExportResultsText(const QString& path)
{
    const QChar s = QChar(static_cast<char16_t>(CertSeparatorByte()));
    QByteArray out;
    AppendUtf16(out, QStringLiteral("NAME%1VEREIN%1LAND%1KLASSE1%1KLASSE2%1RINGE\r\n").arg(s));
    for (int i : WalkAllGroups(PlaceRange::Whole, PlaceFilter::Occupied)) {
        const ArcherRecord& a = Archers[i];
        QString line = ToQString(a.Name);
        line += s;
        line += ToQString(a.Club);
        line += s;
        line += ToQString(a.Country);
        line += s;
        line += ToQString(a.ClassText);
        line += s;
        line += ClassNameOf(a);
        line += s;
        line += QString::number(ClampedToInt(SumOverRounds(a.RoundScore)));
        line += QStringLiteral("\r\n");
        AppendUtf16(out, line);
    }
    return WriteWhole(path, out);
}

XlsRows ResultSheetRows()
{
    XlsRows rows;
    rows.push_back({Label(QStringLiteral("NAME")),
                    Label(QStringLiteral("VEREIN")),
                    Label(QStringLiteral("LAND")),
                    Label(QStringLiteral("KLASSE1")),
                    Label(QStringLiteral("KLASSE2")),
                    Label(QStringLiteral("RINGE"))});
    for (int i : WalkAllGroups(PlaceRange::InUse, PlaceFilter::Registered)) {
        const ArcherRecord& a = Archers[i];
        rows.push_back({Label(ToQString(a.Name)),
                        Label(ToQString(a.Club)),
                        Label(ToQString(a.Country)),
                        LabelOrNumber(ToQString(a.ClassText)),
                        Label(ClassNameOf(a)),
                        LabelOrNumber(QString::number(ClampedToInt(SumOverRounds(a.RoundScore))))});
    }
    std::stable_sort(rows.begin() + 1, rows.end(), SheetRowBefore);
    return rows;
}

bool ExportResultsSheet(const QString& path)
{
    std::string file;
    if (!WrapWorkbookStream(BuildBiff8Workbook(ResultSheetRows(), std::string()), file))
        return false;
    return WriteWhole(path, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
}

QByteArray ListToHtml(const QByteArray& listText, const QString& baseName)
{
    // The page goes onto a web site, and names and clubs are typed in by whoever registers:
    // '&', '<' and '>' become entities, so a name can never turn into markup. A browser
    // shows the same text as before.
    auto escape = [](const QByteArray& text) {
        QByteArray out;
        out.reserve(text.size() + text.size() / 8);
        for (const char ch : text) {
            switch (static_cast<unsigned char>(ch)) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case 0xE4: out += "&auml;"; break;
            case 0xF6: out += "&ouml;"; break;
            case 0xFC: out += "&uuml;"; break;
            case 0xC4: out += "&Auml;"; break;
            case 0xD6: out += "&Ouml;"; break;
            case 0xDC: out += "&Uuml;"; break;
            case 0xDF: out += "&szlig;"; break;
            case '\n': out += "\r\n"; break;
            default: out += ch; break;
            }
        }
        return out;
    };
    QByteArray page("<HTML><HEAD><TITLE>Turnierergebnisse ");
    page += escape(ToLatin1Strict(baseName));
    page += "\r\n</TITLE></HEAD><BODY><PRE>\r\n";
    page += escape(listText);
    page += "</PRE> </BODY></HTML>";
    return page;
}

void RunResultExport(bool xlsFormat)
{
    platform::FileDialogRequest request =
        xlsFormat ? Request(
            QStringLiteral("xls-Datei (*.xls)|*.xls|Alle Dateien (*.*)|*.*"), QStringLiteral("xls"), TournamentName)
                  : Request(QStringLiteral("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*"),
                            QStringLiteral("txt"),
                            TournamentName);
    request.confirmOverwrite = true;
    const QString path = platform::Dialogs().Save(request);
    if (path.isEmpty())
        return;
    const bool ok = xlsFormat ? ExportResultsSheet(path) : ExportResultsText(path);
    if (!ok)
        CannotWrite(path);
}

void RunListToHtml()
{
    const QString listPath = platform::Dialogs().Open(
        Request(QStringLiteral("Listdatei (*.lst)|*.lst|Alle Dateien (*.*)|*.*"), QStringLiteral("lst"), QString()));
    if (listPath.isEmpty())
        return;
    // The list is read before the page's name is asked for: a list that cannot be read
    // ends the action at once.
    QFile list;
    QByteArray text;
    if (platform::OpenRegularFileForReading(list, listPath))
        text = list.readAll();
    if (!list.isOpen() || list.error() != QFileDevice::NoError) {
        platform::Messages().Error(QStringLiteral("Die Listdatei\n%1\nkann nicht gelesen werden.").arg(listPath));
        return;
    }
    list.close();
    // Read as a text file: CR LF is one line end, Ctrl-Z ends the text.
    if (const qsizetype end = text.indexOf('\x1A'); end >= 0)
        text.truncate(end);
    text.replace("\r\n", "\n");

    const QFileInfo info(listPath);
    const QString baseName = info.completeBaseName();
    platform::FileDialogRequest request = Request(QStringLiteral("Html-Datei (*.html)|*.html|Alle Dateien (*.*)|*.*"),
                                                  QStringLiteral("html"),
                                                  info.dir().filePath(baseName));
    request.confirmOverwrite = true;
    const QString pagePath = platform::Dialogs().Save(request);
    if (pagePath.isEmpty())
        return;
    if (!WriteWhole(pagePath, ListToHtml(text, baseName)))
        CannotWrite(pagePath);
}
