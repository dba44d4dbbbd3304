// The reader of the 8-bit table files: text mode as the files were written on Windows
// (CR LF is one line end, Ctrl-Z ends the file), one character per byte, lines read with a
// fixed buffer so that the rest of an over-long line comes as the next line.
#include "support/TestSupport.h"
#include "tables/TableText.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tabletext::ScanNumber;
using tabletext::TableText;

namespace {

class TableTextTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Opens a file holding `bytes` and reads it line by line with the buffer given.
    QStringList Lines(const QByteArray& bytes, int maxChars = 100)
    {
        const QString path = dir.filePath(QStringLiteral("zormturn.TST"));
        testsupport::WriteBytes(path, bytes);
        TableText text;
        EXPECT_TRUE(text.Open(path));
        QStringList lines;
        QString line;
        while (text.ReadLine(maxChars, line))
            lines << line;
        return lines;
    }
};

TEST_F(TableTextTest, CrLfIsOneLineEndButALoneCrStays)
{
    EXPECT_EQ(Lines("DSB Halle\r\nFITA\r\n"), QStringList({"DSB Halle\n", "FITA\n"}));
    // The last line without a line end, an empty line, a CR that no LF follows.
    EXPECT_EQ(Lines("a\r\n\r\nb\rc\r\nd"), QStringList({"a\n", "\n", "b\rc\n", "d"}));
    EXPECT_EQ(Lines("x\n\r\n"), QStringList({"x\n", "\n"}));
    EXPECT_EQ(Lines(""), QStringList());
}

TEST_F(TableTextTest, CtrlZEndsTheFile)
{
    EXPECT_EQ(Lines("1 Halle\r\n\x1A"
                    "2 Feld\r\n"),
              QStringList({"1 Halle\n"}));
    // In the middle of a line, and a CR just before it stays a CR.
    EXPECT_EQ(Lines("1 Hal\x1Ale\r\n"), QStringList({"1 Hal"}));
    EXPECT_EQ(Lines("1\r\x1A\n"), QStringList({"1\r"}));
    EXPECT_EQ(Lines(QByteArray("\x1A", 1)), QStringList());
}

// fgets with a buffer of maxChars+1: a longer line is cut, and its rest is read as the next
// line; a line of exactly maxChars characters leaves its line end for the next read.
TEST_F(TableTextTest, OverLongLinesAreCutAndTheRestIsTheNextLine)
{
    EXPECT_EQ(Lines("abcdefgh\r\nxy\r\n", 5), QStringList({"abcde", "fgh\n", "xy\n"}));
    EXPECT_EQ(Lines("abcde\r\nxy", 5), QStringList({"abcde", "\n", "xy"}));
    EXPECT_EQ(Lines("abcd\r\n", 5), QStringList({"abcd\n"}));
    // CR LF counts as one character of the buffer.
    EXPECT_EQ(Lines("abcd\r\n", 4), QStringList({"abcd", "\n"}));
}

TEST_F(TableTextTest, EachByteIsTheCharacterOfTheSameValue)
{
    const QStringList lines = Lines(
        "Sch\xFC"
        "tzen \xC4\xD6\xDC\xDF\r\n\x80\xA0\xFF\r\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Schützen ÄÖÜß\n"));
    EXPECT_EQ(lines[1], QString(QChar(0x80)) + QChar(0xA0) + QChar(0xFF) + QChar(u'\n'));
    // UTF-8 in a table file is not decoded: two bytes are two characters.
    EXPECT_EQ(Lines("\xC3\xBC"), QStringList{QStringLiteral("Ã¼")});
}

TEST_F(TableTextTest, AMissingFileDoesNotOpen)
{
    TableText text;
    EXPECT_FALSE(text.Open(dir.filePath(QStringLiteral("fehlt.TST"))));
}

// Numbers read with "%d" after and between lines: white space and line ends are skipped,
// the next line read is the rest of the number's line.
TEST_F(TableTextTest, NumbersAndLinesInterleave)
{
    const QString path = dir.filePath(QStringLiteral("zormklae.TST"));
    testsupport::WriteBytes(path, "  3\r\n 10 Herren\r\n-2x\r\n");
    TableText text;
    ASSERT_TRUE(text.Open(path));
    int v = 0;
    ASSERT_TRUE(text.ReadNumber(v));
    EXPECT_EQ(v, 3);
    ASSERT_TRUE(text.ReadNumber(v));
    EXPECT_EQ(v, 10);
    QString line;
    ASSERT_TRUE(text.ReadLine(100, line));
    EXPECT_EQ(line, QStringLiteral(" Herren\n"));
    ASSERT_TRUE(text.ReadNumber(v));
    EXPECT_EQ(v, -2);
    // "x" is no number: the reading stays in front of it.
    EXPECT_FALSE(text.ReadNumber(v));
    ASSERT_TRUE(text.ReadLine(100, line));
    EXPECT_EQ(line, QStringLiteral("x\n"));
    EXPECT_FALSE(text.ReadLine(100, line));
    EXPECT_FALSE(text.ReadNumber(v));
}

TEST(TableTextScan, NumbersAsScanfReadsThem)
{
    struct Case {
        const char* text;
        int width;
        bool ok;
        int value;
        qsizetype end;
    };
    const Case cases[] = {
        {"42", 0, true, 42, 2},
        {" \t\r\n+7 x", 0, true, 7, 6},
        {"-15", 0, true, -15, 3},
        {"12345", 3, true, 123, 3},  // a width counts the sign and digits only
        {"  -123", 2, true, -1, 4},
        {"99999999999", 0, true, 2147483647, 11},  // saturates instead of wrapping
        {"-99999999999", 0, true, -2147483647 - 1, 12},
        {"-", 0, false, 0, 0},
        {"  abc", 0, false, 0, 2},
        {"", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        qsizetype pos = 0;
        int value = 0;
        EXPECT_EQ(ScanNumber(QString::fromLatin1(c.text), pos, value, c.width), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        EXPECT_EQ(pos, c.end) << c.text;
    }
}

TEST(TableTextScan, LineEndAndLengthAreCutOff)
{
    using tabletext::CutAtLineEnd;
    EXPECT_EQ(CutAtLineEnd(QStringLiteral("Herren\n")), QStringLiteral("Herren"));
    EXPECT_EQ(CutAtLineEnd(QStringLiteral("Her\rren\n")), QStringLiteral("Her"));
    EXPECT_EQ(CutAtLineEnd(QStringLiteral("Herren Recurve\n"), 6), QStringLiteral("Herren"));
    EXPECT_EQ(CutAtLineEnd(QStringLiteral("Herren"), 10), QStringLiteral("Herren"));
    EXPECT_EQ(CutAtLineEnd(QString()), QString());
}

}  // namespace
