// The golden-file check of the list tests: a mismatch shows where the lists differ, readably;
// an update run rewrites the file and still fails, showing the whole diff.
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::GoldenMode;
using testsupport::ListFileDiff;
using testsupport::MatchesGolden;

namespace {

// A list file of numbered lines; some lines read otherwise.
QByteArray NumberedList(int count, std::initializer_list<std::pair<int, QByteArray>> changed = {})
{
    QByteArray file;
    for (int i = 1; i <= count; ++i) {
        QByteArray line = "Zeile " + QByteArray::number(i);
        for (const auto& [number, text] : changed)
            if (number == i)
                line = text;
        file += line + "\r\n";
    }
    return file;
}

class GoldenFiles : public ::testing::Test {
protected:
    QString Golden(const QByteArray& bytes)
    {
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.lst"));
    // "Müller" as a list file holds it (ISO 8859-1), and two places that differ far apart.
    const QByteArray golden = NumberedList(40, {{20, "M\xFCller, Hans"}});
    const QByteArray changed = NumberedList(40, {{20, "Mueller, Hans"}, {35, "Zeile 35 neu"}});
};

}  // namespace

TEST_F(GoldenFiles, EqualBytesPassInBothModes)
{
    EXPECT_TRUE(MatchesGolden(golden, Golden(golden), GoldenMode::Compare));
    EXPECT_TRUE(MatchesGolden(golden, path, GoldenMode::Update));
    EXPECT_EQ(testsupport::ReadBytes(path), golden);
}

TEST_F(GoldenFiles, MismatchShowsTheFirstDifferenceInContextAndLeavesTheFile)
{
    const ::testing::AssertionResult result = MatchesGolden(changed, Golden(golden), GoldenMode::Compare);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("@@ -17,7 +17,7 @@\n Zeile 17\n Zeile 18\n Zeile 19\n-Müller, Hans\n+Mueller, Hans\n"
                           " Zeile 21\n Zeile 22\n Zeile 23\n... and 1 more place(s) that differ\n"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("Zeile 16\n"), std::string::npos) << message;
    EXPECT_EQ(message.find("Zeile 35"), std::string::npos) << message;
    EXPECT_NE(message.find("ZORMEK_UPDATE_GOLDEN=1"), std::string::npos) << message;
    EXPECT_EQ(testsupport::ReadBytes(path), golden);
}

TEST_F(GoldenFiles, UpdateRewritesTheFileAndFailsWithTheWholeDiff)
{
    const ::testing::AssertionResult result = MatchesGolden(changed, Golden(golden), GoldenMode::Update);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("rewritten"), std::string::npos) << message;
    EXPECT_NE(message.find("-Müller, Hans\n+Mueller, Hans\n"), std::string::npos) << message;
    EXPECT_NE(message.find("@@ -32,7 +32,7 @@\n Zeile 32\n Zeile 33\n Zeile 34\n-Zeile 35\n+Zeile 35 neu\n"),
              std::string::npos)
        << message;
    EXPECT_EQ(testsupport::ReadBytes(path), changed);
    // Once rewritten, the list matches again.
    EXPECT_TRUE(MatchesGolden(changed, path, GoldenMode::Update));
}

TEST_F(GoldenFiles, MissingFileFailsAndIsWrittenOnlyInUpdateMode)
{
    const ::testing::AssertionResult compared = MatchesGolden(golden, path, GoldenMode::Compare);
    ASSERT_FALSE(compared);
    EXPECT_NE(std::string(compared.message()).find("missing golden file " + path.toStdString()), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(path));

    const ::testing::AssertionResult updated = MatchesGolden(golden, path, GoldenMode::Update);
    ASSERT_FALSE(updated);
    EXPECT_NE(std::string(updated.message()).find("@@ -0,0 +1,40 @@\n+Zeile 1\n"), std::string::npos);
    EXPECT_EQ(testsupport::ReadBytes(path), golden);
}

// What the diff shows of the differences list files have: a line more (only that line is
// marked), a line less, CR LF missing at the end, blanks at the end, bytes that print nothing.
TEST(ListFileDiff, ShowsEachKindOfDifferenceReadably)
{
    const struct {
        const char* what;
        QByteArray before, after;
        std::string hunks;
    } cases[] = {
        {"line inserted",
         NumberedList(10),
         NumberedList(10, {{5, "neu\r\nZeile 5"}}),
         "@@ -2,6 +2,7 @@\n Zeile 2\n Zeile 3\n Zeile 4\n+neu\n Zeile 5\n Zeile 6\n Zeile 7\n"},
        {"last line removed", NumberedList(3), NumberedList(2), "@@ -1,3 +1,2 @@\n Zeile 1\n Zeile 2\n-Zeile 3\n"},
        {"no CR LF at the end", "a\r\nb\r\n", "a\r\nb", "@@ -1,2 +1,2 @@\n a\n-b\n+b    [no CR LF at the end]\n"},
        {"blank at the end", "a\r\n", "a \r\n", "@@ -1,1 +1,1 @@\n-a\n+a $\n"},
        {"control bytes", "a\r\n", "\fa\n\r\n", "@@ -1,1 +1,1 @@\n-a\n+\\x0ca\\x0a\n"},
        {"into an empty file", "", "a\r\n", "@@ -0,0 +1,1 @@\n+a\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ListFileDiff(c.before, c.after, QStringLiteral("alt"), QStringLiteral("neu")),
                  "--- alt\n+++ neu\n" + c.hunks);
    }
    EXPECT_EQ(ListFileDiff(NumberedList(3), NumberedList(3), QStringLiteral("alt"), QStringLiteral("neu")), "");
}

// Two texts of lines that differ after the first 32 bytes: the failure names the line that
// differs, not a prefix both share.
TEST(SameLines, ShowsTheLineThatDiffers)
{
    const QByteArray expected = NumberedList(12, {{11, "VEREIN\tNAME1\tKLASSE"}});
    const QByteArray actual = NumberedList(12, {{11, "VEREIN\tNAME2\tKLASSE"}});
    EXPECT_TRUE(testsupport::SameLines("a", "b", expected, expected));
    const ::testing::AssertionResult result = testsupport::SameLines("udm", "expected", actual, expected);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("@@ -10,3 +10,3 @@\n Zeile 10\n-VEREIN\tNAME1\tKLASSE\n"
                                                  "+VEREIN\tNAME2\tKLASSE\n Zeile 12\n"),
              std::string::npos)
        << result.message();
}
