#pragma once
// An archer's name "Name, Vorname" taken apart for the name list and the certificate files.

// Splits the name at its first comma (a name without a comma at its first blank) into
// surname and first name, dropping one leading blank and the trailing blanks of the first
// name; `turned` gets the first name, a blank and the surname. The outputs hold at least 41
// units each; the name is at most 40 characters.
void SplitArcherName(char16_t* turned, char16_t* firstName, char16_t* surname, const char16_t* name);
