// What a user waits for when the computer plays the league: a simulated month and a whole
// regular season of a 30-team league, at the fastest play-by-play speed, through the real
// document and view, with every game's play-by-play and box score kept.
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "model/Random.h"
#include "view/KorView.h"

#include "BenchRun.h"

// The test fixtures write the league with the program's own writers.
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct SeasonRun {
    BenchPrompt prompt;
    LeagueFixture league{30, "bench", 96};
    SeasonThroughView season;
    CKorDoc* doc = nullptr;
    CKorView* view = nullptr;

    // A fresh league on disk, loaded, with the logs kept as asked; seeded, so that every run
    // plays the same games and runs compare exactly.
    void Reset(bool keepLogs)
    {
        SetRunSeed(2024);
        if (!season.Load(league, 82, keepLogs)) {
            std::fprintf(stderr, "The benchmark's league did not load.\n");
            std::exit(1);
        }
        doc = season.doc.get();
        view = season.view.get();
    }
    int PlayedGames() const
    {
        int n = 0;
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < 31; ++d)
                for (int s = 0; s < 16; ++s)
                    n += doc->m_nResults[m][d][s] != 0;
        return n;
    }
};

SeasonRun& Run()
{
    static SeasonRun run;
    return run;
}

// October: 31 game days of 15 games.
void BM_SimulatedMonth(benchmark::State& state)
{
    SeasonRun& run = Run();
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Reset(state.range(0) != 0);
        state.ResumeTiming();
        run.view->OnSimulateMonth();
        state.PauseTiming();
        games = run.PlayedGames();
        state.ResumeTiming();
    }
    state.counters["games"] = games;
}
BENCHMARK(BM_SimulatedMonth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(TimesRun(3));

// The same month one Simulate Day at a time: 31 runs of auto play, each saving the league when
// it stops. Against BM_SimulatedMonth/0 (one save) it gives the cost of those saves.
void BM_SimulatedMonthByDays(benchmark::State& state)
{
    SeasonRun& run = Run();
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Reset(false);
        state.ResumeTiming();
        for (int day = 0; day < 31; ++day)
            run.view->OnSimulateDay();
        state.PauseTiming();
        games = run.PlayedGames();
        state.ResumeTiming();
    }
    state.counters["games"] = games;
}
BENCHMARK(BM_SimulatedMonthByDays)->Unit(benchmark::kMillisecond)->Iterations(TimesRun(3));

// The whole regular season: 1,230 games.
void BM_RegularSeason(benchmark::State& state)
{
    SeasonRun& run = Run();
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Reset(state.range(0) != 0);
        state.ResumeTiming();
        run.view->OnAutoPlay();
        run.view->OnPlay();
        state.PauseTiming();
        games = run.PlayedGames();
        state.ResumeTiming();
    }
    state.counters["games"] = games;
    state.counters["ms_per_game"] =
        benchmark::Counter(games, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RegularSeason)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(TimesRun(2));

}  // namespace
