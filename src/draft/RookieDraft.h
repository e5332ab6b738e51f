#pragma once
#include "model/DraftPicks.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/StaffMember.h"
#include "model/TeamController.h"

#include <string>
#include <vector>

// The yearly rookie draft of a career league: two rounds in the order of the standings (every
// team that missed the playoffs before every team that made them), owners taken from the pick
// table so traded picks are honoured, the lottery among the non-playoff teams, the computer
// pick by positional need as each team's scout sees the class, the camp layout the rookies and
// the undrafted prospects go to, and the save into the league files. The Rookie Draft dialog
// shows it; tests drive it directly.
class CRookieDraft {
public:
    static constexpr int kRounds = 2;
    static constexpr int kPositions = 33;  // pick positions 0..32, 0 unused
    static constexpr int kPoolSize = 96;
    static constexpr int kFirstRookieSlot = 15;
    // The camp table's free agents are the league's stored ones; the undrafted follow them.
    static constexpr int kFirstUndraftedEntry = kFirstCampFreeAgent + kStoredFreeAgents;  // 737
    static constexpr int kDraftsByNeedRating = 1;  // index in CStaffMember::ratings
    static const int kLotteryOdds[kPositions];     // cumulative chances by lottery position

    // ---- set up by the caller (team numbers 1..N, index T - 1 in the name tables) ----
    int m_nTeams = 0;
    std::string m_strTeamNames[kTeamTableSize];
    TeamController m_controllers[kTeamTableSize] = {};
    bool m_bMadePlayoffs[kTeamTableSize] = {};  // by team number - 1
    double m_dWinPct[kTeamTableSize] = {};      // by team number - 1
    CStaffMember m_scouts[kTeamTableSize];      // by team number - 1
    CStaffMember m_generalManagers[kTeamTableSize];
    int m_nMaxima[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // ComputeRatingsFromStats' order
    int m_nYear = 0;
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    double m_dStrengthThreshold = 0.0;

    CRookieDraft();

    void SetMaxima(const CLeagueData& league);
    // Round 1 and 2 owners of the coming season from the league-wide pick table, then the
    // standings order. Sets the lottery team count.
    void SetDraftOrder(const CDraftPicks& ownerTable);
    // Camp layout: team t's roster slots 1..15 (roster entries t × 15 + s) and the free agents
    // 1..96 (entries 481..576 of the league's player numbering).
    void BuildCamp(const CPlayer* players);
    // Reads the pool (.roo for the draft, else .kie as a preview) and the career id count; new
    // ids start after that count or the highest id in the camp, so BuildCamp comes first.
    // False when neither pool file exists.
    bool Open();

    // ---- order and lottery ----
    int Owner(int round, int position) const { return m_order[round][position]; }
    int LotteryTeams() const { return m_nLotteryTeams; }
    bool IsPreview() const { return !m_bDraftPool; }
    bool CanHoldLottery() const;
    // Draws the first three (two) picks of round 1; returns the "Pick %d : %s " lines.
    std::vector<std::string> HoldLottery();
    bool LotteryHeld() const { return m_bLotteryHeld; }
    bool CanReorder() const { return !m_bDraftStarted && !IsPreview(); }
    void RandomOrder();
    std::vector<std::string> ChanceLines() const;
    std::vector<std::string> DraftOrderLines() const;

    // ---- prospects ----
    // Prospect entries 1..96; nameless entries fill the end.
    const CPlayer& Prospect(int k) const { return m_prospects[k]; }
    int ProspectCount() const;
    // The class as the scout of team index `team` (0-based) sees it: values and grades.
    void ViewAs(int team);
    int SortColumn() const { return m_nSortColumn; }
    void SortProspects(int column);

    // ---- drafting ----
    struct Outcome {
        bool waitingForUser = false;  // a player-controlled team is on the clock
    };
    int Round() const { return m_nRound; }
    int Pick() const { return m_nPick; }
    bool Started() const { return m_bDraftStarted; }
    bool Over() const { return m_bDraftOver; }
    // The team number on the clock; 0 when the draft is over.
    int TeamOnClock() const { return m_bDraftOver ? 0 : m_order[m_nRound][m_nPick]; }
    // "%1 General Manager please make your selection." for the team on the clock.
    std::string SelectionMessage() const;
    // The Draft button: computer teams pick until a player-controlled team is on the clock or
    // the draft is over. `viewTeam` is the team index whose scout orders the board.
    Outcome Draft(int viewTeam);
    // The prospect entry the team on the clock takes; 0 when the pool is empty.
    int ComputerPick();
    // Drafts prospect entry k for the team on the clock; false (nothing done) when the draft is
    // over or k is not a named prospect.
    bool MakePick(int k);
    void ToggleController(int team);

    const std::vector<std::string>& Log() const { return m_log; }
    const CPlayer& CampEntry(int k) const { return m_camp[k]; }
    CPlayer& CampEntry(int k) { return m_camp[k]; }
    int DraftedId(int pick) const { return m_draftedIds[pick]; }
    int DraftedCount() const { return m_nDrafted; }
    int NextId() const { return m_nNextId; }

    // Save Draft: career headers and selections, the camp file, the draft log block, the next
    // season's year and the pool's removal. Nothing before the draft is over.
    bool Save();

    std::string LeagueFilePath(const char* extension) const;

private:
    void AdvancePick();
    void EndDraft();
    void PlaceUndraftedProspects();
    void RemoveProspect(int k);
    void WriteCareerFile();
    void WriteDraftLog();

    int m_order[kRounds + 1][kPositions] = {};
    int m_nLotteryTeams = 0;
    bool m_bLotteryHeld = false;
    bool m_bDraftPool = false;
    bool m_bDraftStarted = false;
    bool m_bDraftOver = false;
    int m_nRound = 1;
    int m_nPick = 1;
    int m_nFirstId = 0;  // ids above this one are handed out here
    int m_nNextId = 0;   // the last id handed out
    int m_nDrafted = 0;
    int m_draftedIds[101] = {};
    int m_nSortColumn = 1;
    std::vector<CPlayer> m_prospects;  // 97, entry 0 unused
    std::vector<CPlayer> m_camp;       // 840, laid out as the camp file
    std::vector<std::string> m_log;
};
