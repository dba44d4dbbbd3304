// Feeds arbitrary bytes to the tournament file reader. Whatever it accepts keeps its counts
// inside the tables and its texts inside their fields (the double round walks the second
// tournament's groups and places as read, without loading it), and must survive a save and
// a second read unchanged: the program must never write a file it then refuses.
#include "data/Globals.h"
#include "data/TournamentFile.h"

#include <QBuffer>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Copy `which` (0 or 1) of the data as a fresh tournament leaves it. The copies are kept for
// the whole run: a large block from the allocator costs fresh pages every time.
TournamentFileData* Fresh(int which)
{
    static TournamentFileData* const blocks = new TournamentFileData[3];
    static const bool prepared = [] {
        ResetAllGlobals();
        GroupCount = 1;
        CaptureTournamentData(blocks[2]);
        return true;
    }();
    (void)prepared;
    std::memcpy(&blocks[which], &blocks[2], sizeof(TournamentFileData));
    return &blocks[which];
}

TournamentReadStatus Read(QByteArray bytes, TournamentFileData& d)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadTournamentData(buffer, d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TournamentFileData* const first = Fresh(0);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (Read(input, *first) != TournamentReadStatus::Ok)
        return 0;
    if (first->GroupCount < 1 || first->GroupCount > MaxGroups || first->ClassCount < 0
        || first->ClassCount > MaxClassCount || first->TeamClassCount < 0 || first->TeamClassCount > MaxClassCount)
        std::abort();
    for (int g = 0; g < MaxGroups; ++g) {
        if (first->GroupArcherCount[g] < 0 || first->GroupArcherCount[g] > SlotsPerGroup)
            std::abort();
    }
    for (const ArcherRecord& a : first->Archers) {
        if (a.Name[std::size(a.Name) - 1] != 0 || a.Club[std::size(a.Club) - 1] != 0)
            std::abort();
    }

    CommitTournamentData(*first);
    const QByteArray saved = TournamentFileBytes();
    TournamentFileData* const second = Fresh(1);
    if (Read(saved, *second) != TournamentReadStatus::Ok)
        std::abort();
    CommitTournamentData(*second);
    if (TournamentFileBytes() != saved)
        std::abort();
    return 0;
}
