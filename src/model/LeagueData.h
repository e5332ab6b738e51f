#pragma once
#include <memory>
#include <string>

#include "model/Franchise.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/Team.h"

// Rows of CLeagueData::averages (each row has one column per bucket: 0 all players, 1 PG,
// 2 SG, 3 SF, 4 PF, 5 C). Rows 0..19 are, in another order, the league-averages file.
enum LeagueAverageRow : int {
    kAvgGamesPerPlayer = 0,
    kAvgMinutesPerGame,
    kAvgTwosMadePer48,
    kAvgTwosAttemptedPer48,
    kAvgFieldGoalsAttemptedPer48,
    kAvgTwoPointPct,
    kAvgFieldGoalPct,
    kAvgFreeThrowsMadePer48,
    kAvgFreeThrowsAttemptedPer48,
    kAvgFreeThrowPct,
    kAvgThreesMadePer48,
    kAvgThreesAttemptedPer48,
    kAvgThreePointPct,
    kAvgOffensiveReboundsPer48,
    kAvgDefensiveReboundsPer48,
    kAvgAssistsPer48,
    kAvgStealsPer48,
    kAvgTurnoversPer48,
    kAvgBlocksPer48,
    kAvgFoulsPer48,
    kAvgStatValuePer48,  // column 0 is the league rate
    kLeagueAverageRows
};

// Rows of CLeagueData::bestRates: the weighted rates carry ten times the count per 48 minutes
// plus 1; the three percentages are whole percentages.
enum BestRateRow : int {
    kBest2PA = 0,
    kBest2PPct,
    kBestFTA,
    kBestFTPct,
    kBest3PA,
    kBest3PPct,
    kBestORB,
    kBestDRB,
    kBestAST,
    kBestSTL,
    kBestTO,
    kBestBLK,
    kBestPF,
    kBestRateRows
};

// Rows of CLeagueData::averageRatings: the rating an average player of the bucket would get.
enum AverageRatingRow : int {
    kAvgRating2ptScoring = 0,
    kAvgRatingFtScoring,
    kAvgRating3ptScoring,
    kAvgRatingOffRebound,
    kAvgRatingDefRebound,
    kAvgRatingPassing,
    kAvgRatingStealing,
    kAvgRatingTurnovers,
    kAvgRatingBlocking,
    kAverageRatingRows
};

// Rows of CLeagueData::workingSums.
enum WorkingSumRow : int {
    kSumG = 0,
    kSumMIN,
    kSum2PM,
    kSum2PA,
    kSumFTM,
    kSumFTA,
    kSum3PM,
    kSum3PA,
    kSumORB,
    kSumDRB,
    kSumAST,
    kSumSTL,
    kSumTO,
    kSumBLK,
    kSumPF,
    kWorkingSumRows
};

// Rows of CLeagueData::workingValueSums.
enum WorkingValueRow : int { kSumStatValue = 0, kSumValuePerGame, kSumAgeAdjusted, kWorkingValueRows };

// The league container: players, clubs and franchises on the heap, and the league's average
// tables. About 26 MB: never build one on the stack, copy one only where a league copy is
// handed over.
class CLeagueData {
public:
    static constexpr int kFranchises = 101;
    static constexpr int kPlayers = 841;
    static constexpr int kTeamRecords = 201;
    static constexpr int kBuckets = 6;
    static constexpr int kProjectSlots = 100;

    std::unique_ptr<CFranchise[]> franchises;
    std::unique_ptr<CPlayer[]> players;
    std::unique_ptr<CTeam[]> teams;
    std::string names[kFranchises];

    // Position averages (filled by ComputePositionAverages), indexed [row][bucket].
    int qualifyingPlayers[kBuckets] = {};
    double averages[kLeagueAverageRows][kBuckets] = {};
    double avgValuePerGame[kBuckets] = {};
    double avgAgeAdjustedValue[kBuckets] = {};
    int mostMinutes[kBuckets] = {};
    int mostGames[kBuckets] = {};  // column 0: the games per season of the economics
    int bestRates[kBestRateRows][kBuckets] = {};
    int averageRatings[kAverageRatingRows][kBuckets] = {};
    int workingSums[kWorkingSumRows][kBuckets] = {};
    double workingValueSums[kWorkingValueRows][kBuckets] = {};

    // Per-team tables: pick values (entry 0 the league figure, 1..32 by team number) and a
    // second table of team figures.
    double pickValues[kTeamTableSize] = {};
    double teamFigures[kTeamTableSize] = {};
    double releaseThreshold = 0;

    CLeagueData();
    // A copy is a new container assigned from the other (see operator=).
    CLeagueData(const CLeagueData& other);
    // Copies the tables, all players, all clubs without rosters and only the franchises'
    // project state; pick tables, franchise clubs and names stay as they are.
    CLeagueData& operator=(const CLeagueData& other);
    ~CLeagueData();
    // Exchanges every member with the other container: a league lent whole, without a copy.
    void Swap(CLeagueData& other) noexcept;

    // The league maxima in ComputeRatingsFromStats' argument order (2PA, FTA, 3PA, ORB, DRB,
    // AST, STL, TO, BLK), as rows of bestRates.
    static constexpr int kRateMaximaRows[9] = {kBest2PA, kBestFTA, kBest3PA, kBestORB, kBestDRB,
                                               kBestAST, kBestSTL, kBestTO,  kBestBLK};
    int RateMaximum(int k, int bucket = 0) const { return bestRates[kRateMaximaRows[k]][bucket]; }
    // Rates a player against bucket 0's maxima.
    void ComputePlayerRatings(CPlayer& player) const;

    // 1 PG, 2 SG, 3 SF, 4 PF, 5 " C"; 0 for any other text.
    static int PositionBucket(const std::string& position);

    void ComputePositionAverages();
    void ApplyFranchiseMoves();
};
