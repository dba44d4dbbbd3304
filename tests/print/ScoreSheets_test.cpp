// Score sheets on the recording printer: the three blank forms at exact positions, the data
// of each archer on its sheet, the page per target and the job around them.
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "platform/Printer.h"
#include "print/BlankScoreSheets.h"
#include "print/ScoreSheets.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Returns the one recording printer double that all tests share; SetUp clears it before each test.
platform::RecordingPrinter& Rec() { return platform::RecordingPrinterDouble(); }

QString Line(int x1, int y1, int x2, int y2)
{
    return QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
}

// Builds the logged op for a text in ARIAL at a given size and position. The bars around the text
// let tests cut it out with section('|', 1, 1) even when it holds spaces.
QString Text(int size, int x, int y, const QString& text)
{
    return QStringLiteral("text ARIAL %1 %2 %3 |%4|").arg(size).arg(x).arg(y).arg(text);
}

// Draws one blank form on a fresh canvas at the given x and y scales and returns its ops in
// drawing order. With the default scales of 1.0, form units and pixels are the same.
QStringList Draw(void (*form)(platform::PrintCanvas&, float, float), float xs = 1.0f, float ys = 1.0f)
{
    platform::RecordingCanvas canvas;
    form(canvas, xs, ys);
    return canvas.ops;
}

// Keeps the ops that match the regular expression, in their original order.
QStringList Matching(const QStringList& ops, const QString& pattern) { return ops.filter(QRegularExpression(pattern)); }

// Fills the global archer table entry for (group, slot) with name, club and class text. Scores go
// into RoundScore from round 0 upward, and any round not listed keeps what the reset left in it.
void PlaceArcher(int group, int slot, const QString& name, const QString& club, const QString& classText,
                 std::initializer_list<int> scores = {})
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
    int r = 0;
    for (int s : scores)
        a.RoundScore[r++] = s;
}

// The tests share the program's global tables, so SetUp resets them and then sets up one
// competition: 36 arrows per round, 4 rounds, one group and one class with code 3 and four
// distances.
class ScoreSheetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This has to come first, because the assignments below overwrite defaults that the reset
        // would put back.
        testsupport::ResetProgramState();
        Rec().Clear();
        ArrowsPerRound = 36;
        RoundCount = 4;
        GroupCount = 1;
        CurrentGroup = 1;
        ClassCount = 1;
        // The archers' class text "3" matches this code. Entry 1 holds blank texts, and an unknown
        // class falls back to it, as DistanceOfTheRoundAndUnknownClass shows.
        ClassCode[0] = 3;
        SetText(ClassName[0], QStringLiteral("Recurve Herren"));
        SetText(ClassDistanceText[0], QStringLiteral("70m 60m 50m 30m"));
        SetText(ClassName[1], QStringLiteral(" "));
        SetText(ClassDistanceText[1], QStringLiteral(" "));
        SetText(GroupHeaders[0].Title, QStringLiteral("Kreismeisterschaft"));
        SetText(GroupHeaders[0].Subtitle, QStringLiteral("Halle"));
        SetText(GroupHeaders[0].Date, QStringLiteral("14.12.2026"));
        SetText(GroupHeaders[0].Place, QStringLiteral("Müllheim"));
        // Score-sheet units land on the same pixel: a landscape page of 3348 x 2398, at 300 dpi
        // about as large as an A4 page's printable area (ARIAL 10 pt characters 20 pixels wide).
        Rec().canvas.pageWidth = 2398;
        Rec().canvas.pageHeight = 3348;
        Rec().canvas.dpi = 300;
    }

    // Prints with an accepted print dialog; returns the recorded pages.
    QList<QStringList> Print(const QString& first, const QString& last, int design, int round = 0, bool carry = false,
                             bool empty = false)
    {
        // Queues the answer the print dialog returns, where a default PrintRange counts as
        // accepted. With no answer queued the dialog counts as cancelled, as in
        // CancelledDialogLeavesThePrinterAlone.
        Rec().answers.push_back(platform::PrintRange{});
        ScoreSheetRequest request;
        request.firstTarget = first;
        request.lastTarget = last;
        request.design = design;
        request.round = round;
        request.carry = carry;
        request.emptyTargets = empty;
        // EXPECT_TRUE is used because gtest's ASSERT macros cannot return from a function that
        // returns a value.
        EXPECT_TRUE(PrintScoreSheets(request));
        // The list starts with one empty page, so ops logged before the first "page" op go to page
        // 1. Each "page" op opens a new list and "end" ops are dropped, so a job with no output
        // still returns one empty page.
        QList<QStringList> pages{{}};
        for (const QString& op : Rec().canvas.ops) {
            if (op == QLatin1String("page"))
                pages.append(QStringList());
            else if (op != QLatin1String("end"))
                pages.last() << op;
        }
        return pages;
    }
};

// --- the blank forms ---

TEST_F(ScoreSheetsTest, TargetFormFramesOnA6600By4800Page)
{
    // These are the scales of a 6600 by 4800 page over the 3348 by 2398 form;
    // ScalesOfA6600By4800Page shows how they truncate.
    const float xs = 6600.0f / 3348.0f;
    const float ys = 4800.0f / 2398.0f;
    const QStringList ops = Draw(DrawTargetSheetForm, xs, ys);
    // Sheet A: the frame starts the page, with the wide pen.
    ASSERT_GE(ops.size(), 6);
    EXPECT_EQ(ops[0], QStringLiteral("pen 20"));
    // Sheet A's frame runs in form units from (90, 50) to (860, 2348). 860 × 6600 / 3348 ≈ 1695.3
    // and 2348 × 4800 / 2398 ≈ 4699.9, and both are truncated.
    EXPECT_EQ(ops[1], Line(177, 100, 1695, 100));
    EXPECT_EQ(ops[2], Line(1695, 100, 1695, 4699));
    EXPECT_EQ(ops[4], Line(177, 4699, 177, 100));
    // Sheet C.
    EXPECT_TRUE(ops.contains(Line(3434, 100, 4951, 100)));
    EXPECT_TRUE(ops.contains(Line(4951, 100, 4951, 4699)));
}

TEST_F(ScoreSheetsTest, TargetFormSheetsLettersAndEdges)
{
    // At scale 1.0 each logged coordinate is a form unit.
    const QStringList ops = Draw(DrawTargetSheetForm);
    EXPECT_TRUE(ops.contains(Line(1742, 50, 2512, 50)));    // C
    EXPECT_TRUE(ops.contains(Line(2568, 50, 3338, 50)));    // D
    EXPECT_TRUE(ops.contains(Line(690, 2120, 690, 2350)));  // 600 runs 2 below the frame
    EXPECT_TRUE(ops.contains(Line(650, 300, 650, 520)));    // the round box as one stroke
    EXPECT_TRUE(ops.contains(Line(650, 520, 860, 520)));
    // The sheet letters are the only size-30 texts, and they stand 826 units apart, like the
    // sheets.
    const QStringList letters = Matching(ops, QStringLiteral("^text ARIAL 30 "));
    EXPECT_EQ(letters,
              QStringList({Text(30, 300, 400, QStringLiteral("A")),
                           Text(30, 1126, 400, QStringLiteral("B")),
                           Text(30, 1952, 400, QStringLiteral("C")),
                           Text(30, 2778, 400, QStringLiteral("D"))}));
    EXPECT_EQ(Matching(ops, QStringLiteral("\\|Übertrag\\|")).size(), 4);
    EXPECT_TRUE(ops.contains(Text(9, 150, 310, QStringLiteral("Scheibe / Schütze"))));
    EXPECT_TRUE(ops.contains(Text(9, 110, 2280, QStringLiteral("Schreiber:"))));
}

TEST_F(ScoreSheetsTest, TargetFormEndsFollowTheArrowsPerRound)
{
    // For each arrow count, the case holds the y of each end line across the score grid, the
    // running arrow-count label after each end, and the y of the middle lines between them.
    struct Case {
        int arrows;
        QList<int> endLines;
        QStringList labels;
        QList<int> middles;
    };
    // The grid spans y 930 to 1920, which is 990 units, split into ends of 6 arrows. 30 arrows
    // give 5 ends of 198 units, with the middle at 930 + 99 = 1029. 36 give 6 ends of 165, with
    // the middle at 930 + 82 after truncation. 72 arrows draw the same as 36, so the form shows at
    // most 6 ends.
    const Case cases[] = {
        {30, {930, 1128, 1326, 1524, 1722, 1920}, {" 6", "12", "18", "24", "30"}, {1029, 1227, 1425, 1623, 1821}},
        {36,
         {930, 1095, 1260, 1425, 1590, 1755, 1920},
         {" 6", "12", "18", "24", "30", "36"},
         {1012, 1177, 1342, 1507, 1672, 1837}},
        {72,
         {930, 1095, 1260, 1425, 1590, 1755, 1920},
         {" 6", "12", "18", "24", "30", "36"},
         {1012, 1177, 1342, 1507, 1672, 1837}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrows);
        ArrowsPerRound = c.arrows;
        const QStringList ops = Draw(DrawTargetSheetForm);
        // Sheet A's ops end where the second "pen 20" starts sheet B. The search starts at 1 to
        // skip the "pen 20" at op 0.
        const int sheetA = static_cast<int>(ops.indexOf(QStringLiteral("pen 20"), 1));
        const QStringList a = ops.mid(0, sheetA);
        QList<int> ends;
        QStringList labels;
        QList<int> middles;
        for (const QString& op : a) {
            const QStringList f = op.split(QLatin1Char(' '));
            // An end line runs from x 90 to 860 with equal y at both ends, inside the grid's y
            // range.
            if (op.startsWith(QLatin1String("line 90 ")) && f[3] == QLatin1String("860") && f[2] == f[4]
                && f[2].toInt() >= 930 && f[2].toInt() <= 1920)
                ends << f[2].toInt();
            // Middle lines are found by their start at x 150 and their end at x 530.
            if (op.startsWith(QLatin1String("line 150 ")) && f[3] == QLatin1String("530"))
                middles << f[2].toInt();
            // The labels are the size-9 texts at x 98, and the label text sits between the bars.
            if (op.startsWith(QLatin1String("text ARIAL 9 98 ")))
                labels << op.section(QLatin1Char('|'), 1, 1);
        }
        EXPECT_EQ(ends, c.endLines);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(middles, c.middles);
        // Each label follows its end line at y + 70.
        const int first = static_cast<int>(a.indexOf(Line(90, 930, 860, 930)));
        EXPECT_EQ(a[first + 1], Text(9, 98, 1000, QStringLiteral(" 6")));
    }
}

TEST_F(ScoreSheetsTest, TargetFormCountsRow)
{
    // hits goes into EntryOptions[2] and extra into ExtraScoringChar. treffer says whether a
    // "Treffer:" field is drawn, and tenCount is the caption of the field at x 610.
    struct Case {
        int hits;
        char16_t extra;
        bool treffer;
        const char* tenCount;
    };
    // Of the characters tested, only '9' renames that field to "9:", and every other one keeps
    // "X:". Switching hits off removes the "Treffer:" field.
    const Case cases[] = {{1, u'9', true, "  9:"},
                          {0, u'X', false, "  X:"},
                          {1, u'6', true, "  X:"},
                          {1, u'7', true, "  X:"},
                          {1, u'J', true, "  X:"},
                          {1, u'N', true, "  X:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenCount);
        EntryOptions[2] = c.hits;
        ExtraScoringChar = c.extra;
        const QStringList ops = Draw(DrawTargetSheetForm);
        EXPECT_EQ(ops.contains(Text(9, 110, 2050, QStringLiteral("Treffer:"))), c.treffer);
        EXPECT_TRUE(ops.contains(Text(9, 410, 2050, QStringLiteral("10:"))));
        EXPECT_TRUE(ops.contains(Text(9, 610, 2050, QString::fromLatin1(c.tenCount))));
        // Counts every op on the counts row at y 2050; without the hits field there are 4 fewer.
        EXPECT_EQ(Matching(ops, QStringLiteral(" 2050 ")).size(), c.treffer ? 12 : 8);
    }
}

TEST_F(ScoreSheetsTest, ThreeDFormRowsAndFixedTexts)
{
    // Hits are switched off here, yet this form still draws "Treffer:".
    EntryOptions[2] = 0;
    const QStringList ops = Draw(DrawThreeDSheetForm);
    // This form's frame pen is 15, thinner than the target form's 20.
    EXPECT_EQ(ops[0], QStringLiteral("pen 15"));
    EXPECT_EQ(ops[1], Line(40, 50, 850, 50));
    EXPECT_TRUE(ops.contains(Line(2500, 2348, 2500, 50)));  // sheet D
    EXPECT_TRUE(ops.contains(Line(40, 1927, 850, 1927)));   // last row line
    // Rows 1 to 14 run down the left column at x 49 and rows 15 to 28 at x 454, from y 730 to 1952
    // in 13 steps of 94.
    EXPECT_TRUE(ops.contains(Text(8, 49, 730, QStringLiteral("1"))));
    EXPECT_TRUE(ops.contains(Text(8, 454, 730, QStringLiteral("15"))));
    EXPECT_TRUE(ops.contains(Text(8, 49, 1952, QStringLiteral("14"))));
    EXPECT_TRUE(ops.contains(Text(8, 454, 1952, QStringLiteral("28"))));
    EXPECT_TRUE(ops.contains(Text(30, 740, 325, QStringLiteral("A"))));
    // Hits are always asked for on this form.
    EXPECT_TRUE(ops.contains(Text(10, 52, 2100, QStringLiteral("Treffer:"))));
    EXPECT_TRUE(ops.contains(Text(10, 670, 2170, QStringLiteral("Pflock"))));
    // The columns of the right half: the first with the pen in force, then 5, then 15.
    const int right = static_cast<int>(ops.indexOf(Line(505, 650, 505, 2021)));
    ASSERT_GT(right, 0);
    EXPECT_EQ(
        ops.mid(right + 1, 4),
        QStringList(
            {QStringLiteral("pen 5"), Line(575, 650, 575, 2021), QStringLiteral("pen 15"), Line(705, 650, 705, 2021)}));
    // The last pen set before that column is 15, so its line needs no pen op of its own.
    const QStringList before = Matching(ops.mid(0, right), QStringLiteral("^pen"));
    EXPECT_EQ(before.last(), QStringLiteral("pen 15"));
}

TEST_F(ScoreSheetsTest, FieldFormRowsHintsAndEdges)
{
    const QStringList ops = Draw(DrawFieldSheetForm);
    EXPECT_TRUE(ops.contains(Line(1680, 50, 2490, 50)));  // sheet C
    EXPECT_TRUE(ops.contains(Line(2500, 50, 3310, 50)));  // sheet D
    // There are 12 rows per column, 95 units apart (817 to 1862 for the numbers). The last row
    // line is at 1837, and no line follows at 1932.
    EXPECT_TRUE(ops.contains(Line(40, 1837, 850, 1837)));
    EXPECT_FALSE(ops.contains(Line(40, 1932, 850, 1932)));
    EXPECT_TRUE(ops.contains(Text(8, 43, 817, QStringLiteral("1"))));
    EXPECT_TRUE(ops.contains(Text(8, 448, 817, QStringLiteral("13"))));
    EXPECT_TRUE(ops.contains(Text(8, 448, 1862, QStringLiteral("24"))));
    EXPECT_TRUE(ops.contains(Text(10, 620, 1950, QStringLiteral("Ergebnis:"))));
    EXPECT_TRUE(ops.contains(Text(8, 48, 1990, QStringLiteral("Innenringtreffer als 6 eintragen."))));
    EXPECT_TRUE(ops.contains(Text(8, 1688, 2030, QStringLiteral("Fehlschuss mit M kennzeichnen"))));
    // Eight "Pfeile" captions appear in all over the four sheets.
    EXPECT_EQ(Matching(ops, QStringLiteral("\\|Pfeile\\|")).size(), 8);
    // The hint on sheet D is the form's last op, so nothing is drawn after it.
    EXPECT_EQ(ops.last(), Text(8, 2508, 2030, QStringLiteral("Fehlschuss mit M kennzeichnen")));
}

// --- the job and the data ---

TEST_F(ScoreSheetsTest, CancelledDialogLeavesThePrinterAlone)
{
    // No dialog answer is queued in answers before this call.
    ScoreSheetRequest request;
    request.firstTarget = QStringLiteral("1");
    request.lastTarget = QStringLiteral("1");
    EXPECT_FALSE(PrintScoreSheets(request));
    ASSERT_EQ(Rec().requests.size(), 1u);
    EXPECT_FALSE(Rec().requests[0].offerRange);  // every target asked for is printed
    // The job stops at the dialog: no orientation is set, no title is given and no job is ended.
    EXPECT_TRUE(Rec().orientations.isEmpty());
    EXPECT_TRUE(Rec().jobTitle.isEmpty());
    EXPECT_EQ(Rec().jobsEnded, 0);
}

TEST_F(ScoreSheetsTest, OneJobInLandscapeThenPortrait)
{
    PlaceArcher(1, 1, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"));
    CountGroupArchers(1);
    Print(QStringLiteral("1"), QStringLiteral("1"), SheetTargetForm);
    EXPECT_EQ(Rec().jobTitle, QStringLiteral("ZORMEK80"));
    // The printer is set to landscape for the sheets and back to portrait afterwards, in that
    // order.
    EXPECT_EQ(Rec().orientations, QStringList({QStringLiteral("landscape"), QStringLiteral("portrait")}));
    EXPECT_EQ(Rec().jobsEnded, 1);
    // A successful print shows no message box.
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
}

TEST_F(ScoreSheetsTest, PagesPerTargetRangeAndEmptyTargets)
{
    struct Case {
        const char* first;
        const char* last;
        QList<int> occupied;  // places holding archers
        bool empty;
        QStringList targets;  // the target number on each page
    };
    // With 12 archers at 4 places per target, places 1–4 belong to target 1, 5–8 to target 2 and
    // 9–12 to target 3. Without empty, only targets with an occupied place get a page. A range
    // past the group is cut to its last target and a start below 1 is raised to 1. A reversed or
    // unreadable range prints nothing.
    const Case cases[] = {
        {"1", "5", {1, 5, 12}, false, {"1", "2", "3"}},  // lowered to the 3 targets of the group
        {"1", "3", {5, 6}, false, {"2"}},
        {"1", "3", {5, 6}, true, {"1", "2", "3"}},
        {"1", "3", {1, 5, 12}, false, {"1", "2", "3"}},
        {"1", "3", {1, 5}, false, {"1", "2"}},  // no empty page after the last target
        {" -4", "2", {1, 5}, false, {"1", "2"}},
        {"3", "2", {1, 5, 12}, false, {}},
        {"x", "", {1, 5, 12}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.first, c.last).toStdString());
        // SetUp runs again for each case, so every case gets a cleared printer and fresh tables.
        SetUp();
        for (int slot : c.occupied)
            PlaceArcher(1, slot, QStringLiteral("Schütze %1").arg(slot), QStringLiteral("BSV"), QStringLiteral("3"));
        CurrentGroupArcherCount = 12;
        const QList<QStringList> pages =
            Print(QString::fromLatin1(c.first), QString::fromLatin1(c.last), SheetTargetForm, 0, false, c.empty);
        QStringList targets;
        for (const QStringList& page : pages) {
            // Each page's target number is the size-30 text at sheet A's (110, 400).
            const QStringList numbers = Matching(page, QStringLiteral("^text ARIAL 30 110 400 "));
            if (!numbers.isEmpty())
                targets << numbers[0].section(QLatin1Char('|'), 1, 1);
        }
        EXPECT_EQ(targets, c.targets);
        // A job with no targets still returns the one starting page.
        EXPECT_EQ(pages.size(), std::max<qsizetype>(1, c.targets.size()));
        // Without a target the sheet in hand is wiped, so no blank paper comes out.
        EXPECT_EQ(pages[0].contains(QStringLiteral("wipe")), c.targets.isEmpty());
        // Even when nothing is printed, the job is started and ended exactly once.
        EXPECT_EQ(Rec().jobsEnded, 1);
    }
}

TEST_F(ScoreSheetsTest, FormDataOfPositionCOnTarget2)
{
    // Slot 7 is position c of target 2, because slots 5 to 8 fill target 2.
    PlaceArcher(1, 7, QStringLiteral("Jäger, Jörg"), QStringLiteral("SV Hügelheim"), QStringLiteral("3"));
    CurrentGroupArcherCount = 8;
    // Round index 1 is labelled D2 and takes the class's second distance, 60m.
    const QStringList page = Print(QStringLiteral("2"), QStringLiteral("2"), SheetTargetForm, 1).value(0);
    // Keeps the texts whose x is 1760 to 1799, which is the left column of sheet C.
    const QStringList atC = Matching(page, QStringLiteral("^text ARIAL \\d+ 17[6-9]\\d "));
    EXPECT_EQ(atC,
              QStringList({Text(10, 1762, 70, QStringLiteral("Kreismeisterschaft")),
                           Text(10, 1762, 130, QStringLiteral("Halle")),
                           Text(10, 1762, 190, QStringLiteral("14.12.2026")),
                           Text(10, 1762, 250, QStringLiteral("Müllheim")),
                           Text(30, 1762, 400, QStringLiteral("2")),
                           Text(10, 1772, 550, QStringLiteral("Recurve Herren")),
                           Text(10, 1772, 610, QStringLiteral("Jäger, Jörg")),
                           Text(10, 1772, 670, QStringLiteral("SV Hügelheim"))}));
    EXPECT_TRUE(page.contains(Text(16, 2362, 380, QStringLiteral("D2"))));
    EXPECT_TRUE(page.contains(Text(12, 2362, 450, QStringLiteral("60m"))));
    // Position d is empty and still carries the header, the target and the round.
    EXPECT_TRUE(page.contains(Text(10, 2588, 70, QStringLiteral("Kreismeisterschaft"))));
    EXPECT_TRUE(page.contains(Text(30, 2588, 400, QStringLiteral("2"))));
    EXPECT_TRUE(page.contains(Text(16, 3188, 380, QStringLiteral("D2"))));
    // Data only: no line on pre-printed paper; on blank paper the form comes first.
    EXPECT_TRUE(Matching(page, QStringLiteral("^line")).isEmpty());
    const QStringList blank = Print(QStringLiteral("2"), QStringLiteral("2"), SheetTargetBlank, 1).value(0);
    EXPECT_EQ(blank.first(), QStringLiteral("pen 20"));
    // The target number is written after every line of the form.
    EXPECT_GT(blank.indexOf(Text(30, 1762, 400, QStringLiteral("2"))), blank.lastIndexOf(QRegularExpression("^line")));
}

TEST_F(ScoreSheetsTest, CarryOnlyOnTheTargetDesign)
{
    PlaceArcher(1, 1, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"), {100, 90, 80});
    CurrentGroupArcherCount = 4;
    const QString carryAt = QStringLiteral("^text ARIAL 12 720 852 ");
    // Round index 2 carries 100 + 90 = 190, the sum of the rounds before it. Round 0 has no
    // earlier round and gets an empty text in the carry box. Without carry nothing is written
    // there, and the Feld design writes nothing at y 852 even with carry.
    EXPECT_EQ(Matching(Print("1", "1", SheetTargetForm, 2, true)[0], carryAt),
              QStringList(Text(12, 720, 852, QStringLiteral("190"))));
    EXPECT_EQ(Matching(Print("1", "1", SheetTargetForm, 0, true)[0], carryAt),
              QStringList(Text(12, 720, 852, QString())));
    EXPECT_TRUE(Matching(Print("1", "1", SheetTargetForm, 2, false)[0], carryAt).isEmpty());
    EXPECT_TRUE(Matching(Print("1", "1", SheetFieldForm, 2, true)[0], QStringLiteral(" 852 ")).isEmpty());
}

TEST_F(ScoreSheetsTest, GroupLabelOnlyWithSeveralGroups)
{
    // The loop runs once with a single group and once with three, printing group 2.
    for (int groups : {1, 3}) {
        SCOPED_TRACE(groups);
        SetUp();
        GroupCount = groups;
        CurrentGroup = groups == 1 ? 1 : 2;
        SetText(GroupHeaders[CurrentGroup - 1].Title, QStringLiteral("Liga"));
        PlaceArcher(CurrentGroup, 1, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"));
        CurrentGroupArcherCount = 4;
        for (int design : {SheetTargetForm, SheetFieldForm}) {
            const QStringList page = Print("1", "1", design)[0];
            // "Gr.2" appears once on each of the four sheets, but only when there are several
            // groups, and no other group's number appears.
            EXPECT_EQ(Matching(page, QStringLiteral("\\|Gr\\.2\\|")).size(), groups == 1 ? 0 : 4);
            EXPECT_TRUE(Matching(page, QStringLiteral("\\|Gr\\.[13-6]\\|")).isEmpty());
            // The header title comes from the current group's header entry.
            EXPECT_TRUE(page.contains(Text(10, 110, 70, QStringLiteral("Liga"))));
        }
    }
    // Where the label stands on each design.
    const QStringList target = Print("1", "1", SheetTargetForm)[0];
    EXPECT_TRUE(target.contains(Text(16, 440, 450, QStringLiteral("Gr.2"))));
    const QStringList field = Print("1", "1", SheetFieldForm)[0];
    EXPECT_TRUE(field.contains(Text(16, 120, 375, QStringLiteral("Gr.2"))));
}

TEST_F(ScoreSheetsTest, DistanceOfTheRoundAndUnknownClass)
{
    PlaceArcher(1, 1, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"));
    PlaceArcher(1, 2, QStringLiteral("Kurz, Kai"), QStringLiteral("BSV"), QStringLiteral("77"));
    CurrentGroupArcherCount = 4;
    // The blank entry once held a longer text: what lies after its end is not a distance.
    SetText(ClassDistanceText[1], QStringLiteral("90m 70m 50m 30m"));
    SetText(ClassDistanceText[1], QStringLiteral(" "));
    const char* distances[] = {"70m", "60m", "50m", "30m"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const QStringList page = Print("1", "1", SheetTargetForm, r)[0];
        // Round r shows the r-th distance of "70m 60m 50m 30m".
        EXPECT_TRUE(page.contains(Text(12, 710, 450, QString::fromLatin1(distances[r]))));
        // Class 77 is not in the table: the blank entry, and nothing of its blank distance.
        EXPECT_TRUE(page.contains(Text(12, 1536, 450, r == 0 ? QStringLiteral(" ") : QString())));
        // An unknown class prints the blank entry's name.
        EXPECT_TRUE(page.contains(Text(10, 946, 550, QStringLiteral(" "))));
    }
}

// A name of 40 characters is cut to 35 on the Fita/Halle sheets and printed whole on the Feld
// and Wald/3D sheets, narrower where it would run into the frame: on sheet A its box ends at
// the frame's inside (850 - 8), on sheet D (3310 - 8) it has 6 units less.
TEST_F(ScoreSheetsTest, LongNameCutOnTargetSheetsOnlyAndKeptInItsSheet)
{
    // This text is 36 characters long, and adding "sefx" makes 40.
    const QString name = QStringLiteral("Zimmermann-Oberhausen, Maximilian-Jo");
    const QString forty = name + QStringLiteral("sefx");
    ASSERT_EQ(forty.size(), 40);
    PlaceArcher(1, 1, forty, QStringLiteral("BSV"), QStringLiteral("3"));
    PlaceArcher(1, 4, forty, QStringLiteral("BSV"), QStringLiteral("3"));
    CurrentGroupArcherCount = 4;
    const QStringList target = Print("1", "1", SheetTargetForm)[0];
    // On the target design the name is cut to its first 35 characters, on sheet A at x 120 and on
    // sheet D at x 2598.
    EXPECT_TRUE(target.contains(Text(10, 120, 610, forty.left(35))));
    EXPECT_TRUE(target.contains(Text(10, 2598, 610, forty.left(35))));
    for (int design : {SheetFieldForm, SheetThreeDBlank}) {
        const QStringList page = Print("1", "1", design)[0];
        // The percentage after the size is the text's width scaling.
        EXPECT_TRUE(page.contains(QStringLiteral("text ARIAL 10 90% 120 535 |%1|").arg(forty)));
        EXPECT_TRUE(page.contains(QStringLiteral("text ARIAL 10 88% 2598 535 |%1|").arg(forty)));
    }
}

TEST_F(ScoreSheetsTest, FieldDataTargetNumberInBold)
{
    // Slot 5 is position a of target 2.
    PlaceArcher(1, 5, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"));
    CurrentGroupArcherCount = 8;
    // Round index 3 is labelled D4.
    const QStringList page = Print("2", "2", SheetFieldForm, 3)[0];
    const int number = static_cast<int>(page.indexOf(Text(28, 550, 332, QStringLiteral("2"))));
    ASSERT_GT(number, 0);
    // Only the target number is bold, and bold is turned off right after it.
    EXPECT_EQ(page[number - 1], QStringLiteral("bold 1"));
    EXPECT_EQ(page[number + 1], QStringLiteral("bold 0"));
    // The round label comes directly before the bold switch.
    EXPECT_EQ(page[number - 2], Text(16, 310, 375, QStringLiteral("D4")));
    EXPECT_EQ(page.mid(number + 2, 3),
              QStringList({Text(10, 120, 480, QStringLiteral("Recurve Herren")),
                           Text(10, 120, 535, QStringLiteral("Meier, Anna")),
                           Text(10, 120, 590, QStringLiteral("BSV"))}));
    // Blank paper: the data of position a lie 50 units right of the Feld sheet's edge.
    const QStringList blank = Print("2", "2", SheetFieldBlank)[0];
    // blank[0] is the pen, and the Feld frame follows at once.
    EXPECT_EQ(blank[1], Line(40, 50, 850, 50));
    EXPECT_TRUE(blank.contains(Text(10, 110, 70, QStringLiteral("Kreismeisterschaft"))));
}

TEST_F(ScoreSheetsTest, ScalesOfA6600By4800Page)
{
    // With this page, the scales become the same 6600 / 3348 and 4800 / 2398 as in
    // TargetFormFramesOnA6600By4800Page.
    Rec().canvas.pageWidth = 4800;
    Rec().canvas.pageHeight = 6600;
    PlaceArcher(1, 1, QStringLiteral("Meier, Anna"), QStringLiteral("BSV"), QStringLiteral("3"));
    CurrentGroupArcherCount = 4;
    const QStringList page = Print("1", "1", SheetTargetBlank)[0];
    EXPECT_EQ(page[1], Line(177, 100, 1695, 100));
    // Header line 1 of position a at (110, 70).
    EXPECT_TRUE(page.contains(Text(10, 216, 140, QStringLiteral("Kreismeisterschaft"))));
    // The products are truncated exactly: the 32-bit scales lie just below 6600 / 3348 and
    // 4800 / 2398, so the page's far edges land on its last pixels.
    const float xs = 6600.0f / 3348.0f;
    const float ys = 4800.0f / 2398.0f;
    EXPECT_EQ(ScoreSheetPixel(3348, xs), 6599);
    // 279 × 6600 / 3348 is exactly 550 in real numbers, but the float scale lies below it, so the
    // result truncates to 549.
    EXPECT_EQ(ScoreSheetPixel(279, xs), 549);
    EXPECT_EQ(ScoreSheetPixel(2398, ys), 4799);
    EXPECT_EQ(ScoreSheetPixel(90, xs), 177);
    EXPECT_EQ(ScoreSheetPixel(50, ys), 100);
}

TEST_F(ScoreSheetsTest, TargetZeroHoldsOnlyTheForm)
{
    CurrentGroupArcherCount = 4;
    // Without "Leere Scheiben" target 0 is empty and gets no page.
    QList<QStringList> pages = Print("0", "0", SheetTargetBlank);
    // The single op "wipe" clears the sheet in hand, so no paper comes out.
    EXPECT_EQ(pages[0], QStringList{QStringLiteral("wipe")});
    pages = Print("0", "0", SheetTargetBlank, 0, false, true);
    // When empty targets are allowed, target 0 gets one page that is exactly the blank form, with
    // no data.
    EXPECT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], Draw(DrawTargetSheetForm));
    pages = Print("0", "0", SheetTargetForm, 0, false, true);
    // On pre-printed paper that same page holds no ops at all.
    EXPECT_TRUE(pages[0].isEmpty());
}

TEST_F(ScoreSheetsTest, RefusedPrinterIsReportedAndTurnedBack)
{
    Rec().refuseJob = true;
    Rec().answers.push_back(platform::PrintRange{});
    ScoreSheetRequest request;
    request.firstTarget = QStringLiteral("1");
    EXPECT_FALSE(PrintScoreSheets(request));
    // Landscape is still set, and portrait is restored after the refusal.
    EXPECT_EQ(Rec().orientations, QStringList({QStringLiteral("landscape"), QStringLiteral("portrait")}));
    // The refusal is reported in exactly one message box.
    EXPECT_EQ(testsupport::Boxes().Texts(), QStringList{QStringLiteral("Der Drucker kann nicht benutzt werden.")});
}

}  // namespace
