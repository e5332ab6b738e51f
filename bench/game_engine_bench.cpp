// The game engine's share of a simulated game: building an engine (once per game) and the
// draws that one possession makes.
#include "game/GameEngine.h"

#include "model/Random.h"
#include "support/EngineRatings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Realistic rates for every player, both sides' ten on court in slot order.
void FillGame(CGameEngine& e, CGameEngine::LineupTable& lineup)
{
    // Slots and sides count from 1; row 0 and column 0 stay zero. Slot 3 holds player 3 for side 1
    // and player 18 for side 2.
    for (int slot = 1; slot <= 5; ++slot) {
        lineup[1][slot] = slot;
        lineup[2][slot] = 15 + slot;
    }
    FillEngineRatings(e);
    // Both sides get the same team figures, so changing sides between passes doesn't change them.
    // The attempt figure of 113 equals 25 + 70 + 18, the trips and both kinds of attempt above.
    for (int side = 1; side <= 2; ++side) {
        CTeamGameRatings& t = e.m_pTeamRatings[side];
        t.freeThrowTripsPer48 = 25;
        t.twoPointAttemptsPer48 = 70;
        t.threePointAttemptsPer48 = 18;
        t.turnoversPer48 = 15;
        t.attemptFigure = 113;
        t.offensiveReboundsPer48 = 12;
        t.defensiveReboundsPer48 = 32;
        t.stealsPer44 = 8;
    }
    e.m_dTempo = 1.0;
    // Called last, so that the ratings and the tempo are already set.
    e.ComputePace(40, 70);
}

// The engine is destroyed at the end of each pass, so the time covers allocation, construction,
// destruction and release.
void BM_EngineConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        auto engine = std::make_unique<CGameEngine>();
        benchmark::DoNotOptimize(engine.get());
    }
}
BENCHMARK(BM_EngineConstruction);

// The engine calls of one half-court possession that ends in a missed two and a rebound.
void BM_PossessionPicks(benchmark::State& state)
{
    CGameEngine engine;
    CGameEngine::LineupTable lineup = {};
    FillGame(engine, lineup);
    // Static, so it starts zeroed and keeps its contents when the library calls this function
    // again with another iteration count; the seed below is set anew on each call.
    static CGameEngine::RollHistory history = {};
    SeedRandom(7);
    int side = 1;
    for (auto _ : state) {
        bool accepted = false;
        bool three = false;
        const int slot = engine.PickActingPlayer(0, side, lineup, true, accepted, CGameEngine::kComputerChoice, three);
        int o = 5, d = 5, p = 5;
        // Here the slot is shifted by 5 when side 1 has the ball: slot 3 is passed as 8 for side
        // 1, but as 3 for side 2.
        engine.ApplyDefensiveMatchup(side == 1 ? slot + 5 : slot, o, d, p, lineup, CGameEngine::kDrive);
        const double support = engine.ComputeSupportTerm(slot, side, lineup);
        // The slot is a place on court, the actor the player standing there: slot 3 of side 2 is
        // player 18. The calls below take one or the other, so the two must not be swapped.
        const int actor = lineup[side][slot];
        const int outcome =
            engine.PickPlayOutcome(actor, false, lineup, true, 8.0, 15.0, support, CGameEngine::kDrive, three);
        const int assister = engine.PickAssister(side, lineup, slot);
        const double blocks = engine.SumBlockRates(side, lineup);
        const bool made = engine.RollConsistentChance(480, 16, actor, history);
        const int blocker = engine.PickBlocker(CGameEngine::OtherSide(side), lineup, false, 5.0);
        // The side that gets the rebound is drawn first, since the rebounder is picked from it.
        // Every pick runs whatever the outcome was, so each pass makes the same calls.
        const int reboundSide = engine.PickReboundTeam(side, lineup);
        const int rebounder = engine.PickRebounder(side, lineup, reboundSide);
        const int stealer = engine.PickStealer(CGameEngine::OtherSide(side), lineup);
        const int fouler = engine.PickFouler(CGameEngine::OtherSide(side), lineup);
        const bool freeThrow = engine.RollChance(760, actor);
        // Set back on each pass, so that the clock can't run down over many iterations.
        engine.m_nClock = 720;
        engine.m_nPeriod = 2;
        engine.RunClock(false, CGameEngine::kDrive);
        // Using the results in one sum keeps the compiler from dropping the calls.
        benchmark::DoNotOptimize(outcome + assister + blocker + rebounder + stealer + fouler + made + freeThrow +
                                 blocks);
        side = CGameEngine::OtherSide(side);
    }
}
BENCHMARK(BM_PossessionPicks);

}  // namespace
