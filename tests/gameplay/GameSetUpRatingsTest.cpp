// The figures of game set-up: a player's rating block, recomputed values, a side's block and the
// fast-break share, on worked examples.
#include "doc/KorDocGameRatings.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

GameSetUpAverages Averages()
{
    GameSetUpAverages a;
    a.twoPointAttempts = 14;
    a.freeThrowAttempts = 5;
    a.threePointAttempts = 3;
    a.offensiveRebounds = 2.5;
    a.defensiveRebounds = 6.5;
    a.assists = 4.8;
    a.steals = 1.6;
    a.turnovers = 3;
    a.blocks = 1;
    a.fouls = 4;
    a.statValue = 12;
    return a;
}

// 10 games, 480 minutes: a rate per 48 is a tenth of the count.
CPlayer Worked()
{
    CPlayer p;
    p.fullName = "Worked Example";
    p.games = 10;
    p.minutes = 480;
    p.fieldGoalsMade = 50;
    p.fieldGoalsAttempted = 100;
    p.threesMade = 8;
    p.threesAttempted = 20;
    p.freeThrowsMade = 30;
    p.freeThrowsAttempted = 40;
    p.offensiveRebounds = 20;
    p.rebounds = 60;
    p.assists = 30;
    p.steals = 10;
    p.turnovers = 20;
    p.blocks = 5;
    p.fouls = 30;
    return p;
}

TEST(GameSetUpRatings, WorkedExampleOfAPlayersBlock)
{
    GameSetUpOptions options;
    options.maxGamesPlayed = 82;
    options.injuries = 1;
    options.conditioning = 3;
    const CPlayerGameRatings r = BuildPlayerGameRatings(Worked(), Averages(), options);

    EXPECT_DOUBLE_EQ(r.minutesPerGame, 48);
    EXPECT_EQ(r.twoPointPct, 525);  // 42 of 80
    EXPECT_EQ(r.freeThrowPct, 750);
    EXPECT_EQ(r.threePointPct, 400);
    // 40 attempts x (5 x 4 - 0.5 x 3) / (5 x 5), a tenth of it.
    EXPECT_NEAR(r.freeThrowTripsPer48, 2.96, 1e-12);
    EXPECT_DOUBLE_EQ(r.twoPointAttemptsPer48, 8);
    EXPECT_DOUBLE_EQ(r.threePointAttemptsPer48, 2);
    EXPECT_DOUBLE_EQ(r.threePointAttemptsNet, 2);
    EXPECT_DOUBLE_EQ(r.offensiveReboundsPer48, 2);
    EXPECT_DOUBLE_EQ(r.defensiveReboundsPer48, 4);
    EXPECT_DOUBLE_EQ(r.assistsPer48, 3);
    EXPECT_NEAR(r.stealsPer44, 10 * 44 / 480.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.turnoversPer48, 2);
    EXPECT_DOUBLE_EQ(r.turnoversNet, 2);
    EXPECT_DOUBLE_EQ(r.blocksPer48, 0.5);
    EXPECT_DOUBLE_EQ(r.foulsPer48, 2.8);  // (30 - 20 div 10) per 48
    EXPECT_DOUBLE_EQ(r.attemptFigure, 8);

    // Put-backs: h = 8 / (2 + 8) x 0.5 + 0.25 = 0.65.
    const double net = 8 - 8 / (2.96 + 8) * 2 * 0.65;
    EXPECT_NEAR(r.twoPointAttemptsNet, net, 1e-12);
    EXPECT_NEAR(r.freeThrowTripsNet, 2.96 - 2.96 / net * 2 * 0.65 - (8 * 525 * 0.001 * 0.05 + 2 * 0.02), 1e-12);
    EXPECT_EQ(r.twoPointPctNet, 501);  // 1000 x ((4N - 8) x 525 / 3000) / N = 501.4
    // 1000 x (82 - 10) / (16 x 82) = 54.9, held to 27.
    EXPECT_EQ(r.injuryRisk, 27);
    EXPECT_EQ(r.stamina, 1017);        // 1.06 x 48 x 20 = 1017.6
    EXPECT_EQ(r.possessionFigure, 0);  // set by the fast-break share
}

TEST(GameSetUpRatings, PercentagesRoundAnExactHalfDown)
{
    struct Case {
        int made, attempted, expected;
    } cases[] = {{3, 4, 750}, {2, 3, 667}, {1, 16, 62}, {0, 0, 0}};
    for (const Case& c : cases) {
        CPlayer p = Worked();
        p.fieldGoalsMade = c.made + p.threesMade;
        p.fieldGoalsAttempted = c.attempted + p.threesAttempted;
        EXPECT_EQ(BuildPlayerGameRatings(p, Averages(), {}).twoPointPct, c.expected) << c.made << "/" << c.attempted;
    }
}

TEST(GameSetUpRatings, FiguresOfTheLeftToTheImplementerCases)
{
    CPlayer p = Worked();
    p.threesMade = p.threesAttempted = 0;
    EXPECT_EQ(BuildPlayerGameRatings(p, Averages(), {}).threePointPct, 0);

    CPlayer thief;
    thief.games = 1;
    thief.minutes = 44;
    thief.steals = 2;
    EXPECT_DOUBLE_EQ(BuildPlayerGameRatings(thief, Averages(), {}).stealsPer44, 2.0);

    // Stamina: at least 480; the coach's conditioning counts 2 % a point.
    struct StaminaCase {
        int minutesPerGame, conditioning, expected;
    } stamina[] = {{10, 3, 480}, {36, 3, 763}, {36, 5, 792}, {36, 1, 734}};
    for (const StaminaCase& c : stamina) {
        CPlayer q;
        q.games = 10;
        q.minutes = 10 * c.minutesPerGame;
        GameSetUpOptions o;
        o.conditioning = c.conditioning;
        EXPECT_EQ(BuildPlayerGameRatings(q, Averages(), o).stamina, c.expected) << c.minutesPerGame;
    }

    // Injury risk: a player of every game is at the least risk; random injuries hold it to 2..5.
    CPlayer everyGame = Worked();
    everyGame.games = 82;
    GameSetUpOptions o;
    o.maxGamesPlayed = 82;
    EXPECT_EQ(BuildPlayerGameRatings(everyGame, Averages(), o).injuryRisk, 1);
    o.injuries = 2;
    EXPECT_EQ(BuildPlayerGameRatings(everyGame, Averages(), o).injuryRisk, 2);
    EXPECT_EQ(BuildPlayerGameRatings(Worked(), Averages(), o).injuryRisk, 5);
    // More games than the league's 82 count as 82.
    o.injuries = 1;
    o.maxGamesPlayed = 100;
    EXPECT_EQ(BuildPlayerGameRatings(Worked(), Averages(), o).injuryRisk, 27);
}

// Every real of a block must be a number: a NaN turned into an integer is garbage.
void ExpectFinite(const CPlayerGameRatings& r)
{
    for (double v : {r.minutesPerGame, r.freeThrowTripsPer48, r.freeThrowTripsNet, r.twoPointAttemptsPer48,
                     r.twoPointAttemptsNet, r.possessionFigure, r.attemptFigure, r.threePointAttemptsPer48,
                     r.threePointAttemptsNet, r.offensiveReboundsPer48, r.defensiveReboundsPer48, r.assistsPer48,
                     r.stealsPer44, r.turnoversPer48, r.turnoversNet, r.blocksPer48, r.foulsPer48})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(GameSetUpRatings, PlayersAndLeaguesWithoutStatisticsGetDefinedFigures)
{
    GameSetUpOptions o;
    o.maxGamesPlayed = 82;

    // A named player who never played: every rate 0, the least injury risk, the least stamina.
    CPlayer rookie;
    rookie.fullName = "New Man";
    CPlayerGameRatings r = BuildPlayerGameRatings(rookie, Averages(), o);
    ExpectFinite(r);
    EXPECT_EQ(r.minutesPerGame, 0);
    EXPECT_EQ(r.twoPointAttemptsPer48, 0);
    EXPECT_EQ(r.freeThrowTripsPer48, 0);
    EXPECT_EQ(r.stealsPer44, 0);
    EXPECT_EQ(r.twoPointPctNet, 0);
    EXPECT_EQ(r.injuryRisk, 1);
    EXPECT_EQ(r.stamina, 480);

    // Games but no minutes (a stored 0), and games but nothing done with the ball.
    CPlayer benchWarmer = rookie;
    benchWarmer.games = 5;
    r = BuildPlayerGameRatings(benchWarmer, Averages(), o);
    ExpectFinite(r);
    EXPECT_EQ(r.foulsPer48, 0);
    EXPECT_EQ(r.injuryRisk, 1);
    o.injuries = 2;
    EXPECT_EQ(BuildPlayerGameRatings(benchWarmer, Averages(), o).injuryRisk, 2);
    o.injuries = 1;

    // A league without statistics: no free-throw trips rather than a division by zero.
    r = BuildPlayerGameRatings(Worked(), GameSetUpAverages(), o);
    ExpectFinite(r);
    EXPECT_EQ(r.freeThrowTripsPer48, 0);
    EXPECT_DOUBLE_EQ(r.twoPointAttemptsPer48, 8);

    // Values: nothing to divide by leaves the stored figures, and a finite per-game value.
    CPlayer values = rookie;
    values.seasonDerived[kDerivedOverAverage] = 3.5;
    RecomputeGameValues(values, Averages());
    EXPECT_EQ(values.seasonDerived[kDerivedOverAverage], 3.5);
    EXPECT_EQ(values.valuePerGame, 0);
    CPlayer noLeague = Worked();
    RecomputeGameValues(noLeague, GameSetUpAverages());
    EXPECT_TRUE(std::isfinite(noLeague.baseDerived[kDerivedOverAverage]));

    // A side without minutes.
    GameSetUpTotals none;
    const CTeamGameRatings team = BuildTeamGameRatings(none, Averages());
    ExpectFinite(team);
    EXPECT_EQ(team.attemptFigure, 0);
}

TEST(GameSetUpRatings, RecomputedValues)
{
    CPlayer p = Worked();
    p.outsideDefense = p.drivingDefense = p.postDefense = p.transitionDefense = 6;
    RecomputeGameValues(p, Averages());
    // S = 50 + 8 - 50 x 2/3 + 30 - 20 + 10/6; B = 40/3 + 40/3 + 10 - 20 + 5 + 24; D = 4 x 0.25 x 10.
    const double S = 50 + 8 - 50.0 * 2 / 3 + 30 - 20 + 10.0 / 6;
    const double B = 40.0 / 3 + 40.0 / 3 + 10 - 20 + 5 + 24;
    EXPECT_NEAR(p.valuePerGame, (10 + 1.5 * S + 0.75 * B) / 10, 1e-12);
    // Five games out or more: no per-game value.
    p.injuryGames = 5;
    RecomputeGameValues(p, Averages());
    EXPECT_EQ(p.valuePerGame, 0);

    // Derived figure 0 of the season block from its own counts (twos apart, rebounds not
    // offensive), the same as the base block holding the same game.
    CPlayer s = Worked();
    s.season.games = 10;
    s.season.minutes = 480;
    s.season.twosMade = 42;
    s.season.twosAttempted = 80;
    s.season.threesMade = 8;
    s.season.threesAttempted = 20;
    s.season.freeThrowsMade = 30;
    s.season.freeThrowsAttempted = 40;
    s.season.offensiveRebounds = 20;
    s.season.rebounds = 40;
    s.season.assists = 30;
    s.season.steals = 10;
    s.season.turnovers = 20;
    s.season.blocks = 5;
    RecomputeGameValues(s, Averages());
    EXPECT_NEAR(s.seasonDerived[kDerivedOverAverage], s.baseDerived[kDerivedOverAverage], 1e-9);
    EXPECT_EQ(s.playoffDerived[kDerivedOverAverage], 0);  // no playoff minutes: kept
}

TEST(GameSetUpRatings, TeamBlockAndFastBreakShare)
{
    GameSetUpTotals t;
    for (int i = 0; i < 5; ++i)
        t.Add(Worked());
    t.minutes += 4;  // 2,404 minutes: 480 team minutes (whole-number quotient)
    const CTeamGameRatings team = BuildTeamGameRatings(t, Averages());
    EXPECT_EQ(team.twoPointPct, 525);
    EXPECT_DOUBLE_EQ(team.twoPointAttemptsPer48, 40);
    EXPECT_DOUBLE_EQ(team.threePointAttemptsPer48, 10);
    EXPECT_NEAR(team.freeThrowTripsPer48, 14.8, 1e-12);
    EXPECT_DOUBLE_EQ(team.foulsPer48, 15);  // no turnover correction for a side
    EXPECT_NEAR(team.attemptFigure, 40 + 10 + 14.8, 1e-12);
    EXPECT_EQ(team.threePointAttemptsNet, 0);  // the side's block keeps only its own members

    CTeamGameRatings side;
    side.defensiveReboundsPer48 = 30;
    side.stealsPer44 = 8;
    CPlayerGameRatings r = BuildPlayerGameRatings(Worked(), Averages(), {});
    const double S = r.twoPointAttemptsNet + r.threePointAttemptsNet + r.turnoversNet + r.freeThrowTripsNet;
    const double x = 5 * 38 * 0.2 * 0.04;
    const double twos = r.twoPointAttemptsNet;
    ApplyFastBreakShare(r, 5, side);
    EXPECT_NEAR(r.twoPointAttemptsNet, twos * (S - x) / S, 1e-12);
    EXPECT_NEAR(r.possessionFigure, 3 * (S - x), 1e-9);

    // Without two-point attempts nothing moves, but the possession figure is still set.
    CPlayerGameRatings empty;
    empty.turnoversNet = 2;
    ApplyFastBreakShare(empty, 5, side);
    EXPECT_DOUBLE_EQ(empty.turnoversNet, 2);
    EXPECT_DOUBLE_EQ(empty.possessionFigure, 6);
}

}  // namespace
