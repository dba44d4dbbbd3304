// The files the organisers already have must keep loading: a file of the first layout, kept
// as a fixture, loads with every value it was saved with, and a value that a file does not
// hold takes its default, never the value of the tournament open before.
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "support/TestSupport.h"

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

namespace {

// Every value the fixture "fixtures/EveryValue.td8" was saved with: none is its default, and
// each is told apart from its neighbours. Never change it: the fixture holds these values.
void SetEveryValue()
{
    TournamentTypeNo = 17;
    FileVersion = 80;
    SetText(TableSetCode, u"KXY");
    GroupCount = 6;
    const int32_t counts[MaxGroups] = {4, 8, 12, 8, 4, 4};
    std::copy(std::begin(counts), std::end(counts), GroupArcherCount);
    OutOfCompetitionScoring = 1;
    BarcodeCardsIssued = 1;

    auto setHeader = [](ListHeader& h, const QString& of) {
        SetText(h.Title, QStringLiteral("Titel ") + of);
        SetText(h.Subtitle, QStringLiteral("Untertitel ") + of);
        SetText(h.Date, QStringLiteral("Datum ") + of);
        SetText(h.Place, QStringLiteral("Ort ") + of);
        SetText(h.Discipline, QStringLiteral("Disziplin ") + of);
        SetText(h.Practice, QStringLiteral("Einschießen ") + of);
        SetText(h.BowCheck, QStringLiteral("Bogenkontrolle ") + of);
        SetText(h.StartTime, QStringLiteral("Start ") + of);
        SetText(h.ExtraText, QStringLiteral("Zeile 1 ") + of + QStringLiteral("\r\nZeile 2"));
    };
    setHeader(TournamentHeader, QStringLiteral("Turnier"));

    RoundCount = 3;
    ArrowsPerRound = 36;
    ClassCount = 3;
    TeamClassCount = 2;
    TeamSize = 4;
    TeamScoredCount = 3;
    MaxArrowValue = 11;
    CountryScoring = 1;
    TeamDetailCount = 7;
    ExtraScoringChar = u'X';
    Dbsv3dScoring = 1;
    for (int32_t& option : EntryOptions)
        option = 0;

    const char16_t* distances[] = {u" 90 70 50 30", u" 70 60 50 30", u" 18 18"};
    const char16_t* names[] = {u"Recurve Herren", u"Compound Damen", u"Blankbogen Schüler männl.A"};
    const int32_t distanceCodes[] = {4, 7, -9};
    const int32_t codes[] = {10, 21, 312};
    const float fees[] = {12.5f, 8.75f, 0.5f};
    for (int i = 0; i < ClassCount; ++i) {
        SetText(ClassDistanceText[i], distances[i]);
        SetText(ClassName[i], names[i]);
        ClassDistanceCode[i] = distanceCodes[i];
        ClassCode[i] = codes[i];
        ClassStartFee[i] = fees[i];
    }
    SetText(ClassDistanceText[ClassCount], u" ");
    SetText(ClassName[ClassCount], u" ");
    SetText(TeamClassName[0], u"Recurve Mannschaft");
    SetText(TeamClassName[1], u"Compound Mannschaft");
    SetText(TeamClassName[TeamClassCount], u" ");
    TeamClassCode[0] = 1;
    TeamClassCode[1] = 2;
    ClassNamesAllocated = 1;

    const struct {
        int index;
        const char16_t* name;
        const char16_t* classText;
        int slots[5], groups[5];
    } teams[] = {
        {0, u"BSC Nord 1", u"1", {1, 2, 5, 6, 3}, {0, 0, 1, 1, 0}},
        {41, u"SV Süd", u"2", {3, 7, 1, 2, 4}, {2, 2, 5, 4, 3}},
        {98, u"Letzte Mannschaft", u"2", {8, 4, 9, 10, 11}, {1, 3, 2, 2, 2}},
    };
    for (const auto& t : teams) {
        TeamRecord& team = Teams[t.index];
        SetText(team.Name, t.name);
        SetText(team.ClassText, t.classText);
        for (int m = 0; m < 5; ++m) {
            team.MemberSlot[m] = t.slots[m];
            team.MemberGroup[m] = t.groups[m];
        }
    }

    for (int g = 1; g <= MaxGroups; ++g) {
        setHeader(GroupHeaders[g - 1], QStringLiteral("Gruppe %1").arg(g));
        for (int slot = 1; slot <= GroupArcherCount[g - 1]; ++slot) {
            ArcherRecord& a = Archers[ArcherIndex(g, slot)];
            const bool guest = slot % 3 == 0;
            SetText(a.Name, QStringLiteral("Name %1-%2, Vorname%3").arg(g).arg(slot).arg(guest ? "*" : ""));
            SetText(a.Club, QStringLiteral("Verein %1").arg(g));
            SetText(a.ClassText, QString::number(codes[slot % 3]));
            SetText(a.Country, slot % 2 ? u"DE" : u"AT");
            SetText(a.Marker, guest ? u"*" : u" ");
            a.Status = slot % 4 ? StatusPresent : StatusRegistered;
            for (int r = 0; r < 4; ++r) {
                a.RoundScore[r] = 1000 * g + 10 * slot + r;
                a.RoundHits[r] = 100 * g + slot + r;
                a.RoundCountA[r] = 10 * g + r;
                a.RoundCountB[r] = g + slot + r;
            }
            a.EnteredTotal = 10000 * g + slot;
        }
    }
}

QString FixturePath() { return testsupport::TestDataDir() + QStringLiteral("/data/fixtures/EveryValue.td8"); }

std::unique_ptr<TournamentFileData> Defaults()
{
    auto data = std::make_unique<TournamentFileData>();
    SetTournamentDefaults(*data);
    return data;
}

std::unique_ptr<TournamentFileData> InMemory()
{
    auto data = std::make_unique<TournamentFileData>();
    CaptureTournamentData(*data);
    return data;
}

// Compares every value of the field list, also one added after the fixture was made.
void ExpectEveryValue(const TournamentFileData& actual, const TournamentFileData& expected)
{
    const auto check = [](const char* name, const void* a, const void* b, size_t size) {
        const auto* x = static_cast<const unsigned char*>(a);
        const auto* y = static_cast<const unsigned char*>(b);
        const auto at = std::mismatch(x, x + size, y).first - x;
        if (at != static_cast<std::ptrdiff_t>(size))
            ADD_FAILURE() << name << " differs from the expected value at byte " << at << " of " << size;
    };
#define EXPECT_SAME_VALUE(where, how, byDefault, newTournament, global) \
    check(#global, &actual.global, &expected.global, sizeof actual.global);
    TOURNAMENT_FILE_FIELDS(EXPECT_SAME_VALUE)
#undef EXPECT_SAME_VALUE
}

class TournamentFileLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetProgramState(); }
};

// The organisers' files were written in the first layout. The fixture, one such file with
// every value set, loads with each value it was saved with; a value added to the header or
// to one of its sections would shift the bytes behind it and show here.
TEST_F(TournamentFileLayoutTest, FileOfTheFirstLayoutLoadsWithEveryValue)
{
    CommitTournamentData(*Defaults());
    SetEveryValue();
    const auto saved = InMemory();

    testsupport::ResetProgramState();
    ClearTournamentData();
    ASSERT_EQ(LoadTournamentFile(FixturePath()), LoadOk);
    EXPECT_TRUE(testsupport::Boxes().shown.empty());
    ExpectEveryValue(*InMemory(), *saved);
    // A few of them by name, as the lists and dialogs read them.
    EXPECT_EQ(TournamentTypeNo, 17);
    EXPECT_EQ(ToQString(TableSetCode), QStringLiteral("KXY"));
    EXPECT_EQ(GroupArcherCount[2], 12);
    EXPECT_EQ(TeamDetailCount, 7);
    EXPECT_EQ(ExtraScoringChar, u'X');
    EXPECT_EQ(Dbsv3dScoring, 1);
    EXPECT_EQ(ToQString(ClassName[2]), QStringLiteral("Blankbogen Schüler männl.A"));
    EXPECT_EQ(ToQString(ClassDistanceText[0]), QStringLiteral(" 90 70 50 30"));
    EXPECT_EQ(ClassStartFee[1], 8.75f);
    EXPECT_EQ(ToQString(Teams[98].Name), QStringLiteral("Letzte Mannschaft"));
    EXPECT_EQ(ToQString(GroupHeaders[5].Title), QStringLiteral("Titel Gruppe 6"));
    EXPECT_EQ(Archers[ArcherIndex(6, 4)].EnteredTotal, 60004);
}

// A value that a file does not hold takes its default, never the value of the tournament
// loaded before it.
TEST_F(TournamentFileLayoutTest, ValuesAFileLacksTakeTheirDefaultsNotThoseOfTheTournamentBefore)
{
    ASSERT_EQ(LoadTournamentFile(FixturePath()), LoadOk);
    // The header and one empty group, and none of the other sections.
    QByteArray bytes(
        "\x05\x00"
        "P\x00"
        "DSB\0"
        "\x01\x00",
        10);
    bytes += QByteArray(2 * 6 + 2 + 2, 0);
    bytes += QByteArray("@@\x1e\x00", 4) + QByteArray(sizeof(ListHeader), 0);
    bytes += QByteArray("###@@c\x00", 8);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("knapp.td8"));
    testsupport::WriteBytes(path, bytes);

    ASSERT_EQ(LoadTournamentFile(path), LoadOk);
    auto expected = Defaults();
    expected->TournamentTypeNo = 5;
    expected->FileVersion = 80;
    SetText(expected->TableSetCode, u"DSB");
    ExpectEveryValue(*InMemory(), *expected);
    EXPECT_EQ(TeamDetailCount, 99);
    EXPECT_EQ(EntryOptions[4], 1);
    EXPECT_EQ(ClassCount, 0);
    EXPECT_EQ(TeamClassName[0][0], 0);
    EXPECT_EQ(Teams[41].MemberSlot[0], 0);
    EXPECT_EQ(GroupHeaders[5].Title[0], 0);
    EXPECT_EQ(ToQString(Archers[ArcherIndex(6, 4)].TargetLabel), QStringLiteral(" 1d"));
    EXPECT_EQ(Archers[ArcherIndex(6, 4)].EnteredTotal, 0);
}

}  // namespace
