// Realistic basketball out of the possession mechanisms: team averages over a few hundred
// computer-coached games between fixture teams, every pairing home and away.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "support/GameFixture.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Running totals that Play fills and both tests read. The box figures grow once per side and are
// averaged over sides; the home and overtime figures grow once per game and are averaged over
// games.
struct Season {
    int games = 0;
    double sides = 0;
    double points = 0, fgm = 0, fga = 0, tpm = 0, tpa = 0, ftm = 0, fta = 0, orb = 0, drb = 0;
    double ast = 0, stl = 0, tov = 0, blk = 0, pf = 0, possessions = 0;
    // The sum of squared margins lets MarginSpread work without keeping each game's margin.
    double homeWins = 0, homeMargin = 0, homeMargin2 = 0, overtimes = 0;

    // Needs at least one game played, since sides is the divisor.
    double Per(double total) const { return total / sides; }
    double Margin() const { return homeMargin / games; }
    // Standard deviation as the mean of the squares less the square of the mean: margins of 10 and
    // -2 give 52 - 16 = 36, so a spread of 6.
    double MarginSpread() const { return std::sqrt(homeMargin2 / games - Margin() * Margin()); }
};

// 8 teams, each of the 56 ordered pairings `rounds` times.
Season Play(int rounds, bool homeCourt)
{
    GameFixture f(8);
    f.Doc().m_bHomeCourtAdvantage = homeCourt ? 1 : 0;
    Season s;
    for (int g = 0; g < 56 * rounds; ++g) {
        const int pair = g % 56;
        const int visitor = pair / 7;
        // The offset runs from 1 to 7, so a team never meets itself: pair 13 has visitor 1 and
        // offset 7, which wraps to home team 0.
        f.Pair(visitor, (visitor + 1 + pair % 7) % 8);
        // Each game has its own seed, so a pairing that returns in a later round is played
        // differently, while a rerun of the test repeats the same games.
        f.PlayGame(7000 + g);
        const CGameEngine& e = *f.Doc().m_pGameEngine;
        const int* score = f.View().m_nScore;
        for (int side = 1; side <= 2; ++side) {
            const CPlayerGameLine& t = e.m_pLines[side == 1 ? 15 : 30];
            s.sides += 1;
            s.points += score[side];
            s.fgm += t.twosMade + t.threesMade;
            s.fga += t.twosAttempted + t.threesAttempted;
            s.tpm += t.threesMade;
            s.tpa += t.threesAttempted;
            s.ftm += t.freeThrowsMade;
            s.fta += t.freeThrowsAttempted;
            s.orb += t.offensiveRebounds;
            s.drb += t.defensiveRebounds;
            s.ast += t.assists;
            s.stl += t.steals;
            s.tov += t.turnovers;
            s.blk += t.blocks;
            s.pf += t.fouls;
            // An estimate from the box score: an offensive rebound prolongs a possession, so it is
            // taken off, and 0.44 allows for trips with several free throws. 85 shots, 12
            // offensive rebounds, 14 turnovers and 25 free throws give 98.
            s.possessions +=
                t.twosAttempted + t.threesAttempted - t.offensiveRebounds + t.turnovers + 0.44 * t.freeThrowsAttempted;
        }
        ++s.games;
        s.homeWins += score[2] > score[1];
        const double margin = score[2] - score[1];
        s.homeMargin += margin;
        s.homeMargin2 += margin * margin;
        // A game decided in regulation ends with the period at 5, so only a higher one means
        // overtime.
        s.overtimes += e.GetPeriod() > 5;
    }
    return s;
}

TEST(GameRealism, TeamAveragesOfAFewHundredGames)
{
    const Season s = Play(8, true);  // 448 games
    std::printf("per team and game over %d games: points %.1f, FG %.1f/%.1f (%.3f), 3P %.1f/%.1f (%.3f), "
                "FT %.1f/%.1f (%.3f)\n",
                s.games, s.Per(s.points), s.Per(s.fgm), s.Per(s.fga), s.fgm / s.fga, s.Per(s.tpm), s.Per(s.tpa),
                s.tpm / s.tpa, s.Per(s.ftm), s.Per(s.fta), s.ftm / s.fta);
    std::printf("rebounds %.1f (offensive %.1f, defensive %.1f), assists %.1f, steals %.1f, turnovers %.1f, "
                "blocks %.1f, fouls %.1f, possessions %.1f\n",
                s.Per(s.orb + s.drb), s.Per(s.orb), s.Per(s.drb), s.Per(s.ast), s.Per(s.stl), s.Per(s.tov),
                s.Per(s.blk), s.Per(s.pf), s.Per(s.possessions));
    std::printf("home side wins %.1f %% (margin %.1f, spread %.1f), overtime %.1f %%\n", 100 * s.homeWins / s.games,
                s.Margin(), s.MarginSpread(), 100 * s.overtimes / s.games);

    EXPECT_GT(s.Per(s.points), 85);
    EXPECT_LT(s.Per(s.points), 115);
    // Percentages divide totals by totals, so each shot weighs the same whatever game it came
    // from.
    EXPECT_GT(s.fgm / s.fga, 0.42);
    EXPECT_LT(s.fgm / s.fga, 0.50);
    EXPECT_GT(s.tpm / s.tpa, 0.28);
    EXPECT_LT(s.tpm / s.tpa, 0.40);
    EXPECT_GT(s.ftm / s.fta, 0.68);
    EXPECT_LT(s.ftm / s.fta, 0.82);
    EXPECT_GT(s.Per(s.orb + s.drb), 38);
    EXPECT_LT(s.Per(s.orb + s.drb), 56);
    EXPECT_GT(s.orb / (s.orb + s.drb), 0.22);
    EXPECT_LT(s.orb / (s.orb + s.drb), 0.36);
    EXPECT_GT(s.Per(s.ast), 16);
    EXPECT_LT(s.Per(s.ast), 30);
    EXPECT_GT(s.Per(s.stl), 5);
    EXPECT_LT(s.Per(s.stl), 11);
    EXPECT_GT(s.Per(s.tov), 10);
    EXPECT_LT(s.Per(s.tov), 19);
    EXPECT_GT(s.Per(s.blk), 3);
    EXPECT_LT(s.Per(s.blk), 8);
    EXPECT_GT(s.Per(s.pf), 17);
    EXPECT_LT(s.Per(s.pf), 28);
    EXPECT_GT(s.Per(s.possessions), 85);
    EXPECT_LT(s.Per(s.possessions), 105);
    EXPECT_GT(s.MarginSpread(), 9);
    EXPECT_LT(s.MarginSpread(), 17);
    // Home-court advantage: the home side wins clearly more often.
    EXPECT_GT(s.homeWins / s.games, 0.55);
    EXPECT_LT(s.homeWins / s.games, 0.80);
}

TEST(GameRealism, WithoutHomeCourtTheHomeSideHasNoEdge)
{
    const Season s = Play(4, false);  // 224 games
    std::printf("without home-court advantage the home side wins %.1f %% (margin %.1f)\n", 100 * s.homeWins / s.games,
                s.Margin());
    // With 224 games the standard error of an even split is about 0.033, so the band reaches three
    // of them either way.
    EXPECT_GT(s.homeWins / s.games, 0.40);
    EXPECT_LT(s.homeWins / s.games, 0.60);
}

}  // namespace
