#pragma once
// Reading the 8-bit table files the way the C library reads them in text mode on Windows,
// shared by the table-set readers and the table editor.
#include <QString>
#include <climits>

namespace tabletext {

// White space as scanf skips it.
bool IsSpace(char16_t c);

// Reads a number as scanf's "%d" does (width 0 = unlimited): white space skipped, an
// optional sign, digits. Saturates instead of wrapping. On failure `pos` stays where the
// number should have begun.
bool ScanNumber(const QString& s, qsizetype& pos, int& value, int width = 0);

// The line without its line end, at most maxChars characters.
QString CutAtLineEnd(const QString& line, int maxChars = INT_MAX);

// An 8-bit text file: CR LF is one line end, Ctrl-Z ends the file, each byte is the
// character of the same value.
class TableText {
public:
    // False when `path` is missing, cannot be read or is no regular file.
    bool Open(const QString& path);
    // fgets with a buffer of maxChars+1: at most maxChars characters, the line end
    // included; the rest of a longer line is the next line. False at the end of the file.
    bool ReadLine(int maxChars, QString& line);
    // fscanf "%d" on the rest of the file.
    bool ReadNumber(int& value) { return ScanNumber(text_, pos_, value); }

private:
    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace tabletext
