// Feeds arbitrary bytes to the tournament file reader. Whatever it accepts must survive a
// save and a second read unchanged: the program must never write a file it then refuses.
#include "data/Globals.h"
#include "data/TournamentFile.h"

#include <QBuffer>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<TournamentFileData> Fresh()
{
    static std::unique_ptr<TournamentFileData> start = [] {
        ResetAllGlobals();
        GroupCount = 1;
        auto d = std::make_unique<TournamentFileData>();
        CaptureTournamentData(*d);
        return d;
    }();
    auto d = std::make_unique<TournamentFileData>();
    std::memcpy(d.get(), start.get(), sizeof(TournamentFileData));
    return d;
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
    auto first = Fresh();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (Read(input, *first) != TournamentReadStatus::Ok)
        return 0;

    CommitTournamentData(*first);
    const QByteArray saved = TournamentFileBytes();
    auto second = Fresh();
    if (Read(saved, *second) != TournamentReadStatus::Ok)
        std::abort();
    CommitTournamentData(*second);
    if (TournamentFileBytes() != saved)
        std::abort();
    return 0;
}
