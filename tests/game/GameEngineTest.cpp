/*
 * Checks how the game engine's stored state starts out and how single calls change it, from the
 * clock and pace to fatigue, coaches' modifiers and defensive assignments. Most tests write the
 * engine's members directly, make one call and compare the result with values worked out by hand
 * in a table of cases. The cases of a table often share one engine, so each must first set
 * whatever its call reads. Where a call draws random numbers, a ScriptedRandom supplies them, and
 * Left() at zero shows that the whole script was used. The tests of lifetime, seeding, coaching
 * and rest build engines of their own.
 */
#include <array>
// The engine's state: construction, clock, periods, pace, foul trouble and defensive matchups.
#include "GameEngineFixture.h"
#include "support/EngineRatings.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

TEST_F(GameEngineTest, NewEngineStartsAtTheOpeningTap)
{
    const CGameEngine& e = *engine;
    EXPECT_EQ(e.GetPeriod(), 1);
    EXPECT_EQ(e.GetClock(), 720);
    EXPECT_EQ(e.m_nFullTimeouts[0], 7);
    EXPECT_EQ(e.m_nFullTimeouts[1], 7);
    EXPECT_EQ(e.m_nShortTimeouts[0], 1);
    EXPECT_EQ(e.m_nShortTimeouts[1], 1);
    EXPECT_TRUE(e.m_bDeadBall);
    EXPECT_FALSE(e.m_bTimeoutCalled);
    EXPECT_FALSE(e.m_bPeriodOver);
    EXPECT_FALSE(e.m_bNewGameShown);
    EXPECT_EQ(e.m_nArrowSide, 1);
    EXPECT_EQ(e.m_nHomeTeam, 0);
    EXPECT_EQ(e.m_nVisitorTeam, 0);
    EXPECT_EQ(e.m_nLastLine, 0);
    EXPECT_EQ(e.m_dPace, 0.0);
    EXPECT_EQ(e.m_dOpenManBonus, 0.0);
    // Entries 1 to 5 hold the assignments against the home offence's slots and 6 to 10 those
    // against the visitors'; entry 0 must start at zero too.
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(e.m_nDefense[k], 0) << k;
    for (bool flag : e.m_bTimeoutJustCalled)
        EXPECT_FALSE(flag);
    for (const auto& row : e.m_lineScore)
        for (int points : row)
            EXPECT_EQ(points, 0);
    EXPECT_TRUE(e.m_strPlayByPlay[0].empty());
    EXPECT_TRUE(e.m_strPlayByPlay[CGameEngine::kPlayByPlayLines - 1].empty());

    // These are assertions rather than expectations because the lines below read through the
    // pointers.
    ASSERT_NE(e.m_pPlayers, nullptr);
    ASSERT_NE(e.m_pRatings, nullptr);
    ASSERT_NE(e.m_pTeamRatings, nullptr);
    ASSERT_NE(e.m_pLines, nullptr);
    ASSERT_NE(e.Scouts(), nullptr);
    ASSERT_NE(e.GeneralManagers(), nullptr);
    ASSERT_NE(e.Coaches(), nullptr);
    EXPECT_EQ(e.Coaches(), e.Staff(CGameEngine::kCoaches));
    EXPECT_EQ(e.m_pPlayers[30].consistency, 1);
    EXPECT_EQ(e.m_pRatings[30].twoPointAttemptsNet, 0.0);
    EXPECT_EQ(e.m_pLines[30].energy, 0);
    // The default rating is 3, not 0: it is the value at which a coach's modifier adds nothing.
    EXPECT_EQ(e.Coaches()[100].ratings[11], 3);
}

TEST(GameEngineLifetime, EachNewEngineStartsFromDefaultRecords)
{
    // Engines follow one another game after game: nothing of a finished game's records may
    // reach the next one.
    for (int game = 0; game < 3; ++game) {
        // Each pass destroys its engine before the next is built, so the next may well get the
        // same memory; fields left unset would then show the values written at the end of the pass
        // before.
        auto e = std::make_unique<CGameEngine>();
        EXPECT_EQ(e->m_pPlayers[7].fullName, "") << game;
        EXPECT_EQ(e->m_pPlayers[7].consistency, 1) << game;
        EXPECT_EQ(e->m_pPlayers[7].offerSalary[32][6], 0) << game;
        EXPECT_EQ(e->m_pRatings[30].possessionFigure, 0.0) << game;
        EXPECT_EQ(e->m_pTeamRatings[2].attemptFigure, 0.0) << game;
        EXPECT_EQ(e->m_pLines[15].fouls, 0) << game;
        EXPECT_EQ(e->m_pLines[15].name, "") << game;
        EXPECT_EQ(e->Coaches()[32].ratings[12], 3) << game;
        EXPECT_EQ(e->GeneralManagers()[100].name, "") << game;
        EXPECT_EQ(e->Scouts()[0].orderings[7][5], 5) << game;

        // Every field checked above is now given a value other than its default. A new check needs
        // a matching write here, or it proves nothing about leftovers.
        e->m_pPlayers[7].fullName = "Somebody Else";
        e->m_pPlayers[7].consistency = 3;
        e->m_pPlayers[7].offerSalary[32][6] = 99;
        e->m_pRatings[30].possessionFigure = 12.5;
        e->m_pTeamRatings[2].attemptFigure = 4;
        e->m_pLines[15].fouls = 6;
        e->m_pLines[15].name = "Totals";
        e->EditCoaches()[32].ratings[12] = 5;
        e->EditGeneralManagers()[100].name = "Manager";
        e->EditScouts()[0].orderings[7][5] = 1;
    }
    // Two engines alive at once have arrays of their own.
    CGameEngine a;
    CGameEngine b;
    EXPECT_NE(a.m_pPlayers, b.m_pPlayers);
    EXPECT_NE(a.Coaches(), b.Coaches());
}

TEST(GameEngineSeeding, ConstructionSeedsTheGeneratorFromTheClock)
{
    // Construction reseeds: the draws after it are not those of the seed set before, and two
    // engines built within the same second do not replay one sequence.
    const auto threeDraws = [] { return std::array<int, 3>{NextRandom(), NextRandom(), NextRandom()}; };
    SeedRandom(12345);
    const auto fromSeed = threeDraws();
    // The same seed goes in again before the engine is built: if construction left the generator
    // alone, the next three draws would equal fromSeed.
    SeedRandom(12345);
    CGameEngine engine;
    const auto first = threeDraws();
    EXPECT_NE(first, fromSeed);
    {
        // Built right after the first engine, normally within the same second, so a seed made of
        // whole seconds alone would repeat the first sequence.
        CGameEngine second;
        EXPECT_NE(threeDraws(), first);
    }

    // Seeding after construction replays the same draws.
    SeedRandom(77);
    const int a = engine.JumpBallWinner();
    // One more draw after the jump ball also shows that the replay used up the same number of
    // draws, not just that it named the same winner.
    const int b = RandomInt(1000);
    SeedRandom(77);
    EXPECT_EQ(engine.JumpBallWinner(), a);
    EXPECT_EQ(RandomInt(1000), b);
}

TEST_F(GameEngineTest, NextPeriodGivesQuartersThenOvertimes)
{
    const struct {
        int from, period, clock;
    } cases[] = {{1, 2, 720}, {2, 3, 720}, {3, 4, 720}, {4, 5, 300}, {5, 6, 300}, {9, 10, 300}};
    for (const auto& c : cases) {
        engine->m_nPeriod = c.from;
        // A leftover of 13 seconds shows that the clock is set for the new period and not added
        // to: 720 up to the fourth, 300 from the fifth on.
        engine->m_nClock = 13;
        engine->NextPeriod();
        EXPECT_EQ(engine->GetPeriod(), c.period) << c.from;
        EXPECT_EQ(engine->GetClock(), c.clock) << c.from;
    }
}

TEST_F(GameEngineTest, RunClockShortEventsAndPeriodEnds)
{
    // In the second and third quarters a clock at or below zero opens the next period: 1 - 3 = -2
    // gives period 4 at 720. From the fourth on, a short event cannot end the period, and 2 - 3 =
    // -1 is held at 1. The last two rows land on 300, the clock a new overtime starts with, which
    // must not be taken for a period end.
    const struct {
        const char* what;
        int period, clock, seconds;  // short event of 1..3 seconds
        int period2, clock2;
        bool over;
    } cases[] = {
        {"mid quarter", 1, 500, 2, 1, 498, false},
        {"ends the second quarter", 2, 2, 2, 3, 720, true},
        {"ends the third quarter", 3, 1, 3, 4, 720, true},
        {"keeps the fourth quarter alive", 4, 2, 3, 4, 1, false},
        {"keeps an overtime alive", 5, 2, 2, 5, 1, false},
        {"reaches 300 inside an overtime", 5, 302, 2, 5, 300, false},
        {"reaches 300 inside a later overtime", 7, 303, 3, 7, 300, false},
    };
    for (const auto& c : cases) {
        engine->m_nPeriod = c.period;
        engine->m_nClock = c.clock;
        // Earlier cases leave this flag true, so without the reset the later ones would not show
        // whether the call had set it.
        engine->m_bPeriodOver = false;
        ScriptedRandom script;
        script.Int(3, c.seconds);
        engine->RunClock(true, CGameEngine::kComputerChoice);
        EXPECT_EQ(engine->GetPeriod(), c.period2) << c.what;
        EXPECT_EQ(engine->GetClock(), c.clock2) << c.what;
        EXPECT_EQ(engine->m_bPeriodOver, c.over) << c.what;
        EXPECT_EQ(script.Left(), 0u) << c.what;
    }
}

TEST_F(GameEngineTest, RunClockPossessionLengths)
{
    engine->m_dPace = 14.0;
    {
        SCOPED_TRACE("pace / 2 + draw, rounded half up: 7 + 3.5 = 10.5 takes 11 seconds");
        ScriptedRandom script;
        // 8192 is a quarter of 32768, and a quarter of 14 is 3.5. The sum of 10.5 tells the
        // rounding rules apart: half to even would give 10 seconds and a clock of 710.
        script.Raw(8192);  // RandomReal(14) = 3.5 exactly
        engine->m_nClock = 720;
        engine->RunClock(false, CGameEngine::kOutside);
        EXPECT_EQ(engine->GetClock(), 709);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("a draw that rounds to the whole pace takes 4..24 seconds instead");
        ScriptedRandom script;
        // 7 + 7.0 equals the pace of 14, which triggers a second draw from 1 to 21; the 21
        // scripted here plus 3 gives 24, the longest possession.
        script.Real(14, 7.0).Int(21, 21);
        engine->m_nClock = 720;
        engine->RunClock(false, CGameEngine::kComputerChoice);
        EXPECT_EQ(engine->GetClock(), 720 - 24);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("a fast break takes 3..5 seconds");
        ScriptedRandom script;
        // The draw from 1 to 3 is added to 2, so a 1 takes 3 seconds and leaves 717.
        script.Int(3, 1);
        engine->m_nClock = 720;
        engine->RunClock(false, CGameEngine::kFastBreak);
        EXPECT_EQ(engine->GetClock(), 717);
    }
    {
        SCOPED_TRACE("a full possession may end the fourth quarter");
        ScriptedRandom script;
        // 7 + 3 = 10 seconds against 5 on the clock. A short event would be held at 1 here, but a
        // full possession moves the game into overtime.
        script.Real(14, 3.0);  // 10 seconds
        engine->m_nPeriod = 4;
        engine->m_nClock = 5;
        engine->RunClock(false, CGameEngine::kPost);
        EXPECT_EQ(engine->GetPeriod(), 5);
        EXPECT_EQ(engine->GetClock(), 300);
        EXPECT_TRUE(engine->m_bPeriodOver);
    }
}

TEST_F(GameEngineTest, ComputePaceClampsAndScalesByTempo)
{
    // With 50 turnovers a side and nothing else, the pace is 2880 / (2 × 100) = 14.4. The clamp to
    // 13..16 comes before the tempo, which multiplies by 2 - tempo: 14.4 × 0.8 = 11.52 stays below
    // 13. After that, anything above 24 or not above zero becomes 24, as 14.4 × 1.8 = 25.92 does.
    // Without statistics the divisor is zero and the upper clamp of 16 is expected.
    const struct {
        const char* what;
        double turnovers, offRebounds, x, y, tempo, pace;
    } cases[] = {
        {"plain", 50, 0, 0, 0, 1.0, 14.4},
        {"offensive rebounds", 50, 8, 0, 0, 1.0, 2860.0 / 210.0},
        {"league figures push it above 16", 50, 8, 10, 8, 1.0, 16.0},
        {"many possessions clamp to 13", 100, 0, 0, 0, 1.0, 13.0},
        {"fast tempo", 50, 0, 0, 0, 1.2, 14.4 * 0.8},
        {"slow tempo", 50, 0, 0, 0, 0.5, 14.4 * 1.5},
        {"too slow becomes 24", 50, 0, 0, 0, 0.2, 24.0},
        {"zero becomes 24", 50, 0, 0, 0, 2.0, 24.0},
        {"negative becomes 24", 50, 0, 0, 0, 3.0, 24.0},
        {"no statistics at all", 0, 0, 0, 0, 1.0, 16.0},
    };
    for (const auto& c : cases) {
        for (int side = 1; side <= 2; ++side) {
            // A whole new record clears the figures that the case does not name, so nothing from
            // the fixture or an earlier case enters the sum.
            Team(side) = CTeamGameRatings();
            Team(side).turnoversPer48 = c.turnovers;
            Team(side).offensiveReboundsPer48 = c.offRebounds;
        }
        engine->m_dTempo = c.tempo;
        engine->ComputePace(c.x, c.y);
        EXPECT_NEAR(engine->m_dPace, c.pace, 1e-9) << c.what;
    }
}

TEST_F(GameEngineTest, ComputePaceReadsEveryTeamFigure)
{
    // r = (6 + 4) × 0.625 = 6.25; q = ((2 + 30) × 0.2 + (3 + 28) × 0.2) × 1.4 = 17.64;
    // a = (14 + 20 + 60 + 25) + (13 + 18 + 62 + 24) - 1.25 × 40 - 0.2 × 30 = 180;
    // pace = (2880 - 12.5 - 70.56) / (360 - (60 - 6.25 - 17.64)) = 2796.94 / 323.89.
    CTeamGameRatings& h = Team(2);
    CTeamGameRatings& v = Team(1);
    h.offensiveReboundsPer48 = 6, v.offensiveReboundsPer48 = 4;
    h.stealsPer44 = 2, h.defensiveReboundsPer48 = 30;
    v.stealsPer44 = 3, v.defensiveReboundsPer48 = 28;
    h.turnoversPer48 = 14, h.threePointAttemptsPer48 = 20, h.twoPointAttemptsPer48 = 60, h.freeThrowTripsPer48 = 25;
    v.turnoversPer48 = 13, v.threePointAttemptsPer48 = 18, v.twoPointAttemptsPer48 = 62, v.freeThrowTripsPer48 = 24;
    engine->m_dTempo = 1.0;
    engine->ComputePace(30, 40);
    EXPECT_NEAR(engine->m_dPace, 13.0, 1e-12);  // 8.64 clamped up
    engine->ComputePace(30, 100);               // a = 105: 2796.94 / 173.89 = 16.08
    EXPECT_NEAR(engine->m_dPace, 16.0, 1e-12);
    // Of the three calls only this one falls between the clamps, at about 15.006, so it alone
    // checks the formula itself; the other two check the ends. Taking 5 off the second argument
    // raises a by 1.25 × 5 = 6.25.
    engine->ComputePace(30, 95);  // a = 111.25: 2796.94 / 186.39
    EXPECT_NEAR(engine->m_dPace, 2796.94 / 186.39, 1e-9);
}

TEST_F(GameEngineTest, FoulTroubleByPeriodAndClock)
{
    // In the first three periods a player is in trouble once his fouls reach the period's number.
    // In the fourth, 4 fouls are enough while more than 300 seconds remain, and 5 are needed from
    // 300 on, which the rows at 301 and 300 pin down. In the fifth it takes 5.
    const struct {
        int period, clock, fouls;
        bool trouble;
    } cases[] = {
        {1, 720, 0, false}, {1, 500, 1, true}, {2, 500, 1, false}, {2, 500, 2, true},
        {3, 100, 2, false}, {3, 100, 3, true}, {1, 100, 3, true},  {2, 100, 3, true},
        {4, 720, 3, false}, {4, 301, 4, true}, {4, 300, 4, false}, {4, 10, 5, true},
        {5, 300, 4, false}, {5, 300, 5, true}, {6, 12, 6, true},   {4, 720, 4, true},
    };
    for (const auto& c : cases) {
        engine->m_nPeriod = c.period;
        engine->m_nClock = c.clock;
        Line(7).fouls = c.fouls;
        EXPECT_EQ(engine->IsInFoulTrouble(7), c.trouble)
            << "period " << c.period << " clock " << c.clock << " fouls " << c.fouls;
    }
}

TEST_F(GameEngineTest, FatigueFactor)
{
    const struct {
        int energy;
        double factor;
    } cases[] = {{0, 1.0}, {900, 1.0}, {-300, 0.9}, {-1500, 0.5}, {-3000, 0.0}, {-15, 0.995}, {0, 1.0}};
    for (const auto& c : cases) {
        Line(4).energy = c.energy;
        EXPECT_NEAR(engine->FatigueFactor(4), c.factor, 1e-12) << c.energy;
    }
}

// A rest passes over the players the engine knows to be at full energy: after every way an
// energy or a full energy can change, it must give what the records give, min(energy + gain,
// full), to the players of its set and leave the others be.
// The coaches' modifiers are taken from their records once a game: an edit of a coach, a
// change of a side's team and a new game's staff must each reach the next step.
TEST(GameEngineCoaching, CoachModifiersFollowTheRecordsTheyAreTakenFrom)
{
    using namespace game_terms;
    // Rating: what it adds on coin 1, and on any other coin.
    const struct {
        int rating;
        // A rating of 3 is neutral; 2 and 4 count only on coin 1, while 1 and below or 5 and above
        // count on every coin. The rows 0 and 7 show that ratings further out act like 1 and 5.
        int onOne, otherwise;
    } ratings[] = {{0, -1, -1}, {1, -1, -1}, {2, -1, 0}, {3, 0, 0}, {4, 1, 0}, {5, 1, 1}, {7, 1, 1}};
    const CStaffMember* const noStaff[3] = {nullptr, nullptr, nullptr};
    CGameEngine e(noStaff);
    e.m_nVisitorTeam = 4;
    e.m_nHomeTeam = 9;
    for (const auto& r : ratings) {
        for (int style = kStyleOutsideOffense; style <= kStyleTransitionDefense; ++style) {
            // A style's rating sits at index 10 + style. From the second rating on, the modifiers
            // have been taken before this edit, so a stale copy would still show the last rating.
            e.EditCoaches()[9].ratings[10 + style] = r.rating;
            // The visitors' coach stays neutral, so any value but 0 on side 1 means that the two
            // sides were mixed up.
            e.EditCoaches()[4].ratings[10 + style] = 3;
            for (int side : {1, 2}) {
                const CGameEngine::CoachModifiers* m = e.CoachModifiersOf(side);
                ASSERT_NE(m, nullptr);
                const bool rated = side == 2;
                for (int coin : {0, 1, 2})
                    EXPECT_EQ(m->Of(CoachStyle(style), coin), rated ? (coin == 1 ? r.onOne : r.otherwise) : 0)
                        << "rating " << r.rating << " style " << style << " side " << side << " coin " << coin;
            }
        }
    }

    // The home side's team changes: its coach's modifiers, not the last team's.
    const CoachStyle drive = kStyleDriveOffense;
    // Coach 9 still has the table's last rating, 7, which adds 1 on coin 0, and coach 4 has 3,
    // which adds 0. The two answers differ, so modifiers kept from the wrong team would show.
    e.m_nHomeTeam = 4;
    EXPECT_EQ(e.CoachModifiersOf(2)->Of(drive, 0), 0);
    e.m_nHomeTeam = 9;
    EXPECT_EQ(e.CoachModifiersOf(2)->Of(drive, 0), 1);

    // A new game takes the league's staff: its coaches' modifiers.
    std::vector<CStaffMember> coaches(kTeamTableSize);
    coaches[9].ratings[10 + drive] = 1;
    const CStaffMember* const league[3] = {nullptr, nullptr, coaches.data()};
    e.Restart(league, 1);
    // Set after Restart, so the check does not depend on the team number that a new game begins
    // with.
    e.m_nHomeTeam = 9;
    EXPECT_EQ(e.CoachModifiersOf(2)->Of(drive, 0), -1);

    // No record of that team: no modifiers.
    e.m_nVisitorTeam = -1;
    EXPECT_EQ(e.CoachModifiersOf(1), nullptr);
    e.m_nVisitorTeam = CGameEngine::kStaffRecords;
    EXPECT_EQ(e.CoachModifiersOf(1), nullptr);
}

TEST(GameEngineRest, AfterEveryChangeMatchesTheRecords)
{
    const struct {
        const char* name;
        void (*change)(CGameEngine&);
        int gain;
    } cases[] = {
        {"nothing changed", [](CGameEngine&) {}, 50},
        {"energy set below full, player by player",
         [](CGameEngine& e) {
             // Goes from 663 for player 1 down to -410 for player 30. With the gain of 100 the
             // first two reach the cap of 700 and the rest stay below it.
             for (int p = 1; p <= 30; ++p)
                 e.SetEnergy(p, 700 - 37 * p);
         },
         100},
        {"a higher full energy, then RatingsChanged",
         [](CGameEngine& e) {
             // Everybody stands at 700, the old cap. If a player were still taken to be full, he
             // would stay there instead of rising to 760.
             for (int p = 1; p <= 30; ++p)
                 e.m_pRatings[p].stamina = 900;
             e.RatingsChanged();
         },
         60},
        {"a lower full energy, then RatingsChanged",
         [](CGameEngine& e) {
             // The energy of 700 now lies above the cap, so the rest has to lower it: min(760,
             // 500) = 500.
             for (int p = 1; p <= 30; ++p)
                 e.m_pRatings[p].stamina = 500;
             e.RatingsChanged();
         },
         60},
        {"energy writes, then EnergyChanged",
         [](CGameEngine& e) {
             // Direct writes to the lines bypass SetEnergy, so the engine learns of them only
             // through EnergyChanged. Player 30 drops to 700 - 1350 = -650 and must be rested
             // again.
             for (int p = 1; p <= 30; ++p)
                 e.m_pLines[p].energy -= 45 * p;
             e.EnergyChanged();
         },
         40},
        {"a negative gain", [](CGameEngine&) {}, -30},
    };
    // Players 3 and 20 are not in the set (on court, say).
    const std::uint32_t set = CGameEngine::kEveryPlayer & ~(1u << 3 | 1u << 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps full-energy marks and changed ratings from reaching the
        // next one.
        CGameEngine e;
        FillEngineRatings(e);
        // Everyone rested to full (700) and known to be there.
        e.Rest(CGameEngine::kEveryPlayer, 500);
        e.Rest(CGameEngine::kEveryPlayer, 500);
        c.change(e);

        // The case's rest, then one of everybody, which goes by the full-energy marks the first left.
        const std::pair<std::uint32_t, int> rests[] = {{set, c.gain}, {CGameEngine::kEveryPlayer, 40}};
        for (const auto& [players, gain] : rests) {
            int expected[31] = {};
            for (int p = 1; p <= 30; ++p) {
                const int energy = e.m_pLines[p].energy;
                // Worked out from the records before Rest overwrites them. The minimum applies to
                // a negative gain as well: 700 - 30 = 670, so a player at full energy may not be
                // skipped then.
                expected[p] = players >> p & 1 ? std::min(energy + gain, e.m_pRatings[p].stamina) : energy;
            }
            e.Rest(players, gain);
            for (int p = 1; p <= 30; ++p) {
                EXPECT_EQ(e.m_pLines[p].energy, expected[p]) << "player " << p << ", gain " << gain;
                // The factors are compared exactly, so the order of operations matters; a
                // rearranged form such as 1 + energy / 3000 could differ in the last bit.
                const double f = (100 + expected[p] / 30.0) / 100;
                EXPECT_EQ(e.FatigueFactor(p), f < 1.0 ? f : 1.0) << "player " << p << ", gain " << gain;
            }
        }
    }
}

TEST_F(GameEngineTest, MatchupOwnDefenderShiftsTheActorsWeights)
{
    // Codes 1 to 3 take 4 off the play they guard and add 2 to the other two: 5 - 4 = 1 and 5 + 2
    // = 7. Code 4, the double team, takes 2 off all three, and code 0 changes nothing.
    const struct {
        int code, outside, drive, post;
    } cases[] = {{0, 5, 5, 5}, {1, 1, 7, 7}, {2, 7, 1, 7}, {3, 7, 7, 1}, {4, 3, 3, 3}};
    for (const auto& c : cases) {
        engine->m_nDefense[3] = c.code;
        int o = 5, d = 5, p = 5;
        // A leftover bonus is planted so that the zero expected below proves the call starts its
        // sum afresh.
        engine->m_dOpenManBonus = 9;
        engine->ApplyDefensiveMatchup(3, o, d, p, lineup, CGameEngine::kOutside);
        EXPECT_EQ(o, c.outside) << c.code;
        EXPECT_EQ(d, c.drive) << c.code;
        EXPECT_EQ(p, c.post) << c.code;
        EXPECT_EQ(engine->m_dOpenManBonus, 0.0) << c.code;
    }
}

TEST_F(GameEngineTest, MatchupHelpDefenceFromTheOtherAssignments)
{
    engine->m_nDefense[1] = 0;  // the actor's defender
    engine->m_nDefense[2] = 4;  // o, d, p + 1
    engine->m_nDefense[3] = 3;  // o, d + 1
    engine->m_nDefense[4] = 2;  // o, p + 1
    engine->m_nDefense[5] = 1;  // d, p + 1
    engine->m_nDefense[6] = 4;  // guards the other team's offence: no effect here
    int o = 5, d = 5, p = 5;
    engine->ApplyDefensiveMatchup(1, o, d, p, lineup, CGameEngine::kDrive);
    // Each weight gains 1 from three of the four other defenders: the double team raises all
    // three, and every other code raises the two plays it does not guard. Counting index 6 as well
    // would give 9.
    EXPECT_EQ(o, 8);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(p, 8);
}

TEST_F(GameEngineTest, MatchupOpenMenAddTheirEfficiency)
{
    // Home offence (k 1..5): slots 1..5 are players 16..20.
    Player(16).baseDerived[kDerivedOverAverage] = 1.5;
    Player(17).baseDerived[kDerivedOverAverage] = 4.0;  // the actor
    Player(18).baseDerived[kDerivedOverAverage] = 2.0;
    Player(19).baseDerived[kDerivedOverAverage] = -1.0;  // not open, whatever his defender
    Player(20).baseDerived[kDerivedOverAverage] = 0.5;
    engine->m_nDefense[1] = 4;  // double team leaves 16 open
    engine->m_nDefense[3] = 2;  // playing 18's drive leaves him open on a drive
    engine->m_nDefense[4] = 4;
    engine->m_nDefense[5] = 0;

    int o = 5, d = 5, p = 5;
    engine->ApplyDefensiveMatchup(2, o, d, p, lineup, CGameEngine::kDrive);
    // Players 16 and 18 are open, 1.5 + 2.0 = 3.5. Player 19 is doubled too, but a negative figure
    // is left out rather than subtracted.
    EXPECT_DOUBLE_EQ(engine->m_dOpenManBonus, 3.5);
    EXPECT_EQ(o, 8);
    // The drive gets only the two double teams' points, because 18's defender guards the drive and
    // raises just the other two weights.
    EXPECT_EQ(d, 7);
    EXPECT_EQ(p, 8);

    // The actor's own defender doubling or playing the same play closes those men again.
    engine->m_nDefense[2] = 4;
    o = d = p = 5;
    engine->ApplyDefensiveMatchup(2, o, d, p, lineup, CGameEngine::kDrive);
    EXPECT_DOUBLE_EQ(engine->m_dOpenManBonus, 2.0);
    engine->m_nDefense[2] = 2;
    engine->ApplyDefensiveMatchup(2, o, d, p, lineup, CGameEngine::kDrive);
    EXPECT_DOUBLE_EQ(engine->m_dOpenManBonus, 1.5);
    // A play type that is no assignment code adds only the doubled men.
    engine->m_nDefense[2] = 0;
    engine->ApplyDefensiveMatchup(2, o, d, p, lineup, CGameEngine::kThree);
    EXPECT_DOUBLE_EQ(engine->m_dOpenManBonus, 1.5);
}

TEST_F(GameEngineTest, MatchupVisitorsOffenceUsesIndexesSixToTen)
{
    Player(1).baseDerived[kDerivedOverAverage] = 1.25;
    // Player 16 is the home side's slot 1. His large figure would turn up in the bonus if the
    // visitors' offence were looked up among the home players or their assignments.
    Player(16).baseDerived[kDerivedOverAverage] = 7.0;
    engine->m_nDefense[1] = 4;  // the home offence's slot 1: not in play
    engine->m_nDefense[6] = 4;  // the visitors' slot 1 is doubled
    engine->m_nDefense[9] = 1;  // the actor (slot 4) is played for the outside
    int o = 5, d = 5, p = 5;
    engine->ApplyDefensiveMatchup(9, o, d, p, lineup, CGameEngine::kPost);
    EXPECT_DOUBLE_EQ(engine->m_dOpenManBonus, 1.25);
    // The actor's own defender gives -4, +2 and +2, and the double team on slot 1 adds 1 to each
    // weight. Entry 1 must add nothing, or each result would be one higher.
    EXPECT_EQ(o, 5 - 4 + 1);
    EXPECT_EQ(d, 5 + 2 + 1);
    EXPECT_EQ(p, 5 + 2 + 1);
}
