#pragma once
#include "model/PlayerGameRatings.h"
#include "model/TeamGameRatings.h"

class CPlayer;
class CLeagueData;

// The formulas of game set-up: a player's recomputed values and the in-game rating blocks of a
// player and of a side, from the base statistics against the league's all-player averages.
// Every rate of a player or a side without minutes (or of a league without statistics) is 0,
// never a division by zero; an injury risk without games to judge by is 1.

// The league's all-player averages that the formulas read (column 0 of CLeagueData::averages).
struct GameSetUpAverages {
    double twoPointAttempts = 0;    // A3, per 48 minutes
    double freeThrowAttempts = 0;   // A8
    double threePointAttempts = 0;  // A11
    double offensiveRebounds = 0;   // A13
    double defensiveRebounds = 0;   // A14
    double assists = 0;             // A15
    double steals = 0;              // A16
    double turnovers = 0;           // A17
    double blocks = 0;              // A18
    double fouls = 0;               // A19
    double statValue = 0;           // A20, the league's statistical value per 48 minutes

    static GameSetUpAverages Of(const CLeagueData& league);
};

// Options of the league that shape a player's block.
struct GameSetUpOptions {
    int maxGamesPlayed = 0;  // the most base-block games of any player (82 when larger)
    int injuries = 1;        // 0 none, 1 stat based, 2 random (risk held to 2..5)
    int conditioning = 3;    // the coach's conditioning rating (1..5)
};

// The fifteen base counters of a side added up (games .. fouls), as the team block reads them.
struct GameSetUpTotals {
    double games = 0, minutes = 0, fieldGoalsMade = 0, fieldGoalsAttempted = 0;
    double freeThrowsMade = 0, freeThrowsAttempted = 0, threesMade = 0, threesAttempted = 0;
    double offensiveRebounds = 0, rebounds = 0, assists = 0, steals = 0, turnovers = 0;
    double blocks = 0, fouls = 0;

    void Add(const CPlayer& p);
};

// Derived figure 0 of the base, season and playoff blocks (each only when its minutes are 1 or
// more) and the per-game value from the base block.
void RecomputeGameValues(CPlayer& p, const GameSetUpAverages& avg);

// A player's block from his base statistics, before the fast-break share.
CPlayerGameRatings BuildPlayerGameRatings(const CPlayer& p, const GameSetUpAverages& avg,
                                          const GameSetUpOptions& options);

// RecomputeGameValues, then BuildPlayerGameRatings, for a player dressing for a game. What
// comes of his base block alone is kept per roster index (league player index; -1 keeps
// nothing) from game to game, and serves while everything it is computed from is the same.
CPlayerGameRatings SetUpPlayerForGame(CPlayer& p, int rosterIndex, const GameSetUpAverages& avg,
                                      const GameSetUpOptions& options);

// A side's block from the totals of its fifteen players.
CTeamGameRatings BuildTeamGameRatings(const GameSetUpTotals& t, const GameSetUpAverages& avg);

// Moves part of a player's possessions to the fast break by his transition offence and his
// side's defensive rebounds and steals; then sets his possession figure.
void ApplyFastBreakShare(CPlayerGameRatings& r, int transitionOffense, const CTeamGameRatings& team);
