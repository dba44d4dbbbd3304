#pragma once
// The strings of a BIFF workbook stream: BIFF8 (Excel 97-2003) stores them as Unicode, one or
// two bytes a character; BIFF5/7 (Excel 5 and 95) one byte a character in the workbook's
// code page.
#include "platform/BiffRecords.h"

#include <QString>
#include <QStringDecoder>

#include <cstdint>

namespace platform::biff {

// Turns the 8-bit strings of a BIFF5 workbook into text, by the code page its CODEPAGE
// record names. Windows-1252 (Western European, also taken when the workbook names none or
// one that cannot be decoded) and ISO 8859-1 are decoded here; other code pages through Qt.
class CodePage {
public:
    explicit CodePage(uint32_t number = 1252);
    QString Decode(const std::string& bytes);

private:
    enum class Kind { Windows1252, Latin1, Decoder };
    Kind kind_ = Kind::Windows1252;
    QStringDecoder decoder_;
};

class StringReader {
public:
    explicit StringReader(bool biff8) : biff8_(biff8) {}
    void SetCodePage(uint32_t number) { codePage_ = CodePage(number); }

    // A string whose character count takes `countBytes` bytes (1 or 2). BIFF8: the count,
    // a byte of flags (bit 0: two bytes a character; bit 3: formatting runs follow; bit 2:
    // an extension follows), the count of runs and the extension's size where flagged, the
    // characters, then the runs and the extension, which are skipped. BIFF5: the count and
    // the bytes. False when any of it runs past what `bytes` holds.
    bool Read(RecordBytes& bytes, int countBytes, QString& text);

private:
    bool biff8_;
    CodePage codePage_;
};

}  // namespace platform::biff
