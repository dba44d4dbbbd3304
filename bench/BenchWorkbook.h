#pragma once
// The Excel workbooks the benchmarks read and show.
#include <QString>

class QTemporaryDir;

// An Excel target table of three archers whose used range still reaches row 65536, column
// 256, through one stray cell in the sheet's last cell. Written as "exceltab.xls" in `dir`;
// returns its path.
QString SparseWorkbook(const QTemporaryDir& dir);

// A sheet of 65536 rows with one number in each, all in column `column` (0 is A, 255 is
// IV): a sheet whose filled cells are the same and whose used range is one column or 256.
// Written as "spalte<column>.xls" in `dir`; returns its path.
QString OneCellPerRowWorkbook(const QTemporaryDir& dir, int column);
