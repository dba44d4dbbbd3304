/*
 * Bytes appends little-endian values to one QByteArray through chained calls, and each builder
 * assembles a file from such pieces. MainFile and GroupFile return FileParts, which keep the
 * header apart from the sections, each section starting with the marker that Bytes::Section
 * writes. A case changes a part through Section, CutInside or SetI16 and then writes the files
 * with WriteOldFiles, which joins each FileParts into one byte array. Nothing here reads files;
 * every value is built in memory.
 */
#pragma once
// Old-format tournament files (".tdt" main file, ".grN" group files) built byte by byte, for
// the tests of their reader and of the conversion command: a main file of two groups with
// teams and classes, and two group files that go with it. Each file is kept as its header
// and its sections, so that a case can damage or replace one part.
#include "data/TargetLabels.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace testsupport::oldformat {

// Each method appends to b and returns *this, so one expression can build a whole section and end
// with .b.
struct Bytes {
    QByteArray b;
    // Low byte first, and only the low 16 bits are kept: I16(400) appends 0x90 0x01, and I16(-1)
    // appends 0xFF 0xFF.
    Bytes& I16(int v)
    {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
        return *this;
    }
    Bytes& Byte(int c)
    {
        b.append(static_cast<char>(c));
        return *this;
    }
    // A fixed 8-bit field of `size` bytes (Latin-1), padded with NULs.
    Bytes& Field(const QString& text, int size, char pad = '\0')
    {
        // A longer text is cut to size. A shorter one is filled with pad, so Field("TST", 4) gives
        // "TST\0".
        QByteArray t = text.toLatin1().left(size);
        t.append(QByteArray(size - t.size(), pad));
        b.append(t);
        return *this;
    }
    Bytes& Counted(const QString& text)
    {
        // A 16-bit length followed by the bytes with no padding: " 18" becomes 03 00 followed by
        // three bytes.
        I16(static_cast<int>(text.toLatin1().size()));
        b.append(text.toLatin1());
        return *this;
    }
    Bytes& Float(float f)
    {
        // The float's bit pattern is copied and written low byte first, so the bytes do not depend
        // on the host's byte order.
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Section(int tag)
    {
        // "@@" then the tag as I16, so tag 11 becomes "@@" 0B 00. FileParts::Section finds a
        // section by these bytes 2 and 3.
        b.append("@@", 2);
        return I16(tag);
    }
};

// A file as its header and its sections, so that cases can change one part.
struct FileParts {
    QByteArray header;
    std::vector<QByteArray> sections;

    QByteArray& Section(int tag)
    {
        // Returns the first section whose bytes 2 and 3 match the marker layout. When no section
        // matches it throws, so a case that names a missing tag fails rather than changing
        // nothing.
        for (QByteArray& s : sections)
            if (static_cast<unsigned char>(s[2]) == tag && s[3] == 0)
                return s;
        throw std::logic_error("no such section");
    }
    // Cuts the file `n` bytes into the section with `tag`.
    void CutInside(int tag, qsizetype keep)
    {
        // Checks only byte 2. The cut counts from the section's first byte, so keep 4 leaves just
        // the marker. All later sections are dropped. Without a match the parts stay unchanged.
        for (size_t i = 0; i < sections.size(); ++i)
            if (static_cast<unsigned char>(sections[i][2]) == tag) {
                sections[i].truncate(keep);
                sections.resize(i + 1);
                return;
            }
    }
    QByteArray Join() const
    {
        // The header first, then the sections in their current order.
        QByteArray all = header;
        for (const QByteArray& s : sections)
            all += s;
        return all;
    }
};

inline void SetI16(QByteArray& b, int offset, int v)
{
    // Overwrites two bytes low byte first. The offset must lie inside b, with room for both bytes.
    b[offset] = static_cast<char>(v & 0xFF);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline QByteArray ClassTexts(const QString& firstName)
{
    // A tag-11 section shaped like the one in MainFile: five counted texts, the third being
    // firstName.
    return Bytes{}
        .Section(11)
        .Counted(QStringLiteral(" 18"))
        .Counted(QStringLiteral(" 18"))
        .Counted(firstName)
        .Counted(QStringLiteral("B"))
        .Counted(QStringLiteral("M"))
        .b;
}

// A tag-3 section holding one counted text, the same shape as the one GroupFile writes.
inline QByteArray ExtraText(const QString& text) { return Bytes{}.Section(3).Counted(text).b; }

inline QByteArray OldListHeader(const QString& title, const QString& discipline)
{
    // Fixed widths of 31×4, 54, 50 and 45×3 bytes, 363 in all. The fifth field is padded with 'Z',
    // not NUL.
    return Bytes{}
        .Field(title, 31)
        .Field(QStringLiteral("Halle"), 31)
        .Field(QStringLiteral("12.01.1999"), 31)
        .Field(QStringLiteral("Kassel"), 31)
        .Field(QStringLiteral("NICHT"), 54, 'Z')  // not used
        .Field(discipline, 50)
        .Field(QStringLiteral("Einschießen 9:00"), 45)
        .Field(QStringLiteral("Bogenkontrolle 8:30"), 45)
        .Field(QStringLiteral("Start 9:30"), 45)
        .b;
}

inline FileParts MainFile()
{
    FileParts f;
    // Nine I16 values follow the 4-byte field, so the header is 2+2+4+18 = 26 bytes.
    f.header = Bytes{}
                   .I16(7)   // type number
                   .I16(75)  // version
                   .Field(QStringLiteral("TST"), 4)
                   .I16(2)  // groups
                   .I16(40)
                   .I16(8)
                   .I16(0)
                   .I16(0)
                   .I16(0)
                   .I16(0)
                   .I16(1)  // out of competition scoring
                   .I16(1)  // barcode cards: not taken
                   .b;
    // Bytes before a section are passed over, a single '@' among them too.
    f.sections.push_back("xy@z" + Bytes{}.Section(2).b
                         + OldListHeader(QStringLiteral("Kreismeisterschaft Müller"), QStringLiteral("FITA Halle")));
    // A section that is only its 4-byte marker.
    f.sections.push_back(Bytes{}.Section(4).b);
    f.sections.push_back(Bytes{}
                             .Section(5)
                             .I16(2)
                             .I16(30)
                             .I16(2)
                             .I16(1)
                             .I16(3)
                             .I16(3)
                             .I16(10)
                             .I16(1)
                             .I16(2)
                             .Byte('D')
                             .I16(1)
                             .I16(0)
                             .I16(1)
                             .I16(0)
                             .I16(1)
                             .b);
    f.sections.push_back(Bytes{}
                             .Section(11)
                             .Counted(QStringLiteral(" 18 18"))
                             .Counted(QStringLiteral(" 25 18"))
                             .Counted(QStringLiteral("Schützenklasse Herren"))
                             .Counted(QStringLiteral("Damenklasse"))
                             .Counted(QStringLiteral("Mannschaft Recurve"))
                             .b);
    // Five 16-bit values after the tag.
    f.sections.push_back(Bytes{}.Section(12).I16(1).I16(2).I16(10).I16(12).I16(1).b);
    // Two floats after the tag.
    f.sections.push_back(Bytes{}.Section(13).Float(12.5f).Float(8.0f).b);
    // Text follows the bare marker of a tag used nowhere else here.
    f.sections.push_back(Bytes{}.Section(50).b + "unknown");
    Bytes teams;
    // Each team record is a 16-bit number, a 36-byte name, a 4-byte field, then ten 16-bit values:
    // here five, then five more.
    teams.Section(22).I16(0).Field(QStringLiteral("Bogenfreunde I"), 36).Field(QStringLiteral("1"), 4);
    for (int slot : {1, 2, 400, 3, 0})
        teams.I16(slot);
    for (int group : {0, 0, 0, 9, 0})
        teams.I16(group);
    teams.I16(5).Field(QStringLiteral("Bogenfreunde II"), 36).Field(QStringLiteral("1"), 4);
    // The second team's first value is 37, the slot that Group1 fills with an archer.
    for (int i = 0; i < 10; ++i)
        teams.I16(i == 0 ? 37 : 0);
    // One more 16-bit value after the second team's record.
    teams.I16(999);
    f.sections.push_back(teams.b);
    // An empty tag-99 section ends both the main file and each group file built here.
    f.sections.push_back(Bytes{}.Section(99).b);
    return f;
}

inline QByteArray OldArcher(int slot, const QString& name, const QString& club, const QString& classText,
                            std::vector<int> scores = {})
{
    // The fields take 4+41+36+3+4+2 bytes, then 16 scores and their sum, 124 bytes in all.
    Bytes a;
    a.Field(SlotLabel(slot), 4).Field(name, 41).Field(club, 36).Field(QStringLiteral("D"), 3).Field(classText, 4);
    // "*" when the name holds one, as in "Schmidt, Eva*", else a blank.
    a.Field(name.contains(u'*') ? QStringLiteral("*") : QStringLiteral(" "), 2);
    // Fills up with zeros or cuts to 16 values. scores is taken by value, so the caller's vector
    // is untouched.
    scores.resize(16);
    for (int v : scores)
        a.I16(v);
    // Only the first two scores are summed: {150, 140} ends with 290.
    return a.I16(scores[0] + scores[1]).b;
}

inline FileParts GroupFile(int places, int arrowsShot, const std::vector<std::pair<int, QByteArray>>& occupied)
{
    FileParts f;
    // Three 16-bit values: 0, places, arrowsShot.
    f.header = Bytes{}.I16(0).I16(places).I16(arrowsShot).b;
    f.sections.push_back(Bytes{}.Section(2).b + OldListHeader(QStringLiteral("Gruppe Vormittag"), QStringLiteral("")));
    f.sections.push_back(Bytes{}.Section(3).Counted(QStringLiteral("Zeile 1\r\nZeile 2")).b);
    Bytes records;
    records.Section(20);
    // One record for each slot from 1 to places. Slots that are not listed get an empty record,
    // and a listed slot above places is never written.
    for (int slot = 1; slot <= places; ++slot) {
        QByteArray record = OldArcher(slot, {}, {}, {});
        // When a slot appears more than once in occupied, the last entry wins.
        for (const auto& [s, r] : occupied)
            if (s == slot)
                record = r;
        records.b += record;
    }
    // Three '#' close the records inside the tag-20 section.
    records.b += "###";
    f.sections.push_back(records.b);
    f.sections.push_back(Bytes{}.Section(99).b);
    return f;
}

inline FileParts Group1()
{
    // Slot 37 lies within the 40 places, so its archer is written.
    return GroupFile(
        40,
        36,
        {{1,
          OldArcher(
              1, QStringLiteral("Müller, Jürgen"), QStringLiteral("SV Öhringen"), QStringLiteral("10"), {150, 140})},
         {2, OldArcher(2, QStringLiteral("Schmidt, Eva*"), QStringLiteral("BSC Kassel"), QStringLiteral("12"))},
         {37, OldArcher(37, QStringLiteral("Letzter, Max"), QStringLiteral("BSC Kassel"), QStringLiteral("10"))}});
}

inline FileParts Group2()
{
    // The header says 12 places; the last occupied one is 5, so counting leaves 8.
    return GroupFile(12,
                     72,
                     {{5,
                       OldArcher(5,
                                 QStringLiteral("Fünfte, Anna"),
                                 QStringLiteral("SV Öhringen"),
                                 QStringLiteral("12"),
                                 {0, 0, 0, 0, 0, 0, 0, 0, 3})}});
}

// Writes `main` as <basePath>.tdt and the groups as <basePath>.gr1 and .gr2.
inline void WriteOldFiles(const QString& basePath, const FileParts& main, const FileParts& g1, const FileParts& g2)
{
    // The extensions come after basePath unchanged, so basePath must already end with the file's
    // stem.
    WriteBytes(basePath + QStringLiteral(".tdt"), main.Join());
    WriteBytes(basePath + QStringLiteral(".gr1"), g1.Join());
    WriteBytes(basePath + QStringLiteral(".gr2"), g2.Join());
}

}  // namespace testsupport::oldformat
