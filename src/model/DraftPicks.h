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

    // A club's working trade record keeps the picks it owns in pickCodes[1..OwnedCount()]
    // (countsA[0] the count, seasonCounts[s] those of season offset s) and the picks it puts
    // into a trade in pickCodes[kInTradeFirst ..] (countsC[0] the count).
    static constexpr int kOwnedMax = 96;
    static constexpr int kInTradeFirst = kOwnedMax + 1;
    static constexpr int kInTradeMax = kPickCodes - kInTradeFirst;
    int OwnedCount() const { return countsA[0]; }
    int InTradeCount() const { return countsC[0]; }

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

// Season offset, round and slot team of a pick code (season x 1000 + round x 100 + team).
inline int PickSeason(int code) { return code / 1000; }
inline int PickRound(int code) { return code % 1000 / 100; }
inline int PickSlotTeam(int code) { return code % 100; }

// Gives the pick `code` to team number `owner` in the pick-owner table of picks[0]; a code 0
// or one outside the table changes nothing.
void MarkDraftPick(CDraftPicks* picks, int owner, int code);
// Gives every pick that team t's working record (picks[t]) lists as in the trade to `owner`.
void MarkDraftPicks(CDraftPicks* picks, int team, int owner);
