#include "data/OldFormatImport.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

constexpr int OldestReadableVersion = 70;
constexpr int MainHeaderSize = 26;
constexpr int GroupHeaderSize = 6;
constexpr int OldListHeaderSize = 363;
constexpr int OldTeamRecordSize = 60;
constexpr int OldArcherRecordSize = 124;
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

int Int16At(const unsigned char* p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// An 8-bit text of a fixed field: ISO 8859-1, up to its first NUL, and never more than the
// wide field holds with its terminator.
void TakeText(char16_t* dst, size_t capacity, const unsigned char* src, size_t size)
{
    size_t n = 0;
    while (n < size && n + 1 < capacity && src[n] != 0) {
        dst[n] = src[n];
        ++n;
    }
    dst[n] = 0;
}

template <size_t N> void TakeText(char16_t (&dst)[N], const unsigned char* src, size_t size)
{
    TakeText(dst, N, src, size);
}

// How a counted text ends: at its first NUL, and for the class texts, which the old program
// read line by line, also at a line end.
enum class TextEnd { Nul, NulOrLineEnd };

int CountedTextLength(const QByteArray& bytes, TextEnd end)
{
    int n = 0;
    while (n < bytes.size() && bytes[n] != '\0' && !(end == TextEnd::NulOrLineEnd && bytes[n] == '\n'))
        ++n;
    return n;
}

class Reader {
public:
    explicit Reader(QFile& f) : file(f) {}

    bool Bytes(void* dst, qint64 n) { return file.read(static_cast<char*>(dst), n) == n; }
    bool Int16(int& v)
    {
        unsigned char b[2];
        if (!Bytes(b, 2))
            return false;
        v = Int16At(b);
        return true;
    }
    bool Float(float& f)
    {
        unsigned char b[4];
        if (!Bytes(b, 4))
            return false;
        const uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        std::memcpy(&f, &u, 4);
        return true;
    }
    // Passes over everything up to two 0x40 bytes in a row and reads the tag; false at the
    // end of the file.
    bool NextSection(int& tag)
    {
        int run = 0;
        char c;
        while (run < 2) {
            if (!file.getChar(&c))
                return false;
            run = c == '@' ? run + 1 : 0;
        }
        return Int16(tag);
    }
    // A counted text (int16 n, n bytes) into a field of `capacity` units. False when the
    // file ends inside it, n is negative or the text does not fit.
    bool CountedText(char16_t* dst, size_t capacity, TextEnd end = TextEnd::NulOrLineEnd)
    {
        int n;
        if (!Int16(n) || n < 0)
            return false;
        const QByteArray bytes = file.read(n);
        if (bytes.size() != n)
            return false;
        const int length = CountedTextLength(bytes, end);
        if (static_cast<size_t>(length) + 1 > capacity)
            return false;
        TakeText(dst, capacity, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<size_t>(length));
        return true;
    }
    void SkipUpTo(qint64 n) { file.read(n); }

private:
    QFile& file;
};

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

bool ReadListHeader(Reader& in, ListHeader& h)
{
    unsigned char b[OldListHeaderSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    TakeListHeader(h, b);
    return true;
}

bool ReadTeam(Reader& in, TeamRecord& t)
{
    unsigned char b[OldTeamRecordSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    TakeText(t.Name, b + 0, 36);
    TakeText(t.ClassText, b + 36, 4);
    for (int m = 0; m < 5; ++m) {
        t.MemberSlot[m] = Int16At(b + 40 + 2 * m);
        t.MemberGroup[m] = Int16At(b + 50 + 2 * m);
        // A member outside the places of the six groups names nobody: the lists would look
        // it up outside the table.
        if (t.MemberSlot[m] != 0
            && (!InRange(t.MemberSlot[m], 1, SlotsPerGroup) || !InRange(t.MemberGroup[m], 0, MaxGroups - 1))) {
            t.MemberSlot[m] = 0;
            t.MemberGroup[m] = 0;
        }
    }
    return true;
}

bool ReadArcher(Reader& in, ArcherRecord& a)
{
    unsigned char b[OldArcherRecordSize];
    if (!in.Bytes(b, sizeof b))
        return false;
    TakeText(a.TargetLabel, b + 0, 4);
    TakeText(a.Name, b + 4, 41);
    TakeText(a.Club, b + 45, 36);
    TakeText(a.Country, b + 81, 3);
    TakeText(a.ClassText, b + 84, 4);
    TakeText(a.Marker, b + 88, 2);
    for (int r = 0; r < 4; ++r) {
        a.RoundScore[r] = Int16At(b + 90 + 2 * r);
        a.RoundHits[r] = Int16At(b + 98 + 2 * r);
        a.RoundCountA[r] = Int16At(b + 106 + 2 * r);
        a.RoundCountB[r] = Int16At(b + 114 + 2 * r);
    }
    a.EnteredTotal = Int16At(b + 122);
    return true;
}

bool ClassCountsValid()
{
    return InRange(ClassCount, 0, MaxClassCount) && InRange(TeamClassCount, 0, MaxClassCount);
}

void SetSentinel(char16_t* text)
{
    text[0] = u' ';
    text[1] = 0;
}

bool ReadTypeValues(Reader& in)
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
    if (ExtraScoringChar == u'D') {
        ExtraScoringChar = u'X';
        Dbsv3dScoring = 1;
    }
    std::copy(options, options + 5, EntryOptions);
    return true;
}

bool ReadClassTexts(Reader& in)
{
    if (!ClassCountsValid())
        return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.CountedText(ClassDistanceText[i], DistanceTextSize))
            return false;
    SetSentinel(ClassDistanceText[ClassCount]);
    for (int i = 0; i < ClassCount; ++i)
        if (!in.CountedText(ClassName[i], ClassNameSize))
            return false;
    SetSentinel(ClassName[ClassCount]);
    for (int i = 0; i < TeamClassCount; ++i)
        if (!in.CountedText(TeamClassName[i], ClassNameSize))
            return false;
    SetSentinel(TeamClassName[TeamClassCount]);
    ClassNamesAllocated = 1;
    return true;
}

bool ReadClassCodes(Reader& in)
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

bool ReadStartFees(Reader& in)
{
    if (!ClassCountsValid())
        return false;
    for (int i = 0; i < ClassCount; ++i)
        if (!in.Float(ClassStartFee[i]))
            return false;
    return true;
}

bool ReadTeams(Reader& in)
{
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
bool ReadMainSections(Reader& in)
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

bool ReadGroupSections(Reader& in, int group)
{
    for (;;) {
        int tag;
        if (!in.NextSection(tag))
            return false;
        switch (tag) {
        case TagListHeader:
            if (!ReadListHeader(in, GroupHeaders[group - 1]))
                return false;
            break;
        case TagExtraText: {
            char16_t text[ExtraTextLimit + 1];
            if (!in.CountedText(text, std::size(text), TextEnd::Nul))
                return false;
            SetText(GroupHeaders[group - 1].ExtraText, text);
            break;
        }
        case TagPlaces:
            for (int slot = 1; slot <= GroupArcherCount[group - 1]; ++slot)
                if (!ReadArcher(in, Archers[ArcherIndex(group, slot)]))
                    return false;
            in.SkipUpTo(3);  // the trailer "###", not checked
            break;
        case TagEnd:
            return true;
        default:
            break;
        }
    }
}

}  // namespace

int LoadV7Tournament(const QString& path)
{
    Dbsv3dScoring = 0;
    if (!QFileInfo(path).isFile())
        return V7NoFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        RefuseUnreadable(path);
        return V7Refused;
    }
    Reader in(file);
    unsigned char h[MainHeaderSize];
    if (!in.Bytes(h, sizeof h)) {
        Refuse(path);
        return V7Refused;
    }
    TournamentTypeNo = Int16At(h + 0);
    FileVersion = Int16At(h + 2);
    if (FileVersion < OldestReadableVersion) {
        FatalError(QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
        return V7Ended;
    }
    const int groups = Int16At(h + 8);
    int places[MaxGroups];
    for (int g = 0; g < MaxGroups; ++g)
        places[g] = Int16At(h + 10 + 2 * g);
    if (!InRange(groups, 1, MaxGroups)
        || !std::all_of(places, places + MaxGroups, [](int p) { return InRange(p, 0, SlotsPerGroup); })) {
        Refuse(path);
        return V7Refused;
    }
    std::fill(std::begin(TableSetCode), std::end(TableSetCode), u'\0');
    TakeText(TableSetCode, 5, h + 4, 4);
    GroupCount = groups;
    std::copy(places, places + MaxGroups, GroupArcherCount);
    OutOfCompetitionScoring = Int16At(h + 22);
    // h + 24 is read and not used: BarcodeCardsIssued keeps its value.

    if (!ReadMainSections(in)) {
        Refuse(path);
        return V7Refused;
    }
    file.close();
    for (int g = 1; g <= GroupCount; ++g)
        if (const int result = LoadV7Group(g); result != V7Ok)
            return result;
    return V7Ok;
}

int LoadV7Group(int group)
{
    GroupFilePath = TournamentBasePath + QStringLiteral(".gr") + QString::number(group);
    return LoadV7GroupFile(GroupFilePath, group);
}

int LoadV7GroupFile(const QString& path, int group)
{
    if (!InRange(group, 1, MaxGroups))
        return V7Refused;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        platform::Messages().Ask(QStringLiteral("Achtung"), QStringLiteral("Gruppendatei nicht gefunden. Ende"),
                                 platform::Buttons::Ok, platform::Icon::None);
        platform::ExitProcessNow();
        return V7Ended;
    }
    Reader in(file);
    unsigned char h[GroupHeaderSize];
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
