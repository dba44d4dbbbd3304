// Feeds arbitrary bytes as the check-in journal left beside a tournament that has just been
// loaded, and replays it.
//
// What must hold: the replay sets the status of the places its whole, valid records name
// (later records win) and changes nothing else; records whose place or status lies outside
// the tables, and a cut record at the end, change nothing. The tournament file it saves
// reads back as the data model stands, and the journal is gone.
#include "FuzzSupport.h"

#include "data/AttendanceLog.h"
#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/Text.h"

#include <QtEndian>

using fuzz::Check;

namespace {

// Two groups; every eighth place has an archer, some checked in.
void MakeTournament()
{
    fuzz::StartTwoGroupTournament(2);
    for (int g = 1; g <= 2; ++g) {
        for (int slot = 1; slot <= SlotsPerGroup; slot += 8) {
            ArcherRecord& a = Archers[ArcherIndex(g, slot)];
            SetText(a.Name, QStringLiteral("Schütze %1").arg(slot));
            SetText(a.Club, QStringLiteral("Verein"));
            SetText(a.ClassText, QStringLiteral("10"));
        }
        CountGroupArchers(g);
    }
    for (int i = 1; i < ArcherTableSize; i += 16)
        Archers[i].Status = StatusPresent;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Snapshot& loaded = fuzz::PreparedTournament(MakeTournament);
    CommitTournamentData(*loaded.data);
    fuzz::StartRun();
    TournamentBasePath = fuzz::ScratchDir() + QStringLiteral("/Turnier");
    TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    const QString journal = TournamentBasePath + QStringLiteral(".log");
    QFile::remove(TournamentFilePath);
    fuzz::WriteFile(journal, fuzz::Bytes(data, size));

    // The statuses the journal sets, record by record.
    fuzz::Snapshot expected;
    for (size_t at = 0; at + 8 <= size; at += 8) {
        const int32_t index = qFromLittleEndian<qint32>(data + at);
        const int32_t status = qFromLittleEndian<qint32>(data + at + 4);
        if (index >= 1 && index <= MaxGroups * SlotsPerGroup && status >= StatusEmpty && status <= StatusPresent)
            expected.data->Archers[index].Status = status;
    }

    ReplayAttendanceLog();
    Check(platform::RecordingDouble().shown.empty(), "the replay showed a box");
    const fuzz::Snapshot after;
    Check(after == expected, "the replay changed more than the statuses its records name");
    Check(!QFile::exists(journal), "the replayed journal was kept");

    QFile saved(TournamentFilePath);
    fuzz::DataBlock back;
    std::memcpy(back.get(), loaded.data.get(), sizeof(TournamentFileData));
    Check(saved.open(QIODevice::ReadOnly) && ReadTournamentData(saved, *back) == TournamentReadStatus::Ok,
          "the tournament saved after the replay does not read back");
    // The file keeps the groups of the tournament.
    for (int i = 1; i <= GroupCount * SlotsPerGroup; ++i)
        Check(back->Archers[i].Status == Archers[i].Status, "the saved statuses are not the replayed ones");
    return 0;
}
