#pragma once
// Conversions between the records' fixed UTF-16 arrays, Qt strings and the wide texts that
// the list formats are built with (wchar_t is 32-bit on Linux).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// Length of a NUL-terminated UTF-16 text, never reading past `capacity` units.
size_t TextLength(const char16_t* text, size_t capacity = SIZE_MAX);

QString ToQString(const char16_t* text, size_t capacity = SIZE_MAX);
std::wstring ToWide(const char16_t* text, size_t capacity = SIZE_MAX);
std::wstring ToWide(const QString& text);

// Copies at most capacity-1 units of `text` into the array and ends it with a NUL.
void SetText(char16_t* dst, size_t capacity, const QString& text);
void SetText(char16_t* dst, size_t capacity, const char16_t* text);
template <size_t N> void SetText(char16_t (&dst)[N], const QString& text) { SetText(dst, N, text); }
template <size_t N> void SetText(char16_t (&dst)[N], const char16_t* text) { SetText(dst, N, text); }
template <size_t N> QString ToQString(const char16_t (&text)[N]) { return ToQString(text, N); }
template <size_t N> std::wstring ToWide(const char16_t (&text)[N]) { return ToWide(text, N); }
// The text of a record's array up to its NUL, without copying it.
template <size_t N> std::u16string_view TextView(const char16_t (&text)[N])
{
    return std::u16string_view(text, TextLength(text, N));
}

// ISO 8859-1 with '?' for every character above U+00FF, as the 8-bit files are written.
QByteArray ToLatin1Strict(const QString& text);
// The 8-bit files read back: each byte is the character of the same value.
QString FromLatin1(const QByteArray& bytes);

// An integer as decimal text.
QString IntToText(int value);

// The integer at the start of a text (leading blanks, an optional sign, digits); 0 when
// there is none. Saturates at the int range instead of wrapping around.
int LeadingInt(const QString& text);
int LeadingInt(const char16_t* text, size_t capacity = SIZE_MAX);
