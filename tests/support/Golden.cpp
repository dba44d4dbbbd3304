/*
 * Compares a list's bytes with a golden file below the test data folder and, on a mismatch,
 * renders a unified diff of their CR LF lines. SplitLines turns bytes into lines that remember
 * whether they ended in CR LF. EditScript aligns the two line lists by trimming the common start
 * and end, then walking a longest-common-subsequence table over the middle. ListFileDiff groups
 * the changed steps into hunks with context and prints each line through Render. MatchesGolden and
 * SameLines both report through that diff; in Update mode the golden file is rewritten and the
 * check still fails.
 */
#include "support/Golden.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace testsupport {

namespace {

// One line of a list file. The last line may lack its CR LF; that is a difference too.
struct Line {
    QByteArray bytes;
    bool ended = true;
    bool operator==(const Line&) const = default;
};

// Example: "a\r\nb" gives {"a", ended} and {"b", not ended}; "a\r\n" gives one ended line; an
// empty file gives no lines.
std::vector<Line> SplitLines(const QByteArray& file)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype end = file.indexOf("\r\n", start);
        if (end < 0) {
            lines.push_back({file.mid(start), false});
            break;
        }
        lines.push_back({file.mid(start, end - start), true});
        start = end + 2;
    }
    return lines;
}

// ISO 8859-1 shown as UTF-8; bytes that print nothing as \xHH. Trailing blanks cannot be
// seen, so a line that ends in one gets a "$" after it.
std::string Render(const Line& line)
{
    QString text;
    for (const char c : line.bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A byte maps to the code point of the same value, as ISO 8859-1 does: 0xE4 shows as "ä",
        // a CR inside a line as "\x0d", and 0x7F to 0x9F as escapes.
        if (byte == '\t' || (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0)
            text += QChar(char16_t(byte));
        else
            text += QStringLiteral("\\x%1").arg(int(byte), 2, 16, QLatin1Char('0'));
    }
    if (text.endsWith(u' ') || text.endsWith(u'\t'))
        text += u'$';
    if (!line.ended)
        text += QStringLiteral("    [no CR LF at the end]");
    return text.toStdString();
}

// One step of the edit script: a line of both files, or one only `before` or `after` has.
struct Step {
    char kind;  // ' ', '-', '+'
    int before;
    int after;
};

// The shortest edit script by the longest common subsequence of the lines between the common
// start and end. A middle too large for the table (a list run wild) is shown as replaced.
std::vector<Step> EditScript(const std::vector<Line>& a, const std::vector<Line>& b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    // The tail is bounded by what the head left, so the two never count a line twice: for a = [x]
    // and b = [x, x], head is 1 and tail is 0.
    int head = 0;
    while (head < n && head < m && a[head] == b[head])
        ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail])
        ++tail;

    std::vector<Step> steps;
    for (int i = 0; i < head; ++i)
        steps.push_back({' ', i, i});
    const int na = n - head - tail;
    const int nb = m - head - tail;
    // The table has na * nb cells, so a middle up to about 2000 by 2000 lines is aligned; a larger
    // one is shown as all removed, then all added.
    if (qint64(na) * nb <= 4'000'000) {
        // common[i][j]: the longest common subsequence of a[head + i..] and b[head + j..].
        std::vector<std::vector<int>> common(na + 1, std::vector<int>(nb + 1, 0));
        // Filled from the bottom right, so each cell needs only cells already computed, and
        // common[0][0] ends as the full subsequence length.
        for (int i = na - 1; i >= 0; --i)
            for (int j = nb - 1; j >= 0; --j)
                common[i][j] = a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1
                                                          : std::max(common[i + 1][j], common[i][j + 1]);
        int i = 0, j = 0;
        while (i < na || j < nb) {
            if (i < na && j < nb && a[head + i] == b[head + j]) {
                steps.push_back({' ', head + i++, head + j++});
            } else if (j == nb || (i < na && common[i + 1][j] >= common[i][j + 1])) {
                steps.push_back({'-', head + i++, -1});
            } else {
                steps.push_back({'+', -1, head + j++});
            }
        }
    } else {
        for (int i = 0; i < na; ++i)
            steps.push_back({'-', head + i, -1});
        for (int j = 0; j < nb; ++j)
            steps.push_back({'+', -1, head + j});
    }
    // Tail lines keep their own index in each file, since the two files may differ in length.
    for (int k = 0; k < tail; ++k)
        steps.push_back({' ', n - tail + k, m - tail + k});
    return steps;
}

// "start,count" of a hunk's side; an empty side names the line before it, as diff does.
std::string Range(int linesBefore, int count)
{
    return std::to_string(count ? linesBefore + 1 : linesBefore) + ',' + std::to_string(count);
}

// QDir::filePath leaves an absolute path as it is, which is why MatchesGolden takes absolute paths
// too.
QString GoldenPath(const QString& path) { return QDir(TestDataDir()).filePath(path); }

}  // namespace

GoldenMode GoldenModeFromEnvironment()
{
    // Unset, non-numeric or any other number gives Compare; only exactly 1 updates.
    return qEnvironmentVariableIntValue("ZORMEK_UPDATE_GOLDEN") == 1 ? GoldenMode::Update : GoldenMode::Compare;
}

QByteArray ReadGolden(const QString& path) { return ReadBytes(GoldenPath(path)); }

std::string ListFileDiff(const QByteArray& before, const QByteArray& after, const QString& beforeName,
                         const QString& afterName, int context, int maxHunks)
{
    const std::vector<Line> a = SplitLines(before);
    const std::vector<Line> b = SplitLines(after);
    const std::vector<Step> steps = EditScript(a, b);

    // Hunks: runs of changes whose unchanged gaps are short enough to share their context.
    std::vector<std::pair<int, int>> hunks;  // [first, last] step shown
    const int count = int(steps.size());
    // Each change claims context steps on each side; with context 3, changes at steps 2 and 9 form
    // one hunk [0, 12], because 6 is next to 5, while changes at 2 and 10 form two.
    for (int k = 0; k < count; ++k) {
        if (steps[k].kind == ' ')
            continue;
        const int first = std::max(0, k - context);
        if (!hunks.empty() && first <= hunks.back().second + 1)
            hunks.back().second = std::min(count - 1, k + context);
        else
            hunks.push_back({first, std::min(count - 1, k + context)});
    }
    if (hunks.empty())
        return {};

    std::string out = "--- " + beforeName.toStdString() + "\n+++ " + afterName.toStdString() + "\n";
    // A maxHunks of 0 or less shows every hunk.
    const int shown = maxHunks > 0 ? std::min(maxHunks, int(hunks.size())) : int(hunks.size());
    for (int h = 0; h < shown; ++h) {
        const auto [first, last] = hunks[h];
        int linesBeforeA = 0, linesBeforeB = 0, countA = 0, countB = 0;
        // Header numbers come from counting, over every step up to the hunk's end, which side each
        // line belongs to: steps before the hunk give the lines before it, the rest the hunk's
        // counts.
        for (int k = 0; k <= last; ++k) {
            const bool inA = steps[k].kind != '+';
            const bool inB = steps[k].kind != '-';
            (k < first ? linesBeforeA : countA) += inA;
            (k < first ? linesBeforeB : countB) += inB;
        }
        out += "@@ -" + Range(linesBeforeA, countA) + " +" + Range(linesBeforeB, countB) + " @@\n";
        for (int k = first; k <= last; ++k) {
            const Step& s = steps[k];
            out += s.kind;
            // Added lines exist only in `after`, every other step has its line in `before`.
            out += Render(s.kind == '+' ? b[s.after] : a[s.before]);
            out += '\n';
        }
    }
    if (shown < int(hunks.size()))
        out += "... and " + std::to_string(hunks.size() - shown) + " more place(s) that differ\n";
    return out;
}

::testing::AssertionResult MatchesGolden(const QByteArray& actual, const QString& path, GoldenMode mode)
{
    const QString file = GoldenPath(path);
    // The existence check keeps an empty list from matching a missing golden file, which reads as
    // empty bytes.
    const bool exists = QFileInfo(file).isFile();
    const QByteArray expected = ReadBytes(file);
    if (exists && expected == actual)
        return ::testing::AssertionSuccess();

    const std::string name = path.toStdString();
    if (mode == GoldenMode::Update) {
        QDir().mkpath(QFileInfo(file).path());
        WriteBytes(file, actual);
        // Reading the file back catches a write that did not land, rather than reporting it as
        // rewritten.
        if (ReadBytes(file) != actual)
            return ::testing::AssertionFailure() << "could not write the golden file " << file.toStdString();
        return ::testing::AssertionFailure()
               << "\nZORMEK_UPDATE_GOLDEN=1: " << name << (exists ? " rewritten" : " written")
               << " with the new list. Check the difference, then commit the file:\n"
               << ListFileDiff(expected, actual, path + QStringLiteral(" (before)"), path + QStringLiteral(" (now)"));
    }
    if (!exists)
        return ::testing::AssertionFailure()
               << "\nmissing golden file " << file.toStdString() << "; a run with ZORMEK_UPDATE_GOLDEN=1 writes it";
    // Only the first hunk with three lines of context is shown here; the full diff appears when
    // the file is rewritten.
    return ::testing::AssertionFailure()
           << "\nthe list differs from the golden file " << name << " (" << expected.size() << " bytes, the list "
           << actual.size() << "). The first difference (\"-\" golden file, \"+\" list, \"$\" ends a line "
           << "that ends in blanks):\n"
           << ListFileDiff(expected, actual, path, QStringLiteral("the list"), 3, 1)
           << "If the list is right, a run with ZORMEK_UPDATE_GOLDEN=1 rewrites the golden file (and fails, "
              "showing the whole diff); then commit it.\n";
}

::testing::AssertionResult GoldenAssertion(const char*, const char*, const QByteArray& actual, const QString& path)
{
    // The expression texts are dropped, so the message is MatchesGolden's alone.
    return MatchesGolden(actual, path);
}

::testing::AssertionResult SameLines(const char* actualExpression, const char* expectedExpression,
                                     const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // The expected text is the "-" side, and one line of context keeps the message short.
    return ::testing::AssertionFailure()
           << "\n" << actualExpression << " (" << actual.size() << " bytes) differs from " << expectedExpression << " ("
           << expected.size() << " bytes; \"$\" ends a line that ends in blanks):\n"
           << ListFileDiff(expected, actual, QString::fromUtf8(expectedExpression), QString::fromUtf8(actualExpression), 1);
}

}  // namespace testsupport
