#pragma once
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/StaffMember.h"
#include "model/TeamController.h"

#include <span>
#include <string>
#include <vector>

// Training camp, the last stage of a career league's off-season: the camp rosters of up to 20
// players a team as each coach sees them, the players who retire or are no longer good enough,
// the user's releases, every team cut to 12 in its coach's order of position and value, the
// free-agent pool, the Hall of Fame election, and the roster file and Hall of Fame file of the
// new season. The Training Camp dialog shows it; tests drive it directly. Nothing reaches a
// league file before EndCamp.
class CTrainingCamp {
public:
    // Camp index k holds the camp table's entry k + 1: team k / 20, slot k % 20 + 1.
    static constexpr int kFirstFreeAgentIndex = kFirstCampFreeAgent - 1;  // 640
    static constexpr int kKeptPlayers = 12;
    static constexpr int kColumns = 23;
    // The fewest players a team may keep; the league load refuses a team with fewer.
    static constexpr int kFewestKept = 5;

    // ---- set by the caller (teams from 0) ----
    int m_nTeams = 0;
    std::string m_strTeamNames[kTeamTableSize];
    TeamController m_controllers[kTeamTableSize] = {};  // off-court
    bool m_bFactorSalaries = false;
    int m_nYear = 0;
    std::string m_strDataFolder;
    std::string m_strLeagueName;

    CTrainingCamp();

    // The league figures camp judges players by: the rate maxima, the league's shooting
    // percentages, the value benchmark (the league's average per-game value) and each club's
    // population.
    void TakeLeague(const CLeagueData& league);
    // Team t's coach and general manager (t = 0..32); orderings that are no permutation of 1..5
    // read as the natural order.
    void SetStaff(int team, const CStaffMember& coach, const CStaffMember& generalManager);

    // The league files camp cannot run without (.cam, .avg), by path; empty when all are there.
    std::vector<std::string> MissingFiles() const;

    // ---- opening ----
    // Loads the camp file with its contracts, rates every player, decides the retirements and
    // puts every team in its coach's order. Raises CFileException when a file cannot be read.
    void Open();
    void LoadCampFile();
    void ComputeCampRatings();
    void ProcessRetirements();
    void SetCampRosters();

    // ---- the roster view ----
    // The camp indexes of team `team`'s named players in slot order (the list's rows), each
    // with his coach's figures and rating grades stored.
    std::vector<int> ListTeam(int team);
    // Puts the team's 20 slots in the order of `column` (0..22) and keeps it as the sort column.
    void SortRoster(int team, int column);
    int SortColumn() const { return m_nSortColumn; }
    // The texts of a player's 23 columns.
    static std::vector<std::string> RosterRowTexts(const CPlayer& player);
    void ToggleController(int team);

    enum class Release { Released, NoPlayer, ComputerTeam, TooFew };
    // Releases the player at camp index `campIndex` of team `team` into the free-agent pool.
    Release ReleasePlayer(int team, int campIndex);

    // ---- the three steps ----
    bool Finalized() const { return m_bFinalized; }
    bool Elected() const { return m_bElected; }
    // Every team in order again, the pool collected and ordered, the first 12 kept.
    void FinalizeRosters();
    // What Finalize asks about first: the user's teams that would keep fewer players than a
    // game needs, or nobody at a position. Empty when there is nothing to ask.
    std::string ShortRostersQuestion() const;
    void CollectFreeAgentPool();
    void SortFreeAgentPool();
    void ReleaseSurplusPlayers();
    // The election among the leaving players, from their career records. Raises CFileException
    // when the career file cannot be read.
    void SelectHallOfFame();
    // The roster file, the Hall of Fame file, then the camp, averages and prospect files go.
    void EndCamp();
    void WriteRosterFile();
    void WriteHallOfFame();

    // ---- what the dialog shows ----
    const CPlayer& Camp(int k) const { return m_camp[k]; }
    CPlayer& Camp(int k) { return m_camp[k]; }
    // The final rosters: team t's slot s (1..15) at t × 15 + s.
    const CPlayer& Roster(int entry) const { return m_roster[entry]; }
    // The free-agent pool, entries 1..PoolCount(); after SortFreeAgentPool, best first.
    const CPlayer& Pool(int k) const { return m_pool[k]; }
    int PoolCount() const { return static_cast<int>(m_pool.size()) - 1; }
    // Retirees first, then the players released at finalisation.
    const std::vector<CPlayer>& Leaving() const { return m_leaving; }
    const std::vector<CPlayer>& HallOfFame() const { return m_hallOfFame; }
    const std::vector<std::string>& ReleasedLines() const { return m_released; }
    const std::vector<std::string>& HallOfFameLines() const { return m_inductees; }

    std::string LeagueFilePath(const char* extension) const;

private:
    std::string TeamNameOf(int team) const;
    void AddToPool(const CPlayer& player);

    CStaffMember m_coaches[kTeamTableSize];
    CStaffMember m_generalManagers[kTeamTableSize];
    int m_nMaxima[9] = {};
    double m_dFieldGoalPct = 0;
    double m_dFreeThrowPct = 0;
    double m_dThreePointPct = 0;
    double m_dValueBenchmark = 0;
    int m_nPopulation[kMaxTeams] = {};

    std::vector<CPlayer> m_camp;
    std::vector<CPlayer> m_roster;
    std::vector<CPlayer> m_pool;  // entry 0 unused; holds every candidate
    std::vector<CPlayer> m_leaving;
    std::vector<CPlayer> m_hallOfFame;
    std::vector<std::string> m_released;
    std::vector<std::string> m_inductees;
    int m_nSortColumn = 1;
    bool m_bFinalized = false;
    bool m_bElected = false;
};

// ---- the rules, for the tests and the camp ----

// The chance that a player retires this camp: 0.0005, and past five years beyond his prime
// (age-adjusted value + age - prime age) × 0.004.
double RetirementChance(const CPlayer& player);
// A player who still shoots and gets to the line enough to stay in the league.
bool EstablishedPlayer(const CPlayer& player);
// The Released Players line of a leaving player of team `teamName` (empty for none).
std::string LeavingLine(const CPlayer& player, const std::string& teamName, bool established);

// The depth chart camp gives one team's players: every player worth more than three quarters of
// `valueBenchmark` (the league's average value per game) is second string at his own position,
// and the best per-game value at each position starts there (the first listed when none has a
// value yet). Then each rank at a position is held by one player at most: "1st", "2nd", "3rd"
// and "4th" in turn, the rest "ok".
void SetDepthChart(std::span<CPlayer> team, double valueBenchmark);

// One Hall of Fame line: position, name, id and year, ended by CR LF whatever the platform.
std::string HallOfFameLine(const CPlayer& player, int year);
// The career test of the election over rows 0..23 of a career block (ReadCareerBlock's rows).
bool HallOfFameCareer(std::span<const CPlayer> seasons, int draftRound);

// The league averages a new season's baselines are rebuilt against.
struct CBaselineAverages {
    double minutesPerGame = 0;
    double fieldGoalPct = 0;  // percentages in percent
    double freeThrowPct = 0;
    double threePointPct = 0;
    // Per 48 minutes: FGA, FTA, 3PA, ORB, DRB, AST, STL, TO, BLK, PF.
    double fieldGoalsAttempted = 0;
    double freeThrowsAttempted = 0;
    double threesAttempted = 0;
    double offensiveRebounds = 0;
    double defensiveRebounds = 0;
    double assists = 0;
    double steals = 0;
    double turnovers = 0;
    double blocks = 0;
    double fouls = 0;
};
// Rescales the base statistics of the named players so that the league's lines add up to the
// averages again, with a random step of 0 or 1 on every figure and floors tied to the minutes.
void RebuildBaselines(std::span<CPlayer* const> players, const CBaselineAverages& averages);
