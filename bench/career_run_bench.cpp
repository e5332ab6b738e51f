// A career league as a player runs it, headless: its creation by Game/Create/Draft, a whole
// off-season (every stage, the computer deciding), a later season of a user's team, and the
// program's peak memory over seasons.
#include "e2e/CareerRun.h"

#include "BenchRun.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A career as a player runs it: the program stays open between stages (the tests' close and
// reopen after every stage would be timed too).
std::unique_ptr<CareerRun> PlayerCareer(unsigned seed, bool userTeam = false)
{
    auto run = std::make_unique<CareerRun>(seed, 82, userTeam);
    run->reopenAfterStages = false;
    return run;
}

void BM_CreateCareerLeague(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = PlayerCareer(45);
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->Create());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateCareerLeague)->Unit(benchmark::kMillisecond)->Iterations(TimesRun(3));

// Begin Offseason to the next season's Play, after a whole season and its playoffs.
void BM_WholeOffseason(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = PlayerCareer(45);
        run->Create();
        run->PlayRegularSeasonAndPlayoffs();
        state.ResumeTiming();
        run->PlayOffseason();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeOffseason)->Unit(benchmark::kMillisecond)->Iterations(TimesRun(3));

// The most memory the process has held after creation and `seasons` whole seasons.
void BM_CareerPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        auto run = PlayerCareer(45);
        run->Create();
        for (int s = 0; s < state.range(0); ++s)
            run->PlaySeason();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CareerPeakMemory)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The processor time this process has used, in seconds: on a busy machine it says more than
// the wall clock.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Season N of a career whose first team is the user's off the court, keeping every log and
// receiving trade offers: the seasons before it are played untimed, then its regular season, its
// playoffs and each off-season stage are timed, each a counter (processor seconds). Its cost
// should not grow with the league's age.
void BM_UserTeamSeason(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = PlayerCareer(45, true);
        run->Create();
        for (int s = 1; s < state.range(0); ++s)
            run->PlaySeason();
        double last = CpuSeconds();
        run->afterStage = [&](const std::string& stage) {
            const double now = CpuSeconds();
            state.counters[stage] = now - last;
            last = now;
        };
        state.ResumeTiming();
        run->PlaySeason();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UserTeamSeason)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
