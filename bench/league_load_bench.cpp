// Loading and saving a full 32-team league through the document: what start-up and every
// command that reloads the league wait for, and what every exit waits for.
#include "doc/KorDoc.h"

#include "files/ScheduleFile.h"

#include "BenchRun.h"

// The test fixture writes the league with the program's own writers.
#include "support/LeagueFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct BenchLeague {
    BenchLeague()
    {
        fixture.RoundRobin(4, 20);  // a season under way: results, so a save writes everything
        fixture.WriteAll();
        // One load gives the staff and career files their first values, and a save keeps them,
        // as the creation of a league does; later loads only read.
        auto doc = std::make_unique<CKorDoc>();
        fixture.LoadInto(*doc);
        doc->SaveLeague();
    }
    BenchPrompt prompt;
    LeagueFixture fixture{32, "bench", 96};
};

BenchLeague& League()
{
    static BenchLeague league;
    return league;
}

void BM_LoadLeague(benchmark::State& state)
{
    BenchLeague& league = League();
    auto doc = std::make_unique<CKorDoc>();
    for (auto _ : state) {
        league.fixture.LoadInto(*doc);
        benchmark::DoNotOptimize(doc->m_nTeamCount);
    }
}
BENCHMARK(BM_LoadLeague)->Unit(benchmark::kMillisecond);

void BM_SaveLeague(benchmark::State& state)
{
    BenchLeague& league = League();
    auto doc = std::make_unique<CKorDoc>();
    league.fixture.LoadInto(*doc);
    for (auto _ : state)
        doc->SaveLeague();
}
BENCHMARK(BM_SaveLeague)->Unit(benchmark::kMillisecond);

// What every finished command costs when it changed nothing of the league: the check that
// finds no change, and no save.
void BM_SaveUnchangedLeague(benchmark::State& state)
{
    BenchLeague& league = League();
    auto doc = std::make_unique<CKorDoc>();
    league.fixture.LoadInto(*doc);
    doc->SaveLeague();
    for (auto _ : state)
        doc->SaveChanges();
}
BENCHMARK(BM_SaveUnchangedLeague)->Unit(benchmark::kMicrosecond);

// A save before the first game of a season: budgets and stage only.
void BM_SaveLeagueBeforeFirstGame(benchmark::State& state)
{
    LeagueFixture fixture(32, "early", 96);
    BenchPrompt prompt;
    fixture.RoundRobin(4, 0);
    fixture.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    fixture.LoadInto(*doc);
    for (auto _ : state)
        doc->SaveLeague();
}
BENCHMARK(BM_SaveLeagueBeforeFirstGame)->Unit(benchmark::kMillisecond);

}  // namespace
