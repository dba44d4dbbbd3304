// A list file's bytes: the fast conversion (sixteen characters at a time where the processor
// allows) gives the bytes of the plain one on whole lines of every length, with characters
// past U+00FF anywhere in them, and writes nothing past the line.
#include "output/WideToLatin1.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The bytes of `line` by the given conversion, and whether the room after them was left alone.
struct Converted {
    std::string bytes;
    bool roomAfterUntouched = true;
};

Converted Convert(void (*convert)(const wchar_t*, size_t, char*), const std::wstring& line)
{
    constexpr char Guard = 'Z';
    std::vector<char> out(line.size() + 32, Guard);
    convert(line.data(), line.size(), out.data());
    Converted result{std::string(out.data(), line.size())};
    for (size_t i = line.size(); i < out.size(); ++i)
        result.roomAfterUntouched = result.roomAfterUntouched && out[i] == Guard;
    return result;
}

// Latin-1 characters of every kind, and characters that have no Latin-1 byte.
const wchar_t Latin1Pool[] = {L'A', L'z', L' ', L'0', 0x00, 0x09, 0x7F, 0x80, 0xA0, 0xE4, 0xFC, 0xFF};
const wchar_t OtherPool[] = {0x100,
                             0x141,
                             0x20AC,
                             0xD800,
                             0xFFFF,
                             0x10000,
                             0x1F3F9,
                             0x10FFFF,
                             static_cast<wchar_t>(0x80000000u),
                             static_cast<wchar_t>(-1)};

void ExpectSameBytes(const std::wstring& line)
{
    const Converted plain = Convert(WideToLatin1Plain, line);
    const Converted fast = Convert(WideToLatin1, line);
    EXPECT_EQ(fast.bytes, plain.bytes);
    EXPECT_TRUE(plain.roomAfterUntouched);
    EXPECT_TRUE(fast.roomAfterUntouched);
}

}  // namespace

TEST(WideToLatin1, PlainConversionGivesTheBytesOfEachCharacter)
{
    const std::wstring line = L"M\u00fcller, J\u00fcrgen \u0141\u00f3d\u017a 5\u20ac \U0001F3F9";
    EXPECT_EQ(Convert(WideToLatin1Plain, line).bytes,
              "M\xFCller, J\xFCrgen ?\xF3"
              "d? 5? ?");
}

TEST(WideToLatin1, FastAndPlainConversionGiveTheSameBytesOnWholeLines)
{
    unsigned seed = 1;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (size_t length = 0; length <= 80; ++length) {
        SCOPED_TRACE(length);
        // Only Latin-1, so that the blocks carry whole lines.
        std::wstring line(length, L' ');
        for (wchar_t& c : line)
            c = Latin1Pool[next() % std::size(Latin1Pool)];
        ExpectSameBytes(line);
        // One character past U+00FF at each place: in a block, in the tail, in the last block
        // that overlaps the one before.
        for (size_t at = 0; at < length; ++at) {
            SCOPED_TRACE(at);
            std::wstring other = line;
            other[at] = OtherPool[next() % std::size(OtherPool)];
            ExpectSameBytes(other);
        }
        // Lines of mixed characters.
        for (int k = 0; k < 8; ++k) {
            std::wstring mixed(length, L' ');
            for (wchar_t& c : mixed)
                c = next() % 8 == 0 ? OtherPool[next() % std::size(OtherPool)]
                                    : Latin1Pool[next() % std::size(Latin1Pool)];
            ExpectSameBytes(mixed);
        }
    }
}
