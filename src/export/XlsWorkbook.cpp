#include "export/XlsWorkbook.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Record bodies are limited to 8224 bytes; longer data goes on in CONTINUE records.
constexpr size_t MaxRecordBody = 8224;
constexpr size_t MaxRows = 65536;
constexpr size_t MaxColumns = 256;

void Put16(std::string& s, uint32_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& s, uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

void Record(std::string& out, uint16_t type, const std::string& body)
{
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(body.size()));
    out += body;
}

// An 8-bit ("compressed") BIFF8 string with a length of `lengthBytes` bytes.
std::string Biff8String(const std::string& latin1, int lengthBytes)
{
    std::string s;
    const size_t maxLength = lengthBytes == 1 ? 255 : 65535;
    const std::string text = latin1.substr(0, std::min(latin1.size(), maxLength));
    if (lengthBytes == 1)
        s.push_back(static_cast<char>(text.size()));
    else
        Put16(s, static_cast<uint32_t>(text.size()));
    s.push_back('\0');  // option flags: 8-bit characters, no rich text, no phonetics
    s += text;
    return s;
}

std::string Bof(uint16_t substreamType)
{
    std::string b;
    Put16(b, 0x0600);  // BIFF8
    Put16(b, substreamType);
    Put16(b, 0x0DBB);  // build
    Put16(b, 0x07CC);  // year
    Put32(b, 0);       // file history
    Put32(b, 0x06);    // lowest version that can read all records
    return b;
}

std::string Font()
{
    std::string b;
    Put16(b, 200);     // 10 pt in twips
    Put16(b, 0);       // options
    Put16(b, 0x7FFF);  // automatic colour
    Put16(b, 400);     // normal weight
    Put16(b, 0);       // no escapement
    b.push_back(0);    // no underline
    b.push_back(0);    // family
    b.push_back(0);    // character set
    b.push_back(0);
    b += Biff8String("Arial", 1);
    return b;
}

std::string Xf(bool style, bool borders)
{
    std::string b;
    Put16(b, 0);                                    // font 0
    Put16(b, 0);                                    // format "General"
    Put16(b, style ? 0xFFF5 : 0x0001);              // locked; style XF without parent, or cell XF of style 0
    b.push_back(0x20);                              // bottom aligned, general
    b.push_back(0);                                 // no rotation
    b.push_back(0);                                 // no indent
    b.push_back(style ? 0 : (borders ? 0x20 : 0));  // cell XF: the borders differ from the style
    uint32_t lines = 0;
    uint32_t colours = 0;
    if (borders) {
        constexpr uint32_t thin = 1;
        constexpr uint32_t black = 8;
        lines = thin | thin << 4 | thin << 8 | thin << 12 | black << 16 | black << 23;
        colours = black | black << 7;
    }
    Put32(b, lines);
    Put32(b, colours);
    Put16(b, 0x40 | 0x41 << 7);  // default pattern colours
    return b;
}

// The shared string table, split into CONTINUE records between strings.
void SharedStrings(std::string& out, const std::vector<std::string>& strings, uint32_t uses)
{
    std::string body;
    Put32(body, uses);
    Put32(body, static_cast<uint32_t>(strings.size()));
    uint16_t type = 0x00FC;  // SST
    for (const std::string& s : strings) {
        const std::string entry = Biff8String(s, 2);
        if (body.size() + entry.size() > MaxRecordBody) {
            Record(out, type, body);
            body.clear();
            type = 0x003C;  // CONTINUE
        }
        body += entry;
    }
    Record(out, type, body);
}

bool IsFinite(double v) { return v == v && v - v == 0; }

}  // namespace

std::string BuildBiff8Workbook(const XlsRows& allRows, const std::string& sheetName)
{
    const size_t rowCount = std::min(allRows.size(), MaxRows);
    size_t columnCount = 0;
    for (size_t r = 0; r < rowCount; ++r)
        columnCount = std::max(columnCount, std::min(allRows[r].size(), MaxColumns));

    // Shared strings: one entry per distinct label.
    std::vector<std::string> strings;
    std::vector<std::vector<uint32_t>> stringIndex(rowCount);
    uint32_t uses = 0;
    {
        std::vector<std::pair<std::string, uint32_t>> seen;  // sorted for lookup
        for (size_t r = 0; r < rowCount; ++r) {
            const auto& row = allRows[r];
            stringIndex[r].assign(std::min(row.size(), MaxColumns), 0);
            for (size_t c = 0; c < stringIndex[r].size(); ++c) {
                if ((row[c].isNumber && IsFinite(row[c].number)) || (!row[c].isNumber && row[c].latin1.empty()))
                    continue;
                const std::string text = row[c].latin1.substr(0, std::min<size_t>(row[c].latin1.size(), 32767));
                auto it = std::lower_bound(
                    seen.begin(), seen.end(), text, [](const auto& e, const std::string& t) { return e.first < t; });
                if (it == seen.end() || it->first != text) {
                    it = seen.insert(it, {text, static_cast<uint32_t>(strings.size())});
                    strings.push_back(text);
                }
                stringIndex[r][c] = it->second;
                ++uses;
            }
        }
    }

    // Workbook globals.
    std::string globals;
    Record(globals, 0x0809, Bof(0x0005));
    {
        std::string b;
        Put16(b, 1200);  // code page: UTF-16 (8-bit strings are ISO 8859-1)
        Record(globals, 0x0042, b);
    }
    {
        std::string b;  // WINDOW1
        Put16(b, 0);
        Put16(b, 0);
        Put16(b, 0x3000);
        Put16(b, 0x1E00);
        Put16(b, 0x0038);
        Put16(b, 0);
        Put16(b, 0);
        Put16(b, 1);
        Put16(b, 0x0258);
        Record(globals, 0x003D, b);
    }
    for (int f = 0; f < 5; ++f)  // font index 4 is never used by BIFF readers; 5 covers it
        Record(globals, 0x0031, Font());
    for (int x = 0; x < 15; ++x)
        Record(globals, 0x00E0, Xf(true, false));
    Record(globals, 0x00E0, Xf(false, true));  // XF 15: the cells
    {
        std::string b;  // STYLE "Normal", built in, XF 0
        Put16(b, 0x8000);
        b.push_back(0);
        b.push_back(static_cast<char>(0xFF));
        Record(globals, 0x0293, b);
    }
    const std::string name = Biff8String(sheetName.empty() ? std::string("Tabelle1") : sheetName, 1);
    const size_t boundSheetAt = globals.size();
    {
        std::string b;
        Put32(b, 0);     // position of the sheet's BOF, set below
        b.push_back(0);  // visible
        b.push_back(0);  // worksheet
        b += name;
        Record(globals, 0x0085, b);
    }
    SharedStrings(globals, strings, uses);
    Record(globals, 0x000A, std::string());

    // The sheet.
    std::string sheet;
    Record(sheet, 0x0809, Bof(0x0010));
    {
        std::string b;  // DIMENSIONS
        Put32(b, 0);
        Put32(b, static_cast<uint32_t>(rowCount));
        Put16(b, 0);
        Put16(b, static_cast<uint32_t>(columnCount));
        Put16(b, 0);
        Record(sheet, 0x0200, b);
    }
    constexpr uint32_t cellXf = 15;
    for (size_t r = 0; r < rowCount; ++r) {
        const auto& row = allRows[r];
        for (size_t c = 0; c < stringIndex[r].size(); ++c) {
            std::string b;
            Put16(b, static_cast<uint32_t>(r));
            Put16(b, static_cast<uint32_t>(c));
            Put16(b, cellXf);
            if (row[c].isNumber && IsFinite(row[c].number)) {
                unsigned char bytes[8];
                std::memcpy(bytes, &row[c].number, 8);  // IEEE 754, little-endian on our hosts
                b.append(reinterpret_cast<const char*>(bytes), 8);
                Record(sheet, 0x0203, b);  // NUMBER
            } else if (row[c].latin1.empty()) {
                // An empty text is a blank cell, as Excel writes one, not a shared
                // string.
                Record(sheet, 0x0201, b);  // BLANK
            } else {
                Put32(b, stringIndex[r][c]);
                Record(sheet, 0x00FD, b);  // LABELSST
            }
        }
    }
    {
        // WINDOW2 follows the cells, in the order Excel writes a sheet: grid lines,
        // headings, zero values, first sheet selected and shown.
        std::string b;
        Put16(b, 0x06B6);
        Put16(b, 0);
        Put16(b, 0);
        Put32(b, 0x40);
        Put16(b, 0);
        Put16(b, 0);
        Put32(b, 0);
        Record(sheet, 0x023E, b);
    }
    Record(sheet, 0x000A, std::string());

    const auto sheetAt = static_cast<uint32_t>(globals.size());
    for (int k = 0; k < 4; ++k)
        globals[boundSheetAt + 4 + k] = static_cast<char>((sheetAt >> (8 * k)) & 0xFF);
    return globals + sheet;
}
