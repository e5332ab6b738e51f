#pragma once
#include <string>

#include "model/LeagueLimits.h"
#include "model/Rounding.h"

class CStaffMember;

// Counters of one simulated statistics block (regular season or playoffs). Field goals here
// are two-pointers only and `rebounds` counts the rebounds that are not offensive.
struct CStatLine {
    int games = 0;
    int minutes = 0;
    int twosMade = 0;
    int twosAttempted = 0;
    int freeThrowsMade = 0;
    int freeThrowsAttempted = 0;
    int threesMade = 0;
    int threesAttempted = 0;
    int offensiveRebounds = 0;
    int rebounds = 0;
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int blocks = 0;
    int fouls = 0;

    // The fifteen counters in the order above (games = 0 ... fouls = 14), for code that walks
    // them in file or game-line order.
    static constexpr int kCount = 15;
    static int CStatLine::*const kFields[kCount];
    int& At(int i) { return this->*kFields[i]; }
    int At(int i) const { return this->*kFields[i]; }
};

// Index of each per-game figure inside baseAverages, seasonAverages and playoffAverages.
enum PlayerAverage : int {
    kAvgMinutes = 0,
    kAvgPoints,
    kAvgRebounds,
    kAvgAssists,
    kAvgSteals,
    kAvgBlocks,
    kAvgOffRebounds,
    kAvgTurnovers,
    kAvgFouls,
    kFieldGoalPct,
    kThreePointPct,
    kFreeThrowPct,
    kAverageCount
};

// Index of each statistical rating inside statRatings and ratingGrades.
enum StatRating : int {
    kRating2ptScoring = 0,  // two-point attempts
    kRating2ptShooting,     // two-point percentage
    kRatingFtScoring,       // free-throw attempts
    kRatingFtShooting,      // free-throw percentage
    kRating3ptScoring,      // three-point attempts
    kRating3ptShooting,     // three-point percentage
    kRatingOffRebound,
    kRatingDefRebound,
    kRatingPassing,
    kRatingStealing,
    kRatingTurnovers,
    kRatingBlocking,
    kStatRatingCount
};

// Entries of baseDerived, seasonDerived and playoffDerived.
enum DerivedEntry : int {
    kDerivedOverAverage = 0,   // value over the league average per 48 minutes
    kDerivedValue = 1,         // the block's value against the league rate (ComputeValue)
    kDerivedDefenseScore = 2,  // the block's defensive score (ComputeDefenseScores)
    kDerivedOutsideOffense = 4,
    kDerivedDrivingOffense = 5,
    kDerivedPostOffense = 6,
    kDerivedTransitionOffense = 7,
    kDerivedOutsideDefense = 8,
    kDerivedDrivingDefense = 9,
    kDerivedPostDefense = 10,
    kDerivedTransitionDefense = 11,
    // The league leaders' figures: the makes-players-better value, the eight ratings above
    // weighted by playing time (same order), the true-ratings value and assists per turnover.
    kDerivedMakesPlayersBetter = 3,
    kDerivedWeightedOutsideOffense = 12,
    kDerivedWeightedDrivingOffense,
    kDerivedWeightedPostOffense,
    kDerivedWeightedTransitionOffense,
    kDerivedWeightedOutsideDefense,
    kDerivedWeightedDrivingDefense,
    kDerivedWeightedPostDefense,
    kDerivedWeightedTransitionDefense,
    kDerivedTrueRatings = 20,
    kDerivedAssistTurnover = 21,
    kDerivedCount = 22
};

// The statistics blocks of a player.
enum StatBlock : int { kBaseBlock = 0, kSeasonBlock, kPlayoffBlock };

// One statistics block normalised: field goals with the threes in them, rebounds split into
// offensive and defensive.
struct CBlockCounts {
    int games, minutes, fgm, fga, tpm, tpa, ftm, fta, orb, drb, ast, stl, to, blk, pf;
};

// A season or playoff line normalised (its rebounds are the defensive ones).
CBlockCounts StatLineCounts(const CStatLine& s);

// v^13 / (100^13 + v^13), the share of a value centred on 100, written so that it neither
// overflows nor divides by zero; a v of 0 or below (damaged statistics) is no share at all.
double ValueShare(double v);

// Everything of a player but his texts, in one plain block: copying a player is then one
// block copy and five strings instead of a copy of each of some 700 figures.
struct CPlayerFigures {
    static constexpr int kContractYears = 6;

    // Identity
    int gamesStarted = 0;  // regular-season starts; the 2-character field of the season line
    int number = 1;
    int injuryGames = 0;
    int age = 22;
    int id = 0;

    // Base statistics (roster file): field goals include threes, rebounds are all rebounds.
    int games = 0;
    int minutes = 0;
    int fieldGoalsMade = 0;
    int fieldGoalsAttempted = 0;
    int freeThrowsMade = 0;
    int freeThrowsAttempted = 0;
    int threesMade = 0;
    int threesAttempted = 0;
    int offensiveRebounds = 0;
    int rebounds = 0;
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int blocks = 0;
    int fouls = 0;

    // Game ratings: the eight offense/defense 1..9, clutch and consistency 1..3.
    int outsideOffense = 1;
    int outsideDefense = 1;
    int drivingOffense = 1;
    int drivingDefense = 1;
    int postOffense = 1;
    int postDefense = 1;
    int transitionOffense = 1;
    int transitionDefense = 1;
    int clutch = 1;
    int consistency = 1;

    // Depth chart and status
    int depthPG = 0;
    int depthSG = 0;
    int depthSF = 0;
    int depthPF = 0;
    int depthC = 0;
    int active = 1;
    int supportingCast = 0;  // supporting-cast rating, 0..99
    int reportTeam = 0;      // carried and copied (the player report's team, counted from 1)
    int reportSlot = 0;      // carried and copied (the player report's slot)

    // Per-game figures, indexed by PlayerAverage.
    double baseAverages[kAverageCount] = {};
    double seasonAverages[kAverageCount] = {};
    double playoffAverages[kAverageCount] = {};

    // Values and derived ratings
    double valuePerGame = 0;
    double baseDerived[kDerivedCount] = {};
    double seasonDerived[kDerivedCount] = {};
    double playoffDerived[kDerivedCount] = {};
    double ageAdjustedValue = 0;
    int statRatings[kStatRatingCount] = {};
    int ratingGrades[kStatRatingCount] = {};
    int talent2 = 3;
    int skill2 = 3;
    int intangibles2 = 3;
    int peakAge2 = 27;

    // Contract (money in units of $10,000)
    int salary[kContractYears + 1] = {};
    int currentSalary = 0;
    int factorCoach = 3;
    int factorSecurity = 3;
    int factorLoyalty = 3;
    int factorWinning = 3;
    int factorPlayingTime = 3;
    int factorTradition = 3;
    int seasonLineIndex = 0;
    int playoffLineIndex = 0;
    int draftRound = 0;
    int draftPick = 0;
    double statValue = 0;
    int leagueDraftId = 0;  // carried and copied (the league draft sets it to the id)

    // Simulated statistics
    CStatLine season;
    CStatLine playoff;

    // Projections, flags, names and contract state
    int campTeam = 0;
    int talent = 3;
    int skill = 3;
    int intangibles = 3;
    int peakAge = 27;
    int rosterLineFigure = 0;  // the roster line's three-character figure, carried as read
    double freeAgentUrgency = 0;
    int projectedSkill = 0;
    int projectedTalent = 0;
    int projectedIntangibles = 0;
    bool randomizeYearsPro = true;
    bool randomizeContract = true;
    bool randomizeFactors = true;
    bool randomizeProjections = true;
    bool rookieContract = false;
    bool hasBirdRights = false;
    int contractRecord = 0;
    int contractTeam = -1;
    int previousTeam = -1;
    int birdYears = 0;
    int yearsPro = 0;
    int contractYears = 0;
    int contractTotal = 0;
    int contractRemaining = 0;
    int askedTotal = 0;
    int contractYear = 0;
    int agreedSalary[kContractYears + 1] = {};
    int teamInterest[kTeamTableSize] = {};
    int askedYears = 0;
    int askedSalary[kContractYears + 1] = {};
    bool contractEnds = false;
    int contractOwnerTeam = 0;
    bool offerMade[kTeamTableSize] = {};
    int offerYears[kTeamTableSize] = {};
    int offerSalary[kTeamTableSize][kContractYears + 1] = {};
    int offerTotal[kTeamTableSize] = {};
    int chosenTeam = 0;
    int teamTable[kTeamTableSize] = {};
    bool freeAgencySettled = false;
    int campOrder = 0;  // carried and copied (training camp's order number)
};

// One basketball player. A plain value record: copies are complete.
// Team tables (teamInterest, offer*, teamTable) are indexed by team 0..32; salary-like
// tables by contract year 1..6 (entry 0 unused and 0).
class CPlayer : public CPlayerFigures {
public:
    std::string lastName;
    std::string teamName;
    std::string fullName;
    std::string position;
    std::string contractOwner;

    CPlayer() = default;
    CPlayer(const CPlayer&) = default;
    CPlayer& operator=(const CPlayer&) = default;
    ~CPlayer() = default;

    // Accessors
    const std::string& GetName() const { return fullName; }
    void SetName(const std::string& name) { fullName = name; }
    const std::string& GetPosition() const { return position; }
    void SetPosition(const std::string& text) { position = text; }
    const std::string& GetTeamName() const { return teamName; }
    void SetTeamName(const std::string& name) { teamName = name; }
    const std::string& GetLastName() const { return lastName; }

    int GetInjuryGames() const { return injuryGames; }
    int GetAge() const { return age; }
    int GetGames() const { return games; }
    int GetMinutes() const { return minutes; }
    int GetFieldGoalsMade() const { return fieldGoalsMade; }
    int GetFieldGoalsAttempted() const { return fieldGoalsAttempted; }
    int GetFreeThrowsMade() const { return freeThrowsMade; }
    int GetFreeThrowsAttempted() const { return freeThrowsAttempted; }
    int GetThreesMade() const { return threesMade; }
    int GetThreesAttempted() const { return threesAttempted; }
    int GetOffensiveRebounds() const { return offensiveRebounds; }
    int GetSteals() const { return steals; }
    int GetTurnovers() const { return turnovers; }
    int GetBlocks() const { return blocks; }
    int GetDepthPG() const { return depthPG; }
    int GetDepthSG() const { return depthSG; }
    int GetDepthSF() const { return depthSF; }
    int GetDepthPF() const { return depthPF; }
    int GetDepthC() const { return depthC; }
    int IsActive() const { return active; }
    double GetAgeAdjustedValue() const { return ageAdjustedValue; }

    void SetActive(int flag) { active = flag; }
    void SetOutsideOffense(int rating) { outsideOffense = rating; }

    // The age-adjusted value for kind 1, else the per-game value.
    double GetValue(int kind) const { return kind == 1 ? ageAdjustedValue : valuePerGame; }

    // A one-year contract at the minimum for his years in the league, unless he has one.
    void SignMinimumContract();
    static int MinimumSalary(int yearsInLeague);

    // Salary of contract year 1..6; 0 for any other year (a stored year or length above 6
    // never reads past the table).
    int SalaryOfYear(int year) const;
    // From salary, contractYears (L) and contractYear (C): contractTotal = years 1..L,
    // contractRemaining = years C..L, currentSalary = year C, contractEnds = (C == L); only
    // years 1..6 count.
    void UpdateContractFigures();

    // Value formulas
    void CalcStatValue(int mode);
    void CalcValuePerGame(int injuryGamesNow);
    void CalcAgeAdjustedValue();
    // Base counts of the player and a coach's orderings 4 to 8 (entries 1..5 of each).
    void CalcCoachStatValue(int made, int attempted, int threes, int threesTried, int ftMade, int ftAttempted,
                            int offReb, int reb, int ast, int stl, int to, int blk, const int* scoring,
                            const int* shooting, const int* rebounding, const int* ballHandling, const int* defense);
    // A coach's perception tables of talent, skill and intangibles, indexed by the level 1..5.
    void CalcCoachAgeAdjustedValue(const int* talentView, const int* skillView, const int* intangiblesView);

    // The counters of block kBaseBlock, kSeasonBlock or kPlayoffBlock; its per-game figures
    // and derived entries.
    CBlockCounts Counts(StatBlock block) const;
    double* Averages(StatBlock block);
    const double* Averages(StatBlock block) const;
    double* Derived(StatBlock block);
    const double* Derived(StatBlock block) const;

    // The statistical value of base counts with field goals counted with threes.
    static double StatValueOf(int made, int attempted, int threes, int ftMade, int ftAttempted, int reb, int offReb,
                              int stl, int to, int blk, int ast);

    // The value of each block (base, season, playoff) against the league rate (production per 48
    // minutes of the league's players): 0 for an average player, between -games/2 and
    // +games/2, 0 without games. A block without minutes keeps its stored value. The load keeps
    // the same figure in kDerivedOverAverage until a game's set-up replaces it.
    void ComputeValue(double leagueRate, DerivedEntry entry = kDerivedValue);
    // The defensive score of each block into kDerivedDefenseScore: 0 without minutes.
    void ComputeDefenseScores();
    // What the player's production adds over an average player's in his minutes, against the
    // league's averages per 48 minutes (two-point, free-throw and three-point attempts, value,
    // offensive and defensive rebounds, assists, steals, turnovers, blocks), into
    // kDerivedMakesPlayersBetter of each block; a block without minutes keeps its value.
    void ComputeMakesPlayersBetter(double l2a, double lfa, double l3a, double lv, double lor, double ldr, double las,
                                   double lst, double lto, double lbk);

    // Derived ratings: each fills its entry of the base, season and playoff blocks.
    void CalcOutsideOffense();
    void CalcDrivingOffense();
    void CalcPostOffense();
    void CalcTransitionOffense();
    void CalcOutsideDefense();
    void CalcDrivingDefense();
    void CalcPostDefense();
    void CalcTransitionDefense();
    void CalcAllDerivedRatings();  // the eight above, in the roster reader's order

    // Per-game figures. Per-game setters take (divisor, count), a divisor of 0 counting as 1;
    // percentage setters take (made, attempted), an attempted 0 counting as 1.
    void SetBaseAvgMinutes(int divisor, int count);
    void SetBaseAvgPoints(int games, int twos, int freeThrows, int threes);
    void SetBaseAvgRebounds(int divisor, int count);
    void SetBaseAvgAssists(int divisor, int count);
    void SetBaseAvgSteals(int divisor, int count);
    void SetBaseAvgBlocks(int divisor, int count);
    void SetBaseFieldGoalPct(int made, int attempted);
    void SetBaseThreePointPct(int made, int attempted);
    void SetBaseFreeThrowPct(int made, int attempted);
    void SetBaseAvgOffRebounds(int divisor, int count);
    void SetBaseAvgTurnovers(int divisor, int count);
    void SetBaseAvgFouls(int divisor, int count);

    void SetSeasonAvgMinutes(int divisor, int count);
    void SetSeasonAvgPoints(int games, int twos, int freeThrows, int threes);
    void SetSeasonAvgRebounds(int divisor, int count);
    void SetSeasonAvgAssists(int divisor, int count);
    void SetSeasonAvgSteals(int divisor, int count);
    void SetSeasonAvgBlocks(int divisor, int count);
    void SetSeasonFieldGoalPct(int made, int attempted);
    void SetSeasonThreePointPct(int made, int attempted);
    void SetSeasonFreeThrowPct(int made, int attempted);
    void SetSeasonAvgOffRebounds(int divisor, int count);
    void SetSeasonAvgTurnovers(int divisor, int count);
    void SetSeasonAvgFouls(int divisor, int count);

    void SetPlayoffAvgMinutes(int divisor, int count);
    void SetPlayoffAvgPoints(int games, int twos, int freeThrows, int threes);
    void SetPlayoffAvgRebounds(int divisor, int count);
    void SetPlayoffAvgAssists(int divisor, int count);
    void SetPlayoffAvgSteals(int divisor, int count);
    void SetPlayoffAvgBlocks(int divisor, int count);
    void SetPlayoffFieldGoalPct(int made, int attempted);
    void SetPlayoffThreePointPct(int made, int attempted);
    void SetPlayoffFreeThrowPct(int made, int attempted);
    void SetPlayoffAvgOffRebounds(int divisor, int count);
    void SetPlayoffAvgTurnovers(int divisor, int count);
    void SetPlayoffAvgFouls(int divisor, int count);

    // All 36 per-game figures of this player from his three blocks.
    void ComputeAverages();

    // The twelve grades of statRatings as the scout perceives them.
    void ComputeRatingGrades(CStaffMember scout);
    // One rating value through one ordering (entries 1..5); quarter mode for percentages.
    static int GradeRating(int value, const int* ordering, bool quarter);

    // The twelve statistical ratings from the base statistics against the league maxima
    // (bucket 0 of CLeagueData): 2PA, FTA, 3PA, ORB, DRB, AST, STL, TO, BLK rates.
    void ComputeRatingsFromStats(int max2PA, int maxFTA, int max3PA, int maxORB, int maxDRB, int maxAST, int maxSTL,
                                 int maxTO, int maxBLK);

    // New base statistics whose ratings are again statRatings, for `games` games of avgMinutes
    // minutes. The opening games and ratings are those the player had before the edit: a block
    // whose ratings kept their opening values keeps its counts unless the playing time changed.
    // fouls48 is the fouls per 48 minutes of his position (for a player without fouls); maxima
    // are the league maxima in ComputeRatingsFromStats' order.
    void ProjectStatsFromRatings(int openingGames, int avgMinutes, const int (&openingRatings)[kStatRatingCount],
                                 double fouls48, const int (&maxima)[9]);
};

// The five position texts in their order, the centre's with a leading blank.
inline constexpr const char* kPositionTexts[5] = {"PG", "SG", "SF", "PF", " C"};
// The index of a position text among them; -1 for any other text.
inline int PositionIndex(const std::string& text)
{
    for (int k = 0; k < 5; ++k)
        if (text == kPositionTexts[k])
            return k;
    return -1;
}

// The depth-chart places at PG, SG, SF, PF and C.
inline int CPlayer::*const kDepthFields[5] = {
    &CPlayer::depthPG, &CPlayer::depthSG, &CPlayer::depthSF, &CPlayer::depthPF, &CPlayer::depthC,
};

// The per-game figures of players[0] .. players[count - 1] (a dialog's league array: 841).
void ComputeAllPlayerAverages(CPlayer* players, int count);
