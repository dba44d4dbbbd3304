// Every printing command of the lists with the longest names and the widest numbers, in each
// of the four list fonts, on a real QPrinter writing PDF and read back with poppler's word
// boxes (pdftotext -bbox): the words of a line never overlap and stay apart, every word lies
// within the page's printable area, the wide numbers come out whole, and every heading of
// the list file stands on paper with all its words.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "results/ListCommands.h"
#include "support/ExternalTools.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

// The words of each printed line, left to right; a line is the words of one top on a page.
std::vector<std::vector<testsupport::PdfWord>> PrintedLines(const QString& pdf)
{
    std::map<std::pair<int, long>, std::vector<testsupport::PdfWord>> byTop;
    for (const testsupport::PdfWord& w : testsupport::PdfWords(pdf))
        byTop[{w.page, std::lround(w.yMin * 10)}].push_back(w);
    std::vector<std::vector<testsupport::PdfWord>> lines;
    for (auto& [top, words] : byTop) {
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
        lines.push_back(words);
    }
    return lines;
}

// The headings of a list file: the lines a line of dashes follows, and the overview's
// heading with its group numbers.
QStringList Headings(const QByteArray& file)
{
    static const QRegularExpression dashes(QStringLiteral("^[- ]*---[- ]*$"));
    const QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    QStringList headings;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool ruled = i + 1 < lines.size() && dashes.match(lines[i + 1]).hasMatch();
        if ((ruled && !lines[i].trimmed().isEmpty()) || lines[i].startsWith(QStringLiteral("Teilnehmer pro Klasse")))
            headings << lines[i].simplified();
    }
    return headings;
}

void SetPlace(int group, int slot, const QString& name, const QString& club, const char16_t* classText, int score,
              int hits = 0)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    a.Group = group;
    SetText(a.TargetLabel, SlotLabel(slot));
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
    SetText(a.Country, u"PL");
    SetText(a.Marker, u" ");
    a.Status = StatusPresent;
    for (int r = 0; r < 4; ++r) {
        a.RoundScore[r] = score;
        a.RoundHits[r] = hits;
        a.RoundCountA[r] = 1;
    }
}

// Two groups; names and clubs past their columns in the widest letters, round scores of 2600
// and of 99999 (corrected) with totals of 10400 and 399996, start fees of five digits, a team
// name of 35 characters.
void BuildWideTournament()
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    MaxTeams = 99;
    GroupCount = 2;
    CurrentGroup = 1;
    RoundCount = 4;
    ArrowsPerRound = 36;
    MaxArrowValue = 10;
    ExtraScoringChar = u'X';
    EntryOptions[2] = 1;
    CountryScoring = 1;
    TeamSize = 3;
    TeamScoredCount = 3;
    TeamDetailCount = 1;
    ClassCount = 2;
    ClassCode[0] = 1;
    ClassCode[1] = 2;
    SetText(ClassName[0], u"WWMMWWMMWWMMWWMMWWMMWWMMWW");  // 26 characters
    SetText(ClassName[1], u"Blankbogen Schüler männl.A");
    SetText(ClassName[2], u" ");
    SetText(ClassDistanceText[0], u" 90  70  50  30");
    SetText(ClassDistanceText[1], u" 90  70  50  30");
    ClassStartFee[0] = 12500.0f;
    ClassStartFee[1] = 99999.99f;
    TeamClassCount = 1;
    TeamClassCode[0] = 1;
    TeamClassSelected[0] = 1;
    SetText(TeamClassName[0], u"Mannschaft WWMMWWMMWWMMWWMMWW");
    SetText(TeamClassName[1], u" ");
    SetText(TournamentHeader.Title, u"Landesmeisterschaft Mömbris");
    SetText(GroupHeaders[0].Title, u"Gruppe Vormittag");

    const QString name = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");  // 40 characters
    const QString club = QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");       // 35 characters
    SetPlace(1, 1, name, club, u"1", 2600, 300);
    SetPlace(1, 2, QStringLiteral("Wolkenkratzer-Mühlenweg, Maximilian-Wenzel"), club, u"1", 2599, 300);
    SetPlace(1, 3, QStringLiteral("Meier, Jan"), QStringLiteral("BSV Müllheim"), u"2", 280, 30);
    SetPlace(1, 4, QStringLiteral("Wammersmann-Mömmelwitz-Wambach, Wilhelmi"), club, u"1", 99999, 9999);
    SetPlace(1, 12, name, club, u"2", 2600, 300);
    GroupArcherCount[0] = 12;
    CurrentGroupArcherCount = 12;
    SetPlace(2, 96, QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"), club, u"1", 9999, 999);
    GroupArcherCount[1] = 96;

    TeamRecord& team = Teams[0];
    SetText(team.Name, u"WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW");
    SetText(team.ClassText, u"1");
    team.MemberGroup[0] = 0;
    team.MemberSlot[0] = 1;
    team.MemberGroup[1] = 0;
    team.MemberSlot[1] = 2;
    team.MemberGroup[2] = 1;
    team.MemberSlot[2] = 96;
    for (int i : {ArcherIndex(1, 1), ArcherIndex(1, 2), ArcherIndex(1, 4), ArcherIndex(2, 96)})
        OtherRoundTotal[i] = 10400;
}

}  // namespace

class PrintedListsApartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::InstallFontSubstitutions(); }

    void fieldsStayApartInEveryFont_data()
    {
        QTest::addColumn<int>("font");
        QTest::newRow("Courier 10 pt") << 0;
        QTest::newRow("Arial 8 pt") << 1;
        QTest::newRow("Times 9 pt") << 2;
        QTest::newRow("Arial Narrow 10 pt") << 3;
    }

    void fieldsStayApartInEveryFont()
    {
        QFETCH(int, font);
        QStringList words;
        for (int command = 0; command < ListCommandCount; ++command) {
            const QString tag = QStringLiteral("%1-%2").arg(font).arg(command);
            BuildWideTournament();
            ListFont = font;
            ListAllGroups = 1;
            TournamentName = QStringLiteral("breit");

            // The list file first, for its headings.
            const QString list = dir.filePath(tag + QStringLiteral(".lst"));
            platform::RecordingFileDialogsDouble().Clear();
            platform::RecordingFileDialogsDouble().answers.push_back(list);
            OutputMedium = MediumFile;
            ResetOutputLayer();
            RunListCommand(command);
            const QStringList headings = Headings(testsupport::ReadBytes(list));

            const QString pdf = dir.filePath(tag + QStringLiteral(".pdf"));
            platform::QtPrinter printer;
            printer.UsePdfFile(pdf, platform::PrintRange{});
            printer.Device().setPageSize(QPageSize(QPageSize::A4));
            const QRectF printable = printer.Device().pageLayout().paintRect(QPageLayout::Point);
            platform::SetPrinter(&printer);
            OutputMedium = MediumPrinter;
            ResetOutputLayer();
            RunListCommand(command);
            platform::SetPrinter(nullptr);
            QVERIFY2(testsupport::Boxes().shown.empty(), qPrintable(testsupport::Boxes().Texts().join(u'|')));

            const auto lines = PrintedLines(pdf);
            QVERIFY2(!lines.empty(), qPrintable(tag));
            QStringList printedLines;
            for (const auto& line : lines) {
                QString text;
                for (size_t i = 0; i < line.size(); ++i) {
                    words << line[i].text;
                    text += line[i].text + u' ';
                    // Poppler's boxes are a little wider than the glyphs' advances.
                    QVERIFY2(line[i].xMin >= printable.left() - 0.5 && line[i].xMax <= printable.right() + 0.5,
                             qPrintable(QStringLiteral("%1 off the page in: %2").arg(line[i].text, text)));
                    // A blank's width at the narrowest stretch of the narrowest font is about
                    // 1.6 points; fields touching or overprinting each other come much closer.
                    if (i > 0)
                        QVERIFY2(
                            line[i].xMin - line[i - 1].xMax >= 1.5,
                            qPrintable(QStringLiteral("%1 | %2 in: %3").arg(line[i - 1].text, line[i].text, text)));
                }
                printedLines << text.trimmed();
            }
            for (const QString& heading : headings)
                QVERIFY2(printedLines.contains(heading),
                         qPrintable(QStringLiteral("%1: heading \"%2\" not on paper:\n%3")
                                        .arg(tag, heading, printedLines.join(u'\n'))));
        }
        // The widest numbers are whole words of their own.
        QVERIFY2(words.count(QStringLiteral("2600")) >= 8, qPrintable(words.join(u' ')));
        for (const char* number : {"10400", "9999", "39996", "99999", "399996", "12500.00", "99999.99"})
            QVERIFY2(words.contains(QString::fromLatin1(number)), number);
        QVERIFY(words.contains(QStringLiteral("PL")));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(PrintedListsApartTest)
#include "PrintedListsApart_test.moc"
