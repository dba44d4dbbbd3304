// Load and save of a full tournament (6 groups of 396 archers, 99 teams).
#include "BenchTournament.h"
#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "output/ListOutput.h"
#include "platform/FileDialogs.h"
#include "results/ResultLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

constexpr int Classes = 24;
constexpr int TeamClasses = 6;

}  // namespace

void FullTournament()
{
    ResetAllGlobals();
    TournamentTypeNo = 1;
    SetText(TableSetCode, QStringLiteral("DSB"));
    RoundCount = 4;
    ArrowsPerRound = 36;
    MaxArrowValue = 10;
    ExtraScoringChar = u'X';
    ClassCount = Classes;
    TeamClassCount = TeamClasses;
    TeamSize = 4;
    TeamScoredCount = 3;
    TeamDetailCount = 99;
    MaxTeams = 99;
    GroupCount = 6;
    CurrentGroup = 1;
    CountryScoring = 1;
    for (auto& o : EntryOptions)
        o = 1;
    SetText(TournamentHeader.Title, QStringLiteral("Landesmeisterschaft"));
    SetText(TournamentHeader.Subtitle, QStringLiteral("FITA im Freien"));
    SetText(TournamentHeader.Date, QStringLiteral("14.06.2026"));
    SetText(TournamentHeader.Place, QStringLiteral("Müllheim"));
    for (int c = 0; c < Classes; ++c) {
        ClassCode[c] = c + 1;
        SetText(ClassName[c], QStringLiteral("Klasse %1 Recurve").arg(c + 1));
        SetText(ClassDistanceText[c], QStringLiteral("90m 70m 50m 30m"));
    }
    for (int k = 0; k < TeamClasses; ++k) {
        TeamClassCode[k] = k + 1;
        SetText(TeamClassName[k], QStringLiteral("Mannschaft %1").arg(k + 1));
        TeamClassSelected[k] = 1;
    }
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int g = 1; g <= 6; ++g) {
        GroupArcherCount[g - 1] = SlotsPerGroup;
        SetText(GroupHeaders[g - 1].Title, QStringLiteral("Gruppe %1").arg(g));
        for (int s = 1; s <= SlotsPerGroup; ++s) {
            ArcherRecord& a = Archers[ArcherIndex(g, s)];
            a.Group = g;
            SetText(a.TargetLabel, SlotLabel(s));
            SetText(a.Name, QStringLiteral("Schütze%1, Vorname%2").arg(ArcherIndex(g, s)).arg(s));
            SetText(a.Club, QStringLiteral("Bogenschützen %1").arg(next(60)));
            SetText(a.ClassText, QString::number(1 + next(Classes)));
            SetText(a.Country, QStringLiteral("DE"));
            SetText(a.Marker, QStringLiteral(" "));
            a.Status = StatusPresent;
            for (int r = 0; r < 4; ++r) {
                a.RoundScore[r] = 250 + next(110);
                a.RoundHits[r] = 30 + next(7);
                a.RoundCountA[r] = next(12);
                a.RoundCountB[r] = next(6);
            }
        }
    }
    for (int t = 0; t < 99; ++t) {
        TeamRecord& team = Teams[t];
        SetText(team.Name, QStringLiteral("Verein %1").arg(t + 1));
        SetText(team.ClassText, QString::number(1 + t % TeamClasses));
        for (int j = 0; j < 4; ++j) {
            team.MemberGroup[j] = (t + j) % 6;
            team.MemberSlot[j] = 1 + (t * 4 + j) % SlotsPerGroup;
        }
    }
}

namespace {

void BM_SaveTournament(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    const QString path = dir.filePath(QStringLiteral("bench.td8"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTournamentFile(path));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveTournament)->Unit(benchmark::kMillisecond);

void BM_LoadTournament(benchmark::State& state)
{
    QTemporaryDir dir;
    FullTournament();
    const QString path = dir.filePath(QStringLiteral("bench.td8"));
    SaveTournamentFile(path);
    for (auto _ : state) {
        if (LoadTournamentFile(path) != 0) {
            state.SkipWithError("the tournament file was not read");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadTournament)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
