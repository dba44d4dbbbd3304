/*
 * Open reads the whole 8-bit file into one QString, and ReadLine and ReadNumber then walk it
 * through one shared position, pos_. This lets callers mix line reads and number reads on the same
 * file, the way fgets and fscanf share a FILE. ScanNumber and CutAtLineEnd are the parsing helpers
 * behind them.
 */
#include "tables/TableText.h"

#include "platform/Files.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>

namespace tabletext {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }

bool ScanNumber(const QString& s, qsizetype& pos, int& value, int width)
{
    qsizetype i = pos;
    while (i < s.size() && IsSpace(s.at(i).unicode()))
        ++i;
    const qsizetype start = i;
    // The width counts from the first character after the white space, sign included, as scanf's
    // field width does: with width 2, "-5" reads as -5 but "-57" stops after "-5".
    const qsizetype limit = width > 0 ? std::min<qsizetype>(s.size(), start + width) : s.size();
    bool negative = false;
    if (i < limit && (s.at(i) == u'+' || s.at(i) == u'-')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    const qsizetype digitsStart = i;
    long long v = 0;
    while (i < limit && s.at(i) >= u'0' && s.at(i) <= u'9') {
        // v is capped at INT_MAX + 1 so that the negation below can reach INT_MIN: "-2147483649"
        // gives INT_MIN and "99999999999" gives INT_MAX after the clamp.
        v = std::min<long long>(v * 10 + (s.at(i).unicode() - u'0'), static_cast<long long>(INT_MAX) + 1);
        ++i;
    }
    // A lone sign is not consumed: for " +x", pos ends on the "+", after the skipped blank.
    if (i == digitsStart) {
        pos = start;
        return false;
    }
    v = negative ? -v : v;
    value = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    pos = i;
    return true;
}

QString CutAtLineEnd(const QString& line, int maxChars)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) != u'\r' && line.at(n) != u'\n')
        ++n;
    return line.left(std::min<qsizetype>(n, maxChars));
}

bool TableText::Open(const QString& path)
{
    QFile f;
    if (!platform::OpenRegularFileForReading(f, path))
        return false;
    const QByteArray raw = f.readAll();
    text_.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto b = static_cast<unsigned char>(raw.at(i));
        if (b == 0x1A)
            break;
        // Only a CR directly followed by LF is dropped; a lone CR stays in the text.
        if (b == '\r' && i + 1 < raw.size() && raw.at(i + 1) == '\n')
            continue;
        text_.append(QChar(b));
    }
    return true;
}

bool TableText::ReadLine(int maxChars, QString& line)
{
    if (pos_ >= text_.size())
        return false;
    qsizetype end = pos_;
    // The loop stops after a "\n", which stays in the line, or after maxChars characters. With
    // maxChars 3, "abcdef\n" gives "abc", then "def", then "\n".
    while (end < text_.size() && end - pos_ < maxChars) {
        if (text_.at(end++) == u'\n')
            break;
    }
    line = text_.mid(pos_, end - pos_);
    pos_ = end;
    return true;
}

}  // namespace tabletext
