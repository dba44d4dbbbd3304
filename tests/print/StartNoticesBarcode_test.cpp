// The EAN-8 barcode of a start notice: its modules by the standard's number sets, and the
// bars and digits drawn at exact device positions.
#include "platform/Printer.h"
#include "print/Barcode.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Readable texts in failure messages (defined once for this test program).
void PrintTo(const QString& text, std::ostream* os);

namespace {

// Place 5 of group 2 (target 2, a): data digits 2002021, check digit 7.
const QString Code = QStringLiteral("2002021");
// Written out from the tables: set A for 2 0 0 2, set C for 0 2 1 7, guards around.
const QString Modules = QStringLiteral(
    "101"
    "0010011"
    "0001101"
    "0001101"
    "0010011"
    "01010"
    "1110010"
    "1101100"
    "1100110"
    "1000100"
    "101");

QStringList Draw(int width, int height, const QString& code, int lower)
{
    platform::RecordingCanvas canvas;
    canvas.pageWidth = width;
    canvas.pageHeight = height;
    DrawEan8Barcode(canvas, code, lower);
    return canvas.ops;
}

}  // namespace

TEST(StartNoticeBarcode, ModulesFollowTheNumberSets)
{
    EXPECT_EQ(Ean8Modules(Code), Modules);
    ASSERT_EQ(Modules.size(), 67);
    for (const char* bad : {"", "200202", "20020211", "20020a1"})
        EXPECT_TRUE(Ean8Modules(QString::fromLatin1(bad)).isEmpty()) << bad;
    EXPECT_EQ(CharAsString(QChar(u'7')), QStringLiteral("7"));
}

// At one device pixel per unit every dark module i is a line at x 1700 + 5i: the guards
// from y0 + 10 to y0 + 340, the others to y0 + 300; the digits in two groups below.
TEST(StartNoticeBarcode, BarsAndDigitsAtTheirUnitPositions)
{
    for (const int lower : {0, 1}) {
        SCOPED_TRACE(lower);
        const int y0 = lower ? 2200 : 750;
        QStringList expected{QStringLiteral("pen 5")};
        for (int i = 1; i <= 67; ++i) {
            if (Modules.at(i - 1) != u'1')
                continue;
            const bool guard = i <= 3 || (i >= 32 && i <= 36) || i >= 65;
            expected << QStringLiteral("line %1 %2 %1 %3").arg(1700 + 5 * i).arg(y0 + 10).arg(y0 + (guard ? 340 : 300));
        }
        expected << QStringLiteral("text ARIAL 9 1740 %1 |2 0 0 2|").arg(y0 + 320)
                 << QStringLiteral("text ARIAL 9 1900 %1 |0 2 1 7|").arg(y0 + 320);
        EXPECT_EQ(Draw(2398, 3348, Code, lower), expected);
    }
}

// The widths of the bars read from the drawing: runs of adjacent lines, in modules.
TEST(StartNoticeBarcode, BarWidthsReadBackToTheCode)
{
    const QStringList ops = Draw(2398, 3348, Code, 0);
    QString modules(67, u'0');
    const QRegularExpression line(QStringLiteral("^line (\\d+) "));
    for (const QString& op : ops) {
        const auto m = line.match(op);
        if (m.hasMatch())
            modules[(m.captured(1).toInt() - 1700) / 5 - 1] = u'1';
    }
    QStringList bars;
    for (const QString& run : modules.split(u'0', Qt::SkipEmptyParts))
        bars << QString::number(run.size());
    // Start guard, 2 0 0 2 (set A), centre guard, 0 2 1 7 (set C), end guard.
    EXPECT_EQ(bars.join(QLatin1Char(' ')),
              QStringLiteral("1 1 "
                             "1 2 2 1 2 1 1 2 "
                             "1 1 "
                             "3 1 2 2 2 2 1 1 "
                             "1 1"));
}

// On a real page each product with the float scale is truncated; the pen is one module step
// (5 * xs = 6.26 pixels) rounded up.
TEST(StartNoticeBarcode, ScaledToThePageWithTruncation)
{
    const QStringList ops = Draw(3000, 4000, Code, 1);
    ASSERT_GE(ops.size(), 3);
    EXPECT_EQ(ops.first(), QStringLiteral("pen 7"));
    EXPECT_EQ(ops.at(1), QStringLiteral("line 2133 2640 2133 3034"));  // module 1 of the lower code
    EXPECT_EQ(ops.at(2), QStringLiteral("line 2145 2640 2145 3034"));  // module 3
    EXPECT_EQ(ops.at(ops.size() - 2), QStringLiteral("text ARIAL 9 2176 3010 |2 0 0 2|"));
    EXPECT_EQ(ops.last(), QStringLiteral("text ARIAL 9 2376 3010 |0 2 1 7|"));
}

// The lines of a wide bar must join: a pen narrower than the distance between two adjacent
// dark modules leaves a white line inside the bar on a printer that rasterises at its own
// resolution, and the code no longer scans. Page widths of A4 at 200, 300, 600 and 1200 dpi
// and a printable area between.
TEST(StartNoticeBarcode, LinesOfAWideBarLeaveNoGap)
{
    const QRegularExpression pen(QStringLiteral("^pen (\\d+)$"));
    const QRegularExpression line(QStringLiteral("^line (\\d+) "));
    for (const int width : {1654, 2480, 3000, 4960, 9486, 9921}) {
        SCOPED_TRACE(width);
        const QStringList ops = Draw(width, width * 3348 / 2398, Code, 0);
        ASSERT_FALSE(ops.isEmpty());
        const auto p = pen.match(ops.first());
        ASSERT_TRUE(p.hasMatch()) << ops.first().toStdString();
        const int penWidth = p.captured(1).toInt();
        // Adjacent dark modules are lines whose unit positions lie 5 apart.
        const float xs = static_cast<float>(width) / 2398.0f;
        int previous = -1;
        int previousModule = -10;
        for (const QString& op : ops) {
            const auto m = line.match(op);
            if (!m.hasMatch())
                continue;
            const int x = m.captured(1).toInt();
            int module = 1;
            while (module < 67 && static_cast<int>(static_cast<float>(1700 + 5 * module) * xs) != x)
                ++module;
            if (module == previousModule + 1) {
                EXPECT_LE(x - previous, penWidth) << "gap after module " << previousModule;
            }
            previous = x;
            previousModule = module;
        }
        // And no wider than a step and a pixel: the spaces keep their width.
        EXPECT_LE(penWidth, 5.0f * xs + 1.0f);
    }
}

TEST(StartNoticeBarcode, AnythingButSevenDigitsDrawsNothing)
{
    for (const char* bad : {"200-901", "2001", ""})
        EXPECT_TRUE(Draw(2398, 3348, QString::fromLatin1(bad), 0).isEmpty()) << bad;
}
