/*
 * Drives BinaryReader over hand-built byte arrays and checks what each read yields and when reads
 * start failing. Sections begin at a doubled '@' followed by a 16-bit tag, numbers are
 * little-endian 16-bit integers and 32-bit floats, and texts carry a 16-bit count before their
 * bytes or 16-bit units. The last test checks EmptyMembersOutsideTable on a team record instead.
 */
#include "data/BinaryReader.h"

#include <gtest/gtest.h>

namespace {

using TextEnd = BinaryReader::TextEnd;

TEST(BinaryReaderTest, SectionsValuesAndTheEndOfTheFile)
{
    // Sixteen bytes: the "@@" at offset 3 is followed by tag 05 00 = 5, then fe ff = -2 as a
    // signed 16-bit value, then 00 00 a0 40 = 5.0f, then "@@" with only the byte 0x63 after it.
    const QByteArray bytes("x@y@@\x05\x00\xfe\xff\x00\x00\xa0\x40@@\x63", 16);
    BinaryReader in(bytes);
    int32_t tag = 0, value = 0;
    float f = 0;
    ASSERT_TRUE(in.NextSection(tag));  // a single '@' starts no section
    EXPECT_EQ(tag, 5);
    ASSERT_TRUE(in.Int16(value));
    EXPECT_EQ(value, -2);
    ASSERT_TRUE(in.Float(f));
    EXPECT_EQ(f, 5.0f);
    // The last tag is cut short: no section, and nothing more to read.
    EXPECT_FALSE(in.NextSection(tag));
    EXPECT_FALSE(in.Int16(value));
    EXPECT_FALSE(in.NextSection(tag));
}

TEST(BinaryReaderTest, CountedTexts)
{
    char16_t field[4];
    {
        // 16-bit units: what does not fit is read and dropped.
        const QByteArray bytes(
            "\x05\x00"
            "A\x00"
            "B\x00"
            "C\x00"
            "D\x00"
            "E\x00"
            "\x01\x00",
            14);
        BinaryReader in(bytes);
        // The count 5 asks for five units, but a field of 4 holds three and its NUL, so "ABC" is
        // kept, "D" and "E" are consumed, and the next read starts at 01 00.
        ASSERT_TRUE(in.WideCountedText(field, 4));
        EXPECT_EQ(std::u16string(field), u"ABC");
        int32_t next = 0;
        ASSERT_TRUE(in.Int16(next));
        EXPECT_EQ(next, 1);
    }
    const struct {
        QByteArray bytes;
        TextEnd end;
        bool ok;
        std::u16string text;
    } cases[] = {
        {QByteArray("\x03\x00"
                    "ab\xe4",
                    5),
         TextEnd::Nul,
         true,
         u"ab\u00e4"},
        {QByteArray("\x03\x00"
                    "a\nb",
                    5),
         TextEnd::NulOrLineEnd,
         true,
         u"a"},
        {QByteArray("\x03\x00"
                    "a\0b",
                    5),
         TextEnd::Nul,
         true,
         u"a"},
        {QByteArray("\x04\x00"
                    "abcd",
                    6),
         TextEnd::Nul,
         false,
         {}},  // does not fit
        {QByteArray("\x04\x00"
                    "abc",
                    5),
         TextEnd::Nul,
         false,
         {}},                                                  // cut short
        {QByteArray("\xff\xff", 2), TextEnd::Nul, false, {}},  // negative count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        BinaryReader in(c.bytes);
        // A known "?" goes in before each case, so a passing text cannot be left over from the
        // case before.
        field[0] = u'?';
        field[1] = 0;
        EXPECT_EQ(in.ByteCountedText(field, 4, c.end), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::u16string(field), c.text);
        }
    }
}

TEST(BinaryReaderTest, TeamMembersOutsideThePlacesAreEmptied)
{
    TeamRecord team{};
    const int32_t slots[5] = {1, 396, 397, -1, 5};
    const int32_t groups[5] = {0, 5, 2, 3, 6};
    for (int m = 0; m < 5; ++m) {
        team.MemberSlot[m] = slots[m];
        team.MemberGroup[m] = groups[m];
    }
    // Slots 1 and 396 stay. From the member with slot 397 on, every member is emptied, the later
    // one with slot 5 included, and its group is zeroed along with the slot.
    EmptyMembersOutsideTable(team);
    EXPECT_EQ(std::vector<int32_t>(team.MemberSlot, team.MemberSlot + 5), (std::vector<int32_t>{1, 396, 0, 0, 0}));
    EXPECT_EQ(std::vector<int32_t>(team.MemberGroup, team.MemberGroup + 5), (std::vector<int32_t>{0, 5, 0, 0, 0}));
}

}  // namespace
