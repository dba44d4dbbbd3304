#pragma once
// The bytes of a list file's line: ISO 8859-1, U+0000 to U+00FF as the byte of the same value,
// any other character as '?'. One byte per character, so `out` takes n bytes.
#include <cstddef>

// Sixteen characters at a time where the processor allows (most of a list file's cost is
// this); a block with a character past U+00FF, what follows it, and a line's tail go through
// WideToLatin1Plain.
void WideToLatin1(const wchar_t* in, size_t n, char* out);

// The same a character at a time, on every processor.
void WideToLatin1Plain(const wchar_t* in, size_t n, char* out);
