#pragma once
#include <string>

// A player's counters inside one game. Lines 15 and 30 of a game hold the visiting and the
// home team's totals.
class CPlayerGameLine {
public:
    std::string name;
    int injuryGames = 0;  // set when hurt in this game; 1 or more marks him injured
    int seconds = 0;
    int twosMade = 0;
    int twosAttempted = 0;
    int freeThrowsMade = 0;
    int freeThrowsAttempted = 0;
    int threesMade = 0;
    int threesAttempted = 0;
    int offensiveRebounds = 0;
    int defensiveRebounds = 0;
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int blocks = 0;
    int fouls = 0;
    int energy = 0;      // below 0: tired
    int rosterSlot = 0;  // 1..15 in his team, 0 for a line without a player

    // The seventeen counters in the order above (injuryGames = 0 ... rosterSlot = 16).
    static constexpr int kCount = 17;
    static int CPlayerGameLine::*const kFields[kCount];
    int& At(int i) { return this->*kFields[i]; }
    int At(int i) const { return this->*kFields[i]; }

    std::string GetName() const { return name; }
    void SetName(const std::string& text) { name = text; }
    void RaiseFreeThrowsMade() { ++freeThrowsMade; }
    void RaiseFreeThrowsAttempted() { ++freeThrowsAttempted; }
    void RaiseTurnovers() { ++turnovers; }
    void RaiseFouls() { ++fouls; }
    int GetFouls() const { return fouls; }
    void SetInjuryGames(int n) { injuryGames = n; }
    void SetEnergy(int e) { energy = e; }
};
