/*
 * Checks the arithmetic behind the leaders report: per-game figures, derived ratings,
 * qualification and ranking. The same counts are put into a player's base, season and playoff
 * blocks, each in its own storage form, so that the actual, simulated and playoff categories can
 * be held to one expected result. CLeadersDlg::PrepareRecord has to run before the averages and
 * ratings are read; tests that need exact inputs set the fields by hand and call the single step
 * instead. Expected values are worked out by hand or by a plain reference routine.
 */
#include "model/LeagueData.h"
#include "reports/LeadersDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Counters of a block in the base block's terms (field goals with threes, all rebounds).
struct Counts {
    int g, min, fgm, fga, ftm, fta, tpm, tpa, orb, reb, ast, stl, to, blk, pf;
};

// The base block takes the counts unchanged, since Counts is already in its terms.
void SetBase(CPlayer& p, const Counts& c)
{
    p.games = c.g, p.minutes = c.min, p.fieldGoalsMade = c.fgm, p.fieldGoalsAttempted = c.fga;
    p.freeThrowsMade = c.ftm, p.freeThrowsAttempted = c.fta, p.threesMade = c.tpm, p.threesAttempted = c.tpa;
    p.offensiveRebounds = c.orb, p.rebounds = c.reb, p.assists = c.ast, p.steals = c.stl, p.turnovers = c.to;
    p.blocks = c.blk, p.fouls = c.pf;
}

// The same counts as a simulated block stores them: two-pointers only, defensive rebounds only.
void SetLine(CStatLine& s, const Counts& c)
{
    // Filled by position, so the order must follow the members of CStatLine. With 100 field goals
    // of which 20 are threes, 80 twos are stored; with 100 rebounds of which 30 are offensive, 70
    // are stored.
    s = {c.g,   c.min,         c.fgm - c.tpm, c.fga - c.tpa, c.ftm, c.fta, c.tpm, c.tpa,
         c.orb, c.reb - c.orb, c.ast,         c.stl,         c.to,  c.blk, c.pf};
}

// All three blocks describe the same performance, so any difference between the categories comes
// from how a block is read.
CPlayer WithAllBlocks(const Counts& c)
{
    CPlayer p;
    SetBase(p, c);
    SetLine(p.season, c);
    SetLine(p.playoff, c);
    return p;
}

struct League {
    std::unique_ptr<CLeagueData> data = std::make_unique<CLeagueData>();
    League()
    {
        // Entry 0 of each average is the one used. The ten values, in this order, are also the
        // arguments handed to ComputeMakesPlayersBetter further down.
        auto& a = data->averages;
        a[kAvgTwosAttemptedPer48][0] = 20;
        a[kAvgFreeThrowsAttemptedPer48][0] = 8;
        a[kAvgThreesAttemptedPer48][0] = 5;
        a[kAvgStatValuePer48][0] = 30;
        a[kAvgOffensiveReboundsPer48][0] = 3;
        a[kAvgDefensiveReboundsPer48][0] = 7;
        a[kAvgAssistsPer48][0] = 6;
        a[kAvgStealsPer48][0] = 2;
        a[kAvgTurnoversPer48][0] = 3;
        a[kAvgBlocksPer48][0] = 1;
    }
};

constexpr int kCategories[] = {CLeadersDlg::kCatActual, CLeadersDlg::kCatSimulated, CLeadersDlg::kCatPlayoff};

}  // namespace

// Every figure is the same whichever block holds the counts: the base block's field goals hold
// the threes and its rebounds all rebounds, the simulated blocks' not.
TEST(LeaderFiguresTest, PerGameFiguresAndRatiosOfEachBlock)
{
    League league;
    struct Case {
        const char* what;
        Counts counts;
        int stat;
        std::string text;
    };
    // Points are 80 x 2 + 20 x 3 + 30 = 250 over 10 games. Without turnovers the assists
    // themselves are the ratio, without attempts a percentage is 0, and without games the totals
    // stand undivided: 10 x 2 + 4 = 24.
    const Case cases[] = {
        {"points", {10, 300, 100, 200, 30, 40, 20, 50, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatPoints, "25.00"},
        {"rebounds", {10, 300, 0, 0, 0, 0, 0, 0, 30, 100, 0, 0, 0, 0, 0}, CLeadersDlg::kStatRebounds, "10.00"},
        {"minutes", {8, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatMinutes, "37.50"},
        {"assists without turnovers",
         {10, 300, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0},
         CLeadersDlg::kStatAssistTurnover,
         "50.00"},
        {"assists per turnover",
         {10, 300, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 25, 0, 0},
         CLeadersDlg::kStatAssistTurnover,
         "2.00"},
        {"fg pct without attempts",
         {10, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         CLeadersDlg::kStatFieldGoalPct,
         "0.00"},
        {"fg pct", {10, 300, 45, 100, 0, 0, 15, 40, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatFieldGoalPct, "45.00"},
        {"3pt pct", {10, 300, 45, 100, 0, 0, 15, 40, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatThreePointPct, "37.50"},
        {"ft pct", {10, 300, 0, 0, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatFreeThrowPct, "75.00"},
        {"no games", {0, 0, 10, 20, 4, 4, 0, 0, 2, 6, 3, 1, 1, 1, 0}, CLeadersDlg::kStatPoints, "24.00"},
        {"games", {61, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, CLeadersDlg::kStatGames, "61"},
        {"steals", {4, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 3, 0}, CLeadersDlg::kStatSteals, "2.50"},
        {"blocks", {4, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 3, 0}, CLeadersDlg::kStatBlocks, "0.75"},
    };
    for (const Case& c : cases) {
        CPlayer p = WithAllBlocks(c.counts);
        // Fills in the averages and ratios that ValueText reads, so it comes first; each case
        // starts from a new player.
        CLeadersDlg::PrepareRecord(p, *league.data, 82);
        for (int category : kCategories)
            EXPECT_EQ(CLeadersDlg::ValueText(p, c.stat, category), c.text) << c.what << ", category " << category;
    }
}

// Worked by hand: V = 75.67, Q = 6.0, S = 9.13, so (48 V / 480 - 30) - (6.0 - 9.13) = -19.3.
TEST(LeaderFiguresTest, MakesPlayersBetterOfEachBlock)
{
    League league;
    const Counts counts{10, 480, 50, 100, 20, 25, 10, 20, 10, 40, 30, 5, 10, 5, 0};
    CPlayer p = WithAllBlocks(counts);
    // Clearing the block removes its minutes, and a block without minutes is skipped. The 7.5 set
    // next must therefore survive the call.
    p.playoff = {};
    p.playoffDerived[kDerivedMakesPlayersBetter] = 7.5;  // no minutes: kept
    p.ComputeMakesPlayersBetter(20, 8, 5, 30, 3, 7, 6, 2, 3, 1);
    // The base and season blocks must agree although one includes threes in its field goals and
    // the other does not.
    EXPECT_NEAR(p.baseDerived[kDerivedMakesPlayersBetter], -19.3, 1e-9);
    EXPECT_NEAR(p.seasonDerived[kDerivedMakesPlayersBetter], -19.3, 1e-9);
    EXPECT_EQ(p.playoffDerived[kDerivedMakesPlayersBetter], 7.5);

    // Without two-point, three-point or free-throw attempts their league terms drop out.
    CPlayer rebounder = WithAllBlocks({1, 48, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
    rebounder.ComputeMakesPlayersBetter(20, 8, 5, 30, 3, 7, 6, 2, 3, 1);
    // V = 1, Q = -(2/3) 20 - 4 + 8/6 + 16 x 3 / 48, S = 9.13.
    const double q = -(2.0 / 3) * 20 - 4 + 8.0 / 6 + 1;
    // In numbers q is -15 and S is 9.13, so the result is -29 + 24.13, about -4.87.
    EXPECT_NEAR(rebounder.baseDerived[kDerivedMakesPlayersBetter], (1 - 30) - (q - (4.8 + 2 + 7.0 / 3 + 2 - 3 + 1)),
                1e-9);
    // A division by the missing attempts would show up here as an infinity or a NaN.
    EXPECT_TRUE(std::isfinite(rebounder.seasonDerived[kDerivedMakesPlayersBetter]));
}

// Each weighted rating is the plain one times games played over the season length.
TEST(LeaderFiguresTest, WeightedRatingsCountPlayingTimeAgainstTheSeasonLength)
{
    League league;
    const Counts busy{82, 3936, 600, 1300, 300, 400, 80, 230, 150, 700, 400, 100, 200, 50, 250};
    // 41 gives a factor of 2, so the weight is not capped at 1. A length of zero or less gives a
    // factor of 0 and must not cause a division by zero.
    for (int mostGames : {82, 41, 0, -3}) {
        CPlayer p = WithAllBlocks(busy);
        CLeadersDlg::PrepareRecord(p, *league.data, mostGames);
        const double factor = mostGames > 0 ? 82.0 / mostGames : 0.0;
        for (int k = 0; k < 8; ++k) {
            const double rating = p.seasonDerived[kDerivedOutsideOffense + k];
            // A rating of 0 would satisfy the product below with any factor, so it is ruled out
            // first.
            EXPECT_NE(rating, 0) << k;
            EXPECT_NEAR(p.seasonDerived[kDerivedWeightedOutsideOffense + k], rating * factor, 1e-9)
                << "rating " << k << ", season length " << mostGames;
            // Stats 14 to 21 are the plain ratings and 22 to 29 the weighted ones in the same
            // order, hence the same k for both. This reads the base block, while the lines above
            // read the season block.
            EXPECT_NEAR(CLeadersDlg::Figure(p, 22 + k, CLeadersDlg::kCatActual),
                        CLeadersDlg::Figure(p, 14 + k, CLeadersDlg::kCatActual) * factor, 1e-9);
        }
        EXPECT_TRUE(std::isfinite(p.seasonDerived[kDerivedTrueRatings])) << mostGames;
    }
}

// X = D + Z / G - MPG x LV / 48 with no production: a player of 48 minutes whose weighted
// defence sums to 20 has D = 0, so X = -LV.
TEST(LeaderFiguresTest, TrueRatingsValueIsDefinedForEveryX)
{
    struct Case {
        double leagueValue;
        int games;
        double expected;
    };
    // Since X is the negated league value, -5000 means X = 5000, and with 4 games the result
    // levels off at 2. At the other end it levels off at minus half the games, -1.5 for 3.
    const Case cases[] = {
        {0, 1, 0},        // X = 0: half a share, nothing over the games' half
        {-5000, 4, 2.0},  // a large X approaches G / 2
        {100, 1, -0.5},   // X = -100
        {200, 1, -0.5},   // X = -200: the plain formula is 0 / 0
        {5000, 3, -1.5},  // far below: -G / 2
    };
    for (const Case& c : cases) {
        CPlayer p;
        // Only games and minutes are given and the other counters stay zero, so there is no
        // production. 48 minutes for each game make the league value count in full.
        for (CStatLine* s : {&p.season, &p.playoff})
            *s = CStatLine{c.games, 48 * c.games};
        p.games = c.games, p.minutes = 48 * c.games;
        // Four weighted defence ratings of 5 give the sum of 20.
        for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock})
            for (int k = kDerivedWeightedOutsideDefense; k <= kDerivedWeightedTransitionDefense; ++k)
                p.Derived(block)[k] = 5;
        // Called directly, because PrepareRecord would compute the weighted ratings anew and
        // overwrite the ones set by hand.
        CLeadersDlg::ComputeTrueRatingsValue(p, c.leagueValue);
        for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock})
            EXPECT_NEAR(p.Derived(block)[kDerivedTrueRatings], c.expected, 1e-9) << c.leagueValue << " " << block;
    }
    // No minutes: 0, whatever was there.
    CPlayer idle;
    idle.games = 5;
    // Unlike the makes-players-better figure, which keeps its old value when there are no minutes,
    // this one is reset to 0.
    idle.baseDerived[kDerivedTrueRatings] = 3;
    CLeadersDlg::ComputeTrueRatingsValue(idle, 30);
    EXPECT_EQ(idle.baseDerived[kDerivedTrueRatings], 0);
}

// Each stat reads its own figure of the category's block.
TEST(LeaderFiguresTest, EachStatRanksItsFigure)
{
    CPlayer p;
    // Every field gets a number that tells its block and index: averages count from 1, derived
    // figures from 50, and each block adds 100. Reading a wrong field or block then gives a
    // visibly different number.
    for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock}) {
        for (int i = 0; i < kAverageCount; ++i)
            p.Averages(block)[i] = 100 * block + i + 1;
        for (int i = 0; i < kDerivedCount; ++i)
            p.Derived(block)[i] = 100 * block + 50 + i;
    }
    p.games = 7, p.season.games = 8, p.playoff.games = 9;
    // Indexed by stat number. Entry 0 is a placeholder, as the loop starts at 1 and games are
    // checked separately. The literals 54 to 69 are derived entries 4 to 19, eight plain ratings
    // followed by eight weighted.
    const double expected[CLeadersDlg::kStatCount] = {
        0, kAvgMinutes + 1, kAvgRebounds + 1, kAvgAssists + 1, kAvgSteals + 1, kAvgBlocks + 1, kAvgPoints + 1,
        kFieldGoalPct + 1, kFreeThrowPct + 1, kThreePointPct + 1, 50 + kDerivedValue, 50 + kDerivedMakesPlayersBetter,
        50 + kDerivedAssistTurnover, 50 + kDerivedDefenseScore,
        // shooting* .. transition defense*, then the weighted eight
        54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 50 + kDerivedTrueRatings};
    const struct {
        int category;
        int block, games;
    } blocks[] = {
        {CLeadersDlg::kCatActual, 0, 7}, {CLeadersDlg::kCatSimulated, 1, 8}, {CLeadersDlg::kCatPlayoff, 2, 9}};
    for (const auto& b : blocks) {
        EXPECT_EQ(CLeadersDlg::Figure(p, CLeadersDlg::kStatGames, b.category), b.games);
        for (int stat = 1; stat < CLeadersDlg::kStatCount; ++stat)
            EXPECT_EQ(CLeadersDlg::Figure(p, stat, b.category), 100 * b.block + expected[stat])
                << CLeadersDlg::kStatNames[stat] << ", category " << b.category;
    }
    EXPECT_STREQ(CLeadersDlg::kStatNames[CLeadersDlg::kStatPoints], "points per game");
    // Index 19 is checked by its number to pin the order of the names to the order of the figures.
    EXPECT_STREQ(CLeadersDlg::kStatNames[19], "perimeter defense*");
    EXPECT_STREQ(CLeadersDlg::kStatNames[CLeadersDlg::kStatTrueRatingsMvp], "true ratings mvp");
}

// A team of 41 games in the simulated category: totals over 41 against the minimum over 82.
TEST(LeaderFiguresTest, QualificationAtTheThresholds)
{
    League league;
    struct Case {
        const char* what;
        int stat;
        CStatLine line;
        double n;
        bool qualifies;
    };
    // games, minutes, twos made/attempted, free throws made/attempted, threes made/attempted, ...
    const Case cases[] = {
        {"720 points", CLeadersDlg::kStatPoints, {30, 900, 300, 600, 60, 80, 20, 50}, 41, true},
        {"36 games", CLeadersDlg::kStatPoints, {36, 900, 10, 20}, 41, true},
        {"690 points in 34 games", CLeadersDlg::kStatPoints, {34, 900, 300, 600, 60, 80, 10, 50}, 41, false},
        {"160 goals", CLeadersDlg::kStatFieldGoalPct, {5, 100, 140, 300, 0, 0, 20, 50}, 41, true},
        {"140 goals", CLeadersDlg::kStatFieldGoalPct, {41, 2000, 120, 300, 0, 0, 20, 50}, 41, false},
        {"125 free throws of 82", CLeadersDlg::kStatFreeThrowPct, {82, 2000, 0, 0, 125, 150}, 82, true},
        {"124 free throws of 82", CLeadersDlg::kStatFreeThrowPct, {82, 2000, 0, 0, 124, 150}, 82, false},
        {"55 threes of 82", CLeadersDlg::kStatThreePointPct, {1, 10, 0, 0, 0, 0, 55, 150}, 82, true},
        {"1000 minutes of 41", CLeadersDlg::kStatMinutes, {10, 1000}, 41, true},
        {"no team games, one goal", CLeadersDlg::kStatFieldGoalPct, {1, 10, 1, 2}, 0, true},
        {"no team games, no goal", CLeadersDlg::kStatFieldGoalPct, {1, 10, 0, 2}, 0, false},
        {"mvp always", CLeadersDlg::kStatMvp, {}, 41, true},
    };
    for (const Case& c : cases) {
        CPlayer p;
        // Only the season block is filled, which is the one the simulated category reads.
        p.season = c.line;
        CLeadersDlg::PrepareRecord(p, *league.data, 82);
        EXPECT_EQ(CLeadersDlg::Qualifies(p, c.stat, CLeadersDlg::kCatSimulated, c.n), c.qualifies) << c.what;
    }
    // Rebounds: 400 offensive and 400 other of 82 games; the actual block counts its raw counters.
    CPlayer rebounder;
    // 400 + 400 is exactly enough over 82 games; taking away a single rebound below drops the
    // player out. No PrepareRecord is needed, as qualification here works from the raw counters.
    rebounder.season.offensiveRebounds = 400, rebounder.season.rebounds = 400;
    rebounder.offensiveRebounds = 400, rebounder.rebounds = 400;
    EXPECT_TRUE(CLeadersDlg::Qualifies(rebounder, CLeadersDlg::kStatRebounds, CLeadersDlg::kCatSimulated, 82));
    EXPECT_TRUE(CLeadersDlg::Qualifies(rebounder, CLeadersDlg::kStatRebounds, CLeadersDlg::kCatActual, 82));
    rebounder.season.rebounds = 399;
    EXPECT_FALSE(CLeadersDlg::Qualifies(rebounder, CLeadersDlg::kStatRebounds, CLeadersDlg::kCatSimulated, 82));
}

// Checks which number of games a player's totals are measured against, including team numbers
// outside the table.
TEST(LeaderFiguresTest, ReferenceGamesOfEachCategory)
{
    auto dlg = std::make_unique<CLeadersDlg>();
    // 90 is the value playoff players fall back to when their team number is out of range.
    dlg->m_leagueData.mostGames[0] = 90;
    dlg->m_nTeamGames[3] = 100;
    dlg->m_nTeamPlayoffGames[3] = 100;
    dlg->m_nTeamGames[4] = 41;
    struct Case {
        int category, team;
        double n;
    };
    // In the simulated category team 3's 100 games are held at 82 and team 4's 41 are used as they
    // are. The playoff category has no such limit, so 100 stays and 0 stays. The numbers 33, -7
    // and 5000 must not be used as an index.
    const Case cases[] = {
        {CLeadersDlg::kCatSimulated, 3, 82}, {CLeadersDlg::kCatSimulated, 4, 41},  {CLeadersDlg::kCatPlayoff, 3, 100},
        {CLeadersDlg::kCatPlayoff, 4, 0},    {CLeadersDlg::kCatActual, 4, 82},     {CLeadersDlg::kCatSimulated, 33, 82},
        {CLeadersDlg::kCatPlayoff, 33, 90},  {CLeadersDlg::kCatSimulated, -7, 82}, {CLeadersDlg::kCatPlayoff, 5000, 90},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.reportTeam = c.team;
        dlg->m_nCategory = c.category;
        EXPECT_EQ(dlg->ReferenceGames(p), c.n) << c.category << " " << c.team;
    }
}

// The sort: the three gapped insertion passes on whole records, as a reference.
TEST(LeaderFiguresTest, RankingIsTheGappedInsertionSortOverAnIndex)
{
    constexpr int kCount = 41;
    std::vector<CPlayer> players(kCount);
    // A fixed seed gives the same players on every run. Five possible keys for 41 players
    // guarantee ties, and only ties tell this sort from another.
    unsigned seed = 7;
    for (int i = 0; i < kCount; ++i) {
        seed = seed * 1103515245u + 12345u;
        players[size_t(i)].season.games = int(seed >> 16) % 5;  // many equal keys
        // The points average equals the games, so ranking by either stat must give the same order.
        players[size_t(i)].seasonAverages[kAvgPoints] = double(players[size_t(i)].season.games);
        // Records the starting place, from which the expected index order is read after the
        // reference sort.
        players[size_t(i)].number = i;
    }
    std::vector<CPlayer> reference = players;
    for (int gap : {4, 2, 1})
        for (int i = 0; i < kCount; ++i) {
            CPlayer t = reference[size_t(i)];
            int j = i;
            // The comparison is strict, so larger values move forward and a record never passes an
            // equal one within its chain.
            while (j >= gap && reference[size_t(j - gap)].season.games < t.season.games) {
                reference[size_t(j)] = reference[size_t(j - gap)];
                j -= gap;
            }
            reference[size_t(j)] = t;
        }
    std::vector<int> expected;
    for (const CPlayer& p : reference)
        expected.push_back(p.number);

    // Not a stable sort: equal keys in different chains change places.
    std::vector<int> stable(kCount);
    for (int i = 0; i < kCount; ++i)
        stable[size_t(i)] = i;
    std::stable_sort(stable.begin(), stable.end(),
                     [&](int a, int b) { return players[size_t(a)].season.games > players[size_t(b)].season.games; });
    // Makes sure that the data can tell the two sorts apart; if they agreed, a stable sort would
    // pass unnoticed.
    ASSERT_NE(stable, expected);

    for (int stat : {CLeadersDlg::kStatGames, CLeadersDlg::kStatPoints}) {
        std::vector<int> order(kCount);
        for (int i = 0; i < kCount; ++i)
            order[size_t(i)] = i;
        // Only the index is rearranged. The players stay where they are, which lets the same
        // records serve both stats and the second call.
        CLeadersDlg::SortPlayersByCategory(players.data(), order.data(), kCount, stat, CLeadersDlg::kCatSimulated);
        EXPECT_EQ(order, expected) << stat;
        // Sorting the sorted order again moves nothing.
        CLeadersDlg::SortPlayersByCategory(players.data(), order.data(), kCount, stat, CLeadersDlg::kCatSimulated);
        EXPECT_EQ(order, expected) << stat;
    }
    // An unknown category ranks nothing below anything: the order stays.
    std::vector<int> order(kCount);
    // Starts from 0, 1, 2 and so on, so a moved entry breaks the ascending order tested below.
    for (int i = 0; i < kCount; ++i)
        order[size_t(i)] = i;
    CLeadersDlg::SortPlayersByCategory(players.data(), order.data(), kCount, CLeadersDlg::kStatGames, 3);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}
