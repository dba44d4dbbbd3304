#pragma once
// Exports of the registered archers for spreadsheet programs, and list files as web pages.
#include "export/XlsWorkbook.h"

#include <QByteArray>
#include <QString>

// Text table of every occupied place of every group, in place order: name, club, country,
// class number, class name, total, separated by the certificate separator, UTF-16LE without
// byte-order mark, lines ending in CR LF. Each tested place's status is brought in line with
// its contents. Writes the file completely or not at all; false when it could not.
bool ExportResultsText(const QString& path);

// The sheet of the Excel export: the header row, then every place whose status is above 0
// of every group (places 1 to the group's count), sorted by class number ascending and,
// within a class, by total descending.
XlsRows ResultSheetRows();
// Writes ResultSheetRows() as a workbook, replacing the file. False when it could not.
bool ExportResultsSheet(const QString& path);

// The HTML page of a list file's text (8-bit, as read): a head with the title
// "Turnierergebnisse " + baseName, the text inside <PRE> with the German umlauts and ß as
// entities and '&', '<', '>' escaped, CR LF line ends, no line end after the closing tag.
QByteArray ListToHtml(const QByteArray& listText, const QString& baseName);

// The export dialog's OK: xlsFormat chooses the sorted workbook, else the text table. Asks
// for the file; a "Fehler" box when it cannot be written.
void RunResultExport(bool xlsFormat);
// "Liste nach HTML": asks for a list file and the page's name and converts.
void RunListToHtml();
