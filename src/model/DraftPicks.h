#pragma once
#include <string>

#include "model/LeagueLimits.h"

// Draft-pick ownership. owner[s][r][c] is the club (0..32) that owns the round-r pick of
// season offset s first belonging to club c; seasons 1..3 and rounds 1..2 are used, season 0
// and round 0 exist and keep their construction values. A pick code is
// season × 1000 + round × 100 + first owner.
class CDraftPicks {
public:
    static constexpr int kSeasons = 4;
    static constexpr int kRounds = 3;
    static constexpr int kPickCodes = 193;
    static constexpr int kPickList = 97;

    int header[4] = {};
    double weight = 0;
    int flagsA = 0;
    int countsA[4] = {};
    int countsB[4] = {};  // not copied by the assignment
    int pickCodes[kPickCodes] = {};
    int seasonCounts[4] = {};
    int countsC[4] = {};
    double tradeValue = 0;
    int pickList[kPickList] = {};
    int owner[kSeasons][kRounds][kTeamTableSize];

    CDraftPicks();
    // Both copy all but countsB, which keeps its own value (zero in a new copy).
    CDraftPicks(const CDraftPicks& other);
    CDraftPicks& operator=(const CDraftPicks& other);
    ~CDraftPicks() = default;

    // The season turn: seasons 2 and 3 move up one, season 3 goes back to the first owners.
    void ShiftPickYears();

    // Values entry `index` of pickCodes with the league figure x and the team figure y; stores
    // tradeValue and returns the pick's season offset.
    int PickTradeValue(int index, double x, double y);

    // The pick file (.own), defined with the league files.
    void WritePickFile(const std::string& path) const;
    void ReadPickFile(const std::string& path);
};
