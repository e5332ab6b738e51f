/*
 * Checks the value formulas of a player against results worked out by hand. The chain starts at
 * the counters, which give a stat value; that and the defense ratings give a value per game, which
 * age and the three talent figures then adjust. The coach variants run the same formulas through
 * five-level tables, so an identity table must reproduce the plain result. The last tests compute
 * derived ratings from the base, season and playoff blocks, whose counters are stored differently
 * but must rate alike.
 */
#include <gtest/gtest.h>

#include "model/Player.h"

namespace {

// Used both as a view that reads each level as itself and as an ordering at distance 0. Levels run
// from 1 to 5, and entry 0 fills the place below them.
const int kIdentity[6] = {0, 1, 2, 3, 4, 5};

CPlayer ScoringPlayer()
{
    CPlayer p;
    p.fieldGoalsMade = 10;
    p.fieldGoalsAttempted = 20;
    p.threesMade = 2;
    p.threesAttempted = 5;
    p.freeThrowsMade = 5;
    p.freeThrowsAttempted = 6;
    p.rebounds = 9;
    p.offensiveRebounds = 3;
    p.steals = 2;
    p.turnovers = 1;
    p.blocks = 1;
    p.assists = 4;
    return p;
}

}  // namespace

TEST(ValueFormulas, StatValueByMode)
{
    CPlayer p = ScoringPlayer();
    // Totals as stored: 1.5 × 7.5 + 0.75 × 9.2.
    p.CalcStatValue(2);
    EXPECT_NEAR(p.statValue, 18.15, 1e-12);
    // Threes and offensive rebounds added first (12 of 25, 12 rebounds): 1.5 × 7.5 + 0.75 × 10.2.
    p.CalcStatValue(1);
    EXPECT_NEAR(p.statValue, 18.9, 1e-12);
    // The three extra rebounds count a third each, times 0.75, which is the whole step from 18.15
    // to 18.9.
    p.CalcStatValue(0);
    EXPECT_NEAR(p.statValue, 18.9, 1e-12);
    // Rebounds come before offensive rebounds in this call, and three-point attempts are not
    // passed at all.
    EXPECT_DOUBLE_EQ(CPlayer::StatValueOf(10, 20, 2, 5, 6, 9, 3, 2, 1, 1, 4), 18.15);
}

TEST(ValueFormulas, ValuePerGame)
{
    CPlayer p;
    // With these ratings the defense part is 16 × 0.25 × 10 = 40, so the value is (40 + 20) / 10 =
    // 6.
    p.outsideDefense = p.drivingDefense = p.postDefense = p.transitionDefense = 9;
    p.minutes = 480;
    p.games = 10;
    p.statValue = 20;
    // (16 × 0.25 × 480 / 48 + 20) / 10
    p.CalcValuePerGame(0);
    EXPECT_DOUBLE_EQ(p.valuePerGame, 6.0);
    p.CalcValuePerGame(4);
    EXPECT_DOUBLE_EQ(p.valuePerGame, 6.0);
    p.CalcValuePerGame(5);
    EXPECT_EQ(p.valuePerGame, 0);
    p.games = 0;
    p.CalcValuePerGame(0);
    // Without games the result is 0 rather than a division by zero.
    EXPECT_EQ(p.valuePerGame, 0);
}

TEST(ValueFormulas, AgeAdjustedValue)
{
    // Growth counts the years short of 27: two at age 25, seven at age 20, none at 27. The factor
    // is the sum of the three figures plus 91, over 100, so threes give 1.00, fives 1.06 and ones
    // 0.94. The last case comes to 10 × 1.105 × 0.94 = 10.387.
    const struct {
        int age, talent, skill, intangibles;
        double expected;
    } cases[] = {
        {25, 3, 3, 3, 10 * 1.06},  // g = 1 + 2 × 0.03 × 8 × 0.125, factor 1.0
        {30, 3, 3, 3, 10 * 0.97},  // c = 0.97, g = 1
        {27, 5, 5, 5, 10 * 1.06},  // factor (15 + 91) / 100
        {20, 1, 1, 1, 10 * 1.0 * (1 + 7 * 0.03 * 4 * 0.125) * 0.94},
    };
    for (const auto& c : cases) {
        CPlayer p;
        p.valuePerGame = 10;
        p.age = c.age;
        p.talent = c.talent;
        p.skill = c.skill;
        p.intangibles = c.intangibles;
        p.CalcAgeAdjustedValue();
        EXPECT_NEAR(p.ageAdjustedValue, c.expected, 1e-12) << c.age;
    }
}

TEST(ValueFormulas, CoachAgeAdjustedValueReadsThroughTheViews)
{
    CPlayer p;
    p.valuePerGame = 10;
    p.age = 25;
    p.talent = 3;
    p.skill = 3;
    p.intangibles = 3;
    p.CalcCoachAgeAdjustedValue(kIdentity, kIdentity, kIdentity);
    EXPECT_NEAR(p.ageAdjustedValue, 10.6, 1e-12);

    // A coach who reads talent 3 as 5: t = 5 in both factors.
    const int generous[6] = {0, 1, 2, 5, 4, 3};
    p.CalcCoachAgeAdjustedValue(generous, kIdentity, kIdentity);
    CPlayer q = p;
    q.talent = 5;
    // q copies the raw value per game, which the adjustment leaves alone, so recomputing does not
    // apply the age factor twice.
    q.CalcAgeAdjustedValue();
    EXPECT_DOUBLE_EQ(p.ageAdjustedValue, q.ageAdjustedValue);

    // Levels outside 0..5 read the nearest entry instead of memory past the table.
    p.talent = 9;
    p.CalcCoachAgeAdjustedValue(generous, kIdentity, kIdentity);
    // Level 9 is read as entry 5, which this table turns into 3, so the plain formula with talent
    // 3 must agree.
    q.talent = 3;
    q.CalcAgeAdjustedValue();
    EXPECT_DOUBLE_EQ(p.ageAdjustedValue, q.ageAdjustedValue);
}

TEST(ValueFormulas, CoachStatValueWeights)
{
    const CPlayer base = ScoringPlayer();
    // Works on a copy, so each set of orderings starts from the same counters. Mind the argument
    // order: offensive rebounds precede total rebounds here, the reverse of StatValueOf, and
    // three-point attempts are passed too.
    auto coach = [&](const int* a, const int* m, const int* r, const int* t, const int* s) {
        CPlayer p = base;
        p.CalcCoachStatValue(p.fieldGoalsMade, p.fieldGoalsAttempted, p.threesMade, p.threesAttempted, p.freeThrowsMade,
                             p.freeThrowsAttempted, p.offensiveRebounds, p.rebounds, p.assists, p.steals, p.turnovers,
                             p.blocks, a, m, r, t, s);
        return p.statValue;
    };
    // The identity ordering weighs every term by 1: the plain value of the stored totals.
    EXPECT_DOUBLE_EQ(coach(kIdentity, kIdentity, kIdentity, kIdentity, kIdentity), 18.15);

    // 4,1,2,3,5 is 6 away from the identity and starts above 3: weight 1.06 on rebounding.
    const int strong[6] = {0, 4, 1, 2, 3, 5};
    const double r = 1.06;
    // Both rebound terms take the weight: 2.12 + 2.12 in place of 2 + 2, which lifts the value
    // from 18.15 to 18.33.
    const double expected = 1.5 * 7.5 + 0.75 * ((r * 9 - r * 3) / 3 + r * 3 * 2 / 3 + 2 - 1 + 1 + 0.8 * 4);
    EXPECT_NEAR(coach(kIdentity, kIdentity, strong, kIdentity, kIdentity), expected, 1e-12);

    // 2,1,3,4,5 is 2 away and starts low: weight 0.98 on defense (steals and blocks).
    const int weak[6] = {0, 2, 1, 3, 4, 5};
    const double s = 0.98;
    // Turnovers keep weight 1 although steals and blocks beside them take 0.98; the result is
    // 18.105.
    const double expectedWeak = 1.5 * 7.5 + 0.75 * (6.0 / 3 + 3 * 2.0 / 3 + s * 2 - 1 + s * 1 + 0.8 * 4);
    EXPECT_NEAR(coach(kIdentity, kIdentity, kIdentity, kIdentity, weak), expectedWeak, 1e-12);
}

namespace {

// One block's counters, set in the base block and the equivalent season and playoff lines
// (which weigh twosMade − threesMade and rebounds − offensiveRebounds).
CPlayer DerivedFixture()
{
    CPlayer p;
    p.minutes = 48;
    p.fieldGoalsMade = 10;
    p.fieldGoalsAttempted = 20;
    p.freeThrowsMade = 4;
    p.freeThrowsAttempted = 5;
    p.threesMade = 2;
    p.threesAttempted = 5;
    p.offensiveRebounds = 2;
    p.rebounds = 8;
    p.assists = 5;
    p.steals = 2;
    p.turnovers = 3;
    p.blocks = 1;
    p.fouls = 4;
    CStatLine line;
    line.minutes = 48;
    // The line holds field goals with threes added, 10 + 2 of 20 + 5, and rebounds with the
    // offensive ones added, 8 + 2. Taking them off again gives the base block's figures.
    line.twosMade = 12;
    line.twosAttempted = 25;
    line.freeThrowsMade = 4;
    line.freeThrowsAttempted = 5;
    line.threesMade = 2;
    line.threesAttempted = 5;
    line.offensiveRebounds = 2;
    line.rebounds = 10;
    line.assists = 5;
    line.steals = 2;
    line.turnovers = 3;
    line.blocks = 1;
    line.fouls = 4;
    p.season = line;
    p.playoff = line;
    return p;
}

}  // namespace

TEST(ValueFormulas, DerivedRatingsOfOneBlock)
{
    CPlayer p = DerivedFixture();
    p.CalcAllDerivedRatings();
    // One expected value serves all three blocks, so a change to the formula for one of them alone
    // shows up here.
    const struct {
        int entry;
        double expected;
    } cases[] = {
        {kDerivedOutsideOffense, 8.4},
        {kDerivedDrivingOffense, 5.0},  // assists / 2 counts 2
        {kDerivedPostOffense, 1.125 * ((1.6 + 8.0 / 3) * 0.5 + 3 - 2.4 + 0.75 + 1)},
        {kDerivedTransitionOffense, 3.5 + 2 - 8.0 / 3},
        {kDerivedOutsideDefense, 2.0 + 1.25 + 100.0 / 48 + 2.0 / 3 + 0.25},
        {kDerivedDrivingDefense, 4.0 / 3 * (0.25 + 0.4 + 2.0 / 3 + 0.5 + 13.0 / 16) + 64.0 / 48},
        {kDerivedPostDefense, 4.25},
        {kDerivedTransitionDefense, 1.5 * (1 + 1.5 + 2.0 / 3 + 0.25 + 0.5)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(p.baseDerived[c.entry], c.expected, 1e-9) << c.entry;
        EXPECT_NEAR(p.seasonDerived[c.entry], c.expected, 1e-9) << c.entry;
        EXPECT_NEAR(p.playoffDerived[c.entry], c.expected, 1e-9) << c.entry;
    }
    // Neither entry belongs to the eight ratings, so both must stay at 0.
    EXPECT_EQ(p.baseDerived[0], 0);
    EXPECT_EQ(p.baseDerived[12], 0);
}

TEST(ValueFormulas, DerivedRatingsWithoutMinutesOrAttempts)
{
    CPlayer p = DerivedFixture();
    // The base and season blocks keep their other counters, so the zeros must come from the
    // missing minutes and not from empty statistics.
    p.minutes = 0;
    p.season.minutes = 0;
    p.playoff = CStatLine();
    p.CalcAllDerivedRatings();
    // Relies on the eight entries having consecutive numbers from the first to the last.
    for (int e = kDerivedOutsideOffense; e <= kDerivedTransitionDefense; ++e) {
        EXPECT_EQ(p.baseDerived[e], 0) << e;
        EXPECT_EQ(p.seasonDerived[e], 0) << e;
        EXPECT_EQ(p.playoffDerived[e], 0) << e;
    }

    // Minutes but no attempts, rebounds, fouls or steals: every ratio reads 0.
    CPlayer q;
    q.minutes = 48;
    q.freeThrowsAttempted = 4;
    q.CalcAllDerivedRatings();
    // Four missed free throws cost 4 and the constant 10 remains, so the rating is 6 × 0.5 = 3.
    EXPECT_DOUBLE_EQ(q.baseDerived[kDerivedOutsideOffense], (0 + 48 * -4.0 / 48 + 10) * 0.5);
    EXPECT_DOUBLE_EQ(q.baseDerived[kDerivedPostDefense], 0.0);
    EXPECT_DOUBLE_EQ(q.baseDerived[kDerivedOutsideDefense], 2.0);
    // A rating need not fall to 0 without events: the constants leave 1.5 × 2.5 = 3.75, and only
    // the ratios drop out.
    EXPECT_DOUBLE_EQ(q.baseDerived[kDerivedTransitionDefense], 1.5 * (2 + 0.5));
    EXPECT_DOUBLE_EQ(q.baseDerived[kDerivedDrivingDefense], 0.0);
}
