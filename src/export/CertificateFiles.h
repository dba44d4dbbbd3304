#pragma once
// Data files for certificates printed outside the program: the best archers of every class
// (".ude") and the best teams of the chosen team classes (".udm"). 8-bit text, one record a
// line ending in CR LF, fields separated by a tab or ';' (CertSeparator), header line first.
#include <QString>

class QIODevice;

// Appends the records of class `classCode` to an open file: its best CertPlacesPerClass
// archers who have scored, of group `group` (1..6) or of all groups (0), ranked as the
// class result list ranks them. Returns false when a write failed.
bool WriteClassCertificateData(const wchar_t* className, int classCode, QIODevice& file, int group);

// Appends the records of team class `teamClassCode`: its best CertPlacesPerTeamClass teams,
// each with its counted members. Returns false when a write failed.
bool WriteTeamClassCertificateData(const wchar_t* teamClassName, int teamClassCode, QIODevice& file);

// The separator byte of the certificate files and the text export (a value other than 0 or
// 1 of an edited settings file counts as 0, the tab).
char CertSeparatorByte();

// Whole files: header line and the records of every class (every chosen team class).
// The file is written completely or not at all; false when it could not be.
bool WriteIndividualCertificateFile(const QString& path, int group);
bool WriteTeamCertificateFile(const QString& path);

// The two menu commands of the main window after their choices: the save dialog, the file,
// and a "Fehler" box when it cannot be written. Cancelling writes nothing.
void SaveIndividualCertificateFile(int group);
void SaveTeamCertificateFile();
