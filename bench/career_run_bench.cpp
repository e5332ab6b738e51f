// A career league as a player runs it, headless: its creation by Game/Create/Draft, a whole
// off-season (every stage, the computer deciding), and the program's peak memory over seasons.
#include "e2e/CareerRun.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_CreateCareerLeague(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<CareerRun>(45, 82);
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->Create());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateCareerLeague)->Unit(benchmark::kMillisecond)->Iterations(3);

// Begin Offseason to the next season's Play, after a whole season and its playoffs.
void BM_WholeOffseason(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<CareerRun>(45, 82);
        run->Create();
        run->PlayRegularSeasonAndPlayoffs();
        state.ResumeTiming();
        run->PlayOffseason();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeOffseason)->Unit(benchmark::kMillisecond)->Iterations(3);

// The most memory the process has held after creation and `seasons` whole seasons.
void BM_CareerPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        CareerRun run(45, 82);
        run.Create();
        for (int s = 0; s < state.range(0); ++s)
            run.PlaySeason();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CareerPeakMemory)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
