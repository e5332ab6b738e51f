/*
 * Checks how a player's counters become ratings from 0 to 100, and how the league derives the
 * maxima those ratings are measured against. The first tests pass the nine maxima to
 * ComputeRatingsFromStats by hand. The fixture tests fill league slots and call
 * ComputePositionAverages, which sums the qualifying players into bucket 0 for all and buckets 1
 * to 5 by position, then yields averages, best rates and average ratings. That call has to come
 * before ComputePlayerRatings, which rates a player against the best rates it leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/LeagueData.h"

namespace {

// Gives a player the name and position that the league scan needs to count him; the counters a
// test leaves alone keep their defaults.
CPlayer Shooter(int games, int minutes)
{
    CPlayer p;
    p.fullName = "Ari Venn";
    p.position = "PG";
    p.games = games;
    p.minutes = minutes;
    return p;
}

}  // namespace

TEST(RatingsFromStats, WeightAndRates)
{
    // 20 minutes a game: weight 1 + (20 - 24) / 96; 480 × w × 80 / 200 = 184.
    CPlayer p = Shooter(10, 200);
    p.fieldGoalsAttempted = 100;
    p.threesAttempted = 20;
    // Only two-point attempts count here, 100 - 20 = 80. The first argument is their maximum, so
    // the rating is 100 × 184 / 400 = 46.
    p.ComputeRatingsFromStats(400, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(p.statRatings[kRating2ptScoring], 46);

    // 24 minutes a game or more: weight 1 exactly.
    CPlayer q = Shooter(10, 300);
    q.assists = 50;
    // The sixth argument is the assist maximum: 480 × 50 / 300 = 80 against 160.
    q.ComputeRatingsFromStats(1, 1, 1, 1, 1, 160, 1, 1, 1);
    EXPECT_EQ(q.statRatings[kRatingPassing], 50);  // 80 / 160
}

TEST(RatingsFromStats, PercentagesRoundHalfDown)
{
    const struct {
        int made, attempted, rating;
    } cases[] = {{5, 8, 62}, {5, 7, 71}, {7, 9, 78}, {0, 0, 0}, {3, 3, 100}};
    for (const auto& c : cases) {
        CPlayer p = Shooter(10, 300);
        p.freeThrowsMade = c.made;
        p.freeThrowsAttempted = c.attempted;
        p.threesMade = c.made;
        p.threesAttempted = c.attempted;
        // Field goals include threes, so doubling them leaves made of attempted for the twos, and
        // one expected rating serves all three kinds of shot.
        p.fieldGoalsMade = 2 * c.made;
        p.fieldGoalsAttempted = 2 * c.attempted;
        p.ComputeRatingsFromStats(1, 1, 1, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(p.statRatings[kRatingFtShooting], c.rating) << c.made << "/" << c.attempted;
        EXPECT_EQ(p.statRatings[kRating3ptShooting], c.rating);
        EXPECT_EQ(p.statRatings[kRating2ptShooting], c.rating);
    }
}

TEST(RatingsFromStats, TurnoversAndMissingMaxima)
{
    CPlayer p = Shooter(10, 300);
    p.turnovers = 0;
    p.steals = 20;
    p.ComputeRatingsFromStats(0, 0, 0, 0, 0, 0, 0, 100, 0);
    // Turnovers count in reverse: none gives the full 100, and half the maximum gives 50.
    EXPECT_EQ(p.statRatings[kRatingTurnovers], 100);
    EXPECT_EQ(p.statRatings[kRatingStealing], 0);  // maximum 0

    p.turnovers = 30;  // 480 × 30 / 300 = 48 against 96
    p.ComputeRatingsFromStats(0, 0, 0, 0, 0, 0, 0, 96, 0);
    EXPECT_EQ(p.statRatings[kRatingTurnovers], 50);
}

TEST(RatingsFromStats, ZeroGamesAndMinutesWeighOne)
{
    CPlayer p = Shooter(0, 48);
    p.fieldGoalsAttempted = 10;
    p.ComputeRatingsFromStats(480, 1, 1, 1, 1, 1, 1, 1, 1);
    // The quotient is 20.83, so rates are cut to a whole number, unlike the rounded percentages
    // above.
    EXPECT_EQ(p.statRatings[kRating2ptScoring], 20);  // 100 × 100 / 480

    CPlayer q = Shooter(0, 0);  // minutes 0 count as 1
    q.blocks = 1;
    q.ComputeRatingsFromStats(1, 1, 1, 1, 1, 1, 1, 1, 4800);
    // One block in one minute is 480 per 480 minutes, a tenth of the maximum 4800.
    EXPECT_EQ(q.statRatings[kRatingBlocking], 10);
}

namespace {

struct PositionAverages : ::testing::Test {
    std::unique_ptr<CLeagueData> league = std::make_unique<CLeagueData>();

    // Replaces the whole slot, so nothing of an earlier player stays in it. The result refers to
    // the player inside the league; counters set through it are what the next computation reads.
    CPlayer& Put(int slot, const char* position, int games, int minutes)
    {
        CPlayer& p = league->players[slot];
        p = Shooter(games, minutes);
        p.position = position;
        return p;
    }
};

}  // namespace

TEST_F(PositionAverages, BucketsAndCounts)
{
    CPlayer& pg = Put(1, "PG", 10, 300);
    pg.fieldGoalsMade = 50;
    pg.fieldGoalsAttempted = 100;
    pg.threesMade = 10;
    pg.threesAttempted = 20;
    pg.assists = 60;
    pg.valuePerGame = 4;
    pg.ageAdjustedValue = 5;
    CPlayer& sg = Put(20, "SG", 10, 200);
    sg.assists = 10;
    sg.turnovers = 10;
    sg.valuePerGame = 2;
    // The centre's code has a leading space. Slot 481 is still scanned, whereas slot 600 below is
    // not.
    CPlayer& c = Put(481, " C", 5, 100);
    c.rebounds = 30;
    c.offensiveRebounds = 10;
    Put(2, "PG", 1, 2);                   // not more than two minutes a game
    Put(3, "SF", 10, 300).fullName = "";  // no name
    Put(600, "PF", 10, 300);              // beyond the scanned players
    league->ComputePositionAverages();

    // Bucket 0 holds the three who qualify. The 1s of buckets 3 and 4 stand for no player at all
    // and keep the averages from dividing by zero.
    const int counts[6] = {3, 1, 1, 1, 1, 1};
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(league->qualifyingPlayers[b], counts[b]) << b;
    EXPECT_EQ(league->workingSums[kSumG][0], 25);
    EXPECT_EQ(league->workingSums[kSumMIN][0], 600);
    EXPECT_EQ(league->mostMinutes[0], 300);
    EXPECT_EQ(league->mostGames[0], 10);
    EXPECT_EQ(league->mostGames[5], 5);

    EXPECT_DOUBLE_EQ(league->averages[kAvgGamesPerPlayer][0], 25.0 / 3);
    EXPECT_DOUBLE_EQ(league->averages[kAvgMinutesPerGame][0], 24.0);
    EXPECT_DOUBLE_EQ(league->averages[kAvgTwosAttemptedPer48][0], 48.0 * 80 / 600);
    EXPECT_DOUBLE_EQ(league->averages[kAvgFieldGoalsAttemptedPer48][1], 48.0 * 100 / 300);
    EXPECT_DOUBLE_EQ(league->averages[kAvgTwoPointPct][0], 100.0 * 40 / 80);
    // Defensive rebounds are the total less the offensive ones: 30 - 10 = 20 in the centre's 100
    // minutes.
    EXPECT_DOUBLE_EQ(league->averages[kAvgDefensiveReboundsPer48][5], 48.0 * 20 / 100);
    EXPECT_DOUBLE_EQ(league->avgValuePerGame[0], 6.0 / 3);
    EXPECT_DOUBLE_EQ(league->avgAgeAdjustedValue[1], 5.0);
    // The league figure must equal the sum of the three players' own values, scaled to 48 of their
    // 600 minutes together.
    const double statValue = CPlayer::StatValueOf(50, 100, 10, 0, 0, 0, 0, 0, 0, 0, 60) +
                             CPlayer::StatValueOf(0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 10) +
                             CPlayer::StatValueOf(0, 0, 0, 0, 0, 30, 10, 0, 0, 0, 0);
    EXPECT_NEAR(league->averages[kAvgStatValuePer48][0], 48 * statValue / 600, 1e-12);

    // Buckets without players keep the count 1, zero averages and the bottom ratings.
    for (int b : {3, 4}) {
        EXPECT_EQ(league->averages[kAvgMinutesPerGame][b], 0);
        EXPECT_EQ(league->averageRatings[kAvgRatingPassing][b], 1);
        EXPECT_EQ(league->averageRatings[kAvgRatingTurnovers][b], 101);
    }
}

TEST_F(PositionAverages, BestRatesAndRatings)
{
    CPlayer& a = Put(1, "PG", 10, 300);  // weight 1: 480 × 60 / 300 = 96
    a.assists = 60;
    a.freeThrowsMade = 5;
    a.freeThrowsAttempted = 8;
    CPlayer& b = Put(2, "SG", 10, 200);  // weight 0.9583: 480 × w × 40 / 200 = 92
    b.assists = 40;
    b.turnovers = 20;
    b.freeThrowsMade = 7;
    b.freeThrowsAttempted = 9;
    league->ComputePositionAverages();

    // Best rates are the highest whole rate plus 1: 96 gives 97 and 92 gives 93. The extra 1 also
    // keeps a category nobody scored in at 1, so it can still divide.
    EXPECT_EQ(league->bestRates[kBestAST][0], 97);
    EXPECT_EQ(league->bestRates[kBestAST][2], 93);
    // 7 of 9 is cut to 77 here, although the same shooting rates 78 for a player.
    EXPECT_EQ(league->bestRates[kBestFTPct][0], 77);  // whole percentages, no plus 1
    EXPECT_EQ(league->bestRates[kBestFTPct][1], 62);
    EXPECT_EQ(league->bestRates[kBest3PPct][0], 0);  // no attempts: skipped
    EXPECT_EQ(league->bestRates[kBest3PA][0], 1);
    EXPECT_EQ(league->RateMaximum(5), 97);

    // The best passer rates 99 at most, never 100.
    league->ComputePlayerRatings(a);
    // 100 × 96 / 97 = 98.97, cut to 98.
    EXPECT_EQ(a.statRatings[kRatingPassing], 98);
    EXPECT_EQ(a.statRatings[kRatingTurnovers], 100);

    // Average ratings: 1000 × per-48 figure of the bucket / best of bucket 0.
    const double assistsPer48 = 48.0 * 100 / 500;
    // Best rates are per 480 minutes and this figure is per 48, hence 1000 in place of 100. 48 ×
    // 100 / 500 = 9.6 gives 1 + 98 = 99.
    EXPECT_EQ(league->averageRatings[kAvgRatingPassing][0], 1 + int(1000 * assistsPer48 / 97));
    const double turnoversPer48 = 48.0 * 20 / 500;
    const int bestTO = league->bestRates[kBestTO][0];
    EXPECT_EQ(league->averageRatings[kAvgRatingTurnovers][0], 101 - int(1000 * turnoversPer48 / bestTO));
}

TEST_F(PositionAverages, QualifyingNeedsMoreThanTwoMinutesAGame)
{
    Put(1, "PG", 1, 2);
    league->ComputePositionAverages();
    EXPECT_EQ(league->workingSums[kSumG][0], 0);
    Put(1, "PG", 1, 3);
    league->ComputePositionAverages();
    // A sum of 1 rather than more also shows that each computation starts its sums afresh.
    EXPECT_EQ(league->workingSums[kSumG][0], 1);
    EXPECT_EQ(league->qualifyingPlayers[1], 1);
    // A position none of the five counts for all players only.
    Put(1, "C", 1, 3);
    league->ComputePositionAverages();
    EXPECT_EQ(league->workingSums[kSumG][0], 1);
    EXPECT_EQ(league->workingSums[kSumG][5], 0);
}
