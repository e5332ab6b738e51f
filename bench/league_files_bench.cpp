// Writing and reading the roster, statistics and contract files of a full 32-team league:
// what every league save and load waits for.
#include "files/LeagueFile.h"

#include "model/Random.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One league in memory with its three files on disk. The constructor fills the league and writes
// it once, so a read benchmark finds complete files even when it runs first or alone.
struct BenchLeague {
    std::string folder;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string dta, sta, sal;

    BenchLeague()
    {
        char pattern[] = "/tmp/corvane-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        dta = folder + "bench.dta";
        sta = folder + "bench.sta";
        sal = folder + "bench.sal";
        // The blank files come first, as the writers in WriteAll are given these paths. The
        // statistics file serves four of them: season and playoffs, for players and for teams.
        lf->CreateBlankFile(dta, 144000);
        lf->CreateBlankFile(sta, 288000);
        lf->CreateBlankFile(sal, 600000);
        // A fixed seed gives the same league on every run, so timings compare.
        SeedRandom(11);
        CPlayer* players = lf->m_League.players.get();
        for (int e = 1; e <= 576; ++e) {
            // Every fifteenth entry up to 480 is left as constructed: 15, 30 and so on to 480.
            // That makes 32 gaps, so 544 of the 576 entries hold a player; from 481 on there are
            // none.
            if (e <= 480 && e % 15 == 0)
                continue;
            CPlayer& p = players[e];
            p.fullName = "Player " + std::to_string(e);
            p.id = e;
            p.age = 20 + RandomInt(15);
            p.position = e % 5 == 0 ? " C" : "SF";
            p.games = RandomInt(82);
            p.minutes = p.games * RandomInt(40);
            p.fieldGoalsMade = RandomInt(700);
            // Twice the goals made, so that a player never has more made than attempted.
            p.fieldGoalsAttempted = p.fieldGoalsMade * 2;
            p.rebounds = RandomInt(900);
            p.assists = RandomInt(600);
            for (int i = 0; i < CStatLine::kCount; ++i) {
                // Index 0 is the games and gets a season's bound of 82, or 20 in the playoffs; the
                // other figures get larger ones.
                p.season.At(i) = RandomInt(i == 0 ? 82 : 3000);
                p.playoff.At(i) = RandomInt(i == 0 ? 20 : 700);
            }
            p.yearsPro = RandomInt(12);
            p.contractYears = RandomInt(6);
            // The length must be drawn first, as it bounds this draw and the salary loop. A
            // contract of 3 years fills salary[1] to salary[3] and leaves the rest untouched.
            p.contractYear = RandomInt(p.contractYears);
            for (int j = 1; j <= p.contractYears; ++j)
                p.salary[j] = 50 + RandomInt(900);
        }
        // Team entries sit above the players in the same array: 64 of them, two for each of the 32
        // teams. Only their season line is filled.
        for (int e = 701; e <= 764; ++e) {
            players[e].fullName = "Club " + std::to_string(e);
            for (int i = 0; i < CStatLine::kCount; ++i)
                players[e].season.At(i) = RandomInt(i == 0 ? 82 : 8000);
        }
        for (int t = 0; t < 32; ++t)
            lf->m_strTeamNames[t] = "Team " + std::to_string(t);
        WriteAll();
    }
    // Runs at normal program exit, as the only instance is the static one in League().
    ~BenchLeague() { std::filesystem::remove_all(folder); }

    void WriteAll()
    {
        lf->WriteRosters(dta);
        lf->WriteSeasonStats(sta);
        lf->WritePlayoffStats(sta);
        lf->WriteTeamTotals(sta);
        lf->WritePlayoffTeamTotals(sta);
        lf->WriteContracts(sal, 1.0);
    }
    // Reads into the same league that WriteAll saves, so a write benchmark that follows a read one
    // saves the league as it was read back.
    void ReadAll()
    {
        lf->ReadRosters(dta, 0);
        lf->ReadSeasonStats(sta, false);
        lf->ReadPlayoffStats(sta);
        lf->ReadTeamTotals(sta);
        lf->ReadPlayoffTeamTotals(sta);
        lf->ReadContracts(sal, false);
    }
};

// Built on the first call and shared by all benchmarks here. Each calls it before its loop, which
// keeps the building out of the timing.
BenchLeague& League()
{
    static BenchLeague league;
    return league;
}

void BM_WriteRosters(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.lf->WriteRosters(l.dta);
}
BENCHMARK(BM_WriteRosters)->Unit(benchmark::kMicrosecond);

void BM_ReadRosters(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.lf->ReadRosters(l.dta, 0);
}
BENCHMARK(BM_ReadRosters)->Unit(benchmark::kMicrosecond);

// The four writers are timed together because they share one file.
void BM_WriteStatistics(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state) {
        l.lf->WriteSeasonStats(l.sta);
        l.lf->WritePlayoffStats(l.sta);
        l.lf->WriteTeamTotals(l.sta);
        l.lf->WritePlayoffTeamTotals(l.sta);
    }
}
BENCHMARK(BM_WriteStatistics)->Unit(benchmark::kMicrosecond);

// Needs the statistics file complete, which the constructor's WriteAll sees to.
void BM_ReadStatistics(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state) {
        l.lf->ReadSeasonStats(l.sta, false);
        l.lf->ReadPlayoffStats(l.sta);
        l.lf->ReadTeamTotals(l.sta);
        l.lf->ReadPlayoffTeamTotals(l.sta);
    }
}
BENCHMARK(BM_ReadStatistics)->Unit(benchmark::kMicrosecond);

void BM_WriteContracts(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.lf->WriteContracts(l.sal, 1.0);
}
BENCHMARK(BM_WriteContracts)->Unit(benchmark::kMicrosecond);

void BM_ReadContracts(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.lf->ReadContracts(l.sal, false);
}
BENCHMARK(BM_ReadContracts)->Unit(benchmark::kMicrosecond);

// One league save's and one load's share of these files.
void BM_SaveThreeFiles(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.WriteAll();
}
BENCHMARK(BM_SaveThreeFiles)->Unit(benchmark::kMicrosecond);

// Each pass loads over the league the pass before left, so no construction of a league object is
// timed.
void BM_LoadThreeFiles(benchmark::State& state)
{
    auto& l = League();
    for (auto _ : state)
        l.ReadAll();
}
BENCHMARK(BM_LoadThreeFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
