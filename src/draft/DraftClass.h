#pragma once
#include <span>
#include <vector>

class CPlayer;

// The value per 48 minutes of a line of per-game figures made in `minutes` a game; 0 when
// flag (the games count of the player it is for) is 0 or the minutes are not above 0.
double ComputePlayerValue(int flag, double minutes, double twosMade, double twosAttempted, double threesMade,
                          double threesAttempted, double freeThrowsMade, double freeThrowsAttempted,
                          double offensiveRebounds, double defensiveRebounds, double assists, double steals,
                          double turnovers, double blocks);

// The career projections (talent, skill and intangibles, 1..5) each prospect of a class gets
// from his ratings: his per-game value ranks him in the class, and each fifth of the class,
// best first, reads 5 down to 1. A nameless entry gets 0.
std::vector<int> ClassProjections(std::span<const CPlayer> prospects);
