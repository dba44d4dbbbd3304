/*
 * Turns the strings of BIFF records into text. CodePage decides once, when it is built, how BIFF5
 * bytes become text: ISO 8859-1 byte for byte, the Windows-1252 table below, or a Qt decoder found
 * by name. StringReader reads BIFF5 strings through that CodePage, and reads BIFF8 strings by
 * their flags byte from the RecordBytes cursor. SetCodePage replaces the CodePage, so it must come
 * before the strings it applies to.
 */
#include "platform/BiffStrings.h"

namespace platform::biff {

namespace {

// Windows-1252 differs from ISO 8859-1 only in 0x80 to 0x9F; its five unassigned bytes keep
// their own value, as Windows converts them.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr uint32_t Latin1CodePage = 28591;
// ASCII, "UTF-16" (which no BIFF5 string is) and Excel's own number for Windows-1252: the
// 8-bit strings are read as Windows-1252.
constexpr uint32_t ReadAsWindows1252[] = {367, 1200, 1252, 20127, 32769};
// Excel's numbers for the Macintosh Roman character set.
constexpr uint32_t MacRoman[] = {10000, 32768};

// A linear scan of any range of numbers.
bool OneOf(uint32_t number, const auto& list)
{
    for (const uint32_t n : list)
        if (n == number)
            return true;
    return false;
}

}  // namespace

CodePage::CodePage(uint32_t number)
{
    if (number == Latin1CodePage) {
        kind_ = Kind::Latin1;
        return;
    }
    // Returns with kind_ left at its default, Windows1252.
    if (OneOf(number, ReadAsWindows1252))
        return;
    const QString digits = QString::number(number);
    // The names are tried in order and an empty one is skipped: 10000 tries "macintosh", then
    // "windows-10000", then "cp10000". When no decoder is valid, kind_ stays Windows1252.
    const QString names[] = {OneOf(number, MacRoman) ? QStringLiteral("macintosh") : QString(),
                             QStringLiteral("windows-") + digits,
                             QStringLiteral("cp") + digits};
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid()) {
            decoder_ = std::move(decoder);
            kind_ = Kind::Decoder;
            return;
        }
    }
}

QString CodePage::Decode(const std::string& bytes)
{
    if (kind_ == Kind::Decoder) {
        // Without the reset, a multibyte sequence cut off at the end of one string would run on
        // into the next string.
        decoder_.resetState();
        return decoder_.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only Windows1252 maps 0x80 to 0x9F through the table: byte 0x85 takes entry 5. Latin1
        // keeps every byte as its own code point.
        text[static_cast<qsizetype>(i)] =
            QChar(kind_ == Kind::Windows1252 && b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char16_t{b});
    }
    return text;
}

bool StringReader::Read(RecordBytes& bytes, int countBytes, QString& text)
{
    // Cleared first, so a failure before the characters are read returns an empty text.
    text.clear();
    uint32_t count = 0;
    if (!(countBytes == 1 ? bytes.Byte(count) : bytes.U16(count)))
        return false;
    if (!biff8_) {
        std::string raw;
        if (!bytes.Bytes(count, raw))
            return false;
        text = codePage_.Decode(raw);
        return true;
    }
    uint32_t flags = 0;
    if (!bytes.Byte(flags))
        return false;
    uint32_t runs = 0;
    uint32_t extension = 0;
    if ((flags & 0x08) && !bytes.U16(runs))
        return false;
    if ((flags & 0x04) && !bytes.U32(extension))
        return false;
    // The sum is taken in 64 bits because 4 × 65535 runs plus an extension size of up to 2^32−1
    // would wrap in 32 bits. For example, 3 runs and a 10-byte extension skip 22 bytes, after the
    // characters.
    constexpr uint64_t RunSize = 4;
    return bytes.Characters(count, flags & 0x01, text) && bytes.Skip(RunSize * runs + extension);
}

}  // namespace platform::biff
