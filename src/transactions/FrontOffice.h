#pragma once
#include <string>
#include <vector>

#include "model/LeagueLimits.h"
#include "model/StaffMember.h"

class CPlayer;
class CTeamStanding;

// Index convention of the money arrays (the same as CPlayer::salary):
//   payroll[k], releasedPayments[k]: the season k seasons ahead, k = 0..6; k = 0 is the season
//       of each player's current contract year, k = 1 the next season. Entry 0 is kept.
//   offerSalary[j]: contract year j = 1..6 of the current offer; year 1 is the next season, so
//       offerSalary[k] and payroll[k] describe the same season. Entry 0 is unused and 0.
// The cap tests compare payroll[k] + offerSalary[k] for k = 1..5.
//
// Money: salaries, payrolls and the league cap in units of $10,000 (100 = one million); the
// owner cap alone in units of $1,000, compared with ten times a payroll.

// The front-office part of CFrontOffice: everything CopyOwnFields copies.
struct CFrontOfficeFields {
    static constexpr int kSeasons = 7;
    static constexpr int kLeaguePlayers = 841;
    static constexpr int kBargainYears = 11;

    int payroll[kSeasons] = {};
    int franchiseLosses = 0;              // the franchise's total losses (staff file)
    int franchiseWins = 0;                // the franchise's total wins (staff file)
    int rosterStrength = 0;               // SumRosterValues; kept in the staff file
    int stabilityFigure = 0;              // one-digit figure of the staff firing and attractiveness rules
    int offerTargets[3] = {-1, -1, -1};   // coach, scout, GM: pool index offered the job
    bool jobOpen[3] = {};                 // coach, scout, GM: the job must be filled
    bool hiredThisPeriod[3] = {};         // coach, GM, scout: hired in this hiring period
    int fireThresholds[3] = {};           // scout, coach, GM (the "appeals" of the staff file)
    int seasonScores[3] = {};             // scout, coach, GM: last season scores
    double positionStrength[6] = {};      // 1..5 PG, SG, SF, PF, C; entry 0 stays 0
    int releasedPayments[kSeasons] = {};  // owed to released players, also counted in payroll
    bool userOffers[3] = {};              // scout, coach, GM: the user's team has made an offer
    int targetPlayer = -1;                // league player index 0..840 of the current offer
    int offerTotal = 0;
    int offerYears = 0;  // 1..6
    int offerSalary[kSeasons] = {};
    int ownerFactor = 3;  // 0..9, from the staff file
    int teamIndex = 0;    // 0..32
    int bargainScale[kBargainYears] = {30, 39, 46, 49, 51, 57, 64, 70, 76, 89, 100};
    bool midLevelUsed = false;
    bool midLevelPending = false;
    bool minimumExceptionUsed = false;
    bool minimumExceptionPending = false;
    int leagueCap = 0;                       // $10,000
    int ownerCap = 0;                        // $1,000
    int offerToPlayer[kLeaguePlayers] = {};  // first-year salary of this team's offer to each player
};

// One team's front office: a staff member with the team's payroll, caps, exceptions and offer
// state. Every salary-cap rule a computer offer must pass lives here.
class CFrontOffice : public CStaffMember, public CFrontOfficeFields {
public:
    static constexpr int kMidLevelSalary = 225;
    static constexpr int kMinimumExceptionSalary = 110;
    static constexpr int kStageFlagOffset = 19501;  // in the league's .roo file

    CFrontOffice() = default;
    CFrontOffice(const CFrontOffice&) = default;
    CFrontOffice& operator=(const CFrontOffice&) = default;
    ~CFrontOffice() override = default;

    // Copies the front-office part of another front office; the staff base stays.
    void CopyOwnFields(const CFrontOffice& other) { CFrontOfficeFields::operator=(other); }

    // Sum of the age-adjusted values of the 12 players from firstSlot, negatives as 0,
    // truncated; stored as the roster strength and returned.
    int SumRosterValues(const CPlayer* players, int firstSlot);

    // The current offer stays under the league cap in seasons 1..5. A player with 3 or more
    // Bird years whose previous team is this team always fits and sets `bird` (never clears it).
    bool FitsLeagueCap(const CPlayer& player, bool& bird) const;
    // (payroll + offer) × 10 stays under the owner cap in seasons 1..5.
    bool FitsOwnerCap(const CPlayer& player) const;
    // Next season's payroll is over the league cap and the player has no Bird right.
    bool IsOverCap(bool bird) const;

    void SetLeagueCap(int cap) { leagueCap = cap; }
    void SetOwnerCap(int cap) { ownerCap = cap; }

    // The Mid Level Exception, else the Minimum Exception, else a one-year minimum contract.
    void MakeOverCapOffer(const CPlayer& player);
    // Lowers offerSalary[1] to what an over-cap team may still pay.
    void AdjustOffer(const CPlayer& player);
    // Minimum salary for the player's years in the league.
    int MinimumSalary(const CPlayer& player) const;
    // One season at 225 when offerSalary[1] >= 225 and the exception is unused.
    bool UseMidLevelException(const CPlayer& player);
    // One season at 110 when offerSalary[1] >= 110, the Mid Level Exception is used and this
    // one is not.
    bool UseSmallException(const CPlayer& player);

    // ---- Free agency: one computer offer a day ----
    // positionStrength[1..5]: the coach's values of the team's players not on the market, by
    // position, from `places` entries at players[firstSlot] (20 in the camp layout).
    void EvaluateTeamNeeds(const CPlayer* players, int firstSlot, const CStaffMember& coach, int places = 20);
    // The free agent of players[0..840] who adds most over the team's strength at his position
    // and whom the team can afford at his give-in, with the offer for him; -1 when none.
    int ChooseFreeAgentTarget(const CPlayer* players, const CStaffMember& scout, const CStaffMember& manager, int team);
    // The general manager's offer for the player into offerSalary, offerTotal and offerYears;
    // true when its first-year salary is below the bargain scale for his years in the league.
    bool BuildContractOffer(const CPlayer& player, const CStaffMember& manager);
    // Largest first-year salary for a player's years in the league.
    static int MaximumSalary(int yearsInLeague);
    // Most seasons a contract signed in free agency may run: it is stored from the coming
    // season, the player's next in the league, and a longer one would lose its first years.
    static int LongestContract(int yearsInLeague);

    // Marks the end of staff hiring in the league's .roo file ("1" at byte 19501). The file is
    // never created here: with no prospect file there is no stage to mark, and false is returned.
    static bool SetStageFlag(const std::string& rooPath);
    // True unless the byte reads as the number 1; a missing file reports clear.
    static bool IsStageFlagClear(const std::string& rooPath);

    // ---- The per-job figures of the staff rules, by job (their arrays keep different orders) ----
    int& OfferTarget(StaffJob job) { return offerTargets[CoachScoutGM(job)]; }
    int OfferTarget(StaffJob job) const { return offerTargets[CoachScoutGM(job)]; }
    bool& JobOpen(StaffJob job) { return jobOpen[CoachScoutGM(job)]; }
    bool JobOpen(StaffJob job) const { return jobOpen[CoachScoutGM(job)]; }
    bool& HiredThisPeriod(StaffJob job) { return hiredThisPeriod[job == kCoachJob ? 0 : job == kGMJob ? 1 : 2]; }
    bool HiredThisPeriod(StaffJob job) const { return hiredThisPeriod[job == kCoachJob ? 0 : job == kGMJob ? 1 : 2]; }
    int& FireThreshold(StaffJob job) { return fireThresholds[job]; }
    int FireThreshold(StaffJob job) const { return fireThresholds[job]; }
    int& SeasonScore(StaffJob job) { return seasonScores[job]; }
    bool& UserOffer(StaffJob job) { return userOffers[job]; }
    bool UserOffer(StaffJob job) const { return userOffers[job]; }

    // ---- Computer staff decisions ----
    // The team fires the holder when his security score is at most the bar: the job's fire
    // threshold - 2 x stability figure + 6, never below 0. Sets the job-open flag to the result.
    bool DecideFire(StaffJob job, const CStaffMember& holder);
    bool DecideFireScout(const CStaffMember& holder) { return DecideFire(kScoutJob, holder); }
    bool DecideFireCoach(const CStaffMember& holder) { return DecideFire(kCoachJob, holder); }
    bool DecideFireGM(const CStaffMember& holder) { return DecideFire(kGMJob, holder); }
    // One draw: RandomInt(n) == 1, n = ((K - age) x 2) squared, or 2 when that is below 2.
    static bool WillRetire(StaffJob job, const CStaffMember& person);
    bool WillScoutRetire(const CStaffMember& person) const { return WillRetire(kScoutJob, person); }
    bool WillCoachRetire(const CStaffMember& person) const { return WillRetire(kCoachJob, person); }
    bool WillGMRetire(const CStaffMember& person) const { return WillRetire(kGMJob, person); }
    // One draw: resigns when RandomReal(1) <= (quality - contentment) / 3; winPct is the season's.
    bool WillResign(StaffJob job, const CStaffMember& holder, double winPct) const;
    bool WillScoutResign(const CStaffMember& holder, double winPct) const
    {
        return WillResign(kScoutJob, holder, winPct);
    }
    bool WillCoachResign(const CStaffMember& holder, double winPct) const
    {
        return WillResign(kCoachJob, holder, winPct);
    }
    bool WillGMResign(const CStaffMember& holder, double winPct) const { return WillResign(kGMJob, holder, winPct); }
    // The free candidate of pool[0..99] the team (teamNumber = index + 1) goes after, into the
    // job's offer target (-1 none); equal scores keep the earlier position.
    void FindBest(StaffJob job, const CStaffMember* pool, int teamNumber);
    void FindBestScout(const CStaffMember* pool, int teamNumber) { FindBest(kScoutJob, pool, teamNumber); }
    void FindBestCoach(const CStaffMember* pool, int teamNumber) { FindBest(kCoachJob, pool, teamNumber); }
    void FindBestGM(const CStaffMember* pool, int teamNumber) { FindBest(kGMJob, pool, teamNumber); }
    // The new security score after a season (0..999), also kept as the job's season score.
    int ScoreSeason(StaffJob job, int oldScore, int previousRoster, int currentRoster, int careerWins, int careerLosses,
                    const CTeamStanding& row);
    int ScoreScoutSeason(int oldScore, int previousRoster, int currentRoster, int careerWins, int careerLosses,
                         const CTeamStanding& row)
    {
        return ScoreSeason(kScoutJob, oldScore, previousRoster, currentRoster, careerWins, careerLosses, row);
    }
    int ScoreCoachSeason(int oldScore, int previousRoster, int currentRoster, int careerWins, int careerLosses,
                         const CTeamStanding& row)
    {
        return ScoreSeason(kCoachJob, oldScore, previousRoster, currentRoster, careerWins, careerLosses, row);
    }
    int ScoreGMSeason(int oldScore, int previousRoster, int currentRoster, int careerWins, int careerLosses,
                      const CTeamStanding& row)
    {
        return ScoreSeason(kGMJob, oldScore, previousRoster, currentRoster, careerWins, careerLosses, row);
    }
    // Half the person's security score, at least 8, as the job's fire threshold.
    void SetFireThreshold(StaffJob job, const CStaffMember& person);
    void SetScoutFireThreshold(const CStaffMember& person) { SetFireThreshold(kScoutJob, person); }
    void SetCoachFireThreshold(const CStaffMember& person) { SetFireThreshold(kCoachJob, person); }
    void SetGMFireThreshold(const CStaffMember& person) { SetFireThreshold(kGMJob, person); }

    // Writes the 300 staff records (general managers, scouts, coaches: 100 each) into the
    // existing staff file at `path`: name, orderings, ratings up to loyalty, number, age, security
    // score and career figures; every other byte stays. The file is checked before anything is
    // written and then written in one piece; a missing or short file raises CFileException.
    void SaveStaffFile(const std::string& path, const CStaffMember* scouts, const CStaffMember* coaches,
                       const CStaffMember* generalManagers) const;

private:
    static int CoachScoutGM(StaffJob job) { return job == kCoachJob ? 0 : job == kScoutJob ? 1 : 2; }
    void MakeOneSeasonOffer(int amount);
};

// ---- A team's players and payroll ----
//
// How a league's player table (CLeagueData::kPlayers entries) holds the teams' players:
//   Rosters: 15 places a team (team t at 1 + 15t .. 15 + 15t) and the stored free agents
//       (kFirstFreeAgent .. kLastStoredFreeAgent). From the rookie draft to training camp the
//       coming season's rosters (TakeComingSeasonRosters) add the players a team takes to camp
//       past its places, at kFirstPastRosterPlaces .. kLastPastRosterPlaces, each with his team's
//       number in contractOwnerTeam.
//   Camp: the free agency period's 20 places a team (1 + 20t .. 20 + 20t), its free agents at
//       641..840.
// A free agent whose contract a team still pays (contractOwnerTeam, a team number) is in its
// payroll as a released player while he is owed anything.
enum class PlayerTable { Rosters, Camp };

inline constexpr int kFirstPastRosterPlaces = kLastFreeAgent + 1;  // 581
inline constexpr int kLastPastRosterPlaces = 700;

// A player's pay for the season k seasons after that of his current contract year; 0 past
// his contract or without one.
int SeasonPay(const CPlayer& player, int k);

// Whose payroll the player at table entry `entry` counts in.
struct PayrollPlace {
    int team = -1;          // team index 0..31; -1: nobody's
    bool released = false;  // a free agent the team still pays
};
PayrollPlace PayrollPlaceOf(const CPlayer& player, int entry, PlayerTable table);

// A team's players and payroll as the table holds them: what every screen and the free agency
// period count. Seasons k = 0..5 as SeasonPay counts them.
struct TeamPayroll {
    static constexpr int kSeasons = 6;
    std::vector<int> players;   // entries of its named players: its places, then those past them
    std::vector<int> released;  // entries of the released players it still pays
    int payroll[kSeasons] = {};           // its places', those past them and the released players'
    int releasedPayments[kSeasons] = {};  // the released players' part of it
};
TeamPayroll TeamPayrollOf(const CPlayer* players, int team, PlayerTable table);

// A team that lets the player go still pays him: he has pay in one of a payroll's seasons.
bool StillOwed(const CPlayer& player);
