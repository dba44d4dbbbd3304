#pragma once
// The line layouts of the table files as the readers take them: the header line of a
// tournament type and its number lists in "zormturn.", and the line "number  \"text\"" of
// the base tables "zormdist.", "zormklae." and "zormklam.". The table-set readers and the
// table editor read through these, so that both take a file the same way; where the editor
// reads differently, the caller says so.
#include "tables/TableText.h"

#include <QString>
#include <cstdint>

namespace tabletext {

// Scanned "%c%2d": whether the line is the header line of type `typeNo` ("#" and the number).
bool IsTypeHeaderOf(const QString& line, int typeNo);

// Reads lines of at most 89 characters up to the header line of `typeNo`, which is left in
// `line`. False when the file has no such line.
bool FindTypeHeader(TableText& file, int typeNo, QString& line);

// Scans "%d%d%d%d%d%d%d %c" from position 40 of a header line into the seven counts (rounds,
// arrows, classes, team classes, team size, counted members, highest arrow value) and the
// extra-scoring code. Blanks before each value are skipped; where the scan stops, the values
// from there on keep what they had.
void ScanTypeHeaderValues(const QString& line, int32_t* const (&counts)[7], char16_t& extraScoringChar);

// Reads the three number lists after a header line: `classCount` class numbers, as many
// distance-set numbers, `teamClassCount` team-class numbers. Entries that the file does not
// give keep what they had.
void ReadTypeNumberLists(TableText& file, int classCount, int32_t* classCodes, int32_t* distanceCodes,
                         int teamClassCount, int32_t* teamClassCodes);

// Which base-table lines are passed over: the set readers and the editor's grids pass over
// lines shorter than three characters (line end counted); the editor's copies of the type
// path count every line, so an empty line ends the reading as a line without a double quote.
enum class ShortLines { PassOver, Count };

// Reads the next base-table line (at most 89 characters): its number scanned "%d" from the
// start into `number`, its text between the first and the second double quote (or from the
// first to the line end). False at the end of the file and at a line with no double quote,
// which ends the reading. A line that does not begin with a number leaves `number` as the
// line before it gave it.
bool ReadBaseTableLine(TableText& file, ShortLines shortLines, int& number, QString& text);

}  // namespace tabletext
