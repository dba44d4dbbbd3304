/*
 * Reads BIFF records from a stream held in memory. ReadRecord decodes a little-endian header and
 * checks that the body fits in the stream. RecordBytes walks one record's body front to back, and
 * may carry on into the CONTINUE records that follow it. Each fixed-size read goes byte by byte
 * through Available, so such a value may straddle a record boundary; Bytes stays within the
 * current record, and Characters handles the boundary itself.
 */
#include "platform/BiffRecords.h"

#include <algorithm>
#include <cstring>

namespace platform::biff {

namespace {

constexpr size_t RecordHeaderSize = 4;

uint32_t ByteAt(const std::string& s, size_t at) { return static_cast<unsigned char>(s[at]); }

}  // namespace

bool ReadRecord(const std::string& stream, size_t at, Record& record)
{
    // The check subtracts instead of adding, so a huge `at` cannot overflow. When `at` equals the
    // size it passes the first test and then fails for lack of four bytes.
    if (at > stream.size() || stream.size() - at < RecordHeaderSize)
        return false;
    record.type = static_cast<uint16_t>(ByteAt(stream, at) | ByteAt(stream, at + 1) << 8);
    record.length = ByteAt(stream, at + 2) | ByteAt(stream, at + 3) << 8;
    record.body = at + RecordHeaderSize;
    // Some writers go past BIFF8's 8224 bytes (a long label in one record): the record's
    // own length, held to the stream, is the bound.
    return record.length <= stream.size() - record.body;
}

RecordBytes::RecordBytes(const std::string& stream, const Record& record, bool withContinues)
    : stream_(stream), withContinues_(withContinues), at_(record.body), end_(record.End())
{
}

bool RecordBytes::NextRecord()
{
    Record next;
    // Only a CONTINUE record that starts exactly at the current end carries the run on; any other
    // type, or a record that runs off the stream, ends it.
    if (!withContinues_ || !ReadRecord(stream_, end_, next) || next.type != Continue)
        return false;
    at_ = next.body;
    end_ = next.End();
    return true;
}

bool RecordBytes::Available()
{
    // A CONTINUE record may be empty: go on to the one after it.
    while (at_ == end_)
        if (!NextRecord())
            return false;
    return true;
}

bool RecordBytes::Byte(uint32_t& value)
{
    if (!Available())
        return false;
    value = ByteAt(stream_, at_++);
    return true;
}

bool RecordBytes::U16(uint32_t& value)
{
    uint32_t low = 0, high = 0;
    if (!Byte(low) || !Byte(high))
        return false;
    // Low byte first: 0x34 followed by 0x12 gives 0x1234.
    value = low | high << 8;
    return true;
}

bool RecordBytes::U32(uint32_t& value)
{
    uint32_t low = 0, high = 0;
    if (!U16(low) || !U16(high))
        return false;
    value = low | high << 16;
    return true;
}

bool RecordBytes::Double(double& value)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        uint32_t b = 0;
        if (!Byte(b))
            return false;
        // Byte i lands at bit 8i, so the eight bytes make the double's little-endian bit pattern,
        // which memcpy copies into `value`.
        bits |= uint64_t{b} << (8 * i);
    }
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool RecordBytes::Skip(uint64_t count)
{
    while (count > 0) {
        if (!Available())
            return false;
        // Takes whatever is smaller, the rest of the current record or the rest of `count`, so one
        // skip may span several CONTINUE records.
        const size_t taken = static_cast<size_t>(std::min<uint64_t>(count, end_ - at_));
        at_ += taken;
        count -= taken;
    }
    return true;
}

bool RecordBytes::Bytes(uint32_t count, std::string& out)
{
    out.clear();
    if (count > end_ - at_)
        return false;  // 8-bit strings never go on in a CONTINUE record
    out.assign(stream_, at_, count);
    at_ += count;
    return true;
}

bool RecordBytes::Characters(uint32_t count, bool wide, QString& out)
{
    // The reservation is capped at the stream's size, so a damaged count cannot ask for more room
    // than that.
    out.reserve(out.size() + static_cast<qsizetype>(std::min<size_t>(count, stream_.size())));
    while (count > 0) {
        if (at_ == end_) {
            if (!NextRecord() || at_ == end_)
                return false;
            // A continuing record begins with a flags byte, not a character. Its bit 0 sets the
            // width for the rest of the string.
            wide = ByteAt(stream_, at_++) & 0x01;
        }
        const size_t size = wide ? 2 : 1;
        // Only whole characters are read. With 5 bytes left and wide characters, fit is 2; the odd
        // byte left over then fails the next round while `count` is still above zero.
        const size_t fit = std::min<size_t>((end_ - at_) / size, count);
        if (fit == 0)
            return false;  // half a character before the record's end
        for (size_t i = 0; i < fit; ++i, at_ += size)
            out.append(QChar(static_cast<char16_t>(wide ? ByteAt(stream_, at_) | ByteAt(stream_, at_ + 1) << 8
                                                        : ByteAt(stream_, at_))));
        count -= static_cast<uint32_t>(fit);
    }
    return true;
}

}  // namespace platform::biff
