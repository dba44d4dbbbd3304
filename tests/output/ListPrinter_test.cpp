// The printer medium on the recording canvas: 600 dpi, 4800 x 6600 pixels, Courier
// characters 50 pixels wide, Arial 41 (10 pt) and 50 (12 pt); every 10 pt font 95 pixels
// high. That gives PrintLineHeight 107, 61 lines per page, a left margin clamped to 360,
// the first line at 190 + 123, a line advance of 123 and a page change once PrintY passes
// 6600 - 3 x 107 x 1.3.
#include "OutputFixture.h"

#include <utility>

namespace {

// Three columns at character positions 1, 5 and 16, of 3, 10 and 4 characters, placed at 0, 6 and
// 50 mm and 5, 40 and 8 mm wide, aligned right, left and centred. At 23.62 px/mm from the margin
// of 360 they span 360 to 478, 501 to 1446 and 1541 to 1730 pixels, the extents that the rules
// test draws.
const ListLayout TestLayout = {
    3,
    1,
    10,
    {1, 5, 16},
    {3, 10, 4},
    {0, 6, 50},
    {5, 40, 8},
    L"rlc",
};

// Keeps only the recorded canvas ops that begin with prefix, in recorded order, so that indexes
// count only those ops.
QStringList Only(const QStringList& ops, const QString& prefix)
{
    QStringList out;
    for (const QString& op : ops)
        if (op.startsWith(prefix))
            out << op;
    return out;
}

// Footers, wipes, new sheets and the end of the job, in order.
QStringList PageEvents(const QStringList& ops)
{
    // A footer text op is cut down to the text between its first two bars, so "text ARIAL 10 360
    // 6420 |- Seite 1 -|" becomes "- Seite 1 -". Every other op except wipe, page and end is
    // dropped.
    QStringList out;
    for (const QString& op : ops)
        if (op.contains(QStringLiteral("Seite")) || op == QStringLiteral("wipe") || op == QStringLiteral("page")
            || op == QStringLiteral("end"))
            out << (op.contains(QStringLiteral("Seite")) ? op.section(QLatin1Char('|'), 1, 1) : op);
    return out;
}

// Writes the lines "  1 Zeile", "  2 Zeile" and so on. Under TestLayout each line is 9 characters
// long, so it fills the first two columns and leaves the third empty. That gives two text ops per
// line, which is why later tests index texts by line times 2.
void Lines(int count)
{
    for (int i = 1; i <= count; ++i) {
        wchar_t line[32];
        std::swprintf(line, 32, L"%3d Zeile", i);
        ListOutput(line, 1, ListOpLine);
    }
}

}  // namespace

TEST_F(OutputTest, PrinterOpenMeasuresThePage)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ASSERT_EQ(OutputOpen, 1);
    ASSERT_EQ(p.requests.size(), 1u);
    // All pages preset; the page fields go up to 9999.
    EXPECT_TRUE(p.requests[0].allPages);
    EXPECT_EQ(p.requests[0].fromPage, 1);
    EXPECT_EQ(p.requests[0].toPage, 9999);
    EXPECT_EQ(p.requests[0].minPage, 1);
    EXPECT_EQ(p.requests[0].maxPage, 9999);
    EXPECT_TRUE(p.requests[0].offerRange);
    EXPECT_EQ(PrintFromPage, 1);
    // Choosing all pages leaves the upper bound unlimited, not the dialog's 9999.
    EXPECT_EQ(PrintToPage, INT32_MAX);
    EXPECT_EQ(p.jobTitle, QStringLiteral("kreis26"));
    EXPECT_EQ(PrintLineHeight, 107);
    // 61 lines of 107 pixels take 6527 of the 6600 pixels, and a 62nd would not fit.
    EXPECT_EQ(PrintLinesPerPage, 61);
    EXPECT_EQ(PrintPageHeight, 6600);
    EXPECT_EQ(PrintLeftMargin, 360);  // 4800 - 80 Courier characters, clamped to 0.6 inch
    EXPECT_EQ(ListFontHeights[0], 95);
    EXPECT_EQ(ListFontHeights[3], 115);
    // After each line PrintY equals the y it was drawn at, 123 lower than before. So the first
    // line lands at 313, and after 41 lines PrintY is 190 + 41 × 123 = 5233.
    EXPECT_EQ(PrintY, 190);
    EXPECT_EQ(PrintLineNo, 2);
    EXPECT_EQ(PrintLinesLeft, 56);
    EXPECT_EQ(PrintPageNo, 1);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(OutputOpen, 0);
}

TEST_F(OutputTest, PrinterSetsColumnsAndFooterOnARecordedPage)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    // 9 characters: the third column starts beyond the end, the second is cut to "Meier".
    ListOutput(L"100 Meier", 1, ListOpLine);
    ListOutput(L"", 1, ListOpLine);  // takes its height, draws nothing
    // Characters 5 to 14 are "Schmidt-Ro"; the x at character 16 falls into the centred third
    // column.
    ListOutput(L"  7 Schmidt-Ro x", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    const QStringList expected = {
        // "100" is 123 pixels in a 118-pixel right-aligned column: it starts left of it. The
        // column after it begins at 501, less than a blank (41) after it: the name moves to 520.
        QStringLiteral("text ARIAL 10 356 313 |100|"),
        QStringLiteral("text ARIAL 10 520 313 |Meier|"),
        QStringLiteral("text ARIAL 10 356 559 |  7|"),
        QStringLiteral("text ARIAL 10 520 559 |Schmidt-Ro|"),
        // 23.62 px/mm: column 3 at 360 + 1181, centred: (189 - 41) / 2 = 73.
        QStringLiteral("text ARIAL 10 1614 559 |x|"),
        QStringLiteral("text ARIAL 10 360 6420 |- Seite 1 -|"),
        QStringLiteral("end"),
    };
    EXPECT_EQ(p.canvas.ops, expected);
    // Open leaves PrintLineNo at 2, and each of the three lines adds one, including the empty one.
    EXPECT_EQ(PrintLineNo, 5);
}

TEST_F(OutputTest, PrinterWithoutPageNumbersDrawsNoFooter)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, -1, ListOpOpen);
    ActiveListLayout = TestLayout;
    Lines(60);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(PageEvents(p.canvas.ops), (QStringList{"page", "end"}));
}

TEST_F(OutputTest, LineThatFillsThePageIsSetAtTheTopOfTheNext)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    Lines(49);
    ListOutput(nullptr, 0, ListOpClose);
    const QStringList texts = Only(p.canvas.ops, QStringLiteral("text"));
    EXPECT_EQ(texts[47 * 2], QStringLiteral("text ARIAL 10 356 6094 | 48|"));
    EXPECT_EQ(texts[48 * 2], QStringLiteral("text ARIAL 10 360 6420 |- Seite 1 -|"));
    EXPECT_EQ(texts[48 * 2 + 1], QStringLiteral("text ARIAL 10 356 214 | 49|"));  // 2 x PrintLineHeight
    EXPECT_EQ(PageEvents(p.canvas.ops), (QStringList{"- Seite 1 -", "page", "- Seite 2 -", "end"}));
    EXPECT_EQ(PrintPageNo, 2);
}

TEST_F(OutputTest, KeepTogetherBreaksOnlyWhenFewerThanEightLinesAreLeft)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    Lines(41);  // PrintY 5233: a reserve of 8.06 lines of 123.5 pixels
    ListOutput(nullptr, 20, ListOpKeepTogether);
    EXPECT_EQ(PrintPageNo, 1);  // runs over instead
    Lines(1);                   // 7.07 lines left
    // With a negative count, 5 lines stay on this page and 20 start a new one; the positive 20
    // above did not break.
    ListOutput(nullptr, -5, ListOpKeepTogether);
    EXPECT_EQ(PrintPageNo, 1);  // fits
    ListOutput(nullptr, -20, ListOpKeepTogether);
    EXPECT_EQ(PrintPageNo, 2);
    // A break made by keep-together leaves PrintY at 214. The next line is therefore drawn at 337,
    // one advance lower than a line that itself caused the break.
    EXPECT_EQ(PrintY, 214);
    ListOutput(L"  1 Block", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    // Index 84 follows 42 lines of two texts each, so the footer of page 1 comes right before the
    // block's first line.
    EXPECT_EQ(Only(p.canvas.ops, QStringLiteral("text")).at(84),
              QStringLiteral("text ARIAL 10 360 6420 |- Seite 1 -|"));
    EXPECT_EQ(Only(p.canvas.ops, QStringLiteral("text")).at(85), QStringLiteral("text ARIAL 10 356 337 |  1|"));
}

TEST_F(OutputTest, PageRangeTwoToThreeOfFivePages)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer(2, 3);
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    // 230 lines make five pages: 48 on the first, 49 on each of the next three and 35 on the last.
    // Pages outside 2 to 3 are wiped instead of sent as a sheet.
    Lines(48 + 49 + 49 + 49 + 35);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(PageEvents(p.canvas.ops),
              (QStringList{"- Seite 1 -",
                           "wipe",
                           "- Seite 2 -",
                           "page",
                           "- Seite 3 -",
                           "page",
                           "- Seite 4 -",
                           "wipe",
                           "- Seite 5 -",
                           "wipe",
                           "end"}));
}

// Pages of 49 lines (the first 48): `pages` pages need this many lines.
int LinesForPages(int pages) { return 48 + 49 * (pages - 1); }

TEST_F(OutputTest, AllPagesPrintsEveryPageOfALongList)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    Lines(LinesForPages(250));
    ListOutput(nullptr, 0, ListOpClose);
    const QStringList events = PageEvents(p.canvas.ops);
    // 250 pages give 249 sheet changes; the last sheet goes out with the end of the job, not with
    // a page event.
    EXPECT_EQ(events.count(QStringLiteral("page")), 249);
    EXPECT_EQ(events.count(QStringLiteral("wipe")), 0);
    EXPECT_EQ(events.filter(QStringLiteral("Seite")).last(), QStringLiteral("- Seite 250 -"));
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(OutputTest, ChosenRangePrintsExactlyItsPages)
{
    struct Case {
        int pages, from, to;
        QStringList emitted;  // the footers of the sheets that come out
    };
    // An upper bound past the list's end, such as 9999 for 250 pages, prints up to the last page.
    const Case cases[] = {
        {250, 120, 122, {"- Seite 120 -", "- Seite 121 -", "- Seite 122 -"}},
        {250, 249, 9999, {"- Seite 249 -", "- Seite 250 -"}},
        {3, 3, 3, {"- Seite 3 -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        testsupport::Boxes().Clear();
        OutputMedium = MediumPrinter;
        auto& p = Printer(c.from, c.to);
        ListOutput(nullptr, 0, ListOpOpen);
        ActiveListLayout = TestLayout;
        Lines(LinesForPages(c.pages));
        ListOutput(nullptr, 0, ListOpClose);
        // A sheet comes out at "page", and at the end of the job unless it was wiped.
        QStringList emitted;
        QString pending;
        // A footer becomes pending and a wipe discards it. The next page or end emits it once, and
        // std::exchange clears it so that no later event can emit it again.
        for (const QString& e : PageEvents(p.canvas.ops)) {
            if (e.contains(QStringLiteral("Seite")))
                pending = e;
            else if (e == QStringLiteral("wipe"))
                pending.clear();
            else if (!pending.isEmpty())  // "page" or "end"
                emitted << std::exchange(pending, QString());
        }
        EXPECT_EQ(emitted, c.emitted);
        EXPECT_TRUE(testsupport::Boxes().shown.empty());
    }
}

// Pages 5 to 6 of a list of three: nothing comes out, and the user is told so.
TEST_F(OutputTest, RangeWithoutAPageOfTheListSaysNothingWasPrinted)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer(5, 6);
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    Lines(LinesForPages(3));
    ListOutput(nullptr, 0, ListOpClose);
    // Every page is drawn and then wiped, so the job ends without a sheet and a warning is shown
    // once.
    EXPECT_EQ(PageEvents(p.canvas.ops),
              (QStringList{"- Seite 1 -", "wipe", "- Seite 2 -", "wipe", "- Seite 3 -", "wipe", "end"}));
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Warnung"));
    EXPECT_EQ(testsupport::Boxes().shown[0].text,
              QStringLiteral("Der gewählte Seitenbereich enthält keine Seite dieser Liste. Es wurde nichts gedruckt."));
    EXPECT_EQ(OutputOpen, 0);
}

TEST_F(OutputTest, CloseLeavesTheLastPageInRangeToTheEndOfTheJob)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    ActiveListLayout = TestLayout;
    // 107 lines fill pages 1 and 2 and put 10 on page 3. The break then opens page 4, whose footer
    // is drawn but which gets no page event of its own, only the end of the job.
    Lines(48 + 49 + 10);
    ListOutput(nullptr, 1, ListOpPageBreak);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(PageEvents(p.canvas.ops),
              (QStringList{"- Seite 1 -", "page", "- Seite 2 -", "page", "- Seite 3 -", "page", "- Seite 4 -", "end"}));
}

TEST_F(OutputTest, RulesUnderEveryColumn)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, -1, ListOpOpen);
    ActiveListLayout = TestLayout;
    // Each rule draws one segment under every column, from its start to its end in mm. It moves
    // PrintY by 95, the 10 pt font height, not by the advance of 123, yet still counts as a line.
    ListOutput(nullptr, 1, ListOpRule);
    ListOutput(nullptr, 1, ListOpRule);
    EXPECT_EQ(PrintY, 190 + 95 + 95);
    EXPECT_EQ(PrintLineNo, 4);
    EXPECT_EQ(PrintLinesLeft, 54);
    ListOutput(nullptr, 0, ListOpClose);
    // The first rule lies at 332 and the second 95 below at 427; the op between them is not
    // checked.
    EXPECT_EQ(p.canvas.ops.mid(0, 4),
              (QStringList{"pen 5", "line 360 332 478 332", "line 501 332 1446 332", "line 1541 332 1730 332"}));
    EXPECT_EQ(p.canvas.ops.at(5), QStringLiteral("line 360 427 478 427"));
}

TEST_F(OutputTest, PrinterHeaderIsCentredWithoutLetterSpacing)
{
    OutputMedium = MediumPrinter;
    auto& p = Printer();
    ListOutput(nullptr, -1, ListOpOpen);
    ActiveListLayout = TestLayout;
    ListHeader h{};
    // The subtitle is empty, so nothing is drawn for it, but its line is kept: date and place
    // follow at 559 and 682, two and three advances below 313.
    SetHeader(h, "Kreismeisterschaft", "", "14.12.2026", "Ort");
    // Each header text is centred in 4157 pixels from 360. The title gives (4157 − 900) / 2 + 360
    // = 1988, the date (4157 − 410) / 2 + 360 = 2233 and the place (4157 − 123) / 2 + 360 = 2377.
    PrintListHeader(1, &h);
    EXPECT_EQ(ActiveListLayout.ColumnCount, 3);  // the list's layout is back
    ListOutput(nullptr, 0, ListOpClose);
    // 176 mm = 4157 pixels; 18 characters of 50 pixels at 12 pt, 10 of 41 at 10 pt.
    EXPECT_EQ(p.canvas.ops,
              (QStringList{"text ARIAL 12 1988 313 |Kreismeisterschaft|",
                           "text ARIAL 10 2233 559 |14.12.2026|",
                           "text ARIAL 10 2377 682 |Ort|",
                           "end"}));
}

TEST_F(OutputTest, PrinterCancelledOrRefused)
{
    OutputMedium = MediumPrinter;
    ListOutput(nullptr, 0, ListOpOpen);  // dialog cancelled
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());

    // This time the dialog is answered but the job is refused. An error box is shown, the output
    // counts as cancelled, and the later line and close neither draw nor end a job.
    auto& p = Printer();
    p.refuseJob = true;
    ListOutput(nullptr, 0, ListOpOpen);
    EXPECT_EQ(OutputCancelled, 1);
    EXPECT_EQ(OutputOpen, 0);
    ListOutput(L"x", 1, ListOpLine);
    ListOutput(nullptr, 0, ListOpClose);
    EXPECT_EQ(p.jobsEnded, 0);
    ASSERT_EQ(testsupport::Boxes().shown.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().shown[0].kind, QStringLiteral("Fehler"));
    EXPECT_EQ(testsupport::Boxes().shown[0].text, QStringLiteral("Der Drucker kann nicht benutzt werden."));
}

TEST_F(OutputTest, PageControlQueries)
{
    OutputMedium = MediumPrinter;
    Printer();
    ListOutput(nullptr, 0, ListOpOpen);
    // -3 gives the pixels left below PrintY (6600 − 190), -4 the lines left (56) and -5 gives 0
    // here. 3 gives 53, three fewer than those 56.
    EXPECT_EQ(ListPageControl(-3), 6600 - 190);
    EXPECT_EQ(ListPageControl(-5), 0);
    EXPECT_EQ(ListPageControl(3), 53);
    EXPECT_EQ(ListPageControl(-4), 56);
    ListOutput(nullptr, 0, ListOpClose);
}
