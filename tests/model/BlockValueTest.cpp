#include <gtest/gtest.h>

#include "model/Player.h"

#include <cmath>

namespace {

// A base block of `games` games at 24 minutes a game whose only production is steals (0.75
// each); with league rate `rate` the margin x is steals * 0.75 / games - rate / 2.
CPlayer StealsOnly(int games, int steals)
{
    CPlayer p;
    p.games = games;
    p.minutes = 24 * games;
    p.steals = steals;
    return p;
}

// The same shooting and rebounding as a base line (field goals with threes, all rebounds) and as
// a season or playoff line (twos apart, defensive rebounds apart).
void FillShooting(CPlayer& p)
{
    p.games = 30;
    p.minutes = 900;
    p.fieldGoalsMade = 180;
    p.fieldGoalsAttempted = 400;
    p.threesMade = 40;
    p.threesAttempted = 110;
    p.freeThrowsMade = 90;
    p.freeThrowsAttempted = 120;
    p.offensiveRebounds = 45;
    p.rebounds = 200;
    p.assists = 70;
    p.steals = 25;
    p.turnovers = 50;
    p.blocks = 15;
    p.fouls = 80;
    for (CStatLine* line : {&p.season, &p.playoff}) {
        *line = {};
        line->games = 30;
        line->minutes = 900;
        line->twosMade = 140;
        line->twosAttempted = 290;
        line->threesMade = 40;
        line->threesAttempted = 110;
        line->freeThrowsMade = 90;
        line->freeThrowsAttempted = 120;
        line->offensiveRebounds = 45;
        line->rebounds = 155;
        line->assists = 70;
        line->steals = 25;
        line->turnovers = 50;
        line->blocks = 15;
        line->fouls = 80;
    }
}

}  // namespace

TEST(BlockValue, MarginOverTheLeagueRateAndGamesPlayed)
{
    struct Case {
        const char* what;
        int games, steals;
        double rate, value;
    };
    const double p = std::pow(1.1, 13) / (1 + std::pow(1.1, 13));  // x = +10: about 0.7754
    const double q = std::pow(0.9, 13) / (1 + std::pow(0.9, 13));  // x = -10: about 0.2027
    const Case cases[] = {
        {"x = +10 over 20 games", 20, 400, 10.0, 20 * p - 10},
        {"x = +10 over 40 games", 40, 800, 10.0, 2 * (20 * p - 10)},
        {"x = -10 over 20 games", 20, 0, 20.0, 20 * q - 10},
        {"an average player", 20, 0, 0.0, 0.0},
        {"x = -100: no share", 20, 0, 200.0, -10.0},
        {"x below -100: no share", 20, 0, 500.0, -10.0},
    };
    for (const Case& c : cases) {
        CPlayer player = StealsOnly(c.games, c.steals);
        player.ComputeValue(c.rate);
        EXPECT_NEAR(player.baseDerived[kDerivedValue], c.value, 1e-9) << c.what;
    }
    CPlayer plus10 = StealsOnly(20, 400);
    plus10.ComputeValue(10.0);
    EXPECT_NEAR(plus10.baseDerived[kDerivedValue], 5.508, 5e-4);
    CPlayer minus10 = StealsOnly(20, 0);
    minus10.ComputeValue(20.0);
    EXPECT_NEAR(minus10.baseDerived[kDerivedValue], -5.947, 5e-4);
}

TEST(BlockValue, BlocksWithoutGamesOrMinutes)
{
    // Minutes without games: value 0. Games without minutes: the old value stays, the defensive
    // score is 0. Neither touches the other entries.
    CPlayer p = StealsOnly(20, 400);
    p.minutes = 0;
    p.baseDerived[kDerivedValue] = 7;
    p.baseDerived[kDerivedDefenseScore] = 3;
    p.season.minutes = 100;
    p.seasonDerived[kDerivedValue] = 7;
    p.ComputeValue(10.0);
    p.ComputeDefenseScores();
    EXPECT_EQ(p.baseDerived[kDerivedValue], 7);
    EXPECT_EQ(p.baseDerived[kDerivedDefenseScore], 0);
    EXPECT_EQ(p.seasonDerived[kDerivedValue], 0);
    EXPECT_EQ(p.playoffDerived[kDerivedValue], 0);
    EXPECT_EQ(p.baseDerived[kDerivedOverAverage], 0);

    // A chosen entry: the load keeps the value where the game set-up looks first.
    CPlayer q = StealsOnly(20, 400);
    q.ComputeValue(10.0, kDerivedOverAverage);
    EXPECT_NEAR(q.baseDerived[kDerivedOverAverage], 5.508, 5e-4);
    EXPECT_EQ(q.baseDerived[kDerivedValue], 0);
}

TEST(BlockValue, SeasonAndPlayoffLinesCountLikeTheBaseLine)
{
    CPlayer p;
    FillShooting(p);
    p.ComputeValue(14.0);
    p.ComputeDefenseScores();
    EXPECT_TRUE(std::isfinite(p.baseDerived[kDerivedValue]));
    EXPECT_NE(p.baseDerived[kDerivedValue], 0);
    for (const double* block : {p.seasonDerived, p.playoffDerived}) {
        EXPECT_DOUBLE_EQ(block[kDerivedValue], p.baseDerived[kDerivedValue]);
        EXPECT_DOUBLE_EQ(block[kDerivedDefenseScore], p.baseDerived[kDerivedDefenseScore]);
    }
}

TEST(DefenseScore, PerGameDefenseDrawnFreeThrowsLessOffensiveRebounds)
{
    struct Case {
        const char* what;
        int games, minutes, rebounds, offensive, blocks, steals, fouls, freeThrows, attempts, threes;
        double score;
    };
    // d = defensive rebounds / 3; (d + blocks + steals - fouls) / games + free throws / two-point
    // attempts - offensive rebounds / (3 d).
    const Case cases[] = {
        {"every term", 10, 300, 40, 10, 5, 7, 12, 30, 100, 40, 1.0 + 0.5 - 10.0 / 30},
        {"no games counts 1", 0, 300, 40, 10, 5, 7, 12, 30, 100, 40, 10.0 + 0.5 - 10.0 / 30},
        {"no two-point attempts", 10, 300, 40, 10, 5, 7, 12, 30, 40, 40, 1.0 - 10.0 / 30},
        {"no defensive rebounds", 10, 300, 10, 10, 5, 7, 12, 30, 100, 40, 0.0 + 0.5},
        {"no minutes", 10, 0, 40, 10, 5, 7, 12, 30, 100, 40, 0.0},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.games = c.games;
        p.minutes = c.minutes;
        p.rebounds = c.rebounds;
        p.offensiveRebounds = c.offensive;
        p.blocks = c.blocks;
        p.steals = c.steals;
        p.fouls = c.fouls;
        p.freeThrowsAttempted = c.freeThrows;
        p.fieldGoalsAttempted = c.attempts;
        p.threesAttempted = c.threes;
        p.ComputeDefenseScores();
        EXPECT_NEAR(p.baseDerived[kDerivedDefenseScore], c.score, 1e-12) << c.what;
    }
}
