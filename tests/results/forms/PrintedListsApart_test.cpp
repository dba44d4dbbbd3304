// Every printed list with the longest names and the widest numbers, in each of the four list
// fonts, on a real QPrinter writing PDF: poppler's word boxes (pdftotext -bbox) of a line
// never overlap and stay apart, and the wide numbers come out whole.
#include "data/Globals.h"
#include "data/Clearing.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/qt/QtPrinter.h"
#include "results/ClassList.h"
#include "results/ClassResults.h"
#include "results/ClubCountryResults.h"
#include "results/ClubNameFeeLists.h"
#include "results/DoubleRound.h"
#include "results/ParticipantOverview.h"
#include "results/TargetList.h"
#include "results/TeamList.h"
#include "results/TeamResults.h"
#include "support/ExternalTools.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

struct Word {
    double xMin, yMin, xMax;
    QString text;
};

// The words of each line of each page, left to right; a line is the words of one top.
std::vector<std::vector<Word>> PrintedLines(const QString& pdf, double& pageWidth)
{
    const QString html =
        testsupport::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<std::vector<Word>> lines;
    pageWidth = page.match(html).captured(1).toDouble();
    for (const QString& pageText : html.split(QStringLiteral("<page "))) {
        std::map<long, std::vector<Word>> byTop;
        auto it = word.globalMatch(pageText);
        while (it.hasNext()) {
            const auto m = it.next();
            const Word w{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)};
            byTop[std::lround(w.yMin * 10)].push_back(w);
        }
        for (auto& [top, words] : byTop) {
            std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            lines.push_back(words);
        }
    }
    return lines;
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

// Names and clubs past their columns in the widest letters, round scores of 2600 and a total
// of 10400, start fees of five digits, a team name of 35 characters.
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
    ClassCount = 2;
    ClassCode[0] = 1;
    ClassCode[1] = 2;
    SetText(ClassName[0], u"WWMMWWMMWWMMWWMMWWMMWWMMWW");  // 26 characters
    SetText(ClassName[1], u"Blankbogen Schüler männl.A");
    SetText(ClassName[2], u" ");
    SetText(ClassDistanceText[0], u" 90 70 50 30");
    SetText(ClassDistanceText[1], u" 90 70 50 30");
    ClassStartFee[0] = 12500.0f;
    ClassStartFee[1] = 99999.99f;
    TeamClassCount = 1;
    TeamClassCode[0] = 1;
    SetText(TeamClassName[0], u"Mannschaft WWMMWWMMWWMMWWMMWW");
    SetText(TeamClassName[1], u" ");
    SetText(TournamentHeader.Title, u"Landesmeisterschaft Mömbris");
    SetText(GroupHeaders[0].Title, u"Gruppe Vormittag");

    const QString name = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");  // 40 characters
    const QString club = QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");       // 35 characters
    SetPlace(1, 1, name, club, u"1", 2600, 300);
    SetPlace(1, 2, QStringLiteral("Wolkenkratzer-Mühlenweg, Maximilian-Wenzel"), club, u"1", 2599, 300);
    SetPlace(1, 3, QStringLiteral("Meier, Jan"), QStringLiteral("BSV Müllheim"), u"2", 280, 30);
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
    for (int i : {ArcherIndex(1, 1), ArcherIndex(1, 2), ArcherIndex(2, 96)})
        OtherRoundTotal[i] = 10400;
}

void PrintEveryList()
{
    ListHeader* header = &TournamentHeader;
    EditedListHeader = header;
    PrintListHeader(1, header);
    PrintClassResults(L"WWMMWWMMWWMMWWMMWWMMWWMMWW", 1, L" 90 70 50 30", L' ');
    PrintClassResults(L"Blankbogen Schüler männl.A", 2, L" 90 70 50 30", L' ');
    PrintTeamClassResults(L"Mannschaft WWMMWWMMWWMMWWMMWW", 1, 1);
    PrintTeamClassResults(L"Mannschaft WWMMWWMMWWMMWWMMWW", 1, 0);
    PrintClubResults();
    PrintCountryResults();
    PrintTargetList(1);
    PrintTargetList(0);
    PrintClassList(1);
    PrintParticipantOverview(1);
    PrintTeamList(1);
    PrintClubParticipantList(1);
    PrintNameList(1);
    PrintStartFeeList(1, 1);
    SetClubRowSelection([](int) { return true; }, [] {});
    PrintStartFeeList(1, 0);
    SetClubRowSelection(nullptr, nullptr);
    const int codes[] = {1, 2};
    PrintDoubleRoundList(L"Doppelrunde", codes, 2);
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
        BuildWideTournament();
        ListFont = font;
        ListAllGroups = 1;
        TournamentName = QStringLiteral("breit");
        const QString pdf = dir.filePath(QStringLiteral("listen-%1.pdf").arg(font));
        platform::QtPrinter printer;
        printer.UsePdfFile(pdf, platform::PrintRange{});
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        platform::SetPrinter(&printer);
        OutputMedium = MediumPrinter;
        ResetOutputLayer();
        ListOutput(nullptr, 0, ListOpOpen);
        QCOMPARE(OutputOpen, 1);
        PrintEveryList();
        ListOutput(nullptr, 0, ListOpClose);
        platform::SetPrinter(nullptr);
        QVERIFY2(testsupport::Boxes().shown.empty(), qPrintable(testsupport::Boxes().Texts().join(u'|')));

        double pageWidth = 0;
        const auto lines = PrintedLines(pdf, pageWidth);
        QVERIFY(lines.size() > 100);
        QVERIFY(pageWidth > 500);
        QStringList words;
        for (const auto& line : lines) {
            QString text;
            for (size_t i = 0; i < line.size(); ++i) {
                words << line[i].text;
                text += line[i].text + u' ';
                QVERIFY2(line[i].xMax <= pageWidth, qPrintable(text));
                // A blank's width at the narrowest stretch of the narrowest font is about
                // 1.6 points; fields touching or overprinting each other come much closer.
                if (i > 0)
                    QVERIFY2(line[i].xMin - line[i - 1].xMax >= 1.5,
                             qPrintable(QStringLiteral("%1 | %2 in: %3").arg(line[i - 1].text, line[i].text, text)));
            }
        }
        // The widest numbers are whole words of their own.
        QVERIFY2(words.count(QStringLiteral("2600")) >= 8, qPrintable(words.join(u' ')));
        QVERIFY(words.contains(QStringLiteral("10400")));
        QVERIFY(words.contains(QStringLiteral("9999")));
        QVERIFY(words.contains(QStringLiteral("39996")));
        QVERIFY(words.contains(QStringLiteral("12500.00")));
        QVERIFY(words.contains(QStringLiteral("99999.99")));
        QVERIFY(words.contains(QStringLiteral("PL")));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(PrintedListsApartTest)
#include "PrintedListsApart_test.moc"
