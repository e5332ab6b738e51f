#pragma once
#include <string>

#include "model/LeagueData.h"
#include "model/LeagueLimits.h"

// The award lists of one season. Every entry is a player index into the league's player array,
// 0 for no player. Ranked lists use places 1..5; the team tables are [position 1..5 (PG, SG,
// SF, PF, C)][team 1..3]. Entry 0, entries 6..10 and row/column 0 stay 0.
struct CAwardTables {
    int m_mvp[11] = {};
    int m_allLeague[6][4] = {};
    int m_allDefense[6][4] = {};
    int m_allRookie[6][4] = {};
    int m_defensivePlayer[11] = {};
    int m_rookieOfYear[11] = {};
    int m_pointsLeaders[11] = {};
    int m_reboundsLeaders[11] = {};
    int m_assistsLeaders[11] = {};
    int m_stealsLeaders[11] = {};
    int m_blocksLeaders[11] = {};
    int m_sixthMan[11] = {};
    int m_finalsMvp = 0;
};

// The season award engine. The caller copies the league into m_league, sets the season year,
// reads the finals result and runs SelectAllAwards; at the end of a season it then records the
// winners. The selections work on copies of the league's records and never change m_league.
// About 26 MB: build it on the heap.
class CSeasonAwards : public CAwardTables {
public:
    static constexpr int kLastCandidate = kLastFreeAgent;  // records 0..580 are scanned
    static constexpr int kFirstTeamTotals = 701;           // its season games are the team games
    static constexpr int kPlaces = 5;

    // The statistics of the leader lists.
    enum Statistic : int { kPoints = 1, kRebounds, kAssists, kSteals, kBlocks };

    CSeasonAwards() = default;
    ~CSeasonAwards() = default;
    CSeasonAwards(const CSeasonAwards&) = delete;
    CSeasonAwards& operator=(const CSeasonAwards&) = delete;

    int m_nSeasonYear = 0;
    CLeagueData m_league;
    int m_championRoster[16] = {};  // entries 1..15: the champion's roster places
    int m_nChampion = 0;            // team numbers counted from 1; 0 when no finals were decided
    int m_nRunnerUp = 0;
    int m_nChampionWins = 0;
    int m_nRunnerUpWins = 0;

    // The thirteen selections in their order: votings, Finals MVP, statistics leaders, teams.
    void SelectAllAwards();
    void SelectMvpCandidates();
    void SelectFinalsMvp();
    void SelectDefensivePlayerCandidates();
    void SelectRookieOfTheYearCandidates();
    void SelectPointsLeaders();
    void SelectReboundsLeaders();
    void SelectAssistsLeaders();
    void SelectStealsLeaders();
    void SelectBlocksLeaders();
    void SelectSixthManCandidates();
    void SelectAllLeagueTeams();
    void SelectAllDefenseTeams();
    void SelectAllRookieTeams();

    // The finals from the playoff section of the league's schedule: champion, runner-up, their
    // series wins and the champion's roster places. All stay 0 without a playoff section or
    // before the last round is decided. A missing schedule raises CFileException.
    void ReadFinalsResult(const std::string& dataFolder, const std::string& leagueName);
    // Marks every winner's award history in the contract file (.sal).
    void WriteAwardHistory(const std::string& dataFolder, const std::string& leagueName);
    // Appends the season's record to the award file (.awa). False, with the file untouched,
    // when the season lies before the file's first season. File failures raise CFileException.
    bool WriteSeasonAwards(const std::string& dataFolder, const std::string& leagueName);

    // Season per-game figure of a leader list's statistic, games counted 1 when 0; and the
    // same times 100 with the fraction dropped, as the award file keeps it.
    static double PerGame(const CPlayer& player, int statistic);
    static int PerGameHundredths(const CPlayer& player, int statistic);

    // Team games of the season: the first team's season games, 1 when 0.
    double TeamGames() const;

    // What puts a player on a leader list: on pace for this season total of the statistic over
    // 82 team games, or playing 70 of every 82, the team games being TeamGames().
    static int LeaderPace(int statistic);
    static constexpr int kLeaderGames = 70;

private:
    void SelectLeaders(int (&places)[11], int statistic);
};
