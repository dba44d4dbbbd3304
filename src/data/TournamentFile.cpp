#include "data/TournamentFile.h"

#include "data/BinaryReader.h"
#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/LostLock.h"
#include "data/Messages.h"
#include "data/RescueCopy.h"
#include "data/StatusPanels.h"
#include "data/Text.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>

namespace {

using Status = TournamentReadStatus;

constexpr int WrittenVersion = 80;
constexpr int16_t TeamListEnd = 999;

// Where a field of the list lies: in the header, or in the section of a tag. The header is
// no section and has no tag; its place is a number no 16-bit tag of a file can hold.
constexpr int32_t InHeader = -0x10000;
constexpr int32_t TagTournamentHeader = 2;
constexpr int32_t TagTypeValues = 5;
constexpr int32_t TagClassTexts = 11;
constexpr int32_t TagClassCodes = 12;
constexpr int32_t TagStartFees = 13;
constexpr int32_t TagTeams = 22;
constexpr int32_t TagGroups = 30;
constexpr int32_t TagEnd = 99;

// What the records have room for: four rounds per archer, five members per team.
constexpr int32_t RoundsPerArcher = std::extent_v<decltype(ArcherRecord::RoundScore)>;
constexpr int32_t MembersPerTeam = std::extent_v<decltype(TeamRecord::MemberSlot)>;

bool lastSaveFailed = false;
QString lastSavePath;  // the path the last save wrote to

// ---------------------------------------------------------------- writing

class Writer {
public:
    // `capacity`: at least what will be written, so that the buffer never grows.
    explicit Writer(qsizetype capacity) { bytes.reserve(capacity); }

    void Int16(int32_t v)
    {
        const auto u = static_cast<uint16_t>(v);
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
    }
    void Unit(char16_t c) { Int16(c); }
    void Raw(const void* p, size_t n) { bytes.append(static_cast<const char*>(p), static_cast<qsizetype>(n)); }
    void Float(float f)
    {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i)
            bytes.append(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    void Section(int32_t tag)
    {
        bytes.append("@@", 2);
        Int16(tag);
    }
    // A class text: its length in units, then the units, without a NUL.
    void CountedText(const char16_t* text, size_t capacity)
    {
        const size_t n = TextLength(text, capacity);
        Int16(static_cast<int32_t>(n));
        for (size_t i = 0; i < n; ++i)
            Unit(text[i]);
    }

    QByteArray bytes;
};

// Records are stored as they lie in memory; the program runs on little-endian machines only.
static_assert(std::endian::native == std::endian::little);

bool TeamInUse(const TeamRecord& t)
{
    size_t n = TextLength(t.Name, std::size(t.Name));
    while (n > 0 && t.Name[n - 1] == u' ')
        --n;
    return n > 0;
}

// ---------------------------------------------------------------- reading

template <size_t N> void EndText(char16_t (&text)[N]) { text[N - 1] = 0; }

void EndTexts(ListHeader& h)
{
    EndText(h.Title);
    EndText(h.Subtitle);
    EndText(h.Date);
    EndText(h.Place);
    EndText(h.Discipline);
    EndText(h.Practice);
    EndText(h.BowCheck);
    EndText(h.StartTime);
    EndText(h.ExtraText);
}

void EndTexts(ArcherRecord& a)
{
    EndText(a.TargetLabel);
    EndText(a.Name);
    EndText(a.Club);
    EndText(a.ClassText);
    EndText(a.Country);
    EndText(a.Marker);
}

void EndTexts(TeamRecord& t)
{
    EndText(t.Name);
    EndText(t.ClassText);
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool ClassCountsValid(const TournamentFileData& d)
{
    return InRange(d.ClassCount, 0, MaxClassCount) && InRange(d.TeamClassCount, 0, MaxClassCount);
}

void SetSentinel(char16_t* text)
{
    text[0] = u' ';
    text[1] = 0;
}

// ---------------------------------------------------------------- how a field is stored
//
// Each way of storing is a small type with a Read, which takes the field from the file
// into the copy `d` a load works on, and a Write, which puts the global into the file.
// A Read returns Damaged when the file ends inside the field or holds a value it cannot
// take; it may set another field of `d` that the list marks WithFieldAbove.

// A 32-bit value, or each value of an array of them, as a signed 16-bit number. A value
// outside min..max is refused: the reader and the lists would index past a table with it.
struct AsInt16 {
    constexpr AsInt16(int32_t min = INT32_MIN, int32_t max = INT32_MAX) : min(min), max(max) {}
    int32_t min, max;
};

// The numbers of a field stored AsInt16 or given a Value(n) default.
template <class Field> std::span<int32_t> Values(Field& field)
{
    constexpr bool number = std::is_same_v<Field, int32_t>;
    constexpr bool numbers = std::is_array_v<Field> && std::is_same_v<std::remove_extent_t<Field>, int32_t>;
    static_assert(number || numbers, "AsInt16() and Value(n) take an int32_t or an array of int32_t");
    if constexpr (number)
        return {&field, 1};
    else if constexpr (numbers)
        return field;
    else
        return {};
}

template <class Field> Status Read(AsInt16 how, BinaryReader& in, TournamentFileData&, Field& field)
{
    for (int32_t& v : Values(field))
        if (!in.Int16(v) || !InRange(v, how.min, how.max))
            return Status::Damaged;
    return Status::Ok;
}
template <class Field> void Write(AsInt16, Writer& out, Field& field)
{
    for (int32_t v : Values(field))
        out.Int16(v);
}

// The file version: 80 is written; a file below 80 is of an older program.
struct AsVersion {};

Status Read(AsVersion, BinaryReader& in, TournamentFileData&, int32_t& version)
{
    if (!in.Int16(version))
        return Status::Damaged;
    return version < WrittenVersion ? Status::OldVersion : Status::Ok;
}
void Write(AsVersion, Writer& out, int32_t&) { out.Int16(WrittenVersion); }

// The table-set code as four 8-bit characters: the three letters and a NUL.
struct AsTableSetCode {};

template <size_t N> Status Read(AsTableSetCode, BinaryReader& in, TournamentFileData&, char16_t (&code)[N])
{
    unsigned char bytes[4];
    if (!in.Bytes(bytes, sizeof bytes))
        return Status::Damaged;
    std::fill(std::begin(code), std::end(code), 0);
    for (int i = 0; i < 4 && bytes[i] != 0; ++i)
        code[i] = bytes[i];
    return Status::Ok;
}
template <size_t N> void Write(AsTableSetCode, Writer& out, char16_t (&code)[N])
{
    for (int i = 0; i < 3; ++i)
        out.bytes.append(static_cast<char>(code[i] <= 0xFF ? code[i] : u'?'));
    out.bytes.append('\0');
}

// A record exactly as it lies in memory; each text of a record read ends with a NUL.
struct AsRecord {};

template <class Record> Status Read(AsRecord, BinaryReader& in, TournamentFileData&, Record& record)
{
    if (!in.Bytes(&record, sizeof record))
        return Status::Damaged;
    EndTexts(record);
    return Status::Ok;
}
template <class Record> void Write(AsRecord, Writer& out, Record& record) { out.Raw(&record, sizeof record); }

// ExtraScoringChar as one UTF-16 unit. 3D scoring (Dbsv3dScoring) has no field of its own:
// it is stored as 'D' here, which reads back as 'X' with Dbsv3dScoring set. The save keeps
// the 'D' in memory as well.
struct AsScoringChar {};

Status Read(AsScoringChar, BinaryReader& in, TournamentFileData& d, char16_t& c)
{
    int32_t unit;
    if (!in.Int16(unit))
        return Status::Damaged;
    c = static_cast<char16_t>(unit);
    if (c == u'D') {
        c = u'X';
        d.Dbsv3dScoring = 1;
    }
    return Status::Ok;
}
void Write(AsScoringChar, Writer& out, char16_t& c)
{
    if (Dbsv3dScoring == 1)
        c = u'D';
    out.Unit(c);
}

// The class tables hold one entry per class index below ClassCount, the team-class tables
// one per team-class index below TeamClassCount, as tag 5 gives them.
enum class ClassTable { Classes, TeamClasses };
using enum ClassTable;

int32_t CountIn(const TournamentFileData& d, ClassTable table)
{
    return table == Classes ? d.ClassCount : d.TeamClassCount;
}
// The writer never writes past the tables, whatever the counts in memory say.
int WrittenCount(ClassTable table)
{
    return std::clamp(table == Classes ? ClassCount : TeamClassCount, 0, MaxClassCount);
}

// A text per class: the count of its UTF-16 units, then the units, without a NUL. What
// does not fit the field is read and dropped. Reading puts the blank sentinel after the
// last entry, and the texts now come from the file (ClassNamesAllocated).
struct AsTextPerClass {
    constexpr explicit AsTextPerClass(ClassTable table) : table(table) {}
    ClassTable table;
};

template <size_t N>
Status Read(AsTextPerClass how, BinaryReader& in, TournamentFileData& d, char16_t (&texts)[ClassTableSize][N])
{
    if (!ClassCountsValid(d))
        return Status::Damaged;
    const int32_t count = CountIn(d, how.table);
    for (int i = 0; i < count; ++i)
        if (!in.WideCountedText(texts[i], N))
            return Status::Damaged;
    SetSentinel(texts[count]);
    d.ClassNamesAllocated = 1;
    return Status::Ok;
}
template <size_t N> void Write(AsTextPerClass how, Writer& out, char16_t (&texts)[ClassTableSize][N])
{
    for (int i = 0; i < WrittenCount(how.table); ++i)
        out.CountedText(texts[i], N);
}

// A 16-bit number per class.
struct AsInt16PerClass {
    constexpr explicit AsInt16PerClass(ClassTable table) : table(table) {}
    ClassTable table;
};

Status Read(AsInt16PerClass how, BinaryReader& in, TournamentFileData& d, int32_t (&values)[ClassTableSize])
{
    if (!ClassCountsValid(d))
        return Status::Damaged;
    for (int i = 0; i < CountIn(d, how.table); ++i)
        if (!in.Int16(values[i]))
            return Status::Damaged;
    return Status::Ok;
}
void Write(AsInt16PerClass how, Writer& out, int32_t (&values)[ClassTableSize])
{
    for (int i = 0; i < WrittenCount(how.table); ++i)
        out.Int16(values[i]);
}

// A 32-bit floating-point number per class.
struct AsFloatPerClass {
    constexpr explicit AsFloatPerClass(ClassTable table) : table(table) {}
    ClassTable table;
};

Status Read(AsFloatPerClass how, BinaryReader& in, TournamentFileData& d, float (&values)[ClassTableSize])
{
    if (!ClassCountsValid(d))
        return Status::Damaged;
    for (int i = 0; i < CountIn(d, how.table); ++i)
        if (!in.Float(values[i]))
            return Status::Damaged;
    return Status::Ok;
}
void Write(AsFloatPerClass how, Writer& out, float (&values)[ClassTableSize])
{
    for (int i = 0; i < WrittenCount(how.table); ++i)
        out.Float(values[i]);
}

// The teams whose name is not blank, each as its entry index and its record, ended by the
// index 999. A reader takes at most 99 and empties members that name no place.
struct AsNamedTeams {};

Status Read(AsNamedTeams, BinaryReader& in, TournamentFileData&, TeamRecord (&teams)[TeamTableSize])
{
    for (int k = 0; k < 99; ++k) {
        int32_t index;
        if (!in.Int16(index))
            return Status::Damaged;
        if (index == TeamListEnd)
            break;
        if (!InRange(index, 0, 98))
            return Status::Damaged;
        TeamRecord& t = teams[index];
        if (!in.Bytes(&t, sizeof t))
            return Status::Damaged;
        EndTexts(t);
        EmptyMembersOutsideTable(t);
    }
    return Status::Ok;
}
void Write(AsNamedTeams, Writer& out, TeamRecord (&teams)[TeamTableSize])
{
    for (int t = 0; t < 99; ++t) {
        if (!TeamInUse(teams[t]))
            continue;
        out.Int16(t);
        out.Raw(&teams[t], sizeof(TeamRecord));
    }
    out.Int16(TeamListEnd);
}

// For each group 1 to GroupCount its list header, then the archer records of its places 1
// to its GroupArcherCount. The places (Archers) have no field of their own in the file.
struct AsGroupHeadersAndPlaces {};

Status Read(AsGroupHeadersAndPlaces, BinaryReader& in, TournamentFileData& d, ListHeader (&headers)[MaxGroups])
{
    for (int g = 1; g <= d.GroupCount; ++g) {
        if (Read(AsRecord(), in, d, headers[g - 1]) != Status::Ok)
            return Status::Damaged;
        for (int slot = 1; slot <= d.GroupArcherCount[g - 1]; ++slot)
            if (Read(AsRecord(), in, d, d.Archers[ArcherIndex(g, slot)]) != Status::Ok)
                return Status::Damaged;
    }
    return Status::Ok;
}
void Write(AsGroupHeadersAndPlaces, Writer& out, ListHeader (&headers)[MaxGroups])
{
    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    for (int g = 1; g <= groups; ++g) {
        Write(AsRecord(), out, headers[g - 1]);
        const int count = std::clamp(GroupArcherCount[g - 1], 0, SlotsPerGroup);
        for (int slot = 1; slot <= count; ++slot)
            Write(AsRecord(), out, Archers[ArcherIndex(g, slot)]);
    }
}

// A value without bytes of its own: the field above it in the list reads and writes it
// (3D scoring with the scoring character, the flag of the class texts read with them, the
// places with their group headers). It is still captured and committed with the rest.
struct WithFieldAbove {};

template <class Field> Status Read(WithFieldAbove, BinaryReader&, TournamentFileData&, Field&) { return Status::Ok; }
template <class Field> void Write(WithFieldAbove, Writer&, Field&) {}

// ---------------------------------------------------------------- defaults
//
// What a load leaves in a field that the file does not hold: the value of a tournament that
// nothing has filled yet.

// Every byte 0: numbers 0, texts and records empty.
struct Zero {};

template <class Field> void SetDefault(Zero, Field& field)
{
    static_assert(std::is_trivially_copyable_v<Field>);
    std::memset(&field, 0, sizeof field);
}

// Every number of the field `n`.
struct Value {
    constexpr explicit Value(int32_t n) : n(n) {}
    int32_t n;
};

template <class Field> void SetDefault(Value value, Field& field)
{
    for (int32_t& v : Values(field))
        v = value.n;
}

// Every place of the six groups empty, with its group and start label (ClearArcher).
struct ClearedPlaces {};

void SetDefault(ClearedPlaces, ArcherRecord (&archers)[ArcherTableSize])
{
    // Made once: formatting the 2376 start labels anew would cost a load more than reading
    // its file.
    static const std::unique_ptr<ArcherRecord[]> cleared = [] {
        auto places = std::make_unique<ArcherRecord[]>(ArcherTableSize);
        for (int g = 1; g <= MaxGroups; ++g)
            for (int slot = 1; slot <= SlotsPerGroup; ++slot)
                ClearArcherRecord(places[ArcherIndex(g, slot)], slot, g);
        return places;
    }();
    std::memcpy(archers, cleared.get(), sizeof archers);
}

// ---------------------------------------------------------------- the types of the values

// What the ways of storing above read and write: a 32-bit number (a switch too, as 0 or 1),
// a UTF-16 unit, a float, one of the records, or a fixed array of these.
template <class T, class... Types> constexpr bool IsOneOf = (std::is_same_v<T, Types> || ...);
template <class T> constexpr bool IsFileValueType =
    IsOneOf<T, int32_t, char16_t, float, ListHeader, ArcherRecord, TeamRecord>;
template <class T, size_t N> constexpr bool IsFileValueType<T[N]> = IsFileValueType<T>;

#define CHECK_TYPE(where, how, byDefault, newTournament, global)                                                  \
    static_assert(IsFileValueType<decltype(::global)>,                                                            \
                  "a value of the tournament file is an int32_t (a switch too, as 0 or 1), a char16_t, a float, " \
                  "a ListHeader, ArcherRecord or TeamRecord, or a fixed array of these; not bool or an enum");
TOURNAMENT_FILE_FIELDS(CHECK_TYPE)
#undef CHECK_TYPE

// ---------------------------------------------------------------- the list in file order

// The place of each field, in the order of the list.
constexpr int32_t FieldPlaces[] = {
#define PLACE_OF(where, how, byDefault, newTournament, global) where,
    TOURNAMENT_FILE_FIELDS(PLACE_OF)
#undef PLACE_OF
};

// The writer writes a section's fields together where the section begins, and the reader
// reads the header before any section: so the header comes first and each section's
// fields lie together in the list. The end section holds nothing.
constexpr bool ListFollowsTheFile()
{
    if (FieldPlaces[0] != InHeader)
        return false;
    for (size_t i = 1; i < std::size(FieldPlaces); ++i) {
        if (FieldPlaces[i] == TagEnd)
            return false;
        if (FieldPlaces[i] == FieldPlaces[i - 1])
            continue;
        for (size_t j = 0; j < i; ++j)
            if (FieldPlaces[j] == FieldPlaces[i])
                return false;
    }
    return true;
}
static_assert(ListFollowsTheFile(), "keep the header first and each section's fields together");

// The places of the first layout, in the order every file written so far has them. A new
// section comes after all of them, with a tag of its own (the list's comment says why).
constexpr int32_t FirstLayout[] = {
    InHeader, TagTournamentHeader, TagTypeValues, TagClassTexts, TagClassCodes, TagStartFees, TagTeams, TagGroups};
constexpr int32_t TagPassedOver = 4;

constexpr bool NewSectionsComeLast()
{
    size_t section = 0;
    for (size_t i = 0; i < std::size(FieldPlaces); ++i) {
        if (i > 0 && FieldPlaces[i] == FieldPlaces[i - 1])
            continue;
        if (section < std::size(FirstLayout) ? FieldPlaces[i] != FirstLayout[section] : FieldPlaces[i] == TagPassedOver)
            return false;
        ++section;
    }
    return section >= std::size(FirstLayout);
}
static_assert(NewSectionsComeLast(), "add a value as a section of its own after the group section");

// The reading ends after the last section of the list, as after the end section.
constexpr int32_t LastSection = FieldPlaces[std::size(FieldPlaces) - 1];

bool IsPlaceOfTheList(int32_t tag)
{
    return std::find(std::begin(FieldPlaces), std::end(FieldPlaces), tag) != std::end(FieldPlaces);
}

// Reads the fields the list places at `where`, in the order of the list.
Status ReadPlace(int32_t where, BinaryReader& in, TournamentFileData& d)
{
#define READ_FIELD(fieldWhere, how, byDefault, newTournament, global)     \
    if (fieldWhere == where)                                              \
        if (const Status s = Read(how, in, d, d.global); s != Status::Ok) \
            return s;
    TOURNAMENT_FILE_FIELDS(READ_FIELD)
#undef READ_FIELD
    return Status::Ok;
}

// Writes the globals the list places at `where`, in the order of the list.
void WritePlace(int32_t where, Writer& out)
{
#define WRITE_FIELD(fieldWhere, how, byDefault, newTournament, global) \
    if (fieldWhere == where)                                           \
        Write(how, out, ::global);
    TOURNAMENT_FILE_FIELDS(WRITE_FIELD)
#undef WRITE_FIELD
}

// The size of the header: what the writer puts there (the header holds only values of a
// fixed size).
qsizetype HeaderBytes()
{
    Writer out(64);
    WritePlace(InHeader, out);
    return out.bytes.size();
}

// The path without the extension of its file name (a dot in a folder name does not count).
QString BaseOf(const QString& path)
{
    const QFileInfo info(path);
    return info.path() + u'/' + info.completeBaseName();
}

void SaveFailed(const QString& message)
{
    lastSaveFailed = true;
    // What is in memory is kept under a new name, and the box says where.
    FatalError(message + RescueCopyNote(WriteRescueCopy(lastSavePath)));
}

}  // namespace

// ------------------------------------------------------------------- data

void CaptureTournamentData(TournamentFileData& d)
{
#define CAPTURE_FIELD(where, how, byDefault, newTournament, global)                                \
    static_assert(std::is_trivially_copyable_v<decltype(::global)>, "the copy is taken bytewise"); \
    std::memcpy(&d.global, &::global, sizeof d.global);
    TOURNAMENT_FILE_FIELDS(CAPTURE_FIELD)
#undef CAPTURE_FIELD
}

void CommitTournamentData(const TournamentFileData& d)
{
#define COMMIT_FIELD(where, how, byDefault, newTournament, global) std::memcpy(&::global, &d.global, sizeof d.global);
    TOURNAMENT_FILE_FIELDS(COMMIT_FIELD)
#undef COMMIT_FIELD
}

void SetTournamentDefaults(TournamentFileData& d)
{
#define SET_DEFAULT(where, how, byDefault, newTournament, global) SetDefault(byDefault, d.global);
    TOURNAMENT_FILE_FIELDS(SET_DEFAULT)
#undef SET_DEFAULT
}

namespace {

// Gives every global of the list whose mark `wanted` takes its default.
template <class Wanted> void SetDefaultsOfValuesWhere(Wanted wanted)
{
    using enum NewTournament;
#define SET_DEFAULT_IF_WANTED(where, how, byDefault, newTournament, global) \
    if (wanted(newTournament))                                              \
        SetDefault(byDefault, ::global);
    TOURNAMENT_FILE_FIELDS(SET_DEFAULT_IF_WANTED)
#undef SET_DEFAULT_IF_WANTED
}

}  // namespace

void SetDefaultsOfValuesMarked(NewTournament mark)
{
    SetDefaultsOfValuesWhere([mark](NewTournament marked) { return marked == mark; });
}

void SetDefaultsOfAllValues()
{
    SetDefaultsOfValuesWhere([](NewTournament) { return true; });
}

TournamentReadStatus ReadTournamentData(QIODevice& device, TournamentFileData& d)
{
    SetTournamentDefaults(d);
    // One read of the whole file: the sections are then taken apart in memory.
    const QByteArray bytes = device.readAll();
    // A file too short for its header is damaged, whatever version it names.
    if (bytes.size() < HeaderBytes())
        return Status::Damaged;
    BinaryReader in(bytes);
    if (const Status s = ReadPlace(InHeader, in, d); s != Status::Ok)
        return s;

    for (;;) {
        int32_t tag;
        // A file that ends before its group or end section is not whole.
        if (!in.NextSection(tag))
            return Status::Damaged;
        if (tag == TagEnd)
            return Status::Ok;
        // Tag 4 and unknown tags hold nothing we read.
        if (!IsPlaceOfTheList(tag))
            continue;
        if (const Status s = ReadPlace(tag, in, d); s != Status::Ok)
            return s;
        if (tag == LastSection)
            return Status::Ok;
    }
}

int LoadTournamentFile(const QString& path)
{
    Dbsv3dScoring = 0;
    if (!QFileInfo(path).isFile())
        return LoadNoFile;

    QFile file(path);
    const QString damaged = QStringLiteral(
                                "Die Turnierdatei \"%1\" ist beschädigt oder unvollständig "
                                "und wurde nicht geladen.")
                                .arg(QDir::toNativeSeparators(path));
    if (!platform::OpenRegularFileForReading(file, path)) {
        platform::Messages().Error(
            QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)));
        return LoadRefused;
    }
    // The reader sets every value before it reads: the copy needs no clearing of its own.
    auto data = std::make_unique_for_overwrite<TournamentFileData>();
    switch (ReadTournamentData(file, *data)) {
    case TournamentReadStatus::OldVersion:
        TournamentTypeNo = data->TournamentTypeNo;
        FileVersion = data->FileVersion;
        FatalError(QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
        return LoadRefused;
    case TournamentReadStatus::Damaged: platform::Messages().Error(damaged); return LoadRefused;
    case TournamentReadStatus::Ok: break;
    }
    CommitTournamentData(*data);
    SetStatusPanel(2, OutOfCompetitionScoring);
    return LoadOk;
}

QByteArray TournamentFileBytes()
{
    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    // Sections and values a few bytes each, the class texts and the records at most whole.
    constexpr qsizetype frame = 1024;
    const qsizetype texts = 2 * (2 + DistanceTextSize + 2 * (2 + ClassNameSize)) * MaxClassCount;
    Writer out(frame + texts + 10 * MaxClassCount + sizeof TournamentHeader + 99 * (2 + sizeof(TeamRecord))
               + sizeof GroupHeaders + static_cast<qsizetype>(groups) * SlotsPerGroup * sizeof(ArcherRecord));

    WritePlace(InHeader, out);
    for (size_t i = 1; i < std::size(FieldPlaces); ++i) {
        if (FieldPlaces[i] == FieldPlaces[i - 1])
            continue;
        out.Section(FieldPlaces[i]);
        WritePlace(FieldPlaces[i], out);
    }
    out.bytes.append("###", 3);
    out.Section(TagEnd);
    return out.bytes;
}

int SaveTournamentFile(const QString& path)
{
    lastSaveFailed = false;
    lastSavePath = path;
    // Another ZORMEK holds the tournament now: its work there is not written over.
    if (RefusedForLostLock(path)) {
        lastSaveFailed = true;
        return 1;
    }
    const QString base =
        path == TournamentFilePath && !TournamentBasePath.isEmpty() ? TournamentBasePath : BaseOf(path);
    const QString backup = base + QStringLiteral(".ts8");
    const QString older = base + QStringLiteral(".tsa");
    const QByteArray bytes = TournamentFileBytes();

    // Everything goes to a new file beside the target first, so that a failed write leaves
    // the tournament and its backup as they were. Its bytes reach the disk before any name
    // changes, so that a power cut leaves either the old file or the whole new one.
    QString temp;
    const platform::NewFileResult made = QFileInfo(path).isDir()
                                             ? platform::NewFileResult::NotCreated
                                             : platform::WriteNewFile(path + QStringLiteral(".tmp"), bytes, temp);
    if (made == platform::NewFileResult::NotCreated) {
        SaveFailed(QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
        return 1;
    }
    if (made == platform::NewFileResult::NotWritten) {
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }

    // `path` keeps its file until the new one replaces it in one rename: the backup is a
    // second name of that file (or a copy of it), never the file moved away. A backup name
    // that is taken (a .tsa left by an interrupted save keeps the .ts8 where it is) keeps
    // what it holds, and the save goes on.
    bool rotatedBackup = false;
    bool keptBackup = false;
    bool backupFailed = false;
    if (QFileInfo::exists(path)) {
        // The backup names are the program's own: whatever stands there is moved and removed
        // by its name, never followed. A symbolic link there (also one leading nowhere) is
        // no backup of the program's, which are the tournament file's bytes: it goes first,
        // so that a link under either name keeps the version before this save from ".ts8".
        for (const QString& name : {backup, older})
            if (platform::SymbolicLinkAt(name))
                platform::RemoveFile(name);
        if (!platform::NothingAt(backup))
            rotatedBackup = platform::RenameNoReplace(backup, older);
        const platform::SecondName kept = platform::KeepUnderSecondName(path, backup);
        keptBackup = kept == platform::SecondName::Given;
        // The backup names reach the disk before the rename that replaces `path`: a file
        // system may write a folder's changes in any order, and a power cut that kept the
        // rename but not the backup would leave the version before this save under no name.
        backupFailed = kept == platform::SecondName::Failed || !platform::SyncFolderOf(backup);
    }
    if (backupFailed || !platform::RenameReplacing(temp, path)) {
        platform::RemoveFile(temp);
        if (keptBackup)
            platform::RemoveFile(backup);
        if (rotatedBackup)
            platform::RenameNoReplace(older, backup);
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }
    if (!platform::NothingAt(older))
        platform::RemoveFile(older);
    // The renames reach the disk before the save counts as done.
    if (!platform::SyncFolderOf(path)
        || (QFileInfo(backup).absolutePath() != QFileInfo(path).absolutePath() && !platform::SyncFolderOf(backup))) {
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }
    DataModified = 0;
    return 0;
}

bool TournamentSaveFailedFor(const QString& path) { return lastSaveFailed && lastSavePath == path; }
