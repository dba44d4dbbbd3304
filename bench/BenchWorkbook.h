#pragma once
// The Excel target table the benchmarks read and show: three archers whose used range still
// reaches row 65536, column 256, through one stray cell in the sheet's last cell.
#include <QString>

class QTemporaryDir;

// Writes it as "exceltab.xls" in `dir` and returns its path.
QString SparseWorkbook(const QTemporaryDir& dir);
