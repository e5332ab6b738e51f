#pragma once
#include <string>

#include "model/LeagueData.h"

// A working copy of a league for two league-wide decisions: the first contracts of a league
// that has no contract data, and the cities' answers to arena and relocation proposals. The
// caller fills `league` (and the other members), runs one operation and copies the results
// back. Holds a whole league (about 26 MB): build it on the heap.
class CLeagueEngine {
public:
    int teamCount = 0;
    std::string dataFolder;
    std::string leagueName;
    CLeagueData league;
    // Clubs the user runs off the court: they propose only what the user submits.
    bool userClub[kTeamTableSize] = {};

    // Only when the league's off-court ratings file (.msc) or contract file (.sal) is missing:
    // years in the league, Bird years, projections and a contract for players 1..480 (scaled
    // by `scale`), the free agents 481..580 marked out of contract, and the six contract
    // factors of players 0..580. Returns whether it acted.
    bool InitContracts(double scale);

    // Computer clubs among 0..teamCount-1 look for a city or a new arena, and the cities answer
    // with the new arena's size and the split of its cost. Works on the clubs' proposal
    // fields and their franchises' project fields. The caller sets every club's proposal
    // site to -1 (none) beforehand.
    void DecideCityProposals();

private:
    void DrawCareer(CPlayer& player);
    void DrawContract(CPlayer& player, int slot, double scale);
    void AnswerProposal(int club);
};
