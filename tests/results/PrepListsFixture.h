#pragma once
// A small two-group tournament for the club, name and start-fee lists, and a way to run a
// preparation list into a list file.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <functional>

namespace preplists {

inline ArcherRecord& Place(int group, int slot, const char16_t* name, const char16_t* club, const char16_t* classText,
                           const char16_t* country)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    a = ArcherRecord{};
    a.Group = group;
    SetText(a.TargetLabel, SlotLabel(slot));
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
    SetText(a.Country, country);
    SetText(a.Marker, u" ");
    a.Status = StatusRegistered;
    return a;
}

// Group 1 (current): two "SV Adler" of Germany and one of Austria, "sv adler" in lower
// case, "BC Falke", a place without club in the unknown class 7, an empty place, and the
// names Müller/Mueller, Koch,/Koch-, Ärger. Group 2: one more "SV Adler" of Germany (three
// at 7.50 in all), "BC Falke", and a club name longer than its column.
inline void BuildPrepTournament()
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    GroupCount = 2;
    CurrentGroup = 1;
    CountryScoring = 1;
    ListFont = 1;
    ListAllGroups = 1;

    ClassCount = 3;
    ClassCode[0] = 1;
    ClassCode[1] = 2;
    ClassCode[2] = 3;
    SetText(ClassName[0], u"Recurve Herren");
    SetText(ClassName[1], u"Compound Damen");
    SetText(ClassName[2], u"Blankbogen Schüler männl.A");  // 26 characters
    SetText(ClassName[3], u" ");
    ClassStartFee[0] = 7.5f;
    ClassStartFee[1] = 10.0f;
    ClassStartFee[2] = 5.25f;
    ClassStartFee[3] = 0.0f;

    SetText(TournamentHeader.Title, u"Kreismeisterschaft");
    SetText(TournamentHeader.Subtitle, u"Halle");
    SetText(TournamentHeader.Date, u"14.12.2026");
    SetText(TournamentHeader.Place, u"Musterstadt");
    SetText(GroupHeaders[0].Title, u"Gruppe Vormittag");
    SetText(GroupHeaders[0].Subtitle, u"Halle");
    SetText(GroupHeaders[0].Date, u"14.12.2026");
    SetText(GroupHeaders[0].Place, u"Musterstadt");

    Place(1, 1, u"Müller, Hans", u"SV Adler", u"1", u"DE");
    Place(1, 2, u"Schmidt, Eva", u"SV Adler", u"2", u"AT");
    Place(1, 3, u"Mueller, Hans", u"BC Falke", u"1", u"DE");
    Place(1, 5, u"Ärger, Otto", u"sv adler", u"3", u"DE");
    Place(1, 6, u"Koch-Berg, Ina", u"BC Falke", u"2", u"DE");
    Place(1, 7, u"Koch, Peter", u"SV Adler", u"1", u"DE");
    Place(1, 8, u"Zeller, Ute", u"", u"7", u"DE");
    GroupArcherCount[0] = 8;
    CurrentGroupArcherCount = 8;

    Place(2, 1, u"Adler, Anna", u"SV Adler", u"1", u"DE");
    Place(2, 2, u"Berger, Max", u"Bogensportfreunde Oberhausen 1921", u"3", u"AT");
    Place(2, 3, u"Riese, Tom", u"BC Falke", u"1", u"DE");
    GroupArcherCount[1] = 3;
}

// Runs `body` with the output on a list file (the save dialog answered with a temporary
// path) and returns the file's bytes; `body` opens and closes the output itself.
inline QByteArray RunToListFile(const std::function<void()>& body)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.lst"));
    OutputMedium = MediumFile;
    platform::RecordingFileDialogsDouble().Clear();
    platform::RecordingFileDialogsDouble().answers.push_back(path);
    body();
    return testsupport::ReadBytes(path);
}

}  // namespace preplists
