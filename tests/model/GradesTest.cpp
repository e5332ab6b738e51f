/*
 * Checks how a player's counts turn into averages and percentages, how a staff member's orderings
 * shift ratings into grades, and how halves are rounded. The averages tests fill a player's stat
 * blocks and read the matching average arrays, zero divisors included. The grade tests first give
 * single values to GradeRating, then run ComputeRatingGrades, which applies a scout's orderings
 * rating by rating.
 */
#include <gtest/gtest.h>

#include "model/Player.h"
#include "model/StaffMember.h"

TEST(PlayerAverages, NoGamesGivesTotalsAndNoAttemptsGivesZero)
{
    CPlayer p;
    p.minutes = 30;
    p.rebounds = 7;
    p.fieldGoalsMade = 5;
    p.threesMade = 1;
    p.freeThrowsMade = 3;
    p.ComputeAverages();
    EXPECT_EQ(p.baseAverages[kAvgMinutes], 30);
    EXPECT_EQ(p.baseAverages[kAvgRebounds], 7);
    // The base line counts threes among the field goals, so 5 made with 1 three leaves 4 twos: 8 +
    // 3 + 3 free throws = 14, undivided because games is 0.
    EXPECT_EQ(p.baseAverages[kAvgPoints], 2 * 4 + 3 + 3);
    EXPECT_EQ(p.baseAverages[kFieldGoalPct], 500);  // attempts 0 count as 1
    EXPECT_EQ(p.baseAverages[kThreePointPct], 100);
    EXPECT_EQ(p.seasonAverages[kFieldGoalPct], 0);
    EXPECT_EQ(p.playoffAverages[kFreeThrowPct], 0);
}

TEST(PlayerAverages, SeasonAndPlayoffBlocks)
{
    CPlayer p;
    p.season.games = 2;
    p.season.twosMade = 10;
    p.season.threesMade = 2;
    p.season.freeThrowsMade = 4;
    p.season.twosAttempted = 20;
    p.season.threesAttempted = 5;
    p.season.rebounds = 9;
    p.season.fouls = 5;
    p.playoff.games = 4;
    p.playoff.minutes = 130;
    p.playoff.freeThrowsMade = 7;
    p.playoff.freeThrowsAttempted = 9;
    CPlayer array[3] = {p, p, CPlayer()};
    ComputeAllPlayerAverages(array, 3);
    for (int i = 0; i < 2; ++i) {
        const CPlayer& q = array[i];
        // Season lines store twos apart from threes: (2 × 10 + 3 × 2 + 4) / 2 games = 15. For the
        // same reason the field goal percentage adds both kinds, 12 of 25.
        EXPECT_DOUBLE_EQ(q.seasonAverages[kAvgPoints], 15.0);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kAvgRebounds], 4.5);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kAvgFouls], 2.5);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kFieldGoalPct], 12.0 / 25 * 100);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kThreePointPct], 2.0 / 5 * 100);
        EXPECT_DOUBLE_EQ(q.playoffAverages[kAvgMinutes], 32.5);
        EXPECT_DOUBLE_EQ(q.playoffAverages[kFreeThrowPct], 7.0 / 9 * 100);
    }
    EXPECT_EQ(array[2].seasonAverages[kAvgPoints], 0);
}

TEST(PlayerAverages, SettersWithZeroDivisors)
{
    CPlayer p;
    p.SetSeasonAvgSteals(0, 6);
    p.SetPlayoffThreePointPct(3, 0);
    p.SetPlayoffAvgPoints(0, 1, 1, 1);
    p.SetBaseAvgTurnovers(4, 6);
    EXPECT_EQ(p.seasonAverages[kAvgSteals], 6);
    EXPECT_EQ(p.playoffAverages[kThreePointPct], 300);
    EXPECT_EQ(p.playoffAverages[kAvgPoints], 6);
    EXPECT_EQ(p.baseAverages[kAvgTurnovers], 1.5);
}

TEST(RatingGrades, OneValueThroughAnOrdering)
{
    const int identity[6] = {0, 1, 2, 3, 4, 5};
    const int swapped[6] = {0, 2, 1, 3, 4, 5};
    const int reversed[6] = {0, 5, 4, 3, 2, 1};
    // P is the value after its digits pass through the ordering. The value moves by P minus value
    // in percent, or a quarter of that, and the fraction is dropped: 73 reversed has P = 71, so 73
    // × 0.98 = 71.54 gives 71. Codes from 201 on read one ordering entry directly, so 201 reversed
    // gives entry 1, which is 5.
    const struct {
        int value;
        const int* o;
        bool quarter;
        int grade;
    } cases[] = {
        {150, identity, false, 99},
        {200, identity, true, 99},
        {57, swapped, false, 62},  // 5 -> 6, 7 -> 7: P = 67, 57 × 1.1
        {57, swapped, true, 58},   // 57 × (10 × 0.25 + 100) / 100 = 58.425
        {203, swapped, false, 3},
        {203, reversed, false, 3},
        {201, reversed, false, 5},
        {73, reversed, false, 71},  // 7 -> 7, 3 -> 1: P = 71
        {73, reversed, true, 72},
        {150, reversed, false, 55},  // read as 99: P = 55
        {150, reversed, true, 88},
        {0, swapped, false, 0},
        {10, swapped, false, 9},  // 1 -> 0, 0 -> 1: P = 1, 10 × 0.91
        // Outside the rating and code ranges: never past the ordering.
        {-7, swapped, false, 0},
        {206, reversed, false, 1},  // codes above 205 read as 205
        {210, swapped, false, 5},
        {999, identity, false, 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPlayer::GradeRating(c.value, c.o, c.quarter), c.grade) << c.value;
}

TEST(RatingGrades, IdentityOrderingKeepsEveryRating)
{
    const int identity[6] = {0, 1, 2, 3, 4, 5};
    for (int v = 0; v <= 99; ++v) {
        // Here P equals v and the factor is 1, so a grade one too low would reveal a rounding loss
        // before the fraction is dropped.
        EXPECT_EQ(CPlayer::GradeRating(v, identity, false), v);
        EXPECT_EQ(CPlayer::GradeRating(v, identity, true), v);
    }
}

TEST(RatingGrades, EachRatingUsesItsOrdering)
{
    CStaffMember scout;
    const int swapped[6] = {0, 2, 1, 3, 4, 5};
    for (int e = 0; e < 6; ++e)
        scout.orderings[3][e] = swapped[e];  // the 4th: attempts
    CPlayer p;
    for (int k = 0; k < kStatRatingCount; ++k)
        p.statRatings[k] = 57;
    p.statRatings[kRatingBlocking] = 203;
    p.ComputeRatingGrades(scout);
    // The scoring ratings take the changed ordering at full strength, 62 and not the quartered 58.
    EXPECT_EQ(p.ratingGrades[kRating2ptScoring], 62);
    EXPECT_EQ(p.ratingGrades[kRatingFtScoring], 62);
    EXPECT_EQ(p.ratingGrades[kRating3ptScoring], 62);
    EXPECT_EQ(p.ratingGrades[kRating2ptShooting], 57);
    EXPECT_EQ(p.ratingGrades[kRatingPassing], 57);
    EXPECT_EQ(p.ratingGrades[kRatingBlocking], 3);
}

TEST(Rounding, RoundHalfDown)
{
    // Exact halves go down, 62.5 to 62, and anything just above goes up. The negative inputs lose
    // their fraction instead: -2.7 gives -2, not -3.
    const struct {
        double x;
        int expected;
    } cases[] = {{7.5, 7},
                 {7.500001, 8},
                 {-0.6, 0},
                 {2.5, 2},
                 {2.51, 3},
                 {-2.7, -2},
                 {62.5, 62},
                 {71.42857142857143, 71},
                 {77.77777777777777, 78},
                 {0, 0},
                 {99.9, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfDown(c.x), c.expected) << c.x;
}
