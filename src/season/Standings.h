#pragma once
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "model/LeagueLimits.h"
#include "model/TeamStanding.h"
#include "transactions/FrontOffice.h"

#include <string>

// The league-structure and standings engine. Built afresh for every use and thrown away
// afterwards: the standings are recomputed from the schedule and header files, and the playoff
// state lives in the schedule file.
//
// Ranking for the playoffs (Start Playoffs, rookie draft order):
//   LoadLeague; count = 1; perConference = ParseQualifier(count, rule);
//   SortGroup(division 1..4); MarkDivisionLeaders; if perConference SortGroup(conference 1, 2);
//   SetRoundCount(formats); SelectPlayoffField(...).
class CStandings {
public:
    // Playoff progress read from the schedule file by NextPlayoffGame.
    struct CPlayoffState {
        std::string code[kPlayoffRounds];  // series codes of the four rounds
        int round = 0;                     // current round (advanced when a round is complete)
        int rounds = 0;                    // number of rounds
        bool anyResult = false;            // some playoff game has a score; never cleared here
    };

    CStandings();

    // ---- League structure and standings ----------------------------------------------

    // Reads the season grid (next unplayed date) and, when the header exists, the structure
    // names into `names`, the rows of the teams and every record.
    void LoadLeague(const std::string& dataFolder, const std::string& leagueName, CLeagueStructure& names);
    // Orders the rows of one division or conference.
    void SortGroup(const std::string& name);
    void MarkDivisionLeaders(const std::string (&divisions)[4]);
    // True for a per-conference rule; sets count where the rule names it (caller starts it at 1).
    static bool ParseQualifier(int& count, const std::string& rule);
    void SetRoundCount(const std::string (&formats)[4]);
    // Seed list into m_seedRows, bracket order into m_rows[0..15].
    void SelectPlayoffField(bool perConference, int count, const std::string (&conferences)[2],
                            const std::string (&divisions)[4]);
    // The whole ranking procedure above on a loaded object; returns the structure names.
    void RankForPlayoffs(const CLeagueStructure& names);

    // ---- Playoff series --------------------------------------------------------------

    static std::string SeriesCode(int round, int rounds, const std::string& format);
    // Writes the playoff header and round 1's grid from the bracket in m_rows.
    void WritePlayoffMatchups(const std::string& schedulePath, int rounds, const std::string (&formats)[4]);
    // Finds the first playable game of the current round (month 12, row, series); when every
    // series of the round is decided and it is not the last round, writes the next round and
    // reports no game in this call. month, day and slot change only when a game is found; a
    // caller passes found = false.
    void NextPlayoffGame(const std::string& dataFolder, const std::string& leagueName, CPlayoffState& state, int& month,
                         int& day, int& slot, bool& found);
    // Stores a played game's cell with the winner's series wins raised by one.
    void StorePlayoffResult(const std::string& schedulePath, int row, int series, int visitor, int visitorPoints,
                            int visitorWins, int home, int homePoints, int homeWins);
    // Writes the next round's state and grid; winners[t] marks team t a series winner and
    // finishedTeams holds the finished round's pairs in series order.
    void WriteNextRound(const std::string& schedulePath, int round, int rounds, const bool (&winners)[kTeamTableSize],
                        const int (&finishedTeams)[16], std::string code);

    // ---- Season summary ----------------------------------------------------------------

    // The caller sets m_strTeamName, m_frontOffices (roster values summed), m_strDataFolder,
    // m_strLeagueName and m_nSeasonYear, and calls this only when the schedule file holds a
    // playoff section. Builds the history lines and the playoff marks, then AppendHistory and
    // UpdateStaffRecords.
    void WriteSeasonSummary();
    // Appends the season's 4,000-byte block to the history file (.his): 33 lines "%s (%d)"
    // with CR LF line ends, then blanks.
    void AppendHistory();
    // Adds the season to the staff records of teams 0..32 of the three groups (.fro).
    void UpdateStaffRecords();

    // ---- Members -------------------------------------------------------------------------

    CFrontOffice m_frontOffices[kTeamTableSize];  // copies of the teams' front offices (season summary)
    int m_nSeasonYear = 0;
    std::string m_strHistoryLine[kTeamTableSize];
    std::string m_strTeamName[kTeamTableSize];
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    int m_nNextDay = 0;  // first unplayed season game
    int m_nNextMonth = 0;
    int m_nNextHome = 0;  // next playoff game
    int m_nNextVisitor = 0;
    int m_nNextHomeWins = 0;
    int m_nNextVisitorWins = 0;
    CTeamStanding m_rows[kTeamTableSize];      // team-numbered after LoadLeague (row k = team k + 1)
    CTeamStanding m_seedRows[kTeamTableSize];  // the playoff field in seed order
    int m_gameCode[14][32][17];                // months 0..11 season, month 12 the playoff rows
    int m_gameResult[14][32][17];
    int m_nRounds = 0;

private:
    // Wins and losses kept apart, by team number: the packed wins x 100 + losses of the rows
    // stops ordering correctly once a team reaches 100 losses.
    struct CSplit {
        int wins = 0;
        int losses = 0;
    };
    struct CTally {
        CSplit overall, division, conference, home, road;
        CSplit versus[kTeamTableSize];
    };
    static int CompareSplit(const CSplit& a, const CSplit& b);
    static int TeamOfRow(const CTeamStanding& row);
    bool RanksBefore(const CTeamStanding& a, const CTeamStanding& b, const std::string& name) const;
    bool HomeCourtToSecond(const CTeamStanding& a, const CTeamStanding& b) const;

    CTally m_tally[kTeamTableSize];
};
