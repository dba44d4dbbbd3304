#include "data/TournamentFile.h"

#include "data/BinaryReader.h"
#include "data/Globals.h"
#include "data/Messages.h"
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
#include <memory>

namespace {

constexpr int WrittenVersion = 80;
constexpr int16_t TagTournamentHeader = 2;
constexpr int16_t TagTypeValues = 5;
constexpr int16_t TagClassTexts = 11;
constexpr int16_t TagClassCodes = 12;
constexpr int16_t TagStartFees = 13;
constexpr int16_t TagTeams = 22;
constexpr int16_t TagGroups = 30;
constexpr int16_t TagEnd = 99;
constexpr int16_t TeamListEnd = 999;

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
    void Section(int16_t tag)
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

// The path without the extension of its file name (a dot in a folder name does not count).
QString BaseOf(const QString& path)
{
    const QFileInfo info(path);
    return info.path() + u'/' + info.completeBaseName();
}

void SaveFailed(const QString& message)
{
    lastSaveFailed = true;
    FatalError(message);
}

}  // namespace

// ------------------------------------------------------------------- data

void CaptureTournamentData(TournamentFileData& d)
{
    d.TournamentTypeNo = TournamentTypeNo;
    d.FileVersion = FileVersion;
    std::memcpy(d.TableSetCode, TableSetCode, sizeof TableSetCode);
    d.GroupCount = GroupCount;
    std::memcpy(d.GroupArcherCount, GroupArcherCount, sizeof GroupArcherCount);
    d.OutOfCompetitionScoring = OutOfCompetitionScoring;
    d.BarcodeCardsIssued = BarcodeCardsIssued;
    d.TournamentHeader = TournamentHeader;
    d.RoundCount = RoundCount;
    d.ArrowsPerRound = ArrowsPerRound;
    d.ClassCount = ClassCount;
    d.TeamClassCount = TeamClassCount;
    d.TeamSize = TeamSize;
    d.TeamScoredCount = TeamScoredCount;
    d.MaxArrowValue = MaxArrowValue;
    d.CountryScoring = CountryScoring;
    d.TeamDetailCount = TeamDetailCount;
    d.ExtraScoringChar = ExtraScoringChar;
    d.Dbsv3dScoring = Dbsv3dScoring;
    std::memcpy(d.EntryOptions, EntryOptions, sizeof EntryOptions);
    std::memcpy(d.ClassDistanceText, ClassDistanceText, sizeof ClassDistanceText);
    std::memcpy(d.ClassName, ClassName, sizeof ClassName);
    std::memcpy(d.TeamClassName, TeamClassName, sizeof TeamClassName);
    d.ClassNamesAllocated = ClassNamesAllocated;
    std::memcpy(d.ClassDistanceCode, ClassDistanceCode, sizeof ClassDistanceCode);
    std::memcpy(d.ClassCode, ClassCode, sizeof ClassCode);
    std::memcpy(d.TeamClassCode, TeamClassCode, sizeof TeamClassCode);
    std::memcpy(d.ClassStartFee, ClassStartFee, sizeof ClassStartFee);
    std::memcpy(d.Teams, Teams, sizeof Teams);
    std::memcpy(d.GroupHeaders, GroupHeaders, sizeof GroupHeaders);
    std::memcpy(d.Archers, Archers, sizeof Archers);
}

void CommitTournamentData(const TournamentFileData& d)
{
    TournamentTypeNo = d.TournamentTypeNo;
    FileVersion = d.FileVersion;
    std::memcpy(TableSetCode, d.TableSetCode, sizeof TableSetCode);
    GroupCount = d.GroupCount;
    std::memcpy(GroupArcherCount, d.GroupArcherCount, sizeof GroupArcherCount);
    OutOfCompetitionScoring = d.OutOfCompetitionScoring;
    BarcodeCardsIssued = d.BarcodeCardsIssued;
    TournamentHeader = d.TournamentHeader;
    RoundCount = d.RoundCount;
    ArrowsPerRound = d.ArrowsPerRound;
    ClassCount = d.ClassCount;
    TeamClassCount = d.TeamClassCount;
    TeamSize = d.TeamSize;
    TeamScoredCount = d.TeamScoredCount;
    MaxArrowValue = d.MaxArrowValue;
    CountryScoring = d.CountryScoring;
    TeamDetailCount = d.TeamDetailCount;
    ExtraScoringChar = d.ExtraScoringChar;
    Dbsv3dScoring = d.Dbsv3dScoring;
    std::memcpy(EntryOptions, d.EntryOptions, sizeof EntryOptions);
    std::memcpy(ClassDistanceText, d.ClassDistanceText, sizeof ClassDistanceText);
    std::memcpy(ClassName, d.ClassName, sizeof ClassName);
    std::memcpy(TeamClassName, d.TeamClassName, sizeof TeamClassName);
    ClassNamesAllocated = d.ClassNamesAllocated;
    std::memcpy(ClassDistanceCode, d.ClassDistanceCode, sizeof ClassDistanceCode);
    std::memcpy(ClassCode, d.ClassCode, sizeof ClassCode);
    std::memcpy(TeamClassCode, d.TeamClassCode, sizeof TeamClassCode);
    std::memcpy(ClassStartFee, d.ClassStartFee, sizeof ClassStartFee);
    std::memcpy(Teams, d.Teams, sizeof Teams);
    std::memcpy(GroupHeaders, d.GroupHeaders, sizeof GroupHeaders);
    std::memcpy(Archers, d.Archers, sizeof Archers);
}

TournamentReadStatus ReadTournamentData(QIODevice& device, TournamentFileData& d)
{
    using S = TournamentReadStatus;
    // One read of the whole file: the sections are then taken apart in memory.
    const QByteArray bytes = device.readAll();
    BinaryReader in(bytes);

    unsigned char header[26];
    if (!in.Bytes(header, sizeof header))
        return S::Damaged;
    auto headerInt = [&](int offset) { return Int16At(header + offset); };
    d.TournamentTypeNo = headerInt(0);
    d.FileVersion = headerInt(2);
    if (d.FileVersion < WrittenVersion)
        return S::OldVersion;
    std::memset(d.TableSetCode, 0, sizeof d.TableSetCode);
    for (int i = 0; i < 4 && header[4 + i] != 0; ++i)
        d.TableSetCode[i] = header[4 + i];
    d.GroupCount = headerInt(8);
    for (int g = 0; g < MaxGroups; ++g)
        d.GroupArcherCount[g] = headerInt(10 + 2 * g);
    d.OutOfCompetitionScoring = headerInt(22);
    d.BarcodeCardsIssued = headerInt(24);
    if (!InRange(d.GroupCount, 1, MaxGroups))
        return S::Damaged;
    for (int g = 0; g < MaxGroups; ++g)
        if (!InRange(d.GroupArcherCount[g], 0, SlotsPerGroup))
            return S::Damaged;

    for (;;) {
        int32_t tag;
        // A file that ends before its group or end section is not whole.
        if (!in.NextSection(tag))
            return S::Damaged;
        switch (tag) {
        case TagTournamentHeader:
            if (!in.Bytes(&d.TournamentHeader, sizeof(ListHeader)))
                return S::Damaged;
            EndTexts(d.TournamentHeader);
            break;
        case TagTypeValues: {
            int32_t* const values[] = {&d.RoundCount, &d.ArrowsPerRound, &d.ClassCount,
                                       &d.TeamClassCount, &d.TeamSize, &d.TeamScoredCount,
                                       &d.MaxArrowValue, &d.CountryScoring, &d.TeamDetailCount};
            for (int32_t* v : values)
                if (!in.Int16(*v))
                    return S::Damaged;
            int32_t unit;
            if (!in.Int16(unit))
                return S::Damaged;
            d.ExtraScoringChar = static_cast<char16_t>(unit);
            if (d.ExtraScoringChar == u'D') {
                d.ExtraScoringChar = u'X';
                d.Dbsv3dScoring = 1;
            }
            for (int32_t& option : d.EntryOptions)
                if (!in.Int16(option))
                    return S::Damaged;
            if (!ClassCountsValid(d) || !InRange(d.RoundCount, 0, 4) || !InRange(d.TeamSize, 0, 5)
                || !InRange(d.TeamScoredCount, 0, 5))
                return S::Damaged;
            break;
        }
        case TagClassTexts:
            if (!ClassCountsValid(d))
                return S::Damaged;
            for (int i = 0; i < d.ClassCount; ++i)
                if (!in.WideCountedText(d.ClassDistanceText[i], DistanceTextSize))
                    return S::Damaged;
            SetSentinel(d.ClassDistanceText[d.ClassCount]);
            for (int i = 0; i < d.ClassCount; ++i)
                if (!in.WideCountedText(d.ClassName[i], ClassNameSize))
                    return S::Damaged;
            SetSentinel(d.ClassName[d.ClassCount]);
            for (int i = 0; i < d.TeamClassCount; ++i)
                if (!in.WideCountedText(d.TeamClassName[i], ClassNameSize))
                    return S::Damaged;
            SetSentinel(d.TeamClassName[d.TeamClassCount]);
            d.ClassNamesAllocated = 1;
            break;
        case TagClassCodes:
            if (!ClassCountsValid(d))
                return S::Damaged;
            for (int i = 0; i < d.ClassCount; ++i)
                if (!in.Int16(d.ClassDistanceCode[i]))
                    return S::Damaged;
            for (int i = 0; i < d.ClassCount; ++i)
                if (!in.Int16(d.ClassCode[i]))
                    return S::Damaged;
            for (int i = 0; i < d.TeamClassCount; ++i)
                if (!in.Int16(d.TeamClassCode[i]))
                    return S::Damaged;
            break;
        case TagStartFees:
            if (!ClassCountsValid(d))
                return S::Damaged;
            for (int i = 0; i < d.ClassCount; ++i)
                if (!in.Float(d.ClassStartFee[i]))
                    return S::Damaged;
            break;
        case TagTeams:
            for (int k = 0; k < 99; ++k) {
                int32_t index;
                if (!in.Int16(index))
                    return S::Damaged;
                if (index == TeamListEnd)
                    break;
                if (!InRange(index, 0, 98))
                    return S::Damaged;
                TeamRecord& t = d.Teams[index];
                if (!in.Bytes(&t, sizeof t))
                    return S::Damaged;
                EndTexts(t);
                EmptyMembersOutsideTable(t);
            }
            break;
        case TagGroups:
            for (int g = 1; g <= d.GroupCount; ++g) {
                if (!in.Bytes(&d.GroupHeaders[g - 1], sizeof(ListHeader)))
                    return S::Damaged;
                EndTexts(d.GroupHeaders[g - 1]);
                for (int slot = 1; slot <= d.GroupArcherCount[g - 1]; ++slot) {
                    ArcherRecord& a = d.Archers[ArcherIndex(g, slot)];
                    if (!in.Bytes(&a, sizeof a))
                        return S::Damaged;
                    EndTexts(a);
                }
            }
            return S::Ok;
        case TagEnd:
            return S::Ok;
        default:
            break;  // tag 4 and unknown tags hold nothing we read
        }
    }
}

int LoadTournamentFile(const QString& path)
{
    Dbsv3dScoring = 0;
    if (!QFileInfo(path).isFile())
        return LoadNoFile;

    QFile file(path);
    const QString damaged = QStringLiteral("Die Turnierdatei \"%1\" ist beschädigt oder unvollständig "
                                           "und wurde nicht geladen.")
                                .arg(QDir::toNativeSeparators(path));
    if (!file.open(QIODevice::ReadOnly)) {
        platform::Messages().Error(QStringLiteral("Die Turnierdatei \"%1\" kann nicht gelesen werden.")
                                       .arg(QDir::toNativeSeparators(path)));
        return LoadRefused;
    }
    auto data = std::make_unique<TournamentFileData>();
    CaptureTournamentData(*data);
    switch (ReadTournamentData(file, *data)) {
    case TournamentReadStatus::OldVersion:
        TournamentTypeNo = data->TournamentTypeNo;
        FileVersion = data->FileVersion;
        FatalError(QStringLiteral("Datei von älterer Version kann nicht verarbeitet werden."));
        return LoadRefused;
    case TournamentReadStatus::Damaged:
        platform::Messages().Error(damaged);
        return LoadRefused;
    case TournamentReadStatus::Ok:
        break;
    }
    CommitTournamentData(*data);
    SetStatusPanel(2, OutOfCompetitionScoring);
    return LoadOk;
}

QByteArray TournamentFileBytes()
{
    const int groups = std::clamp(GroupCount, 0, MaxGroups);
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    const int teamClasses = std::clamp(TeamClassCount, 0, MaxClassCount);
    // Sections and values a few bytes each, the class texts and the records at most whole.
    constexpr qsizetype frame = 1024;
    const qsizetype texts = 2 * (2 + DistanceTextSize + 2 * (2 + ClassNameSize)) * MaxClassCount;
    Writer out(frame + texts + 10 * MaxClassCount + sizeof TournamentHeader + 99 * (2 + sizeof(TeamRecord))
               + sizeof GroupHeaders + static_cast<qsizetype>(groups) * SlotsPerGroup * sizeof(ArcherRecord));

    out.Int16(TournamentTypeNo);
    out.Int16(WrittenVersion);
    for (int i = 0; i < 3; ++i)
        out.bytes.append(static_cast<char>(TableSetCode[i] <= 0xFF ? TableSetCode[i] : u'?'));
    out.bytes.append('\0');
    out.Int16(GroupCount);
    for (int g = 0; g < MaxGroups; ++g)
        out.Int16(GroupArcherCount[g]);
    out.Int16(OutOfCompetitionScoring);
    out.Int16(BarcodeCardsIssued);

    out.Section(TagTournamentHeader);
    out.Raw(&TournamentHeader, sizeof TournamentHeader);

    out.Section(TagTypeValues);
    for (int32_t v : {RoundCount, ArrowsPerRound, ClassCount, TeamClassCount, TeamSize, TeamScoredCount,
                      MaxArrowValue, CountryScoring, TeamDetailCount})
        out.Int16(v);
    if (Dbsv3dScoring == 1)
        ExtraScoringChar = u'D';
    out.Unit(ExtraScoringChar);
    for (int32_t option : EntryOptions)
        out.Int16(option);

    out.Section(TagClassTexts);
    for (int i = 0; i < classes; ++i)
        out.CountedText(ClassDistanceText[i], DistanceTextSize);
    for (int i = 0; i < classes; ++i)
        out.CountedText(ClassName[i], ClassNameSize);
    for (int i = 0; i < teamClasses; ++i)
        out.CountedText(TeamClassName[i], ClassNameSize);

    out.Section(TagClassCodes);
    for (int i = 0; i < classes; ++i)
        out.Int16(ClassDistanceCode[i]);
    for (int i = 0; i < classes; ++i)
        out.Int16(ClassCode[i]);
    for (int i = 0; i < teamClasses; ++i)
        out.Int16(TeamClassCode[i]);

    out.Section(TagStartFees);
    for (int i = 0; i < classes; ++i)
        out.Float(ClassStartFee[i]);

    out.Section(TagTeams);
    for (int t = 0; t < 99; ++t) {
        if (!TeamInUse(Teams[t]))
            continue;
        out.Int16(t);
        out.Raw(&Teams[t], sizeof(TeamRecord));
    }
    out.Int16(TeamListEnd);

    out.Section(TagGroups);
    for (int g = 1; g <= groups; ++g) {
        out.Raw(&GroupHeaders[g - 1], sizeof(ListHeader));
        const int count = std::clamp(GroupArcherCount[g - 1], 0, SlotsPerGroup);
        for (int slot = 1; slot <= count; ++slot)
            out.Raw(&Archers[ArcherIndex(g, slot)], sizeof(ArcherRecord));
    }

    out.bytes.append("###", 3);
    out.Section(TagEnd);
    return out.bytes;
}

int SaveTournamentFile(const QString& path)
{
    lastSaveFailed = false;
    lastSavePath = path;
    const QString base = path == TournamentFilePath && !TournamentBasePath.isEmpty() ? TournamentBasePath : BaseOf(path);
    const QString backup = base + QStringLiteral(".ts8");
    const QString older = base + QStringLiteral(".tsa");
    const QString temp = path + QStringLiteral(".tmp");

    const QByteArray bytes = TournamentFileBytes();

    // Everything goes to a file beside the target first, so that a failed write leaves the
    // tournament and its backup as they were.
    QFile file(temp);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        SaveFailed(QStringLiteral("Fehler beim Öffnen der td8-Ausgabedatei"));
        return 1;
    }
    // The new bytes reach the disk before any rename, so that a power cut leaves either
    // the old file or the whole new one under `path`.
    const bool written = file.write(bytes) == bytes.size() && platform::SyncFile(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(temp);
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }

    const bool hadFile = QFileInfo::exists(path);
    bool rotatedBackup = false;
    bool movedPath = false;
    if (hadFile) {
        if (QFileInfo::exists(backup))
            rotatedBackup = platform::RenameNoReplace(backup, older);
        movedPath = platform::RenameNoReplace(path, backup);
    }
    // Replaces `path` when it is still there (the backup name was taken).
    if (!platform::RenameReplacing(temp, path)) {
        QFile::remove(temp);
        if (movedPath)
            platform::RenameNoReplace(backup, path);
        if (rotatedBackup)
            platform::RenameNoReplace(older, backup);
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }
    if (QFileInfo::exists(older))
        QFile::remove(older);
    // The renames reach the disk before the save counts as done.
    if (!platform::SyncFolderOf(path) || (QFileInfo(backup).absolutePath() != QFileInfo(path).absolutePath()
                                          && !platform::SyncFolderOf(backup))) {
        SaveFailed(QStringLiteral("Fehler beim Schreiben der td8-Ausgabedatei"));
        return 1;
    }
    DataModified = 0;
    return 0;
}

bool LastTournamentSaveFailed()
{
    return lastSaveFailed;
}

bool TournamentSaveFailedFor(const QString& path)
{
    return lastSaveFailed && lastSavePath == path;
}
