#pragma once
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "model/Team.h"
#include "model/TeamController.h"
#include "model/TeamStanding.h"
#include "transactions/FrontOffice.h"

#include <string>
#include <vector>

// The off-season's free agency on a copy of the league: the set-up of caps, payrolls, the
// drafted rookies' scale contracts and every free agent's asking contract; then day by day the
// computer teams' offers, the players' decisions and the signings; at the end the packed camp
// layout, the contract file and the off-season player file. The Free Agency Period dialog shows
// it and adds the user's offers; whole careers run it without a window. It holds a league copy:
// build it on the heap.
//
// The player table has 841 entries, entry 0 always empty. In the real period it is in the camp
// layout (team t at 1 + 20t .. 20 + 20t, the free agents at 641..840), in the preview in the
// roster layout (team t at 1 + 15t .. 15 + 15t, the free agents at 481..576).
//
// Player fields of the period: give-in freeAgentUrgency, agreed team chosenTeam (-1 none),
// signed freeAgencySettled, on the market contractEnds, the asking contract askedYears,
// askedTotal, askedSalary[1..6] and the per-season ask of each team teamInterest[0..32], the
// offers offerMade/offerYears/offerTotal/offerSalary[team][1..6], the signed contract
// agreedSalary[1..6], the current team contractTeam and the team that released him
// contractOwnerTeam (a team number, 0 none).
class CFreeAgency {
public:
    static constexpr int kPlayers = CLeagueData::kPlayers;  // 841
    static constexpr int kOwnerCapFinancesOff = 355000;  // $1,000: far above any payroll
    static constexpr int kSalaryFileGrowth = 50000;
    static constexpr int kRookieScaleRows = 29;

    CFreeAgency();

    // ---- Given by the caller before the set-up ----
    CLeagueData m_league;  // its players are the table
    int m_nTeamCount = 0;
    int m_nMaxRoster = 15;
    int m_nLeagueCap = 3550;  // $10,000
    int m_bFinances = 0;
    bool m_bRealPeriod = false;
    CFrontOffice m_offices[kTeamTableSize];
    CStaffMember m_scouts[kTeamTableSize];
    CStaffMember m_coaches[kTeamTableSize];
    CStaffMember m_generalManagers[kTeamTableSize];
    CTeamStanding m_standings[kTeamTableSize];  // last season's rows; an empty name: no team
    std::vector<CTeam> m_teams;                 // team records by index (33)
    TeamController m_controller[kTeamTableSize] = {};
    std::string m_strTeamNames[kTeamTableSize];
    std::string m_strDataFolder;
    std::string m_strLeagueName;

    CPlayer* Players() { return m_league.players.get(); }
    const CPlayer* Players() const { return m_league.players.get(); }
    CPlayer& Player(int entry) { return m_league.players[entry]; }
    std::string LeaguePath(const std::string& extension) const;

    // Reads the off-season player file and the contracts into the table (entry k = record k)
    // for the real period: team t's camp places belong to team t, the rest are free agents.
    void LoadCampFiles();
    // The players' regular-season statistics from the season statistics file, whose lines go to
    // the camp places (team t's line k to entry 20 t + k + 1); raises CFileException.
    void LoadSeasonStats();
    // Every player's per-game figures, his ratings from his statistics and their grades as the
    // scout of his report team reads them.
    void RecomputePlayerFigures();

    // ---- Set-up, in this order (SetUp runs them all) ----
    void SetUp();
    // Each team's owner cap (its record's figure ÷ 1000, or kOwnerCapFinancesOff with finances
    // off) and both caps into its front office.
    void SetCaps();
    // Every front office's payroll by season, with what it still owes to players it released.
    void ComputeTeamPayrolls();
    // The drafted rookies of the teams' places sign their scale contracts.
    void SetRookieContracts();
    static void SetRookieScaleContract(CPlayer& player, int team, int teamCount);
    // A contract the period leaves alone, one season on: gone once its last year is played.
    static void MoveContractToNextSeason(CPlayer& player);
    // The scale row of a first-round pick (1..29) in a league of teamCount teams.
    static int RookieScaleRow(int pick, int teamCount);
    // Team needs, the league's average strengths and every free agent's asking contract.
    void PrepareAskingContracts();
    // One free agent's ask; needs[i][k], average[k] are the teams' and league's strengths.
    void ComputeAskingContract(CPlayer& player, const double (*needs)[6], const double* average) const;
    // What a team's coach is worth to a player: the eight scouting ratings, three times the
    // development and coaching ratings and twenty-four times the personality.
    static int CoachScore(const CStaffMember& coach);

    // ---- The days ----
    struct DayResult {
        int offers = 0;      // computer offers made
        int agreements = 0;  // players who chose a team
        int signings = 0;
        bool giveInRose = false;
        bool changed = false;  // any of the above
    };
    // Days in a row without an agreement or a signing, once every give-in is full, after which
    // the period is over: the offers then go round without takers.
    static constexpr int kDaysWithoutTakers = 10;
    std::vector<std::string> m_offerLines;    // "Offers"
    std::vector<std::string> m_signingLines;  // "Signings"
    bool m_bResetSignings = true;             // each day starts an empty Signings list
    bool m_bResetOffers = true;               // the next day starts an empty Offers list
    int m_nRosterCount[kTeamTableSize] = {};

    bool IsUserTeam(int team) const { return IsUser(m_controller[team]); }
    // One day: the lists, the computer teams' offers, the players' decisions, the signings. Room
    // is counted at the start of the day and each signing takes a place as it happens.
    DayResult RunFreeAgencyDay();
    // The team's offer becomes the player's new contract and joins the team's payroll.
    void SignAgreedContract(int team, int entry);
    // Recounts the rosters. Over when every computer team is full (with no computer team, when
    // every roster is at most one short); also when the last day changed nothing, as every day
    // after it would, or after kDaysWithoutTakers days without a taker. A user offer resumes
    // the period: call ResumeAfterUserOffer.
    bool IsFreeAgencyOver();
    void CountRosters();
    bool LastDayIdle() const { return m_bLastDayIdle; }
    bool Stalled() const { return m_bLastDayIdle || m_nDaysWithoutTakers >= kDaysWithoutTakers; }
    void ResumeAfterUserOffer()
    {
        m_bLastDayIdle = false;
        m_nDaysWithoutTakers = 0;
    }

    // A player's weighing of an offer of `offered` a season against his ask of `asked` a season:
    // x, the figure whose half-up rounding (at least 1) is the longest contract he accepts at
    // that amount, and the offer's worth for a length of `years`.
    static double AcceptanceFigure(double offered, double asked, int security);
    static int LongestAcceptedLength(double figure);
    static double OfferWorth(double offered, double asked, int security, int years);

    // ---- Closing work of the real period, in this order ----
    // The table back in the camp layout: each team's players in its places, in table order, the
    // players without a team from 641. False, with the table as it was, when they do not fit.
    bool PackRosters();
    // Every player's contract for the coming season, into the contract file (which then grows by
    // kSalaryFileGrowth blanks). The table takes the new contracts only once the writes succeeded.
    void SaveContracts();
    // The contracts, and the table into the off-season player file (made blank first when
    // missing), as the period's OK does: the table takes the new contracts only once both files
    // are written, so a close refused on the way can be run again and stores what one close
    // stores.
    void SaveClosingFiles();

    int OwnerCap(int team) const { return m_nOwnerCap[team]; }
    int FirstEntry(int team) const { return 1 + team * Places(); }
    int Places() const { return m_bRealPeriod ? kCampPlaces : kRosterPlaces; }

private:
    void SaveClosing(bool campFile);
    void MakeComputerOffers(DayResult& day);
    // The team whose standing offer is worth most to the player, among teams with room; -1.
    int BestOffer(const CPlayer& player) const;
    void MakeDecisions(DayResult& day);
    void SignAgreements(DayResult& day);

    int m_nOwnerCap[kTeamTableSize] = {};
    bool m_bLastDayIdle = false;
    int m_nDaysWithoutTakers = 0;
};
