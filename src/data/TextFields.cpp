/*
 * Helpers for fixed char16_t text fields, where trailing blanks do not count.
 */
#include "data/TextFields.h"

#include "data/Text.h"

#include <cstring>

void FillBlanks(char16_t* text, int n)
{
    int i = 0;
    // With n of 1 or less the loop does not run and only a NUL is written at text[0].
    for (; i < n - 1; ++i)
        text[i] = u' ';
    text[i] = 0;
}

int TrimmedLength(const char16_t* text)
{
    int n = static_cast<int>(TextLength(text));
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n;
}

void CopyTrimmed(char16_t* dst, const char16_t* src)
{
    int n = TrimmedLength(src);
    // memmove lets dst and src overlap, for example when a field is trimmed in place.
    std::memmove(dst, src, static_cast<size_t>(n) * sizeof(char16_t));
    dst[n] = 0;
}

int CopySubstring(char16_t* dst, const char16_t* src, int start, int n)
{
    int copied = 0;
    // src[start] itself must already lie inside the text, because only the NUL stops the copy.
    while (copied < n && src[start + copied] != 0) {
        dst[copied] = src[start + copied];
        ++copied;
    }
    dst[copied] = 0;
    return copied;
}
