#pragma once

// The value per 48 minutes of a line of per-game figures made in `minutes` a game; 0 when
// flag (the games count of the player it is for) is 0 or the minutes are not above 0.
double ComputePlayerValue(int flag, double minutes, double twosMade, double twosAttempted, double threesMade,
                          double threesAttempted, double freeThrowsMade, double freeThrowsAttempted,
                          double offensiveRebounds, double defensiveRebounds, double assists, double steals,
                          double turnovers, double blocks);
