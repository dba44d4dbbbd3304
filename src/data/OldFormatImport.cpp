/*
 * Reads an old-format tournament into the global data model: the main file's fixed header and
 * tagged sections, then each group file's header and sections. Each file is read whole into memory
 * and walked by a BinaryReader; fixed-size records go through a local buffer and their fields are
 * taken at fixed byte offsets. Counts from headers and the type-values section bound the later
 * loops and indexes, so they are range-checked before being stored. A short read or bad value
 * returns V7Refused after a "Fehler" box, keeping what was stored so far.
 */
#include "data/OldFormatImport.h"

#include "data/BinaryReader.h"
#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

constexpr int OldestReadableVersion = 70;
// Main header: type number at 0, version at 2, table set code at 4, group count at 8, one 16-bit
// place count per group from 10, a scoring value at 22, and a value at 24 that is not used.
constexpr int MainHeaderSize = 26;
constexpr int GroupHeaderSize = 6;
// TakeListHeader reads up to byte 318 + 45 = 363; bytes 124 to 177 of the old header are skipped.
constexpr int OldListHeaderSize = 363;
constexpr int OldTeamRecordSize = 60;
constexpr int OldArcherRecordSize = 124;
// ListHeader::ExtraText holds 241 UTF-16 units: 240 characters and the terminating NUL.
constexpr int ExtraTextLimit = 240;

constexpr int TagListHeader = 2;
constexpr int TagExtraText = 3;
constexpr int TagTypeValues = 5;
constexpr int TagClassTexts = 11;
constexpr int TagClassCodes = 12;
constexpr int TagStartFees = 13;
constexpr int TagPlaces = 20;
constexpr int TagTeams = 22;
constexpr int TagEnd = 99;
constexpr int TeamListEnd = 999;
constexpr int MaxTeamEntries = 99;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// An 8-bit text of a fixed field into a wide field of the data model.
template <size_t N> void TakeText(char16_t (&dst)[N], const unsigned char* src, size_t size)
{
    // N is deduced from the destination array, so each call passes the data model's own field
    // width and only the source width is written out.
    TakeByteText(dst, N, src, size);
}

using TextEnd = BinaryReader::TextEnd;

void TakeListHeader(ListHeader& h, const unsigned char* b)
{
    TakeText(h.Title, b + 0, 31);
    TakeText(h.Subtitle, b + 31, 31);
    TakeText(h.Date, b + 62, 31);
    TakeText(h.Place, b + 93, 31);
    TakeText(h.Discipline, b + 178, 50);
    TakeText(h.Practice, b + 228, 45);
    TakeText(h.BowCheck, b + 273, 45);
    TakeText(h.StartTime, b + 318, 45);
}

bool ReadListHeader(BinaryReader& in, ListHeader& h)
{
    unsigned char b[OldListHeaderSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    TakeListHeader(h, b);
    return true;
}

bool ReadTeam(BinaryReader& in, TeamRecord& t)
{
    unsigned char b[OldTeamRecordSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    TakeText(t.Name, b + 0, 36);
    TakeText(t.ClassText, b + 36, 4);
    for (int m = 0; m < 5; ++m) {
        // Member m has its slot at byte 40 + 2m and its group at 50 + 2m; the third member (m = 2)
        // is at 44 and 54.
        t.MemberSlot[m] = Int16At(b + 40 + 2 * m);
        t.MemberGroup[m] = Int16At(b + 50 + 2 * m);
    }
    EmptyMembersOutsideTable(t);
    return true;
}

bool ReadArcher(BinaryReader& in, ArcherRecord& a)
{
    unsigned char b[OldArcherRecordSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    // Status and Group are not read from the old record; they keep what the record held before.
    TakeText(a.TargetLabel, b + 0, 4);
    TakeText(a.Name, b + 4, 41);
    TakeText(a.Club, b + 45, 36);
    TakeText(a.Country, b + 81, 3);
    TakeText(a.ClassText, b + 84, 4);
    TakeText(a.Marker, b + 88, 2);
    for (int r = 0; r < 4; ++r) {
        // The four per-round arrays lie one after another, 8 bytes each: round 2 (r = 1) has its
        // score at 92, hits at 100, and counts at 108 and 116.
        a.RoundScore[r] = Int16At(b + 90 + 2 * r);
        a.RoundHits[r] = Int16At(b + 98 + 2 * r);
        a.RoundCountA[r] = Int16At(b + 106 + 2 * r);
        a.RoundCountB[r] = Int16At(b + 114 + 2 * r);
    }
    a.EnteredTotal = Int16At(b + 122);
    return true;
}

// The class sections loop over ClassCount and TeamClassCount. These hold whatever the type-values
// section or the caller left, since that section may not have come yet, so they are checked before
// any index.
bool ClassCountsValid() { return InRange(ClassCount, 0, MaxClassCount) && InRange(TeamClassCount, 0, MaxClassCount); }

void SetSentinel(char16_t* text)
{
    text[0] = u' ';
    text[1] = 0;
}

bool ReadTypeValues(BinaryReader& in)
{
    int v[9];
    for (int& x : v)
        if (!in.Int16(x))
            return false;
    unsigned char extra;
    if (!in.Bytes(&extra, 1))
        return false;
    int options[5];
    for (int& x : options)
        if (!in.Int16(x))
            return false;
    const int rounds = v[0], classes = v[2], teamClasses = v[3], teamSize = v[4], scored = v[5];
    // Values the data model cannot hold; a saved file with them could not be opened again.
    if (!InRange(rounds, 0, 4) || !InRange(classes, 0, MaxClassCount) || !InRange(teamClasses, 0, MaxClassCount)
        || !InRange(teamSize, 0, 5) || !InRange(scored, 0, 5))
        return false;
    // Nothing is stored until all fifteen values are read and the five counts checked, so a
    // failing section leaves the globals as they were.
    RoundCount = rounds;
    ArrowsPerRound = v[1];
    ClassCount = classes;
    TeamClassCount = teamClasses;
    TeamSize = teamSize;
    TeamScoredCount = scored;
    MaxArrowValue = v[6];
    CountryScoring = v[7];
    TeamDetailCount = v[8];
    ExtraScoringChar = extra;
    // An old 'D' is stored as 'X' with Dbsv3dScoring set to 1; any other character is kept as
    // read, and the flag keeps the 0 that LoadV7Tournament set.
    if (ExtraScoringChar == u'D') {
        ExtraScoringChar = u'X';
        Dbsv3dScoring = 1;
    }
    std::copy(options, options + 5, EntryOptions);
    return true;
}

bool ReadClassTexts(BinaryReader& in)
{
    if (!ClassCountsValid())
        return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.ByteCountedText(ClassDistanceText[i], DistanceTextSize, TextEnd::NulOrLineEnd))
            return false;
    // A one-blank text is put right after the last distance text read; the class and team-class
    // name lists get the same.
    SetSentinel(ClassDistanceText[ClassCount]);
    for (int i = 0; i < ClassCount; ++i)
        if (!in.ByteCountedText(ClassName[i], ClassNameSize, TextEnd::NulOrLineEnd))
            return false;
    SetSentinel(ClassName[ClassCount]);
    for (int i = 0; i < TeamClassCount; ++i)
        if (!in.ByteCountedText(TeamClassName[i], ClassNameSize, TextEnd::NulOrLineEnd))
            return false;
    SetSentinel(TeamClassName[TeamClassCount]);
    ClassNamesAllocated = 1;
    return true;
}

bool ReadClassCodes(BinaryReader& in)
{
    if (!ClassCountsValid())
        return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.Int16(ClassDistanceCode[i]))
            return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.Int16(ClassCode[i]))
            return false;
    for (int i = 0; i < TeamClassCount; ++i)
        if (!in.Int16(TeamClassCode[i]))
            return false;
    return true;
}

bool ReadStartFees(BinaryReader& in)
{
    if (!ClassCountsValid())
        return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.Float(ClassStartFee[i]))
            return false;
    return true;
}

bool ReadTeams(BinaryReader& in)
{
    // Each entry is a 16-bit team index followed by a 60-byte record; 999 ends the list, and after
    // 99 entries the section ends without it.
    for (int k = 0; k < MaxTeamEntries; ++k) {
        int index;
        if (!in.Int16(index))
            return false;
        if (index == TeamListEnd)
            break;
        if (!InRange(index, 0, MaxTeamEntries - 1) || !ReadTeam(in, Teams[index]))
            return false;
    }
    return true;
}

// Only reports: unlike FatalError, this does not end the program, and the caller returns
// V7Refused.
void Refuse(const QString& path)
{
    platform::Messages().Error(QStringLiteral("Die Datei \"%1\" ist beschädigt oder unvollständig. "
                                              "Das Turnier wurde nicht umgewandelt.")
                                   .arg(QDir::toNativeSeparators(path)));
}

void RefuseUnreadable(const QString& path)
{
    platform::Messages().Error(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. "
                                              "Das Turnier wurde nicht umgewandelt.")
                                   .arg(QDir::toNativeSeparators(path)));
}

// Reads the sections of the main file up to its end section.
bool ReadMainSections(BinaryReader& in)
{
    for (;;) {
        int tag;
        if (!in.NextSection(tag))
            return false;  // the end section is missing: the file is not whole
        bool ok = true;
        switch (tag) {
        case TagListHeader: ok = ReadListHeader(in, TournamentHeader); break;
        case TagTypeValues: ok = ReadTypeValues(in); break;
        case TagClassTexts: ok = ReadClassTexts(in); break;
        case TagClassCodes: ok = ReadClassCodes(in); break;
        case TagStartFees: ok = ReadStartFees(in); break;
        case TagTeams: ok = ReadTeams(in); break;
        case TagEnd: return true;
        default: break;  // tag 4 and unknown tags hold nothing we read
        }
        if (!ok)
            return false;
    }
}

bool ReadGroupSections(BinaryReader& in, int group)
{
    for (;;) {
        int tag;
        if (!in.NextSection(tag))
            return false;
        switch (tag) {
        case TagListHeader:
            // group is 1-based and was checked by LoadV7GroupFile, so group - 1 indexes
            // GroupHeaders.
            if (!ReadListHeader(in, GroupHeaders[group - 1]))
                return false;
            break;
        case TagExtraText: {
            char16_t text[ExtraTextLimit + 1];
            if (!in.ByteCountedText(text, std::size(text), TextEnd::Nul))
                return false;
            SetText(GroupHeaders[group - 1].ExtraText, text);
            break;
        }
        case TagPlaces:
            // One 124-byte record per place, up to the place count from the group header, which
            // was checked against SlotsPerGroup.
            for (int slot = 1; slot <= GroupArcherCount[group - 1]; ++slot)
                if (!ReadArcher(in, Archers[ArcherIndex(group, slot)]))
                    return false;
            in.SkipUpTo(3);  // the trailer "###", not checked
            break;
        case TagEnd: return true;
        default: break;
        }
    }
}

}  // namespace

int LoadV7Tournament(const QString& path)
{
    // Reset before the first return, so even a missing or refused file leaves the flag at 0.
    Dbsv3dScoring = 0;
    if (platform::NoFileAt(path))
        return V7NoFile;
    QFile file;
    if (!platform::OpenRegularFileForReading(file, path)) {
        RefuseUnreadable(path);
        return V7Refused;
    }
    const QByteArray bytes = file.readAll();
    BinaryReader in(bytes);
    unsigned char h[MainHeaderSize];
    if (!in.Bytes(h, sizeof h)) {
        Refuse(path);
        return V7Refused;
    }
    // These two are stored before any check, so they keep the file's values even when the file is
    // then refused.
    TournamentTypeNo = Int16At(h + 0);
    FileVersion = Int16At(h + 2);
    // An old version ends the program through FatalError rather than being refused; it is checked
    // before the group and place counts.
    if (FileVersion < OldestReadableVersion) {
        FatalError(QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
        return V7Ended;
    }
    const int groups = Int16At(h + 8);
    int places[MaxGroups];
    for (int g = 0; g < MaxGroups; ++g)
        places[g] = Int16At(h + 10 + 2 * g);
    // The group count and all place counts are checked before any of them is stored, so a refused
    // header changes no group data.
    if (!InRange(groups, 1, MaxGroups)
        || !std::all_of(places, places + MaxGroups, [](int p) { return InRange(p, 0, SlotsPerGroup); })) {
        Refuse(path);
        return V7Refused;
    }
    std::fill(std::begin(TableSetCode), std::end(TableSetCode), u'\0');
    TakeByteText(TableSetCode, 5, h + 4, 4);
    GroupCount = groups;
    std::copy(places, places + MaxGroups, GroupArcherCount);
    OutOfCompetitionScoring = Int16At(h + 22);
    // h + 24 is read and not used: BarcodeCardsIssued keeps its value.

    if (!ReadMainSections(in)) {
        Refuse(path);
        return V7Refused;
    }
    file.close();
    // Stops at the first group that does not return V7Ok and passes its result on; groups read
    // before it stay loaded.
    for (int g = 1; g <= GroupCount; ++g)
        if (const int result = LoadV7Group(g); result != V7Ok)
            return result;
    return V7Ok;
}

int LoadV7Group(int group)
{
    // For group 3 this gives TournamentBasePath + ".gr3"; the path stays in the global
    // GroupFilePath after the call.
    GroupFilePath = TournamentBasePath + QStringLiteral(".gr") + QString::number(group);
    return LoadV7GroupFile(GroupFilePath, group);
}

int LoadV7GroupFile(const QString& path, int group)
{
    // Checked first because ReadGroupSections indexes GroupHeaders and Archers with group.
    if (!InRange(group, 1, MaxGroups))
        return V7Refused;
    QFile file;
    if (!platform::OpenRegularFileForReading(file, path)) {
        platform::Messages().Ask(QStringLiteral("Achtung"),
                                 QStringLiteral("Gruppendatei nicht gefunden. Ende"),
                                 platform::Buttons::Ok,
                                 platform::Icon::None);
        platform::ExitProcessNow();
        return V7Ended;
    }
    const QByteArray bytes = file.readAll();
    BinaryReader in(bytes);
    unsigned char h[GroupHeaderSize];
    // The place count is checked before it is stored, because it bounds the place records that
    // ReadGroupSections reads.
    if (!in.Bytes(h, sizeof h) || !InRange(Int16At(h + 2), 0, SlotsPerGroup)) {
        Refuse(path);
        return V7Refused;
    }
    GroupArcherCount[group - 1] = Int16At(h + 2);
    IntermediateArrowCount = Int16At(h + 4);
    if (!ReadGroupSections(in, group)) {
        Refuse(path);
        return V7Refused;
    }
    return V7Ok;
}
