#pragma once
// A small tournament for the participant and result lists, and a way to catch a list in a
// list file (to compare with a golden file).
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "support/Golden.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace resultsfixture {

inline void SetArcher(int group, int slot, const char16_t* name, const char16_t* club, const char16_t* classText,
                      const char16_t* country, int round1 = 0, int round2 = 0, int hits = 0, int countA = 0)
{
    ArcherRecord& a = Archers[ArcherIndex(group, slot)];
    SetText(a.Name, name);
    SetText(a.Club, club);
    SetText(a.ClassText, classText);
    SetText(a.Country, country);
    SetText(a.Marker, ToQString(a.Name).contains(u'*') ? u"*" : u" ");
    a.RoundScore[0] = round1;
    a.RoundScore[1] = round2;
    a.RoundHits[0] = hits;
    a.RoundCountA[0] = countA;
    a.Status = round1 + round2 > 0 ? StatusPresent : StatusRegistered;
}

inline void SetTeam(int index, const char16_t* name, const char16_t* classText,
                    std::initializer_list<std::pair<int, int>> members)
{
    TeamRecord& t = Teams[index];
    SetText(t.Name, name);
    SetText(t.ClassText, classText);
    int m = 0;
    for (auto [group0, slot] : members) {
        t.MemberGroup[m] = group0;
        t.MemberSlot[m] = slot;
        ++m;
    }
}

// Two groups. Group 1 (current, 10 places counted): ties in class 1, an archer of the
// unknown class 7, a registered archer without score, a club written in another case, a
// class name of 26 characters, an out-of-competition archer. Group 2: a club of 55
// archers and one more archer of "SV Adler". Teams: one complete, one with an empty member.
inline void BuildSmallTournament()
{
    testsupport::ResetProgramState();
    ClearTournamentData();
    MaxTeams = 99;
    GroupCount = 2;
    CurrentGroup = 1;
    RoundCount = 2;
    ArrowsPerRound = 30;
    MaxArrowValue = 10;
    ExtraScoringChar = u'X';
    CountryScoring = 1;
    TeamSize = 3;
    TeamScoredCount = 3;
    TeamDetailCount = 3;
    ListFont = 1;

    ClassCount = 3;
    ClassCode[0] = 1;
    ClassCode[1] = 2;
    ClassCode[2] = 3;
    SetText(ClassName[0], u"Recurve Herren");
    SetText(ClassName[1], u"Compound Damen");
    SetText(ClassName[2], u"Blankbogen Schüler männl.A");  // 26 characters
    SetText(ClassName[3], u" ");
    for (int i = 0; i < 3; ++i)
        SetText(ClassDistanceText[i], u" 70 70      ");
    TeamClassCount = 2;
    TeamClassCode[0] = 1;
    TeamClassCode[1] = 2;
    SetText(TeamClassName[0], u"Recurve");
    SetText(TeamClassName[1], u"Compound");
    SetText(TeamClassName[2], u" ");

    SetText(TournamentHeader.Title, u"Kreismeisterschaft");
    SetText(TournamentHeader.Subtitle, u"Halle");
    SetText(TournamentHeader.Date, u"14.12.2026");
    SetText(TournamentHeader.Place, u"Musterstadt");
    SetText(GroupHeaders[0].Title, u"Gruppe Vormittag");
    SetText(GroupHeaders[0].Subtitle, u"Halle");
    SetText(GroupHeaders[0].Date, u"14.12.2026");
    SetText(GroupHeaders[0].Place, u"Musterstadt");

    SetArcher(1, 1, u"Müller, Hans", u"SV Adler", u"1", u"DE", 280, 285, 60, 20);
    SetArcher(1, 2, u"Schmidt, Eva", u"SV Adler", u"2", u"AT", 290, 275, 60, 18);
    SetArcher(1,
              3,
              u"Langenscheidt-Obermaier, Maximilianus",
              u"BC Falke von 1921 Oberhausen-Rheinhausen",
              u"1",
              u"DE",
              300,
              265,
              60,
              20);
    SetArcher(1, 5, u"Unbekannt, Klaus", u"BC Falke", u"7", u"CH", 250, 0, 30, 5);
    SetArcher(1, 6, u"Weber, Anna", u"sv adler", u"3", u"DE");
    SetArcher(1, 7, u"Koch, Peter*", u"SV Adler", u"1", u"DE", 270, 260, 60, 10);
    SetArcher(1, 10, u"Zeller, Ute", u"BC Falke", u"3", u"AT", 200, 0, 30, 2);
    GroupArcherCount[0] = 12;
    CurrentGroupArcherCount = 10;

    for (int i = 1; i <= 55; ++i) {
        const QString name = QStringLiteral("Riese, Nummer %1").arg(i);
        // Totals fall by 3 from 500, with a tie every tenth archer.
        const int total = 500 - 3 * i + (i % 10 == 0 ? 3 : 0);
        SetArcher(2, i, reinterpret_cast<const char16_t*>(name.utf16()), u"Bogenclub Riesig", u"2", u"DE", total, 0);
    }
    SetArcher(2, 56, u"Hof, Lea", u"SV Adler", u"1", u"AT", 280, 285, 60, 20);
    GroupArcherCount[1] = 56;

    SetTeam(0, u"SV Adler 1", u"1", {{0, 1}, {0, 7}, {1, 56}});
    SetTeam(1, u"BC Falke", u"1", {{0, 3}, {1, 0}, {0, 5}});  // member 2 empty (slot 0)
}

// Runs `body` between the open and the close of a list file and returns the file's bytes.
inline QByteArray CatchListFile(const std::function<void()>& body)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.lst"));
    OutputMedium = MediumFile;
    platform::RecordingFileDialogsDouble().Clear();
    platform::RecordingFileDialogsDouble().answers.push_back(path);
    ListOutput(L"", 0, ListOpOpen);
    EXPECT_EQ(OutputCancelled, 0);
    body();
    ListOutput(L"", 0, ListOpClose);
    return testsupport::ReadBytes(path);
}

}  // namespace resultsfixture

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
