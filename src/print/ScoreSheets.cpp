#include "print/ScoreSheets.h"

#include "data/ClassTables.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"
#include "data/TextFields.h"
#include "output/PrintedLine.h"
#include "platform/MessageBoxes.h"
#include "print/BlankScoreSheets.h"

#include <algorithm>
#include <iterator>

namespace {

bool TargetDesign(int design) { return design == SheetTargetBlank || design == SheetTargetForm; }

QString RoundLabel(int round) { return round >= 0 && round < 4 ? QStringLiteral("D%1").arg(round + 1) : QString(); }

// Characters 4r+1 to 4r+3 of the class's distance text: the distance of round r.
QString RoundDistance(int classIndex, int round)
{
    if (round < 0 || round > 3)
        return {};
    return ToQString(ClassDistanceText[classIndex]).mid(4 * round, 3);
}

// The first 35 characters of a name or club, as the Fita/Halle sheets print them.
template <size_t N> QString First35(const char16_t (&text)[N])
{
    char16_t part[N];
    CopySubstring(part, text, 0, 35);
    return ToQString(part);
}

// The box of a sheet a data text stands in: its left and right edges in units from the
// sheet's left edge, and the pens of the lines that draw them.
struct Box {
    int left;
    int leftPen;
    int right;
    int rightPen;
};

// The whole width of a sheet, between its frame's sides.
constexpr Box Across(const SheetPlaces& sheets) { return {0, sheets.framePen, sheets.width, sheets.framePen}; }
// On a Fita/Halle sheet: left of the round box, the round box, and the cell of the total
// column that takes the carry.
constexpr Box LeftOfRoundBox = {0, TargetSheets.framePen, TargetRoundBoxX, TargetHeadPen};
constexpr Box RoundBox = {TargetRoundBoxX, TargetHeadPen, TargetSheets.width, TargetSheets.framePen};
constexpr Box TotalCell = {TargetTotalColumnX, TargetTablePen, TargetSheets.width, TargetSheets.framePen};

// Sets the data of one sheet: x from the data origin, each text fitted into its box (the
// inside of the box's lines) on the sheet that stands at `sheetLeft`.
class Placer {
public:
    Placer(platform::PrintCanvas& c, float xs, float ys, int originX, int sheetLeftX)
        : canvas(c), xScale(xs), yScale(ys), x0(originX), sheetLeft(sheetLeftX)
    {
    }
    void Text(int x, int y, int points, const QString& text, const Box& box)
    {
        canvas.SetFont(QStringLiteral("ARIAL"), points);
        SetTextInBox(canvas,
                     ScoreSheetPixel(x0 + x, xScale),
                     ScoreSheetPixel(y, yScale),
                     text,
                     ScoreSheetPixel(sheetLeft + box.left, xScale) + (box.leftPen + 1) / 2,
                     ScoreSheetPixel(sheetLeft + box.right, xScale) - (box.rightPen + 1) / 2);
    }

private:
    platform::PrintCanvas& canvas;
    float xScale;
    float yScale;
    int x0;
    int sheetLeft;
};

}  // namespace

ScoreSheetRange ScoreSheetTargets(const QString& firstText, const QString& lastText)
{
    ScoreSheetRange range{LeadingInt(firstText), LeadingInt(lastText)};
    range.first = std::max(range.first, 0);
    range.last = std::min(range.last, CurrentGroupArcherCount / 4);
    return range;
}

void PrintScoreSheetData(platform::PrintCanvas& canvas, float xScale, float yScale, int target, int round, int design,
                         bool carry)
{
    if (CurrentGroup < 1 || CurrentGroup > MaxGroups)
        return;
    const ListHeader& header = GroupHeaders[CurrentGroup - 1];
    const QString headerLines[4] = {
        ToQString(header.Title), ToQString(header.Subtitle), ToQString(header.Date), ToQString(header.Place)};
    const QString groupLabel = GroupCount > 1 ? QStringLiteral("Gr.%1").arg(CurrentGroup) : QString();
    canvas.SetFont(QStringLiteral("ARIAL"), 10);
    for (int p = 0; p < 4; ++p) {
        const ArcherRecord& a = Archers[ArcherIndex(CurrentGroup, 4 * target - 3 + p)];
        const int ci = ClassIndexOfCode(LeadingInt(a.ClassText, std::size(a.ClassText)));
        const QString className = ToQString(ClassName[ci]);
        const QString name = ToQString(a.Name);
        const QString club = ToQString(a.Club);
        // The data stand at the places of the Fita/Halle sheets on every design, inside the
        // sheets of the design.
        const SheetPlaces& sheets = TargetDesign(design) ? TargetSheets : HalvedSheets;
        const Box across = Across(sheets);
        Placer s(canvas, xScale, yScale, TargetSheets.Left(p), sheets.Left(p));
        for (int i = 0; i < 4; ++i)
            s.Text(20, 70 + 60 * i, 10, headerLines[i], across);
        if (TargetDesign(design)) {
            s.Text(20, 400, 30, IntToText(target), LeftOfRoundBox);
            s.Text(620, 380, 16, RoundLabel(round), RoundBox);
            s.Text(620, 450, 12, RoundDistance(ci, round), RoundBox);
            if (GroupCount > 1)
                s.Text(350, 450, 16, groupLabel, LeftOfRoundBox);
            else
                canvas.SetFont(QStringLiteral("ARIAL"), 16);
            s.Text(30, 550, 10, className, across);
            s.Text(30, 610, 10, First35(a.Name), across);
            s.Text(30, 670, 10, First35(a.Club), across);
            if (carry) {
                // Corrected scores can be as large as an int holds.
                long long earlier = 0;
                for (int r = 0; r < std::min(round, 4); ++r)
                    earlier += a.RoundScore[r];
                s.Text(630, 852, 12, earlier < 1 ? QString() : QString::number(earlier), TotalCell);
            }
        } else {
            if (GroupCount > 1)
                s.Text(30, 375, 16, groupLabel, across);
            else
                canvas.SetFont(QStringLiteral("ARIAL"), 16);
            s.Text(220, 375, 16, RoundLabel(round), across);
            canvas.SetBold(true);
            s.Text(460, 332, 28, IntToText(target), across);
            canvas.SetBold(false);
            s.Text(30, 480, 10, className, across);
            s.Text(30, 535, 10, name, across);
            s.Text(30, 590, 10, club, across);
        }
        canvas.SetFont(QStringLiteral("ARIAL"), 10);
    }
}

bool PrintScoreSheets(const ScoreSheetRequest& request)
{
    const ScoreSheetRange range = ScoreSheetTargets(request.firstTarget, request.lastTarget);
    platform::Printer& printer = platform::Printers();
    // Only the printer and OK matter here: every target asked for is printed.
    platform::PrintRange pages;
    pages.offerRange = false;
    if (!printer.PrintDialog(pages))
        return false;

    printer.SetLandscape(true);
    platform::PrintCanvas* canvas = printer.BeginJob(QStringLiteral("ZORMEK80"));
    if (!canvas) {
        printer.SetLandscape(false);
        platform::Messages().Error(QStringLiteral("Der Drucker kann nicht benutzt werden."));
        return false;
    }
    canvas->SetFont(QStringLiteral("ARIAL"), 10);
    const float yScale = static_cast<float>(canvas->PageHeight()) / static_cast<float>(ScoreSheetSpaceHeight);
    const float xScale = static_cast<float>(canvas->PageWidth()) / static_cast<float>(ScoreSheetSpaceWidth);

    bool anyPage = false;
    for (int t = range.first; t <= range.last; ++t) {
        // Target 0 has no places to look at: it is empty.
        if (!request.emptyTargets && (t == 0 || TargetInUse(4 * t - 3, 0) == 0))
            continue;
        if (anyPage)
            canvas->NewPage();
        anyPage = true;
        switch (request.design) {
        case SheetTargetBlank: DrawTargetSheetForm(*canvas, xScale, yScale); break;
        case SheetFieldBlank: DrawFieldSheetForm(*canvas, xScale, yScale); break;
        case SheetThreeDBlank: DrawThreeDSheetForm(*canvas, xScale, yScale); break;
        default: break;
        }
        if (t != 0)
            PrintScoreSheetData(*canvas, xScale, yScale, t, request.round, request.design, request.carry);
    }

    // A job without a target to print ends without a sheet: the printer puts out no blank paper.
    if (!anyPage)
        canvas->WipePage();
    const bool ok = printer.EndJob();
    printer.SetLandscape(false);
    if (!ok) {
        platform::Messages().Error(QStringLiteral("Der Druckauftrag ist fehlgeschlagen."));
        return false;
    }
    return true;
}
