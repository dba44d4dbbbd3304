#pragma once
// BIFF records put together by hand, for workbooks the program's writer never makes: Excel 5
// (BIFF5), formulas, RK numbers, dates, strings spread over CONTINUE records, damage.
// Everything little-endian; no Qt, so that the fuzz seeds use it too.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace biffbuild {

inline std::string U8(uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }

inline std::string U16(uint32_t v) { return U8(v) + U8(v >> 8); }

inline std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

inline std::string F64(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return U32(static_cast<uint32_t>(bits)) + U32(static_cast<uint32_t>(bits >> 32));
}

inline std::string Record(uint16_t type, const std::string& body)
{
    return U16(type) + U16(static_cast<uint32_t>(body.size())) + body;
}

// Row, column and XF index: the start of every cell record.
inline std::string Cell(uint32_t row, uint32_t column, uint32_t xf = 0) { return U16(row) + U16(column) + U16(xf); }

// A BIFF8 string of one byte a character (U+0000 to U+00FF), its count in `countBytes` bytes.
inline std::string Text8(const std::string& latin1, int countBytes = 2)
{
    const auto count = static_cast<uint32_t>(latin1.size());
    return (countBytes == 1 ? U8(count) : U16(count)) + U8(0) + latin1;
}

// A BIFF8 string of two bytes a character.
inline std::string Text16(const std::u16string& text, int countBytes = 2)
{
    const auto count = static_cast<uint32_t>(text.size());
    std::string s = (countBytes == 1 ? U8(count) : U16(count)) + U8(1);
    for (const char16_t c : text)
        s += U16(c);
    return s;
}

// A BIFF5 string: the count and the bytes in the workbook's code page.
inline std::string Text5(const std::string& bytes, int countBytes = 2)
{
    const auto count = static_cast<uint32_t>(bytes.size());
    return (countBytes == 1 ? U8(count) : U16(count)) + bytes;
}

constexpr uint32_t Biff5 = 0x0500;
constexpr uint32_t Biff8 = 0x0600;

inline std::string Bof(uint32_t version, uint32_t substream)
{
    std::string body = U16(version) + U16(substream) + U16(0x0DBB) + U16(0x07CC);
    if (version == Biff8)
        body += U32(0) + U32(6);
    return Record(0x0809, body);
}

inline std::string Eof() { return Record(0x000A, std::string()); }

// A sheet of a workbook: its type in the sheet list (0 a worksheet or dialog sheet, 1 a
// macro sheet, 2 a chart, 6 a module), the type of its substream in its BOF record (0x0010 a
// worksheet or dialog sheet, 0x0020 a chart, 0x0040 a macro sheet, 0x0006 a module) and the
// records between its BOF and its EOF.
struct Sheet {
    uint32_t listType = 0;
    uint32_t substream = 0x0010;
    std::string records;
};

// A workbook stream of the sheets named "Tabelle1", "Tabelle2" and so on, in order: the
// globals (BOF, `globals`, the sheet list, `afterSheetList` such as the shared strings, EOF),
// then each sheet (BOF, its records, EOF).
inline std::string WorkbookOfSheets(uint32_t version, const std::string& globals, const std::vector<Sheet>& sheets,
                                    const std::string& afterSheetList = std::string())
{
    std::vector<std::string> names;
    size_t listSize = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string name = "Tabelle" + std::to_string(i + 1);
        names.push_back(version == Biff8 ? Text8(name, 1) : Text5(name, 1));
        listSize += 4 + 6 + names.back().size();
    }
    const std::string head = Bof(version, 0x0005) + globals;
    size_t sheetAt = head.size() + listSize + afterSheetList.size() + 4;
    std::string sheetList;
    std::string body;
    for (size_t i = 0; i < sheets.size(); ++i) {
        sheetList += Record(0x0085, U32(static_cast<uint32_t>(sheetAt)) + U8(0) + U8(sheets[i].listType) + names[i]);
        const std::string sheet = Bof(version, sheets[i].substream) + sheets[i].records + Eof();
        body += sheet;
        sheetAt += sheet.size();
    }
    return head + sheetList + afterSheetList + Eof() + body;
}

// A workbook stream of one worksheet named "Tabelle1" that holds `sheet`.
inline std::string Workbook(uint32_t version, const std::string& globals, const std::string& sheet,
                            const std::string& afterSheetList = std::string())
{
    return WorkbookOfSheets(version, globals, {{0, 0x0010, sheet}}, afterSheetList);
}

}  // namespace biffbuild

namespace biffbuild {

// A LABEL record that claims 65535 characters and holds 20: a reader that trusts the count
// reads 64 KB past the record. `version` 4 gives the whole file of an Excel 4 sheet (no
// compound file, 42 bytes), 5 a BIFF5 workbook stream.
inline std::string OverlongLabel(int version)
{
    const std::string label = Record(0x0204, Cell(0, 0) + U16(65535) + "Verein;Name;Vorname;");
    if (version == 4)
        return Record(0x0409, U16(0) + U16(0x0010) + U16(0)) + label;
    return Workbook(Biff5, "", label);
}

}  // namespace biffbuild
