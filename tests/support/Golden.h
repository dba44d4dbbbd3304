#pragma once
// Golden files: the exact bytes a list is expected to produce, kept below tests/.
//
// A mismatch shows the first lines that differ, with a few lines around them, decoded the way
// list files are written (ISO 8859-1, CR LF), instead of two blobs of bytes. With
// ZORMEK_UPDATE_GOLDEN=1 a golden file that differs is rewritten with the new bytes and the
// check still fails, showing the whole unified diff: a golden file changes only on purpose, and
// the run that changes it is never mistaken for a green one.
//
// Other texts of lines (a certificate file, a list made two ways) are compared the same way
// with EXPECT_SAME_LINES.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

enum class GoldenMode { Compare, Update };

// Update when ZORMEK_UPDATE_GOLDEN is 1, Compare otherwise.
GoldenMode GoldenModeFromEnvironment();

// The golden file's bytes (empty when it does not exist), for a test that compares another
// form of the list (the screen's lines) with it.
QByteArray ReadGolden(const QString& path);

// Compares `actual` with the golden file `path` (relative to tests/, or absolute). Fails, saying why, when the file is
// missing or differs; in Update mode a file that is missing or differs is written first.
::testing::AssertionResult MatchesGolden(const QByteArray& actual, const QString& path,
                                         GoldenMode mode = GoldenModeFromEnvironment());

// MatchesGolden in the environment's mode, in the form EXPECT_PRED_FORMAT2 takes: a failure
// shows only what MatchesGolden says, not the expressions.
::testing::AssertionResult GoldenAssertion(const char*, const char*, const QByteArray& actual, const QString& path);

// A unified diff of two list files' lines, "---" being `before` and "+++" `after`, with
// `context` lines around each change; empty when they are equal. `maxHunks` > 0 shows only
// that many hunks and says how many more there are.
std::string ListFileDiff(const QByteArray& before, const QByteArray& after, const QString& beforeName,
                         const QString& afterName, int context = 3, int maxHunks = 0);

// Compares two texts of CR LF lines (a list file, a certificate file) line by line, in the form
// EXPECT_PRED_FORMAT2 takes: a mismatch shows the lines that differ with a line around them
// ("-" expected, "+" actual), where gtest would show only the first 32 bytes of each.
::testing::AssertionResult SameLines(const char* actualExpression, const char* expectedExpression,
                                     const QByteArray& actual, const QByteArray& expected);

}  // namespace testsupport

//   EXPECT_SAME_LINES(testsupport::ReadBytes(file), expected);
#define EXPECT_SAME_LINES(actual, expected) EXPECT_PRED_FORMAT2(::testsupport::SameLines, actual, expected)

//   EXPECT_GOLDEN(bytes, QStringLiteral("results/golden/teamlist.lst"));
#define EXPECT_GOLDEN(actual, path) EXPECT_PRED_FORMAT2(::testsupport::GoldenAssertion, actual, path)
