// One computer-coached game with full commentary, from set-up to the final buzzer: what every
// simulated day waits for, game after game.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "view/KorView.h"

#include "support/GameFixture.h"

#include <benchmark/benchmark.h>

namespace {

// One league for every run: building it (a 26 MB league container) is no part of a game.
GameFixture& League()
{
    static GameFixture league(8);
    return league;
}

// Set-up and every possession of one game, the pairing and the seed changing each time.
void BM_ComputerCoachedGame(benchmark::State& state)
{
    GameFixture& league = League();
    unsigned seed = 1;
    int points = 0;
    for (auto _ : state) {
        const int visitor = seed % 8;
        league.Pair(visitor, (visitor + 1 + seed / 8 % 7) % 8);
        league.PlayGame(seed++);
        points += league.View().m_nScore[1] + league.View().m_nScore[2];
    }
    benchmark::DoNotOptimize(points);
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputerCoachedGame)->Unit(benchmark::kMicrosecond);

// A computer game as auto play runs it at speed 100 (final scores only): every step also
// updates the score line and the play-by-play log, with no window to draw.
void BM_ComputerGameAtFullSpeed(benchmark::State& state)
{
    GameFixture& league = League();
    CKorView& view = league.View();
    CKorDoc& doc = league.Doc();
    unsigned seed = 1;
    int points = 0;
    for (auto _ : state) {
        const int visitor = seed % 8;
        league.Pair(visitor, (visitor + 1 + seed / 8 % 7) % 8);
        league.SetUp(seed++);
        doc.m_nAutoPlay = 1;
        doc.m_nPlayByPlaySpeed = 100;
        view.FillRosterLists();
        while (!view.m_bGameOver && doc.m_bTeamsLocked == 1) {
            view.PlayPossession();
            view.DrawScoreboard(0);
            view.LogScreenText();
            if (doc.m_bRefreshLineups || view.m_bGameOver)
                view.RefreshLineups();
            if (view.IsTextShown())
                view.RefreshBoxLists();
        }
        points += view.m_nScore[1] + view.m_nScore[2];
    }
    benchmark::DoNotOptimize(points);
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputerGameAtFullSpeed)->Unit(benchmark::kMicrosecond);

// The game set-up alone: both teams into the engine, bench check and rotation.
void BM_GameSetUp(benchmark::State& state)
{
    GameFixture& league = League();
    unsigned seed = 1;
    for (auto _ : state) {
        const bool ok = league.SetUp(seed++);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_GameSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
