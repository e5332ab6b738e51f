#pragma once
#include "model/LeagueData.h"
#include "model/Player.h"

// The part the prospect and fictional-player generators share: a season line modelled on ten
// players of one position (T0 games and minutes, T1 two-point shots, T2 threes, T3 free throws,
// T4 rebounds, T5 assists, T6 steals, T7 turnovers, T8 blocks, T9 fouls), scaled by a skill
// factor, given minutes by its value, held to believable percentages, and rated.
struct GeneratorStyle {
    double B = 1;   // production factor
    double B2 = 1;  // steals, blocks and shooting factor
    // Percentages as the templates' times B2 times these.
    double twoPctFactor = 1;
    double ftPctFactor = 1;
    double threePctFactor = 1;
    // More than 40 minutes a game become 40 and up to 2 more.
    bool capMinutes = false;
};

constexpr int kGeneratorTemplates = 10;

// Fills the player's base statistics, depth values, ratings, clutch, consistency and the roster
// line's last field; G is the most games any template's league played. Returns the two-point
// field goals made per game of the line.
double FillGeneratedLine(CPlayer& player, const CPlayer* const (&T)[kGeneratorTemplates], int G,
                         const GeneratorStyle& style);

// The generators' position texts, 1 PG .. 5 " C".
extern const char* const kGeneratedPositionText[6];

// Copies the players 1..last of the league that can serve as templates (a name, at least a
// quarter of the G games, more than eight minutes a game over G) into pool[1..] in their
// order; returns how many, and counts them by position (1..5, 0 any other text).
int CollectTemplates(const CLeagueData& league, int last, int G, CPlayer* pool, int (&perPosition)[6]);
