#pragma once
// The records of a BIFF workbook stream, the part of an Excel workbook (.xls) that holds its
// sheets: each a 16-bit type, a 16-bit length and that many bytes. Every read is held to the
// record it belongs to (and to the CONTINUE records that carry on a long one), so a damaged
// length or count fails the read instead of reaching beyond the record.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::biff {

// The record types the reader looks at (BIFF5/7 and BIFF8 share them).
enum RecordType : uint16_t {
    Bof = 0x0809,
    Eof = 0x000A,
    Continue = 0x003C,
    CodePageRecord = 0x0042,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Format = 0x041E,
    ExtendedFormat = 0x00E0,  // XF
    BoundSheet = 0x0085,
    SharedStrings = 0x00FC,  // SST
    Dimensions = 0x0200,
    SheetOptions = 0x0081,  // WSBOOL
    Blank = 0x0201,
    MulBlank = 0x00BE,
    Number = 0x0203,
    Rk = 0x027E,
    MulRk = 0x00BD,
    Label = 0x0204,
    LabelSst = 0x00FD,
    RichString = 0x00D6,  // RSTRING
    BoolErr = 0x0205,
    Formula = 0x0006,
    FormulaString = 0x0207,  // STRING: the text a formula gave
};

struct Record {
    uint16_t type = 0;
    size_t body = 0;    // offset of the first byte after the type and the length
    size_t length = 0;  // bytes after the type and the length
    size_t End() const { return body + length; }
};

// The record at `at`. False when its header or body runs past the stream. A body may be
// longer than the 8224 bytes of BIFF8: its own length is what it holds.
bool ReadRecord(const std::string& stream, size_t at, Record& record);

// The bytes of one record, or of a record and the CONTINUE records right after it, read front
// to back as one run. A read that would go past the last of them fails and reads nothing.
class RecordBytes {
public:
    RecordBytes(const std::string& stream, const Record& record, bool withContinues);

    bool Byte(uint32_t& value);
    bool U16(uint32_t& value);
    bool U32(uint32_t& value);
    bool Double(double& value);
    bool Skip(uint64_t count);
    // `count` bytes as they stand (an 8-bit string).
    bool Bytes(uint32_t count, std::string& out);
    // `count` characters of a BIFF8 string, appended to `out`: one byte each (U+0000 to
    // U+00FF) or two (UTF-16LE) as `wide` says. Where the characters go on in a CONTINUE
    // record, that record starts with a byte of flags again: bit 0 tells whether the rest are
    // one byte or two each.
    bool Characters(uint32_t count, bool wide, QString& out);

private:
    // Moves into the CONTINUE record after the current one; false when there is none.
    bool NextRecord();
    // Makes at least one byte readable, moving into a CONTINUE record when the current one
    // is used up.
    bool Available();

    const std::string& stream_;
    const bool withContinues_;
    size_t at_ = 0;
    size_t end_ = 0;
};

}  // namespace platform::biff
