#pragma once
// The records' fixed text fields, in which a text of blanks counts as empty: filling with
// blanks, the length without trailing blanks, and copies.

// Writes n-1 blanks and a NUL (n 1 or less gives the empty text, n 2 one blank).
void FillBlanks(char16_t* text, int n);
// The length without trailing blanks; 0 means the text is empty.
int TrimmedLength(const char16_t* text);
// Copies src without its trailing blanks and ends dst with a NUL; leading blanks are kept.
void CopyTrimmed(char16_t* dst, const char16_t* src);
// Copies from src[start] on until n characters are copied or the NUL is met, ends dst with a
// NUL and returns the number copied. start must lie within the text.
int CopySubstring(char16_t* dst, const char16_t* src, int start, int n);
