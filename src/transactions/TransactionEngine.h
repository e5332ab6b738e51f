#pragma once
#include <string>
#include <vector>

#include "game/GameEngine.h"
#include "model/DraftPicks.h"
#include "model/Franchise.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/TeamController.h"
#include "transactions/RosterRebuild.h"

class CUserTrade;
struct UserTradeVerdict;

// The figures the general managers value picks and releases by, from the players' worth
// (value mode 1): teamFigures[t] the mean of team number t's named players, pickValues[0] the
// mean over every rostered player, releaseThreshold half of that. A worse team's pick is worth
// more; an injured player worth less than the threshold may be released.
void SetTradeFigures(CLeagueData& league, int teamCount);

// The acceptance windows of a computer trade's ratios (after / before, both ends open): two
// computer teams, with or without the Free Agency option; a user team's computer partner.
bool ComputerTradeWindow(double ratio, bool freeAgency);
bool UserOfferWindow(double ratio);

// The computer general manager: a working copy of the whole league in which it tries trades,
// signs and releases players and saves or reloads player data at the season's end. Also the
// base of the off-season career worker. Holds a whole league (tens of MB): build it with new.
class CTransactionEngine : public CGameEngine {
public:
    static constexpr int kSideMarks = 41;

    CTransactionEngine();
    ~CTransactionEngine() override;

    bool m_bSecondReceivesOffers = false;
    bool m_bFirstReceivesOffers = false;
    int m_nSideMarks[kSideMarks] = {};
    int m_nFreeAgency = 0;      // the league's Free Agency option (1 on)
    int m_nFactorSalaries = 0;  // Factor Salaries in Trades (1 on)
    int m_nSeasonYear = 0;
    // Element 0: the league's pick-owner table; element t: team t's working trade record.
    CDraftPicks* m_pDraftPicks = nullptr;
    int m_nAssistantGM = 0;  // Allow Assistant GM to Fill Rosters (1 on)
    bool m_bPlayerControlled[kTeamTableSize] = {};
    TeamController m_offCourtController[kTeamTableSize] = {};  // team t at index t - 1
    // The working league: team t's slots 1..15 are players (t - 1) × 15 + 1 .. + 15, the free
    // agents players 481..576.
    CLeagueData m_League;
    // Set while the document lends its own league to the engine (it then holds the engine's
    // blank one): an offer gives the league back for the time the user reads it, so that the
    // windows behind the dialog show the real league.
    CLeagueData* m_pLeagueLender = nullptr;
    int m_nSecondTeam = 0;
    int m_nFirstTeam = 0;
    int m_nValueMode = 0;  // 1: a player is worth his age-adjusted value
    int m_nComputerTrading = 0;
    int m_nDay = 0;
    int m_nMonth = 0;  // 0 = October
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    int m_nTeamCount = 0;
    TeamController m_onCourtController[kTeamTableSize] = {};  // team t at index t - 1
    std::string m_strTeamNames[kTeamTableSize];               // team t at index t - 1
    CFranchise m_ScratchFranchise;

    // --- The season's end ---
    // Every roster (its 15th line always empty) and the free agents into the roster file (.dta),
    // of the working league; the league line and the initial rosters are left as they are.
    // Releases the 15th players first (below).
    void SavePlayerData();
    // The season statistics file (.sta) into the working league: each team's places 1..14 and
    // the 96 free agents become new records holding only the name and the season line.
    void LoadPlayerStats();
    // A named player in a team's 15th place, which the roster file never keeps, becomes a free
    // agent in the first empty place the file keeps. A full pool raises CFileException with
    // rosterPath, before anyone is moved.
    static void ReleaseFifteenthPlayers(CPlayer* players, const std::string& rosterPath);

    // data folder + league name + extension (the name is checked on the way).
    std::string LeaguePath(const char* extension) const;

    // ---- Computer trades: team numbers 1..32 ---------------------------------------------
    // One trade attempt between two teams drawn at random (see ComputerTrade.cpp).
    // receiveOffers[t - 1] is set for a team t whose trade offers the user reads; when both
    // drawn teams have it, both marks are cleared. 0 when a trade was executed, 1 otherwise.
    int ComputerTrade(bool* receiveOffers);
    // Puts the attempt's exchange to the user in the Trade Proposal dialog; 0 when accepted.
    // Each side gives the first of its four pick codes (0 none).
    int OfferTradeToUser(const CPlayer* candidates, const int* firstPicks, const int* secondPicks);
    // Team t's owned-pick list from the league pick-owner table (element 0).
    void ListOwnedPicks(int team);
    // The two trade lines of an executed trade and one record per free-agent action.
    void LogTrade(const CPlayer* candidates, const int* sideMarks, const FreeAgentPool& pool, int firstPick,
                  int secondPick);

    // Team number t's roster slots 1..14 from a rebuilt section (his new team's; active when
    // activateAll is set or he was signed from the pool), slot 15 empty; the pool's named
    // players into free-agent slots 1.. without gaps.
    void PlaceRebuiltRoster(int teamNumber, const std::vector<RosterEntry>& section, bool activateAll = true);
    void PackFreeAgents(const FreeAgentPool& pool);

    // ---- The user's trades, signings and releases (UserTrade.cpp): team indexes 0..31 ----
    // Checks the trade against the rules, has each general manager value his roster before
    // and after it (rebuilt from the free agents) and lets a computer partner decide. Changes
    // nothing.
    UserTradeVerdict EvaluateUserTrade(const CUserTrade& trade);
    // An accepted trade carried out: rosters, free agents, pick owners. Returns its log records.
    std::vector<std::string> ExecuteUserTrade(const CUserTrade& trade, const UserTradeVerdict& verdict);
    // The user signs free agent `slot` for team t, or releases t's roster slot: the refusal's
    // text (empty when refused silently or done), the log record in *record when done.
    std::string UserSignFreeAgent(int t, int slot, std::string* record);
    std::string UserReleasePlayer(int t, int slot, std::string* record);
    // A release of t's roster slot into a full pool is made possible by the free agent of
    // least value leaving the league, as the pool keeps its best 96 at camp: his free-agent
    // slot, 0 when the release needs nobody to leave (or would do nothing).
    int PoolLeaverForRelease(int t, int slot) const;
    // Team t's roster slot into the first empty free-agent slot as his team's release, the
    // roster closed up. The free-agent slot, 0 when all 96 are taken (nothing moves).
    int ReleaseIntoPool(int t, int slot);

    // ---- In-season roster moves: team indexes 0..31 --------------------------------------
    // A free agent with a name and no injury is there.
    bool AnyFreeAgentAvailable() const;
    // Signs the last healthy free agent at the position team t needs most, into the first
    // empty slot of 1..14 (none: nobody is signed); logs it.
    void ComputerSignFreeAgent(int t);
    // Team t is too short to play: signs the healthy free agent of the position it needs most
    // (any healthy one when none plays there), after letting its least valued injured or
    // inactive player go when slots 1..14 are full; logs both. False when nobody could be
    // signed (nothing changes). `released` holds the ids the team has let go in this set-up:
    // none of them is signed back, and a release here adds to it.
    bool SignToDressNine(int t, std::vector<int>& released);
    // "PG", "SG", "SF", "PF", " C": the first without a healthy player, else the first with
    // fewer than two; "ANY" otherwise.
    std::string NeededPosition(int t) const;
    // The highest free-agent slot with a healthy player at the position ("ANY": any), -1 none;
    // the players of `passedOver` (ids) are not taken.
    int ChooseFreeAgent(int t, const std::string& position, const std::vector<int>& passedOver = {}) const;
    // Free agent k into team t's slot 15, active.
    void PlaceFreeAgent(int t, int k);
    // Slots k + 1 .. 96 move down one; slot 96 empties.
    void RemoveFreeAgent(int k);
    // The arrival of slot 15 into the first empty slot, a minimum contract when he has none;
    // returns his league index.
    int SeatNewPlayer(int t);
    void LogSigning(int t, int leagueIndex);
    // Releases the last injured player of slots 1..14 worth more than 0 and less than the
    // league's release threshold into the first empty free-agent slot; slots 1..14 close up.
    // 0 when someone was released, 1 when nobody qualified or no free-agent slot is empty.
    int ComputerReleasePlayer(int t);
    void LogRelease(int t, int playerId);

    // Team number t's general manager (record t - 1 of the base's pool).
    const CStaffMember& GeneralManagerOf(int teamNumber) const;
    // Roster slot 1..15 of team number t, free-agent slot 1..96.
    CPlayer& RosterPlayer(int teamNumber, int slot) const;
    CPlayer& FreeAgent(int slot) const;
    // A player's worth to team number t's general manager (values stored in the record).
    double WorthFor(CPlayer& player, int teamNumber) const;
    // Slot 1..15 of team index t; a player's worth to team index t, on a copy.
    CPlayer& TeamSlot(int teamIndex, int slot) const;
    double WorthForIndex(const CPlayer& player, int teamIndex) const;
};
