#pragma once
#include "model/LeagueData.h"

#include <gtest/gtest.h>

#include <string>

// A league to model generated players on: 480 rostered players of every position over an 82-game season, and a few who do not
// qualify as models (too few games or minutes, no name, free agents).
inline void FillTemplateLeague(CLeagueData& league, bool threes)
{
    static const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};
    for (int i = 1; i <= 480; ++i) {
        CPlayer& p = league.players[i];
        p.fullName = "Player " + std::to_string(i);
        p.position = kPositions[i % 5];
        p.games = 60 + i % 23;
        p.minutes = p.games * (10 + i % 27);
        const double m = p.minutes / 48.0;
        p.threesAttempted = threes ? static_cast<int>(m * (i % 5 < 3 ? 5 : 1)) : 0;
        p.threesMade = p.threesAttempted * 35 / 100;
        p.fieldGoalsAttempted = static_cast<int>(m * 14) + p.threesAttempted;
        p.fieldGoalsMade = static_cast<int>(m * 7) + p.threesMade;
        p.freeThrowsAttempted = static_cast<int>(m * (2 + i % 7));
        p.freeThrowsMade = p.freeThrowsAttempted * 3 / 4;
        p.offensiveRebounds = static_cast<int>(m * (1 + i % 5));
        p.rebounds = p.offensiveRebounds + static_cast<int>(m * (3 + i % 6));
        p.assists = static_cast<int>(m * (i % 5 == 0 ? 8 : 3));
        p.steals = static_cast<int>(m * 1.2);
        p.turnovers = static_cast<int>(m * 2.5);
        p.blocks = static_cast<int>(m * (i % 5 >= 3 ? 1.5 : 0.3));
        p.fouls = static_cast<int>(m * (2 + i % 4));
    }
    league.players[3].minutes = 40;  // too few minutes
    league.players[4].games = 5;     // too few games
    league.ComputePositionAverages();
}

// A generated player's ten ratings are within what the game knows: 1..9, clutch and
// consistency 1..3.
inline void ExpectGeneratedRatings(const CPlayer& p)
{
    for (int r : {p.outsideOffense, p.outsideDefense, p.drivingOffense, p.drivingDefense, p.postOffense, p.postDefense,
                  p.transitionOffense, p.transitionDefense}) {
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 9);
    }
    for (int r : {p.clutch, p.consistency}) {
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 3);
    }
}
