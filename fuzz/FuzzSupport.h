#pragma once
// What the fuzz targets share: a scratch folder for the files a reader wants on disk, an
// input cut into several files, and a snapshot of the data model to see that a refused
// input changed nothing.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace fuzz {

// Stops the run: libFuzzer keeps the input that got here.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

// A folder for the run's files, in memory where the system offers it; created once.
inline const QString& ScratchDir()
{
    static QTemporaryDir dir(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/zormek-fuzz-XXXXXX"));
    static const QString path = dir.isValid() ? dir.path() : (Fail("no scratch folder"), QString());
    return path;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fail("cannot write a scratch file");
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input cut at every "\n~~~\n" into at most `n` parts (the last takes the rest). A part
// that is not there stands for a file that does not exist.
inline std::vector<QByteArray> SplitParts(const QByteArray& input, int n)
{
    static const QByteArray marker("\n~~~\n");
    std::vector<QByteArray> parts;
    qsizetype from = 0;
    while (static_cast<int>(parts.size()) < n - 1) {
        const qsizetype at = input.indexOf(marker, from);
        if (at < 0)
            break;
        parts.push_back(input.mid(from, at - from));
        from = at + marker.size();
    }
    parts.push_back(input.mid(from));
    return parts;
}

// Boxes are recorded, and the end of the program is only noted.
inline void UseDoubles()
{
    platform::SetMessages(&platform::RecordingDouble());
    platform::SetFileDialogs(&platform::RecordingFileDialogsDouble());
    platform::SetExitProcessHook([] {});
}

inline void StartRun()
{
    platform::RecordingDouble().Clear();
    platform::RecordingFileDialogsDouble().Clear();
    platform::ClearProgramEndRequest();
}

inline int ErrorBoxes()
{
    int n = 0;
    for (const auto& box : platform::RecordingDouble().shown)
        n += box.kind == QStringLiteral("Fehler");
    return n;
}

// A tournament's data, taken from a few kept blocks: a large block from the allocator costs
// fresh pages every run.
class DataBlock {
public:
    DataBlock() : data(Take()) { std::memset(data, 0, sizeof(TournamentFileData)); }
    ~DataBlock() { Free().push_back(data); }
    DataBlock(const DataBlock&) = delete;
    DataBlock& operator=(const DataBlock&) = delete;
    TournamentFileData* operator->() const { return data; }
    TournamentFileData& operator*() const { return *data; }
    TournamentFileData* get() const { return data; }

private:
    static std::vector<TournamentFileData*>& Free()
    {
        // Never destroyed: the blocks stay reachable until the end.
        static auto* blocks = new std::vector<TournamentFileData*>;
        return *blocks;
    }
    static TournamentFileData* Take()
    {
        if (Free().empty())
            return new TournamentFileData;
        TournamentFileData* d = Free().back();
        Free().pop_back();
        return d;
    }
    TournamentFileData* data;
};

// Everything a tournament file keeps, as it stands.
struct Snapshot {
    DataBlock data;
    Snapshot() { CaptureTournamentData(*data); }
    bool operator==(const Snapshot& other) const
    {
        return std::memcmp(data.get(), other.data.get(), sizeof(TournamentFileData)) == 0;
    }
};

// A tournament of two groups, type 1 of the set "DSB" with `rounds` rounds and the one
// class 10 "Herren"; no archers yet.
inline void StartTwoGroupTournament(int rounds)
{
    ResetAllGlobals();
    GroupCount = 2;
    CurrentGroup = 1;
    TournamentTypeNo = 1;
    SetText(TableSetCode, QStringLiteral("DSB"));
    RoundCount = rounds;
    ClassCount = 1;
    ClassCode[0] = 10;
    SetText(ClassName[0], QStringLiteral("Herren"));
    SetText(ClassName[1], QStringLiteral(" "));
    ClassNamesAllocated = 1;
}

// The tournament every run of a target starts from: made once by `make`, with the boxes
// recorded, and kept as a snapshot to put back before each run.
inline const Snapshot& PreparedTournament(void (*make)())
{
    static const Snapshot loaded = [make] {
        UseDoubles();
        make();
        return Snapshot();
    }();
    return loaded;
}

// Every text of a fixed field ends inside it.
template <size_t N> bool Terminated(const char16_t (&text)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (text[i] == 0)
            return true;
    return false;
}

}  // namespace fuzz
