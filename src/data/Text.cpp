/*
 * Converts between fixed UTF-16 arrays, QString, wide strings and 8-bit bytes, and reads leading
 * integers.
 */
#include "data/Text.h"

#include <climits>

size_t TextLength(const char16_t* text, size_t capacity)
{
    size_t n = 0;
    // Stops at the first NUL or at capacity, so an array filled to the end without a NUL is still
    // read only within its size.
    while (n < capacity && text[n] != 0)
        ++n;
    return n;
}

QString ToQString(const char16_t* text, size_t capacity)
{
    return QString::fromUtf16(text, static_cast<qsizetype>(TextLength(text, capacity)));
}

std::wstring ToWide(const char16_t* text, size_t capacity)
{
    // Record texts without surrogates (all that a list line can show) are copied unit by
    // unit: the lists ask this of every place. A surrogate takes the full conversion.
    const size_t n = TextLength(text, capacity);
    std::wstring wide;
    wide.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // A surrogate restarts the whole text through QString, whose wide conversion joins a pair
        // into one 32-bit character.
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF)
            return ToWide(ToQString(text, capacity));
        wide.push_back(static_cast<wchar_t>(text[i]));
    }
    return wide;
}

std::wstring ToWide(const QString& text) { return text.toStdWString(); }

void SetText(char16_t* dst, size_t capacity, const QString& text)
{
    if (capacity == 0)
        return;
    // Example: capacity 4 and "Hello" copy "Hel" and a NUL; characters are copied as UTF-16 units,
    // so a pair can be cut in half at the end.
    size_t n = std::min(static_cast<size_t>(text.size()), capacity - 1);
    for (size_t i = 0; i < n; ++i)
        dst[i] = text.at(static_cast<qsizetype>(i)).unicode();
    dst[n] = 0;
}

void SetText(char16_t* dst, size_t capacity, const char16_t* text)
{
    if (capacity == 0)
        return;
    size_t n = 0;
    while (n + 1 < capacity && text[n] != 0) {
        dst[n] = text[n];
        ++n;
    }
    dst[n] = 0;
}

QByteArray ToLatin1Strict(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return out;
}

QString FromLatin1(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

static int LeadingIntOf(const char16_t* s, size_t n)
{
    size_t i = 0;
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    long long value = 0;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        value = value * 10 + (s[i] - u'0');
        // Holding the magnitude at INT_MAX + 1 lets "-2147483648" give INT_MIN exactly, while any
        // longer digit run stays bounded and saturates below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
        ++i;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

int LeadingInt(const QString& text)
{
    return LeadingIntOf(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

int LeadingInt(const char16_t* text, size_t capacity) { return LeadingIntOf(text, TextLength(text, capacity)); }

QString IntToText(int value) { return QString::number(value); }
