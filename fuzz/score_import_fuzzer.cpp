// Feeds arbitrary bytes as a score file (".ed8") to the external score import, then reads
// every place back as the correction window shows it and stores it again.
//
// What must hold: the import writes only the four per-round values of places in use (group 1
// to GroupCount, place 1 to the group's count), clears the hits of every round it sets and
// leaves status and entered total alone; a file whose lines are all refused changes nothing;
// every refused line is one "Fehler" box. The correction shows each value as a cell text
// that stores back to the same value, and a label it refuses changes nothing.
#include "FuzzSupport.h"

#include "data/Globals.h"
#include "data/PlaceTests.h"
#include "data/RoundSums.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/Correction.h"
#include "entry/ScoreImport.h"

#include <QBuffer>

using fuzz::Check;

namespace {

constexpr int PlacesInUse[2] = {40, 9};

void MakeTournament()
{
    fuzz::StartTwoGroupTournament(4);
    for (int g = 1; g <= 2; ++g) {
        for (int slot = 1; slot <= PlacesInUse[g - 1]; ++slot) {
            ArcherRecord& a = Archers[ArcherIndex(g, slot)];
            SetText(a.Name, QStringLiteral("Schütze %1").arg(slot));
            SetText(a.Club, QStringLiteral("Verein"));
            SetText(a.ClassText, QStringLiteral("10"));
            for (int r = 0; r < 4; ++r) {
                a.RoundScore[r] = 100 + slot + r;
                a.RoundHits[r] = 30;
                a.RoundCountA[r] = 3;
                a.RoundCountB[r] = 1;
            }
        }
        CountGroupArchers(g);
    }
}

bool InUse(int index)
{
    for (int g = 1; g <= GroupCount; ++g) {
        if (index > ArcherIndex(g, 0) && index <= ArcherIndex(g, GroupArcherCount[g - 1]))
            return true;
    }
    return false;
}

// The record with its four per-round arrays taken from `values`.
ArcherRecord WithRounds(const ArcherRecord& record, const ArcherRecord& values)
{
    ArcherRecord r = record;
    std::memcpy(r.RoundScore, values.RoundScore, sizeof r.RoundScore);
    std::memcpy(r.RoundHits, values.RoundHits, sizeof r.RoundHits);
    std::memcpy(r.RoundCountA, values.RoundCountA, sizeof r.RoundCountA);
    std::memcpy(r.RoundCountB, values.RoundCountB, sizeof r.RoundCountB);
    return r;
}

void CheckImport(const fuzz::Snapshot& before, const ScoreImportReport& report)
{
    Check(report.opened, "the score file was not opened");
    Check(fuzz::ErrorBoxes() == report.refused, "a refused line without its box, or a box too many");
    Check(report.saved, "the import did not save");
    const fuzz::Snapshot after;
    if (report.imported == 0)
        Check(after == before, "a file of refused lines changed the tournament");
    for (int i = 0; i < ArcherTableSize; ++i) {
        const ArcherRecord& was = before.data->Archers[i];
        const ArcherRecord& now = after.data->Archers[i];
        if (!InUse(i)) {
            Check(std::memcmp(&was, &now, sizeof(ArcherRecord)) == 0, "the import wrote to a place not in use");
            continue;
        }
        const ArcherRecord merged = WithRounds(was, now);
        Check(std::memcmp(&merged, &now, sizeof(ArcherRecord)) == 0, "the import changed more than round values");
        for (int r = 0; r < 4; ++r) {
            const bool set = was.RoundScore[r] != now.RoundScore[r] || was.RoundCountA[r] != now.RoundCountA[r]
                             || was.RoundCountB[r] != now.RoundCountB[r] || was.RoundHits[r] != now.RoundHits[r];
            Check(!set || now.RoundHits[r] == 0, "a round set by the import kept its hits");
        }
    }
    // Everything outside the places is as it was.
    fuzz::DataBlock rest;
    std::memcpy(rest.get(), after.data.get(), sizeof(TournamentFileData));
    std::memcpy(rest->Archers, before.data->Archers, sizeof rest->Archers);
    Check(std::memcmp(rest.get(), before.data.get(), sizeof(TournamentFileData)) == 0,
          "the import changed something besides the places");
}

// The correction window on every place in use: each cell shows its value, and storing the
// cells as they are shown changes nothing.
void CheckCorrection()
{
    for (int g = 1; g <= GroupCount; ++g) {
        CurrentGroup = g;
        for (int slot = 1; slot <= GroupArcherCount[g - 1]; ++slot) {
            Check(SelectCorrectionArcher(SlotLabel(slot)), "the correction refuses a place's own label");
            Check(CorrectionIndex == ArcherIndex(g, slot), "the correction shows another place");
            const ArcherRecord was = CorrectionRecord();
            QString texts[4][4];
            for (int row = RowScore; row <= RowCountB; ++row) {
                const int32_t* values = CorrectionRowValues(row);
                for (int round = 1; round <= 4; ++round) {
                    texts[row - 1][round - 1] = CorrectionCellText(values[round - 1]);
                    Check(CorrectionCellValue(texts[row - 1][round - 1]) == values[round - 1],
                          "a cell does not read back as the value it shows");
                }
                (void)CorrectionCellText(ClampedToInt(SumOverRounds(values)));
            }
            StoreAllCorrectionCells(texts);
            Check(std::memcmp(&was, &CorrectionRecord(), sizeof(ArcherRecord)) == 0,
                  "storing the shown cells changed the record");
        }
    }
}

// The labels of the file's lines as typed into the correction's start-label field.
void CheckCorrectionLabels(const QByteArray& input)
{
    QByteArray copy = input;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    QByteArray piece;
    CurrentGroup = 1;
    while (ReadScoreFilePiece(device, piece)) {
        Check(piece.size() <= 98, "a line read beyond 98 characters");
        const ScoreFileLine line = ParseScoreFileLine(piece);
        Check(line.label.size() <= 5, "a start label longer than five characters");
        const int32_t shown = CorrectionIndex;
        if (SelectCorrectionArcher(line.label))
            Check(CorrectionIndex >= 1 && CorrectionIndex <= SlotsPerGroup, "the correction shows no place");
        else
            Check(CorrectionIndex == shown, "a refused label changed the place shown");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Snapshot& loaded = fuzz::PreparedTournament(MakeTournament);
    CommitTournamentData(*loaded.data);
    CorrectionIndex = 0;
    fuzz::StartRun();
    TournamentBasePath = fuzz::ScratchDir() + QStringLiteral("/Turnier");
    TournamentFilePath = TournamentBasePath + QStringLiteral(".td8");
    const QString path = fuzz::ScratchDir() + QStringLiteral("/Ringe.ed8");
    const QByteArray input = fuzz::Bytes(data, size);
    fuzz::WriteFile(path, input);

    const ScoreImportReport report = ImportScoreFile(path);
    CheckImport(loaded, report);
    CheckCorrection();
    CheckCorrectionLabels(input);
    return 0;
}
