/*
 * Reads the record layouts of the type file and the base tables, always from a TableText that the
 * caller has opened and positioned. FindTypeHeader advances the file to a header line,
 * ScanTypeHeaderValues takes the values out of that line, and ReadTypeNumberLists must follow
 * directly, because it reads the numbers after the header from the same file. ReadBaseTableLine is
 * called repeatedly until it returns false.
 */
#include "tables/TableRecords.h"

namespace tabletext {

bool IsTypeHeaderOf(const QString& line, int typeNo)
{
    qsizetype pos = 1;
    int number = 0;
    // The number is taken from at most two characters after '#', so "#12 …" matches type 12.
    return line.startsWith(u'#') && ScanNumber(line, pos, number, 2) && number == typeNo;
}

bool FindTypeHeader(TableText& file, int typeNo, QString& line)
{
    while (file.ReadLine(89, line)) {
        if (IsTypeHeaderOf(line, typeNo))
            return true;
    }
    return false;
}

void ScanTypeHeaderValues(const QString& line, int32_t* const (&counts)[7], char16_t& extraScoringChar)
{
    // Position 39 is where the writer's values begin, after "#nn " and the 34-character name field
    // plus a blank.
    const QString values = line.mid(39);
    qsizetype pos = 0;
    for (int32_t* count : counts) {
        if (!ScanNumber(values, pos, *count))
            return;
    }
    // The scoring code is the first non-blank character after the seventh value.
    while (pos < values.size() && IsSpace(values.at(pos).unicode()))
        ++pos;
    if (pos < values.size())
        extraScoringChar = values.at(pos).unicode();
}

void ReadTypeNumberLists(TableText& file, int classCount, int32_t* classCodes, int32_t* distanceCodes,
                         int teamClassCount, int32_t* teamClassCodes)
{
    for (int i = 0; i < classCount; ++i)
        file.ReadNumber(classCodes[i]);
    for (int i = 0; i < classCount; ++i)
        file.ReadNumber(distanceCodes[i]);
    for (int i = 0; i < teamClassCount; ++i)
        file.ReadNumber(teamClassCodes[i]);
}

bool ReadBaseTableLine(TableText& file, ShortLines shortLines, int& number, QString& text)
{
    QString line;
    do {
        if (!file.ReadLine(89, line))
            return false;
    } while (shortLines == ShortLines::PassOver && line.size() < 3);
    qsizetype pos = 0;
    ScanNumber(line, pos, number);
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return false;
    const qsizetype close = line.indexOf(u'"', open + 1);
    text = close < 0 ? CutAtLineEnd(line.mid(open + 1)) : line.mid(open + 1, close - open - 1);
    // A text that is null comes back as an empty string, which is not null.
    if (text.isNull())
        text = QStringLiteral("");
    return true;
}

}  // namespace tabletext
