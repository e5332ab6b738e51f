#pragma once
#include <string>
#include <vector>

#include "model/LeagueLimits.h"
#include "transactions/RosterRebuild.h"

class CTransactionEngine;

// A trade the user builds between two teams of a transaction engine's league, item by item,
// with the bookkeeping the evaluation needs: what each side gives, the salaries involved, the
// worth the receiving general manager sees in the players and the picks' values. Team indexes
// 0..31; sides 0 and 1.
struct UserTradeItem {
    int slot = 0;      // roster slot 1..15 of a player; 0 for a pick
    int pickCode = 0;  // season offset × 1000 + round × 100 + slot team
    double pickValue = 0;
};

struct UserTradeSide {
    int team = -1;
    std::vector<UserTradeItem> items;  // at most kMaxItems, in the order they were put in
    std::vector<int> ownedPicks;       // the team's picks in list order
    int salaries = 0;                  // current salaries of the players given
    int remaining = 0;                 // their remaining contract amounts
    int yearsLeft = 0;
    double valueYears = 0;  // worth to the receiving manager × years left
    double pickValue = 0;   // the picks given
    int payroll = 0;        // the roster's salaries and those of players it released
};

class CUserTrade {
public:
    static constexpr int kMaxItems = 5;

    explicit CUserTrade(CTransactionEngine& engine) : m_engine(engine) {}

    // Settings the opener gives: the cap in $10,000 units and each team's record (team index),
    // which values the first pick of a losing team higher once half the season is played.
    int m_nSalaryCap = 0;
    int m_nWins[kTeamTableSize] = {};
    int m_nLosses[kTeamTableSize] = {};
    double m_dWinPct[kTeamTableSize] = {};

    UserTradeSide m_side[2];
    bool m_bQualifies = true;

    // A side's team: its payroll and picks anew, its trade emptied (and the other side's too
    // when it is the same team).
    void SetTeam(int side, int team);
    // Empties what a side gives.
    void ClearSide(int side);
    // Puts roster slot `slot` of the side's team into the trade; false when it is empty, already
    // in, or the side gives kMaxItems things.
    bool AddPlayer(int side, int slot);
    // Puts the side's owned pick of list row `row` (from 0) into the trade; false when there is
    // none, a pick of the same year and round is in already, or the side is full.
    bool AddPick(int side, int row);
    // Takes row `row` of what the side gives out of the trade; the rows behind move up.
    bool RemoveItem(int side, int row);
    // The qualification and payroll figures after a change.
    void UpdateSalaryQualify();

    // The texts of the dialog: salaries in trade, payroll after the trade of a side, and the
    // qualification line.
    std::string SalariesText(int side) const;
    std::string PayrollText(int side) const;
    std::string QualifyText() const;
    int PayrollAfter(int side) const;

    // What side gives: "%d round %d" of a pick; the owned-pick list's rows (pick, slot team).
    std::string PickText(int code) const;
    std::vector<std::pair<std::string, std::string>> PickRows(int side) const;

    // Whether team `team`'s players and picks may be put in (both sides on different teams).
    bool SidesDiffer() const { return m_side[0].team != m_side[1].team; }

    CTransactionEngine& Engine() const { return m_engine; }

private:
    double PickValueOf(int side, int row) const;
    void ListOwnedPicks(int side);

    CTransactionEngine& m_engine;
};

// How an attempt ended. Only Accepted may be executed, after the user confirmed it.
enum class UserTradeOutcome { RuleFailed, Rejected, InjuryRefused, Accepted };

struct UserTradeVerdict {
    UserTradeOutcome outcome = UserTradeOutcome::RuleFailed;
    std::string message;       // shown with OK (and Cancel for a confirmation); empty: none
    bool confirm = false;      // the message asks OK or Cancel, and OK executes
    std::string computerTeam;  // the partner's name, empty when both teams are the user's
    double before[2] = {};
    double after[2] = {};
    // The new rosters (slots 1..14) and the free agents with their marks.
    std::vector<RosterEntry> roster[2];
    FreeAgentPool pool;
};

// Worth of a roster to its general manager: each named, active player's worth × his share of
// the minutes, the first 12 of them.
double RosterTradeValue(std::vector<CPlayer>& roster, const CStaffMember& manager, int valueMode);

// A computer partner takes a trade that raises its roster's worth by 4 % or more and lowers
// the user team's by 1 % or more.
bool PartnerAccepts(double userBefore, double userAfter, double partnerBefore, double partnerAfter);

// The minimum-or-contract salary text of a free agent ("%.2f" millions).
std::string FreeAgentSalaryText(const CPlayer& player);
