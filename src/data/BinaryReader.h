#pragma once
// The reader of the two binary tournament formats: the tournament file and the files of the
// previous generation. Both are little-endian, framed in sections that start with "@@" and
// a 16-bit tag, and carry counted texts; the old files count bytes (ISO 8859-1), the
// tournament file counts 16-bit units.
//
// The reader works on the whole file in memory: every read checks that the bytes are
// there and returns false when the file ends first.
#include "data/Records.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

class BinaryReader {
public:
    // How an 8-bit counted text ends: at its first NUL, and for the class texts, which the
    // old program read line by line, also at a line end.
    enum class TextEnd { Nul, NulOrLineEnd };

    // Reads from `bytes`; the reader keeps a reference to them.
    explicit BinaryReader(const QByteArray& bytes) : data(bytes.constData()), size(bytes.size()) {}

    // Copies the next `n` bytes to `dst`.
    bool Bytes(void* dst, qsizetype n);
    // A signed 16-bit value.
    bool Int16(int32_t& v);
    bool Float(float& f);
    // Passes over everything up to two 0x40 bytes in a row and reads the section tag; false
    // at the end of the file.
    bool NextSection(int32_t& tag);
    // A text of 16-bit units (int16 n, n units) into a field of `capacity` units; what does
    // not fit is read and dropped. False when n is negative or the file ends inside it.
    bool WideCountedText(char16_t* dst, size_t capacity);
    // A text of bytes (int16 n, n bytes, ISO 8859-1) into a field of `capacity` units, up
    // to where `end` says it ends. False when n is negative, the file ends inside it or the
    // text does not fit.
    bool ByteCountedText(char16_t* dst, size_t capacity, TextEnd end);
    // Passes over up to `n` bytes.
    void SkipUpTo(qsizetype n);

private:
    const char* data;
    qsizetype size;
    qsizetype pos = 0;
};

// A signed 16-bit little-endian value at `p`.
int32_t Int16At(const unsigned char* p);

// An 8-bit text of a fixed field of `size` bytes: ISO 8859-1, up to its first NUL, and never
// more than the wide field of `capacity` units holds with its terminator.
void TakeByteText(char16_t* dst, size_t capacity, const unsigned char* src, size_t size);

// Removing or inserting a target could leave a team referring to a place below 1 or past
// 396, or to a group outside 0..5; such a member names nobody (the lists would look it up
// outside the table), so its entry is emptied (place 0, group 0).
void EmptyMembersOutsideTable(TeamRecord& team);
