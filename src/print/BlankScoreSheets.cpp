#include "print/BlankScoreSheets.h"

#include "data/Globals.h"

#include <span>

int ScoreSheetPixel(int units, float scale)
{
    // The product of the unit and the 32-bit scale is exact in double; rounded to float it
    // can reach the next whole pixel (3348 units on a 6600-pixel page would give 6600, one
    // past the page's last pixel).
    return static_cast<int>(static_cast<double>(units) * static_cast<double>(scale));
}

namespace {

// One drawing step of a sheet, in score-sheet units relative to the sheet. The forms are
// tables of these steps, drawn in order; only what depends on the tournament type or repeats
// per row is drawn by code.
struct Step {
    enum Kind { Pen, Size, Line, Text } kind;
    int x1;
    int y1;
    int x2;
    int y2;
    const char16_t* text;
};
constexpr Step PenWidth(int pixels) { return {Step::Pen, pixels, 0, 0, 0, nullptr}; }
constexpr Step FontSize(int points) { return {Step::Size, points, 0, 0, 0, nullptr}; }
constexpr Step Rule(int x1, int y1, int x2, int y2) { return {Step::Line, x1, y1, x2, y2, nullptr}; }
constexpr Step Label(int x, int y, const char16_t* text) { return {Step::Text, x, y, 0, 0, text}; }

// Draws on one sheet: x relative to the sheet's left edge, y absolute.
class Sheet {
public:
    Sheet(platform::PrintCanvas& c, float xs, float ys, int originX) : canvas(c), xScale(xs), yScale(ys), x0(originX) {}

    void Pen(int pixels) { canvas.SetPenWidth(pixels); }
    void Size(int points) { canvas.SetFont(QStringLiteral("ARIAL"), points); }
    void Line(int x1, int y1, int x2, int y2)
    {
        canvas.DrawLine(ScoreSheetPixel(x0 + x1, xScale),
                        ScoreSheetPixel(y1, yScale),
                        ScoreSheetPixel(x0 + x2, xScale),
                        ScoreSheetPixel(y2, yScale));
    }
    void Text(int x, int y, const QString& text)
    {
        canvas.DrawText(ScoreSheetPixel(x0 + x, xScale), ScoreSheetPixel(y, yScale), text);
    }
    // The frame from y 50 to 2348 as one stroke round the sheet.
    void Frame(int width)
    {
        Line(0, 50, width, 50);
        Line(width, 50, width, 2348);
        Line(width, 2348, 0, 2348);
        Line(0, 2348, 0, 50);
    }
    // The steps in order, moved right by dx.
    void Draw(std::span<const Step> steps, int dx = 0)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Pen: Pen(step.x1); break;
            case Step::Size: Size(step.x1); break;
            case Step::Line: Line(dx + step.x1, step.y1, dx + step.x2, step.y2); break;
            case Step::Text: Text(dx + step.x1, step.y1, QString::fromUtf16(step.text)); break;
            }
        }
    }

private:
    platform::PrintCanvas& canvas;
    float xScale;
    float yScale;
    int x0;
};

QString SheetLetter(int p) { return QString(QChar(u'A' + p)); }

// Draws the four sheets of a page, left to right, each completely.
template <typename DrawSheet>
void DrawPage(platform::PrintCanvas& canvas, float xScale, float yScale, const SheetPlaces& sheets, DrawSheet draw)
{
    for (int p = 0; p < 4; ++p) {
        Sheet s(canvas, xScale, yScale, sheets.Left(p));
        draw(s, p);
    }
}

// ------------------------------------------------------------------ Fita/Halle

constexpr Step TargetHeadRules[] = {
    PenWidth(TargetHeadPen),
    Rule(0, 300, 770, 300),
    Rule(0, 360, 770, 360),
    Rule(TargetRoundBoxX, 300, TargetRoundBoxX, 520),  // the round box, one stroke
    Rule(TargetRoundBoxX, 520, 770, 520),
    Rule(0, 770, 770, 770),
    Rule(0, 870, 590, 870),
    Rule(0, 2019, 440, 2019),
    Rule(0, 2120, 770, 2120),
    Rule(0, 2230, 600, 2230),
};

constexpr Step TargetArrowColumns[] = {
    Rule(148, 930, 148, 1920),
    Rule(236, 930, 236, 1920),
    Rule(440, 930, 440, 1920),
};

// In the pen width of the end lines.
constexpr Step TargetTableRules[] = {
    Rule(60, 930, 60, 1920),
    Rule(325, 770, 325, 870),
    Rule(325, 930, 325, 1920),
    Rule(TargetTotalColumnX, 770, TargetTotalColumnX, 2019),
    Rule(600, 2120, 600, 2350),
    Rule(600, 830, 770, 830),
    Rule(440, 1920, 440, 2019),
    Rule(440, 2019, 770, 2019),
};

constexpr Step TargetHeadings[] = {
    PenWidth(5),
    Label(60, 310, u"Scheibe / Schütze"),
    Label(580, 310, u"Durchgang"),
    Label(150, 780, u"Pfeile"),
    Label(120, 820, u"1"),
    Label(190, 820, u"2"),
    Label(260, 820, u"3"),
    Label(400, 800, u"Summe"),
    Label(650, 780, u"Total"),
    Label(270, 882, u"Übertrag"),
    Label(500, 882, u"--->"),
    Label(20, 1950, u"Summe"),
};

constexpr Step TargetSignatures[] = {
    Label(20, 2155, u"Schütze:"),
    Label(20, 2280, u"Schreiber:"),
};

void DrawTargetSheet(Sheet& s, int p)
{
    const int ends = ArrowsPerRound == 30 ? 5 : 6;
    const int endHeight = ArrowsPerRound == 30 ? 198 : 165;

    s.Size(9);
    s.Pen(TargetSheets.framePen);
    s.Frame(TargetSheets.width);
    s.Draw(TargetHeadRules);

    s.Pen(2);
    for (int i = 0; i < ends; ++i) {
        const int y = 930 + endHeight / 2 + i * endHeight;
        s.Line(60, y, 440, y);
    }
    s.Draw(TargetArrowColumns);

    s.Pen(TargetTablePen);
    for (int i = 0; i <= ends; ++i) {
        const int y = 930 + i * endHeight;
        s.Line(0, y, 770, y);
        if (i < ends) {
            s.Size(9);
            s.Text(8, y + 70, QStringLiteral("%1").arg(6 * (i + 1), 2));
        }
    }
    s.Draw(TargetTableRules);

    s.Draw(TargetHeadings);
    if (EntryOptions[2] != 0)
        s.Text(20, 2050, QStringLiteral("Treffer:"));
    s.Text(320, 2050, QStringLiteral("10:"));
    s.Text(520, 2050, ExtraScoringChar == u'9' ? QStringLiteral("  9:") : QStringLiteral("  X:"));
    s.Draw(TargetSignatures);

    s.Size(30);
    s.Text(210, 400, SheetLetter(p));
}

// ------------------------------------------------------------------ Wald/3D and Feld

// The two forms with a table of targets in two halves side by side.
struct HalvedSheetKind {
    std::span<const Step> tableRules;   // after the head rules: the table's lower edges and its middle
    std::span<const Step> halfColumns;  // the columns and heads of a half, drawn at 0 and at 405
    int rows;                           // targets per half
    int firstRowY;
    int rowPitch;
    int numberX;                  // of the target numbers in a half
    std::span<const Step> foot;   // below the table, after the sheet letter
    std::span<const Step> hints;  // last
};

constexpr Step SheetSignatures[] = {
    PenWidth(8),
    Rule(0, 2250, 600, 2250),
    FontSize(8),
    Label(12, 2190, u"Schütze:"),
    Label(12, 2280, u"Schreiber:"),
    FontSize(10),
    Label(630, 2170, u"Pflock"),
};

void DrawHalvedSheet(Sheet& s, int p, const HalvedSheetKind& kind)
{
    s.Pen(HalvedSheets.framePen);
    s.Frame(HalvedSheets.width);
    s.Pen(5);
    s.Line(0, 308, 810, 308);
    s.Pen(15);
    s.Line(0, 650, 810, 650);
    s.Draw(kind.tableRules);

    s.Size(8);
    for (int h : {0, 405})
        s.Draw(kind.halfColumns, h);

    s.Pen(8);
    s.Size(8);
    for (int i = 0; i < kind.rows; ++i) {
        const int y = kind.firstRowY + kind.rowPitch * i;
        s.Line(0, y, 810, y);
        s.Text(kind.numberX, y + 25, QString::number(i + 1));
        s.Text(405 + kind.numberX, y + 25, QString::number(i + 1 + kind.rows));
    }

    s.Size(30);
    s.Text(700, 325, SheetLetter(p));

    s.Draw(kind.foot);
    s.Draw(SheetSignatures);
    s.Draw(kind.hints);
}

constexpr Step ThreeDTableRules[] = {
    Rule(0, 2021, 810, 2021),
    Rule(0, 2150, 810, 2150),
    Rule(405, 650, 405, 2021),
};

// The first column with the pen in force.
constexpr Step ThreeDHalfColumns[] = {
    Rule(60, 650, 60, 2021),
    PenWidth(5),
    Rule(130, 650, 130, 2021),
    PenWidth(15),
    Rule(260, 650, 260, 2021),
    Label(8, 660, u"Nr"),
    Label(68, 660, u"  X"),
    Label(138, 660, u" Punkte"),
    Label(268, 660, u"   zus:"),
};

constexpr Step ThreeDFoot[] = {
    PenWidth(15),
    Rule(300, 2050, 300, 2150),
    Rule(560, 2050, 560, 2150),
    Rule(600, 2150, 600, 2348),
    FontSize(10),
    Label(12, 2100, u"Treffer:"),
    Label(320, 2100, u"15er:"),
    Label(580, 2100, u"Xer:"),
};

constexpr HalvedSheetKind ThreeDSheet = {ThreeDTableRules, ThreeDHalfColumns, 14, 705, 94, 9, ThreeDFoot, {}};

constexpr Step FieldTableRules[] = {
    Rule(0, 1941, 810, 1941),
    Rule(0, 2150, 810, 2150),
    PenWidth(5),
    Rule(0, 744, 810, 744),
    Rule(0, 2080, 560, 2080),
    Rule(405, 650, 405, 1941),
};

constexpr Step FieldHalfColumns[] = {
    PenWidth(5),
    Rule(42, 650, 42, 1941),
    Rule(94, 744, 94, 1941),
    Rule(146, 744, 146, 1941),
    Rule(200, 744, 200, 1941),
    Rule(290, 650, 290, 1941),
    Label(4, 700, u"Nr"),
    Label(122, 700, u"Pfeile"),
    Label(298, 660, u" lfd."),
    Label(298, 700, u" Ges."),
    Label(50, 750, u"1."),
    Label(102, 750, u"2."),
    Label(154, 750, u"3."),
    Label(208, 750, u"zus:"),
};

constexpr Step FieldFoot[] = {
    PenWidth(15),
    Rule(300, 2080, 300, 2150),
    Rule(560, 1941, 560, 2150),
    Rule(600, 2150, 600, 2348),
    FontSize(10),
    Label(580, 1950, u"Ergebnis:"),
    FontSize(8),
    Label(20, 2100, u"5+6er:"),
    Label(320, 2100, u"6er:"),
};

constexpr Step FieldHints[] = {
    FontSize(8),
    Label(8, 1950, u"Mit dem Schreiben bei 1 anfangen!"),
    Label(8, 1990, u"Innenringtreffer als 6 eintragen."),
    Label(8, 2030, u"Fehlschuss mit M kennzeichnen"),
};

constexpr HalvedSheetKind FieldSheet = {FieldTableRules, FieldHalfColumns, 12, 792, 95, 3, FieldFoot, FieldHints};

}  // namespace

void DrawTargetSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    DrawPage(canvas, xScale, yScale, TargetSheets, DrawTargetSheet);
}

void DrawThreeDSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    DrawPage(canvas, xScale, yScale, HalvedSheets, [](Sheet& s, int p) { DrawHalvedSheet(s, p, ThreeDSheet); });
}

void DrawFieldSheetForm(platform::PrintCanvas& canvas, float xScale, float yScale)
{
    DrawPage(canvas, xScale, yScale, HalvedSheets, [](Sheet& s, int p) { DrawHalvedSheet(s, p, FieldSheet); });
}
