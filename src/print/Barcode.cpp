#include "print/Barcode.h"

#include "data/StartCardCode.h"
#include "output/ListOutput.h"
#include "platform/Printer.h"

#include <cmath>

namespace {

// Number set A (odd parity) by digit; number set C is its complement.
constexpr const char* SetA[10] = {
    "0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};

QString SetC(int digit)
{
    QString modules = QString::fromLatin1(SetA[digit]);
    for (QChar& m : modules)
        m = m == u'1' ? u'0' : u'1';
    return modules;
}

bool GuardModule(int i) { return i <= 3 || (i >= 32 && i <= 36) || i >= 65; }

int Pixel(int units, float scale) { return static_cast<int>(static_cast<float>(units) * scale); }

// Four digits with a blank after each but the last: "2 0 0 2".
QString Spaced(const QString& digits)
{
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += CharAsString(digits.at(i));
    }
    return text;
}

}  // namespace

QString CharAsString(QChar c) { return QString(c); }

QString Ean8Modules(const QString& sevenDigits)
{
    if (Ean8CheckDigit(sevenDigits) < 0)
        return {};
    const QString code = Ean8Text(sevenDigits);
    QString modules = QStringLiteral("101");
    for (int i = 0; i < 4; ++i)
        modules += QString::fromLatin1(SetA[code.at(i).unicode() - u'0']);
    modules += QStringLiteral("01010");
    for (int i = 4; i < 8; ++i)
        modules += SetC(code.at(i).unicode() - u'0');
    modules += QStringLiteral("101");
    return modules;
}

void DrawEan8Barcode(platform::PrintCanvas& canvas, const QString& sevenDigits, int lowerCard)
{
    const QString modules = Ean8Modules(sevenDigits);
    if (modules.isEmpty())
        return;
    const QString code = Ean8Text(sevenDigits);
    const float xs = static_cast<float>(canvas.PageWidth()) / static_cast<float>(BarcodeSpaceWidth);
    const float ys = static_cast<float>(canvas.PageHeight()) / static_cast<float>(BarcodeSpaceHeight);
    // Each dark module is one line, so a wide bar is a row of lines one module apart. A pen
    // narrower than that step (4.9 units) leaves a hairline between them, and a printer that
    // rasterises the page at its own resolution turns it into white lines inside the bars
    // that make the code unreadable. The pen therefore spans a whole step in device pixels.
    canvas.SetPenWidth(static_cast<int>(std::ceil(5.0f * xs)));
    const int x0 = 1700;
    const int y0 = lowerCard ? 2200 : 750;
    for (int i = 1; i <= 67; ++i) {
        if (modules.at(i - 1) != u'1')
            continue;
        const int x = Pixel(x0 + 5 * i, xs);
        canvas.DrawLine(x, Pixel(y0 + 10, ys), x, Pixel(y0 + (GuardModule(i) ? 340 : 300), ys));
    }
    // The bars are drawn between the lines of the notice, whose last font is ARIAL.
    canvas.SetFont(QStringLiteral("ARIAL"), 9);
    canvas.DrawText(Pixel(x0 + 40, xs), Pixel(y0 + 320, ys), Spaced(code.left(4)));
    canvas.DrawText(Pixel(x0 + 200, xs), Pixel(y0 + 320, ys), Spaced(code.mid(4)));
}

void DrawEan8Barcode(const QString& sevenDigits, int lowerCard)
{
    if (platform::PrintCanvas* canvas = ListOutputCanvas())
        DrawEan8Barcode(*canvas, sevenDigits, lowerCard);
}
