// Class result lists: ranking, places, headings and rows on every medium.
#include "ListsFixture.h"
#include "results/ClassResults.h"

#include <QRegularExpression>

namespace {

const wchar_t* const Dist = L"70m 70m 60m 50m";

void SmallTournament()
{
    GroupCount = 2;
    CountryScoring = 1;
    SetText(TournamentHeader.Title, QStringLiteral("Kreismeisterschaft"));
    SetText(TournamentHeader.Subtitle, QStringLiteral("Halle 2026"));
    SetText(TournamentHeader.Date, QStringLiteral("14.12.2026"));
    SetText(TournamentHeader.Place, QStringLiteral("Müllheim"));
    SetText(ListsTest::Archer(
                1, 1, "Meier, Hans", "BSV Müllheim", 1, {75, 76, 74, 75}, {30, 30, 30, 30}, {5, 5, 5, 5}, {2, 2, 2, 2})
                .Country,
            QStringLiteral("DE"));
    SetText(ListsTest::Archer(
                1, 2, "Schulze, Karl", "SV Basel", 1, {80, 70, 75, 75}, {30, 30, 30, 30}, {5, 5, 5, 5}, {2, 2, 2, 2})
                .Country,
            QStringLiteral("CH"));
    ListsTest::Archer(1,
                      3,
                      "Zimmermann-Oberhausen, Maximilian",
                      "Schützengesellschaft Hintertupfingen",
                      1,
                      {72, 73, 70, 75},
                      {30, 30, 30, 30},
                      {5, 5, 5, 5},
                      {2, 2, 2, 2});
    ListsTest::Archer(1, 4, "Leer, Otto", "X", 1, {0, 0, 0, 0}, {3});
    SetText(ListsTest::Archer(1, 5, "Frau, Anna", "BSV Müllheim", 2, {60, 61, 62, 63}, {30, 30, 29, 30}, {1, 2, 3, 4})
                .Country,
            QStringLiteral("DE"));
    ListsTest::Archer(1, 6, "Null, Nina", "X", 3, {0, 0, 0, 0});
    SetText(ListsTest::Archer(2, 1, "Gruber, Sepp", "TSV Wien", 1, {70, 70}).Country, QStringLiteral("AT"));
}

}  // namespace

TEST_F(ListsTest, ClassResultsFileWithTiesBlanksAndCutColumns)
{
    SmallTournament();
    ListAllGroups = 1;
    const QByteArray bytes = ToFile([] {
        PrintListHeader(1, &TournamentHeader);
        PrintClassResults(L"Recurve Herren", 1, Dist, L' ');
        PrintClassResults(L"Recurve Damen", 2, Dist, L' ');
        PrintClassResults(L"Compound", 3, Dist, L' ');  // nobody scored: not even a title
    });
    // class_results.lst, checked by hand: two empty lines and "name marker" before each
    // class, the file heading and dashes; equal keys share a place and the next place is
    // skipped (1, 1, 3); rows "%3d %3s %-35.35s %-30.30s%2s ..." cut the club to 30 with the
    // country straight after it, rounds without a score and hits of 0 print blank ("%3.0d")
    // while the counts print 0; a class nobody scored in prints nothing.
    EXPECT_GOLDEN(bytes, QStringLiteral("results/golden/class_results.lst"));
}

TEST_F(ListsTest, ClassResultsOutOfCompetitionFormTwoLists)
{
    SmallTournament();
    ListAllGroups = 1;
    CountryScoring = 0;
    EntryOptions[2] = 0;
    OutOfCompetitionScoring = 1;
    SetText(Archers[ArcherIndex(1, 2)].Marker, QStringLiteral("*"));
    const QByteArray bytes = ToFile([] {
        PrintClassResults(L"Recurve Herren", 1, Dist, L' ');
        PrintClassResults(L"Recurve Herren", 1, Dist, L'*');
    });
    // class_out_of_competition.lst, checked by hand: the unmarked and the marked archers
    // form two lists, each ranked from place 1; without hit entry the heading starts with
    // three blanks; without country scoring the country column stays blank.
    EXPECT_GOLDEN(bytes, QStringLiteral("results/golden/class_out_of_competition.lst"));

    // Without out-of-competition scoring the marker only shows in the title.
    OutOfCompetitionScoring = 0;
    const QStringList lines = ToScreen([] { PrintClassResults(L"Recurve Herren", 1, Dist, L'*'); });
    EXPECT_EQ(lines[2], QStringLiteral("Recurve Herren *"));
    EXPECT_EQ(lines.size(), 2 + 1 + 2 + 4 + 1);
}

TEST_F(ListsTest, ClassResults3dTwoRoundsAndIntermediateTitle)
{
    RoundCount = 2;
    Dbsv3dScoring = 1;
    MaxArrowValue = 11;
    IntermediateArrowCount = 28;
    Archer(1, 9, "Wald, Uwe", "BSC Tal", 5, {210, 200}, {14, 14}, {6, 9}, {1, 1});
    Archer(1, 10, "Berg, Eva", "BSC Tal", 5, {200, 210}, {14, 14}, {4, 0});
    Archer(1, 11, "Fels, Udo", "SG Berg", 5, {205, 200}, {14, 14}, {2, 8});
    Archer(1, 12, "Stein, Ida", "SG Berg", 5, {205, 200}, {14, 14}, {3, 0});
    const QByteArray bytes = ToFile([] { PrintClassResults(L"Blankbogen", 5, L"3D  3D         ", L' '); });
    // class_3d_two_rounds.lst, checked by hand: equal totals and hits are ranked by the
    // second round's score, then by the first round's count A; the rows show count A of
    // round 1 and 0 for count B under "    GES."; "  X" for the highest arrow value 11; the
    // intermediate title carries no marker.
    EXPECT_GOLDEN(bytes, QStringLiteral("results/golden/class_3d_two_rounds.lst"));
}

TEST_F(ListsTest, ClassResultsScreenCutsNameAndClub)
{
    SmallTournament();
    ListAllGroups = 0;  // only the current group: Gruber of group 2 is left out
    const QStringList lines = ToScreen([] { PrintClassResults(L"Recurve Herren", 1, Dist, L' '); });
    const QStringList expected = {
        QString(),
        QString(),
        QStringLiteral("Recurve Herren  "),
        QStringLiteral("PL  STN NAME                       VEREIN                     70m 70m 60m 50m TR  10  X GES."),
        QStringLiteral("--- --- -------------------------- ----------------------- -- --------------- --------- ----"),
        QStringLiteral("  1  1a Meier, Hans                BSV Müllheim            DE  75  76  74  75 120 20  8  300"),
        QStringLiteral("  1  1b Schulze, Karl              SV Basel                CH  80  70  75  75 120 20  8  300"),
        QStringLiteral("  3  1c Zimmermann-Oberhausen, Max Schützengesellschaft Hi     72  73  70  75 120 20  8  290"),
        QString(),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ListsTest, ClassResultsCountsHeadingByTypeAndOptions)
{
    struct Case {
        int hits, maxArrow;
        char16_t extra;
        int dbsv3d, rounds;
        const wchar_t* heading;
    } cases[] = {
        {1, 10, u'X', 0, 4, L"TR  10  X GES."},
        {0, 5, u'N', 0, 4, L"          GES."},
        {1, 6, u'6', 0, 4, L"TR 5+6  6 GES."},
        {0, 9, u'9', 0, 4, L"     9  9 GES."},
        {0, 15, u'J', 0, 4, L"    15 16 GES."},
        {0, 20, u'7', 0, 4, L"    20  7 GES."},
        {0, 11, u'D', 0, 4, L"     X  X GES."},
        {0, 7, u'Q', 0, 4, L"     X GES."},
        {1, 11, u'X', 1, 2, L"TR   X    GES."},
        {1, 11, u'X', 1, 4, L"TR   X  X GES."},
    };
    for (const Case& c : cases) {
        EntryOptions[2] = c.hits;
        MaxArrowValue = c.maxArrow;
        ExtraScoringChar = c.extra;
        Dbsv3dScoring = c.dbsv3d;
        RoundCount = c.rounds;
        EXPECT_EQ(ClassCountsHeading(), std::wstring(c.heading)) << c.maxArrow << ' ' << char(c.extra);
    }
}

TEST_F(ListsTest, ClassResultsRankLargeNumbersByValue)
{
    // A total of 1000 ranks above 999; 10000 above both, printed with all its digits.
    Archer(1, 1, "Neun, A", "V", 1, {999});
    Archer(1, 2, "Tausend, B", "V", 1, {1000});
    Archer(1, 3, "Zehntausend, C", "V", 1, {5000, 5000});
    Archer(1, 4, "Eins, D", "V", 1, {1}, {1200});
    const QStringList lines = ToScreen([] { PrintClassResults(L"K", 1, L"", L' '); });
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("  1  1c Zehntausend"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("5000 5000              0  0 10000"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("  2  1b Tausend")));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("  3  1a Neun")));
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral("1200  0  0    1"))) << lines[8].toStdString();
}

TEST_F(ListsTest, ClassResultsPlaceRuleAndKeyOrder)
{
    // Equal totals with different hits are not tied.
    Archer(1, 1, "A", "V", 1, {300}, {29});
    Archer(1, 2, "B", "V", 1, {300}, {30});
    Archer(1, 3, "C", "V", 1, {290}, {30});
    Archer(1, 4, "D", "V", 1, {290}, {30});
    const QStringList lines = ToScreen([] { PrintClassResults(L"K", 1, L"", L' '); });
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("  1  1b B")));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("  2  1a A")));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("  3  1c C")));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("  3  1d D")));
}

TEST_F(ListsTest, ClassResultsOnThePrinter)
{
    SmallTournament();
    ListFont = 0;  // Courier: the name column (18 mm) shows 19 characters, the club (61 mm) 17
    const QStringList ops = ToPrinter([] { PrintClassResults(L"Recurve Herren", 1, Dist, L' '); });
    EXPECT_TRUE(ops.contains(QStringLiteral("text ARIAL 12 360 559 |Recurve Herren  |")));
    EXPECT_TRUE(ops.contains(QStringLiteral("pen 5")));
    QStringList names;
    for (const QString& op : ops)
        if (op.startsWith(QStringLiteral("text COURIER NEW 10 785 ")))
            names << op.section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(
        names,
        (QStringList{"Name               ", "Meier, Hans        ", "Schulze, Karl      ", "Zimmermann-Oberhaus"}));
    EXPECT_TRUE(ops.contains(QStringLiteral("text COURIER NEW 10 1800 1269 |Schützengesellsch|")));

    // The other fonts: Arial 8 pt, Times 9 pt, Arial Narrow 10 pt.
    const std::pair<int, QString> fonts[] = {{1, "ARIAL 8"}, {2, "TIMES 9"}, {3, "ARIAL NARROW 10"}, {7, "ARIAL 8"}};
    for (const auto& [listFont, font] : fonts) {
        ListFont = listFont;
        platform::RecordingPrinterDouble().Clear();
        const QStringList o = ToPrinter([] { PrintClassResults(L"Recurve Herren", 1, Dist, L' '); });
        EXPECT_TRUE(o.filter(QStringLiteral("|Meier, Hans"))
                        .value(0)
                        .startsWith(QStringLiteral("text ") + font + QLatin1Char(' ')))
            << listFont;
    }
}

TEST_F(ListsTest, ClassResultsOnThePrinterKeepTheirBlockTogether)
{
    // Three archers make a block of 3 + 7 lines. After 41 lines of 123 pixels a reserve of
    // more than eight lines is left and the list runs over the page end; after 42 it starts on
    // a new page.
    SmallTournament();
    ListAllGroups = 0;
    for (const int filled : {41, 42}) {
        platform::RecordingPrinterDouble().Clear();
        const QStringList ops = ToPrinter([filled] {
            ActiveListLayout = ClassResultLayout;
            for (int i = 0; i < filled; ++i)
                ListOutput(L"  x", 1, ListOpLine);
            PrintClassResults(L"Recurve Herren", 1, Dist, L' ');
        });
        const qsizetype title = ops.indexOf(QRegularExpression(QStringLiteral(".*\\|Recurve Herren  \\|")));
        ASSERT_GE(title, 0);
        EXPECT_EQ(ops.mid(0, title).contains(QStringLiteral("page")), filled == 42) << filled;
    }
}
