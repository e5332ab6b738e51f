#pragma once
#include "model/Player.h"

// The player members that the fixed-layout player records store in runs, in file order.

// The base statistics: games, minutes, then field goals (threes included), free throws,
// threes, rebounds, assists, steals, turnovers, blocks and fouls.
inline int CPlayer::*const kBaseStatFields[15] = {
    &CPlayer::games,
    &CPlayer::minutes,
    &CPlayer::fieldGoalsMade,
    &CPlayer::fieldGoalsAttempted,
    &CPlayer::freeThrowsMade,
    &CPlayer::freeThrowsAttempted,
    &CPlayer::threesMade,
    &CPlayer::threesAttempted,
    &CPlayer::offensiveRebounds,
    &CPlayer::rebounds,
    &CPlayer::assists,
    &CPlayer::steals,
    &CPlayer::turnovers,
    &CPlayer::blocks,
    &CPlayer::fouls,
};

// The ten game ratings, outside offense to consistency.
inline int CPlayer::*const kGameRatingFields[10] = {
    &CPlayer::outsideOffense, &CPlayer::outsideDefense, &CPlayer::drivingOffense,    &CPlayer::drivingDefense,
    &CPlayer::postOffense,    &CPlayer::postDefense,    &CPlayer::transitionOffense, &CPlayer::transitionDefense,
    &CPlayer::clutch,         &CPlayer::consistency,
};

// The three values that no file stores, recomputed after a player record is read: the
// statistical value with field goals counted with threes, the per-game value (no injury) and
// the age-adjusted value.
inline void RecomputePlayerValues(CPlayer& player)
{
    player.CalcStatValue(2);
    player.CalcValuePerGame(0);
    player.CalcAgeAdjustedValue();
}
