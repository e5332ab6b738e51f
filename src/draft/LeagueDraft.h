#pragma once
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/TeamController.h"

#include <string>
#include <vector>

// The draft in which a new league's teams take their rosters out of one pool: the draft order,
// the board of candidates best first (all players and one list per position), fourteen rounds
// of one pick per team, computer picks by roster need, picks made by the user for the teams
// they control, and the save that writes the rosters and the free agents. Players are known by
// their pool entry throughout, so two players of the same name stay two players. The League
// Draft dialog shows it; the demo tool drafts its league with it directly.
class CLeagueDraft {
public:
    static constexpr int kRounds = 14;
    static constexpr int kPoolSize = kLastRostered;  // 480 candidates at most
    static constexpr int kDraftedSlots = 14;         // slot 15 is never filled
    static constexpr int kSaveAfterRound = 10;       // saving needs more rounds than this
    enum List : int { kAllPlayers = 0, kPointGuards, kShootingGuards, kSmallForwards, kPowerForwards, kCenters };

    // What a Draft click or a user pick ended with.
    struct Outcome {
        bool roundCompleted = false;
        int completedRound = 0;
        bool waitingForUser = false;  // a user team is on the clock and was told so
    };

    // The candidates of a league as the create command hands them over: players 1..480 with a
    // name, then the free agents 481..576 with a name while fewer than 480 are taken; each
    // without a contract signs one at the minimum first; numbered from 1 (entry 0 blank).
    static std::vector<CPlayer> PoolOf(const CLeagueData& league);

    // teamNames and controllers by team number 0..31; the teams with a
    // name make the order, row r holding team r. pool[1..] are the candidates (pool[0] unused);
    // entries beyond kPoolSize and entries without a name take no part. sortMode 1 ranks by the
    // age-adjusted value (a career league), otherwise by the value per game.
    void Start(const std::string (&teamNames)[kTeamTableSize], const TeamController (&controllers)[kTeamTableSize],
               std::vector<CPlayer> pool, int sortMode);

    // ---- the state, read by the dialog and tests ----
    int TeamCount() const { return m_nTeamCount; }
    int Round() const { return m_nRound; }
    int PickPosition() const { return m_nPickPosition; }
    bool Started() const { return m_bStarted; }
    bool Finished() const { return m_bFinished; }
    bool Waiting() const { return m_bWaiting; }
    // Ten rounds complete, or a draft that ran out of players earlier: its teams hold all there
    // was to draft.
    bool CanSave() const { return m_nRound > kSaveAfterRound || m_bFinished; }
    // Team number of order row r (0..team count - 1) and its controller.
    int OrderTeam(int row) const { return m_nOrder[row]; }
    TeamController RowController(int row) const { return m_controller[row]; }
    const std::string& TeamName(int team) const { return m_strTeamNames[team]; }
    // The order row on the clock.
    int RowOnClock() const { return m_nPickPosition - 1; }
    // A round is reversed when the serpentine order is on and its number is even.
    bool IsReversed() const { return serpentine && m_nRound % 2 == 0; }
    // The pick number within the round as the log counts it.
    int PickNumber() const { return IsReversed() ? m_nTeamCount - m_nPickPosition + 1 : m_nPickPosition; }
    const CPlayer& Candidate(int entry) const { return m_pool[entry]; }
    int CandidateCount() const { return static_cast<int>(m_pool.size()) - 1; }
    bool IsDrafted(int entry) const { return m_drafted[entry]; }
    // Candidate entries of a list, best first; undrafted only when asked.
    std::vector<int> ListEntries(List list, bool undraftedOnly = true) const;
    // Pool entry in slot 1..15 of an order row's roster (0 for an empty slot).
    int RosterEntry(int row, int slot) const { return m_nRoster[row + 1][slot]; }
    // An order row's drafted players in slot order, "%3s %-16s" (position, full name).
    std::vector<std::string> RosterLines(int row) const;
    const std::vector<std::string>& Log() const { return m_log; }
    bool AnyUndrafted() const;

    // ---- before the draft ----
    // Exchanges two rows of the order with their controllers; nothing once the draft started.
    void SwapRows(int a, int b);
    // A random order of the teams, each keeping its controller; once, and only before the draft.
    bool RandomOrder();
    bool RandomOrderUsed() const { return m_bRandomUsed; }
    // Switches an order row between the user and the computer (at any time).
    void ToggleController(int row);

    // ---- drafting ----
    // The Draft button: the computer teams pick from the team on the clock to the end of the
    // round or to the first user team, which is then waited for (the caller shows it
    // SelectionMessage()).
    Outcome Draft();
    std::string SelectionMessage() const;
    // The user's pick of a candidate (pool entry) for the team on the clock; nothing unless a
    // user team is waited for. With confirmation on, a user team on the clock is asked first.
    Outcome PickForUser(int entry);

    // ---- saving ----
    // The undrafted players best first, at most 96, with no team.
    std::vector<CPlayer> UndraftedPool() const;
    // Writes the current and the initial rosters and free agents into the existing roster file
    // `path` and stores the numbered players in `league` (team t's slot s at t * 15 + s, the
    // free agents at 481..576). Ids run through the order rows, then the free agents. The league
    // lines get the new totals; their rate maxima stay as the file holds them.
    void Save(const std::string& path, CLeagueData& league) const;

    bool serpentine = true;
    bool confirmPicks = false;

private:
    void AddLog(const std::string& line) { m_log.push_back(line); }
    bool IsRoundStart() const { return m_nPickPosition == (IsReversed() ? m_nTeamCount : 1); }
    // The round's opening line, once: a user on the clock at a round's start comes back to it.
    void LogRoundStart()
    {
        if (IsRoundStart() && m_nRoundLogged != m_nRound) {
            m_nRoundLogged = m_nRound;
            AddLog("* Start Round " + std::to_string(m_nRound) + " *");
        }
    }
    // One step in the round's direction; true when that completed the round.
    bool Advance();
    int ChooseSlot(int row) const;
    int ChoosePlayer(int slot) const;
    void EndLines(const Outcome& outcome);

    std::string m_strTeamNames[kTeamTableSize];
    TeamController m_controller[kTeamTableSize] = {};  // by order row
    int m_nOrder[kTeamTableSize] = {};
    int m_nTeamCount = 0;
    std::vector<CPlayer> m_pool;  // [0] blank
    std::vector<int> m_lists[6];  // pool entries, best first
    std::vector<bool> m_drafted;
    int m_nRoster[kTeamTableSize][kRosterPlaces + 1] = {};  // [pick position][slot]
    int m_nPickPosition = 1;
    int m_nRound = 1;
    int m_nRoundLogged = 0;  // the last round whose start the log shows
    bool m_bStarted = false;
    bool m_bFinished = false;
    bool m_bWaiting = false;
    bool m_bRandomUsed = false;
    std::vector<std::string> m_log;
};
