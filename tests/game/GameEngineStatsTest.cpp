// Frequencies of the engine's picks over many seeded draws.
#include "GameEngineFixture.h"

#include <algorithm>
#include <array>

namespace {
// At this many draws the standard error of a share is at most about 0.0016, so the usual tolerance
// of 0.01 leaves six standard errors of room.
constexpr int kDraws = 100000;
}  // namespace

class GameEngineStatsTest : public GameEngineTest {
protected:
    void SetUp() override
    {
        GameEngineTest::SetUp();
        // Building an engine reseeds the generator, so the seed is set last; set any earlier it
        // could be lost, and the shares would change from run to run.
        SeedRandom(20240611);
    }
    static double Share(int count) { return static_cast<double>(count) / kDraws; }
};

TEST_F(GameEngineStatsTest, AssisterChanceIsTheSumCappedAtNineElevenths)
{
    for (int slot = 1; slot <= 5; ++slot) {
        R(slot).twoPointAttemptsNet = 2;
        R(slot).twoPointPctNet = 500;  // scoring value 1 each: weights assists / 4
    }
    // Four teammates at 0.5 weigh 0.5 / 4 each and sum to 0.5, below the cap; at 2.0 the sum is
    // 2.0 and the cap of 9 / 11 takes over.
    const struct {
        double assists;  // per teammate
        double chance;
    } cases[] = {{0.5, 0.5}, {2.0, 9.0 / 11.0}, {20.0, 9.0 / 11.0}, {0.0, 0.0}};
    for (const auto& c : cases) {
        // Were the actor counted among the candidates, this figure would swamp the others and show
        // at once in hits[1].
        R(1).assistsPer48 = 99;  // the actor
        for (int slot = 2; slot <= 5; ++slot)
            R(slot).assistsPer48 = c.assists;
        std::array<int, 6> hits = {};
        for (int i = 0; i < kDraws; ++i)
            ++hits[engine->PickAssister(1, lineup, 1)];
        EXPECT_EQ(hits[1], 0);
        // Slot 0 means that nobody assisted, so the draws outside hits[0] are the assisted ones.
        EXPECT_NEAR(Share(kDraws - hits[0]), c.chance, 0.01) << c.assists;
        for (int slot = 2; slot <= 5; ++slot)
            EXPECT_NEAR(Share(hits[slot]), c.chance / 4, 0.01) << c.assists << " slot " << slot;
    }
}

TEST_F(GameEngineStatsTest, ActingPlayerFollowsThePossessionShares)
{
    // The four parts add up to the slot number, so the lineup's total is 15 and slot 5 acts in 5 /
    // 15 of the draws.
    for (int slot = 1; slot <= 5; ++slot)
        SetPossession(slot, 0.5 * slot, 0.25 * slot, 0.125 * slot, 0.125 * slot);  // slot × 1
    std::array<int, 6> hits = {};
    for (int i = 0; i < kDraws; ++i) {
        bool accepted = false, three = false;
        ++hits[engine->PickActingPlayer(0, 1, lineup, true, accepted, CGameEngine::kComputerChoice, three)];
    }
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_NEAR(Share(hits[slot]), slot / 15.0, 0.01) << slot;

    // A preselected player is taken when the draw is within his touch budget: 3 / 15.
    int accepted = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Set again before each draw, so that every draw starts from the same budget whatever the
        // call before did to it.
        R(5).possessionFigure = 3.0;
        bool taken = false, three = false;
        const int slot = engine->PickActingPlayer(5, 1, lineup, false, taken, CGameEngine::kDrive, three);
        accepted += taken;
        // The flag and the returned slot must agree: a refused player may not come back as the
        // ordinary pick.
        ASSERT_TRUE(taken ? slot == 5 : slot != 5);
    }
    EXPECT_NEAR(Share(accepted), 0.2, 0.01);
}

TEST_F(GameEngineStatsTest, PlayOutcomesFollowTheirWeights)
{
    SetPossession(1, 4, 2, 1, 1);
    std::array<int, 6> hits = {};
    for (int i = 0; i < kDraws; ++i)
        ++hits[engine->PickPlayOutcome(1, false, lineup, false, 0, 1, 0, CGameEngine::kOutside, false)];
    EXPECT_EQ(hits[CGameEngine::kInjury], 0);  // injury rating 0
    // Indexed by outcome code; the weights 4, 2, 1, 1 sum to 8, which gives 0.5, 0.25, 0.125 and
    // 0.125. Entry 0 is only padding.
    const double expected[5] = {0, 0.5, 0.25, 0.125, 0.125};
    for (int o = 1; o <= 4; ++o)
        EXPECT_NEAR(Share(hits[o]), expected[o], 0.01) << o;

    // Injury rating 25: x <= 5 of 1025.
    R(1).injuryRisk = 25;
    int injuries = 0;
    int putBackInjuries = 0;
    for (int i = 0; i < kDraws; ++i) {
        injuries += engine->PickPlayOutcome(1, false, lineup, false, 0, 1, 0, CGameEngine::kOutside, false) ==
                    CGameEngine::kInjury;
        const int putBack = engine->PickPlayOutcome(1, true, lineup, false, 0, 1, 0, CGameEngine::kOutside, false);
        putBackInjuries += putBack == CGameEngine::kInjury;
        ASSERT_TRUE(putBack == CGameEngine::kTwoPointAttempt || putBack == CGameEngine::kShootingFoul);
    }
    // The expected share is about 0.0049, so the usual 0.01 would accept no injuries at all; hence
    // the narrower tolerance.
    EXPECT_NEAR(Share(injuries), 5.0 / 1025.0, 0.0015);
    EXPECT_EQ(putBackInjuries, 0);
}

TEST_F(GameEngineStatsTest, StealerBlockerAndReboundShares)
{
    // Steals 1 against turnovers 4: a steal in a quarter of the draws.
    R(17).stealsPer44 = 1;
    R(1).turnoversPer48 = 4;
    int steals = 0;
    for (int i = 0; i < kDraws; ++i)
        steals += engine->PickStealer(2, lineup) != 0;
    EXPECT_NEAR(Share(steals), 0.25, 0.01);

    // Stealers' sum not below the handlers' sum: always a steal.
    R(1).turnoversPer48 = 1;
    // Each draw is asserted by itself and no share is estimated, so far fewer draws are enough.
    for (int i = 0; i < 1000; ++i)
        ASSERT_NE(engine->PickStealer(2, lineup), 0);

    // Blocks 0.96 of 5 misses.
    R(17).blocksPer48 = 1.0;
    // Ten attempts at 500 per thousand leave 5 misses, so the expected share is 0.96 / 5 = 0.192.
    R(1).twoPointAttemptsPer48 = 10;
    R(1).twoPointPct = 500;
    int blocks = 0;
    for (int i = 0; i < kDraws; ++i)
        blocks += engine->PickBlocker(2, lineup, false, 20) != 0;
    EXPECT_NEAR(Share(blocks), 0.96 / 5, 0.01);

    // Offensive rebounds 3 against defensive rebounds 7.
    R(2).offensiveReboundsPer48 = 3;
    R(20).defensiveReboundsPer48 = 7;
    int offence = 0;
    for (int i = 0; i < kDraws; ++i)
        offence += engine->PickReboundTeam(1, lineup) == 1;
    EXPECT_NEAR(Share(offence), 0.3, 0.01);
}

TEST_F(GameEngineStatsTest, FoulerSparesPlayersInFoulTrouble)
{
    for (int slot = 1; slot <= 5; ++slot)
        R(P(2, slot)).foulsPer48 = 1.0;
    engine->m_nPeriod = 4;
    engine->m_nClock = 600;
    // Player 17 is slot 2 of side 2. Four fouls count as trouble in the fourth period only while
    // more than 300 seconds remain, hence the clock of 600.
    Line(17).fouls = 4;  // in trouble: 2/3
    std::array<int, 6> hits = {};
    for (int i = 0; i < kDraws; ++i)
        ++hits[engine->PickFouler(2, lineup)];
    const double total = 4 + 2.0 / 3.0;
    EXPECT_NEAR(Share(hits[2]), (2.0 / 3.0) / total, 0.01);
    EXPECT_NEAR(Share(hits[1]), 1 / total, 0.01);
}

TEST_F(GameEngineStatsTest, ConsistentRollsSpreadResultsEvenly)
{
    // Consistency 5: four bins per cycle. With a chance of 500 the two low bins make and the
    // two high ones miss, so every cycle of four rolls holds exactly two makes.
    Player(9).consistency = 5;
    // The history carries the cycle from roll to roll, so it must outlive the loops; starting
    // empty, it lines up each group of four rolls with one whole cycle.
    CGameEngine::RollHistory history = {};
    for (int cycle = 0; cycle < 1000; ++cycle) {
        int made = 0;
        for (int roll = 0; roll < 4; ++roll)
            made += engine->RollConsistentChance(500, 4, 9, history);
        ASSERT_EQ(made, 2) << cycle;
    }

    // Over many rolls the make rate is the chance, as for a plain roll.
    Player(10).consistency = 1;
    int consistent = 0;
    int plain = 0;
    for (int i = 0; i < kDraws; ++i) {
        consistent += engine->RollConsistentChance(450, 12, 10, history);
        plain += engine->RollChance(450, 10);
    }
    EXPECT_NEAR(Share(consistent), 0.45, 0.01);
    EXPECT_NEAR(Share(plain), 0.45, 0.01);
}

TEST_F(GameEngineStatsTest, PossessionsLastThePaceOnAverage)
{
    engine->m_dPace = 14.0;
    long long seconds = 0;
    int shortest = 99, longest = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Period and clock are put back for every possession, so 720 minus the clock is the length
        // of just that one and no period end interferes.
        engine->m_nPeriod = 1;
        engine->m_nClock = 720;
        engine->RunClock(false, CGameEngine::kComputerChoice);
        const int t = 720 - engine->GetClock();
        seconds += t;
        shortest = std::min(shortest, t);
        longest = std::max(longest, t);
    }
    EXPECT_NEAR(static_cast<double>(seconds) / kDraws, 14.0, 0.1);
    // Only the replacement draw can give 4 or 24. It comes up in about 1 of 14 possessions and
    // hits each of its 21 values about 340 times here, so both ends are sure to be seen.
    EXPECT_EQ(shortest, 4);  // 7 + draw rounds to 7..21; a 14 becomes 4..24
    EXPECT_EQ(longest, 24);
}
