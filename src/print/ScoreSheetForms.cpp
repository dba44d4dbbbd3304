/*
 * Draws the blank score-sheet forms: four sheets side by side on a landscape page, each made only
 * of lines and texts in a space of 3348 by 2398 units that ScoreSheetPixel scales to device
 * pixels. Each Draw…Form call builds one Sheet per position, with that sheet's left edge as its
 * origin, and passes it to the drawer for its design. The drawer sets its own pens and font sizes
 * as it goes. Pen width and font size stay set on the canvas from one call to the next, so each
 * line takes the last pen set before it, and the form's last pen and size remain in force
 * afterwards.
 */
#include "print/ScoreSheetForms.h"

#include "data/Globals.h"

#include <initializer_list>
#include <utility>

// Truncates toward zero, so 1000 units at a scale of 1.5 land on pixel 1500.
int ScoreSheetPixel(int units, float scale)
{
    // The product of the unit and the 32-bit scale is exact in double; rounded to float it
    // can reach the next whole pixel (3348 units on a 6600-pixel page would give 6600, one
    // past the page's last pixel).
    return static_cast<int>(static_cast<double>(units) * static_cast<double>(scale));
}

namespace {

// Draws on one sheet: x relative to the sheet's left edge, y absolute.
class Sheet {
public:
    Sheet(platform::PrintCanvas& c, float xs, float ys, int originX) : canvas(c), xScale(xs), yScale(ys), x0(originX) {}

    void Pen(int pixels) { canvas.SetPenWidth(pixels); }
    // Every size change also names ARIAL, so a form never relies on the caller's font name.
    void Size(int points) { canvas.SetFont(QStringLiteral("ARIAL"), points); }
    void Line(int x1, int y1, int x2, int y2)
    {
        // Only x is shifted by the sheet's origin; y is already absolute on the page.
        canvas.DrawLine(ScoreSheetPixel(x0 + x1, xScale), ScoreSheetPixel(y1, yScale), ScoreSheetPixel(x0 + x2, xScale),
                        ScoreSheetPixel(y2, yScale));
    }
    // One stroke through the points.
    void Path(std::initializer_list<std::pair<int, int>> points)
    {
        // The pointer refers to an element of the initializer list, which lives until the call
        // ends. A list of one point or none draws nothing, and each pair of neighbouring points
        // becomes one Line.
        const std::pair<int, int>* previous = nullptr;
        for (const auto& p : points) {
            if (previous)
                Line(previous->first, previous->second, p.first, p.second);
            previous = &p;
        }
    }
    void Text(int x, int y, const QString& text)
    {
        canvas.DrawText(ScoreSheetPixel(x0 + x, xScale), ScoreSheetPixel(y, yScale), text);
    }
    // The fifth point repeats the first, which closes the rectangle from y 50 to y 2348.
    void Frame(int width) { Path({{0, 50}, {width, 50}, {width, 2348}, {0, 2348}, {0, 50}}); }

private:
    platform::PrintCanvas& canvas;
    float xScale;
    float yScale;
    int x0;
};

QString SheetLetter(int p)
{
    // p runs 0 to 3 and gives the letters A to D; no other value is checked.
    return QString(QChar(u'A' + p));
}

void DrawTargetSheet(Sheet& s, int p)
{
    // Both layouts fill the same 990 units of table between y 930 and 1920: five ends of 198 units
    // each, or six of 165.
    const int ends = ArrowsPerRound == 30 ? 5 : 6;
    const int endHeight = ArrowsPerRound == 30 ? 198 : 165;

    s.Size(9);
    s.Pen(20);
    s.Frame(770);

    s.Pen(5);
    s.Line(0, 300, 770, 300);
    s.Line(0, 360, 770, 360);
    s.Path({{560, 300}, {560, 520}, {770, 520}});
    s.Line(0, 770, 770, 770);
    s.Line(0, 870, 590, 870);
    s.Line(0, 2019, 440, 2019);
    s.Line(0, 2120, 770, 2120);
    s.Line(0, 2230, 600, 2230);

    s.Pen(2);
    for (int i = 0; i < ends; ++i) {
        // A thin line across the arrow columns at half the height of each end; the first of six
        // ends gets it at 930 + 82 = 1012.
        const int y = 930 + endHeight / 2 + i * endHeight;
        s.Line(60, y, 440, y);
    }
    s.Line(148, 930, 148, 1920);
    s.Line(236, 930, 236, 1920);
    s.Line(440, 930, 440, 1920);

    s.Pen(10);
    // The loop runs to i == ends so it draws ends + 1 boundaries but labels only the ends. Each
    // label is the arrow count so far, right-aligned in two places: " 6", "12", up to "36" (or
    // "30" with five ends).
    for (int i = 0; i <= ends; ++i) {
        const int y = 930 + i * endHeight;
        s.Line(0, y, 770, y);
        if (i < ends) {
            s.Size(9);
            s.Text(8, y + 70, QStringLiteral("%1").arg(6 * (i + 1), 2));
        }
    }
    s.Line(60, 930, 60, 1920);
    s.Line(325, 770, 325, 870);
    s.Line(325, 930, 325, 1920);
    s.Line(600, 770, 600, 2019);
    s.Line(600, 2120, 600, 2350);
    s.Line(600, 830, 770, 830);
    s.Line(440, 1920, 440, 2019);
    s.Line(440, 2019, 770, 2019);

    s.Pen(5);
    s.Text(60, 310, QStringLiteral("Scheibe / Schütze"));
    s.Text(580, 310, QStringLiteral("Durchgang"));
    s.Text(150, 780, QStringLiteral("Pfeile"));
    s.Text(120, 820, QStringLiteral("1"));
    s.Text(190, 820, QStringLiteral("2"));
    s.Text(260, 820, QStringLiteral("3"));
    s.Text(400, 800, QStringLiteral("Summe"));
    s.Text(650, 780, QStringLiteral("Total"));
    s.Text(270, 882, QStringLiteral("Übertrag"));
    s.Text(500, 882, QStringLiteral("--->"));
    s.Text(20, 1950, QStringLiteral("Summe"));
    // The "Treffer:" label appears only when EntryOptions[2] is set; the 10 and 9/X counts always
    // appear.
    if (EntryOptions[2] != 0)
        s.Text(20, 2050, QStringLiteral("Treffer:"));
    s.Text(320, 2050, QStringLiteral("10:"));
    s.Text(520, 2050, ExtraScoringChar == u'9' ? QStringLiteral("  9:") : QStringLiteral("  X:"));
    s.Text(20, 2155, QStringLiteral("Schütze:"));
    s.Text(20, 2280, QStringLiteral("Schreiber:"));

    // The sheet letter is drawn last, which leaves 30 pt in force for whatever draws after the
    // form.
    s.Size(30);
    s.Text(210, 400, SheetLetter(p));
}

void DrawThreeDSheet(Sheet& s, int p)
{
    s.Pen(15);
    s.Frame(810);
    s.Pen(5);
    s.Line(0, 308, 810, 308);
    s.Pen(15);
    s.Line(0, 650, 810, 650);
    s.Line(0, 2021, 810, 2021);
    s.Line(0, 2150, 810, 2150);
    s.Line(405, 650, 405, 2021);

    s.Size(8);
    // Each half is drawn at h 0 and h 405. The column at 60 takes the pen in force, which is 15
    // from the head rules on the first pass and 15 again, reset below, on the second.
    for (int h : {0, 405}) {
        s.Line(h + 60, 650, h + 60, 2021);
        s.Pen(5);
        s.Line(h + 130, 650, h + 130, 2021);
        s.Pen(15);
        s.Line(h + 260, 650, h + 260, 2021);
        s.Text(h + 8, 660, QStringLiteral("Nr"));
        s.Text(h + 68, 660, QStringLiteral("  X"));
        s.Text(h + 138, 660, QStringLiteral(" Punkte"));
        s.Text(h + 268, 660, QStringLiteral("   zus:"));
    }

    s.Pen(8);
    s.Size(8);
    // 14 rows per half, so targets 1–14 on the left and 15–28 on the right. Their lines are 94
    // units apart from 705, and the last one lies at 1927, above the table's end at 2021.
    for (int i = 0; i < 14; ++i) {
        s.Line(0, 705 + 94 * i, 810, 705 + 94 * i);
        s.Text(9, 730 + 94 * i, QString::number(i + 1));
        s.Text(414, 730 + 94 * i, QString::number(i + 15));
    }

    s.Size(30);
    s.Text(700, 325, SheetLetter(p));

    s.Pen(15);
    s.Line(300, 2050, 300, 2150);
    s.Line(560, 2050, 560, 2150);
    s.Line(600, 2150, 600, 2348);
    s.Size(10);
    s.Text(12, 2100, QStringLiteral("Treffer:"));
    s.Text(320, 2100, QStringLiteral("15er:"));
    s.Text(580, 2100, QStringLiteral("Xer:"));
    s.Pen(8);
    s.Line(0, 2250, 600, 2250);
    s.Size(8);
    s.Text(12, 2190, QStringLiteral("Schütze:"));
    s.Text(12, 2280, QStringLiteral("Schreiber:"));
    s.Size(10);
    s.Text(630, 2170, QStringLiteral("Pflock"));
}

void DrawFieldSheet(Sheet& s, int p)
{
    s.Pen(15);
    s.Frame(810);
    s.Pen(5);
    s.Line(0, 308, 810, 308);
    s.Pen(15);
    s.Line(0, 650, 810, 650);
    s.Line(0, 1941, 810, 1941);
    s.Line(0, 2150, 810, 2150);
    s.Pen(5);
    s.Line(0, 744, 810, 744);
    s.Line(0, 2080, 560, 2080);
    s.Line(405, 650, 405, 1941);

    s.Size(8);
    for (int h : {0, 405}) {
        s.Pen(5);
        s.Line(h + 42, 650, h + 42, 1941);
        s.Line(h + 94, 744, h + 94, 1941);
        s.Line(h + 146, 744, h + 146, 1941);
        s.Line(h + 200, 744, h + 200, 1941);
        s.Line(h + 290, 650, h + 290, 1941);
        s.Text(h + 4, 700, QStringLiteral("Nr"));
        s.Text(h + 122, 700, QStringLiteral("Pfeile"));
        s.Text(h + 298, 660, QStringLiteral(" lfd."));
        s.Text(h + 298, 700, QStringLiteral(" Ges."));
        s.Text(h + 50, 750, QStringLiteral("1."));
        s.Text(h + 102, 750, QStringLiteral("2."));
        s.Text(h + 154, 750, QStringLiteral("3."));
        s.Text(h + 208, 750, QStringLiteral("zus:"));
    }

    s.Pen(8);
    s.Size(8);
    // 12 rows per half, numbered 1–12 and 13–24. Their lines run from 792 in steps of 95, and the
    // last one is at 1837, above the table's end at 1941.
    for (int i = 0; i < 12; ++i) {
        s.Line(0, 792 + 95 * i, 810, 792 + 95 * i);
        s.Text(3, 817 + 95 * i, QString::number(i + 1));
        s.Text(408, 817 + 95 * i, QString::number(i + 13));
    }

    s.Size(30);
    s.Text(700, 325, SheetLetter(p));

    s.Pen(15);
    s.Line(300, 2080, 300, 2150);
    s.Line(560, 1941, 560, 2150);
    s.Line(600, 2150, 600, 2348);
    s.Size(10);
    s.Text(580, 1950, QStringLiteral("Ergebnis:"));
    s.Size(8);
    s.Text(20, 2100, QStringLiteral("5+6er:"));
    s.Text(320, 2100, QStringLiteral("6er:"));
    s.Pen(8);
    s.Line(0, 2250, 600, 2250);
    s.Size(8);
    s.Text(12, 2190, QStringLiteral("Schütze:"));
    s.Text(12, 2280, QStringLiteral("Schreiber:"));
    s.Size(10);
    s.Text(630, 2170, QStringLiteral("Pflock"));
    s.Size(8);
    s.Text(8, 1950, QStringLiteral("Mit dem Schreiben bei 1 anfangen!"));
    s.Text(8, 1990, QStringLiteral("Innenringtreffer als 6 eintragen."));
    s.Text(8, 2030, QStringLiteral("Fehlschuss mit M kennzeichnen"));
}

}  // namespace

// The sheets start at 90, 916, 1742 and 2568; the last one's right edge, at 3338, stays inside the
// 3348 units.
void DrawTargetSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    for (int p = 0; p < 4; ++p) {
        Sheet s(canvas, xScale, yScale, 90 + 826 * p);
        DrawTargetSheet(s, p);
    }
}

// The sheets start at 40, 860, 1680 and 2500, each 810 units wide.
void DrawThreeDSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    for (int p = 0; p < 4; ++p) {
        Sheet s(canvas, xScale, yScale, 40 + 820 * p);
        DrawThreeDSheet(s, p);
    }
}

void DrawFieldSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    for (int p = 0; p < 4; ++p) {
        Sheet s(canvas, xScale, yScale, 40 + 820 * p);
        DrawFieldSheet(s, p);
    }
}
