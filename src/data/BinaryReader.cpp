/*
 * Reads little-endian values, section markers and counted texts from a byte buffer held in memory,
 * moving one position forward. A read fails without consuming anything when fewer bytes remain
 * than asked. The free helpers decode a 16-bit value, copy a fixed 8-bit field into a wide one and
 * empty team members that point outside the archer table.
 */
#include "data/BinaryReader.h"

#include "data/Globals.h"

#include <algorithm>
#include <cstring>

bool BinaryReader::Bytes(void* dst, qsizetype n)
{
    // Comparing n with size - pos instead of pos + n cannot overflow, and on failure pos stays
    // where it was.
    if (n < 0 || n > size - pos)
        return false;
    std::memcpy(dst, data + pos, static_cast<size_t>(n));
    pos += n;
    return true;
}

bool BinaryReader::Int16(int32_t& v)
{
    unsigned char b[2];
    if (!Bytes(b, 2))
        return false;
    v = Int16At(b);
    return true;
}

bool BinaryReader::Float(float& f)
{
    unsigned char b[4];
    if (!Bytes(b, 4))
        return false;
    // The bytes are assembled low byte first and copied into the float's bits, so the result does
    // not depend on the host's byte order.
    const uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    std::memcpy(&f, &u, 4);
    return true;
}

bool BinaryReader::NextSection(int32_t& tag)
{
    int run = 0;
    while (run < 2) {
        if (pos >= size)
            return false;
        // Any byte other than '@' resets the run, so "@x@" is no marker; the tag is read right
        // after the second '@'.
        run = data[pos++] == '@' ? run + 1 : 0;
    }
    return Int16(tag);
}

bool BinaryReader::WideCountedText(char16_t* dst, size_t capacity)
{
    int32_t n;
    if (!Int16(n) || n < 0)
        return false;
    size_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t unit;
        if (!Int16(unit))
            return false;
        // One unit is kept for the terminator: with capacity 3 and n 5, two units are stored and
        // all five are read.
        if (kept + 1 < capacity)
            dst[kept++] = static_cast<char16_t>(unit);
    }
    dst[kept] = 0;
    return true;
}

bool BinaryReader::ByteCountedText(char16_t* dst, size_t capacity, TextEnd end)
{
    int32_t n;
    if (!Int16(n) || n < 0 || n > size - pos)
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(data + pos);
    // pos moves past all n bytes even when the text ends earlier at a NUL or a line end.
    pos += n;
    size_t length = 0;
    while (length < static_cast<size_t>(n) && text[length] != 0
           && !(end == TextEnd::NulOrLineEnd && text[length] == '\n'))
        ++length;
    if (length + 1 > capacity)
        return false;
    TakeByteText(dst, capacity, text, length);
    return true;
}

void BinaryReader::SkipUpTo(qsizetype n) { pos += std::min(n, size - pos); }

int32_t Int16At(const unsigned char* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

void TakeByteText(char16_t* dst, size_t capacity, const unsigned char* src, size_t size)
{
    size_t n = 0;
    while (n < size && n + 1 < capacity && src[n] != 0) {
        dst[n] = src[n];
        ++n;
    }
    dst[n] = 0;
}

void EmptyMembersOutsideTable(TeamRecord& team)
{
    for (int m = 0; m < 5; ++m) {
        const int32_t slot = team.MemberSlot[m];
        const int32_t group = team.MemberGroup[m];
        // Slot 0 marks an unused member and is left untouched; only a nonzero slot is checked,
        // together with its group.
        if (slot != 0 && (slot < 1 || slot > SlotsPerGroup || group < 0 || group > MaxGroups - 1)) {
            team.MemberSlot[m] = 0;
            team.MemberGroup[m] = 0;
        }
    }
}
