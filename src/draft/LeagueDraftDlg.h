#pragma once
#include "draft/LeagueDraft.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/StaffMember.h"

#include <string>
#include <vector>

// League Draft: a new league's teams draft their rosters out of one pool, fourteen rounds of one
// pick per team. Before the first pick the order can be changed (two double clicks swap two
// rows) or drawn at random; every team can be switched between Player and Computer at any time.
// Draft lets the computer teams pick up to the end of the round or the next user team, whose
// pick is made from one of the six lists with its Draft Player button. OK saves the draft into
// the roster file once ten rounds are complete; the league copy then holds the new rosters.
class CLeagueDraftDlg : public fw::Dialog {
public:
    enum Control : int {
        kRoster = 107,
        kLog = 108,
        kControl = 1132,
        kPointGuards = 1232,
        kShootingGuards = 1233,
        kSmallForwards = 1234,
        kPowerForwards = 1235,
        kCenters = 1236,
        kAllPlayers = 1264,
        kDraftOrder = 1265,
        kDraft = 1267,
        kSerpentine = 1279,
        kDraftAll = 1346,
        kRandom = 1387,
        kDraftPG = 1585,
        kDraftSG = 1586,
        kDraftC = 1587,
        kDraftSF = 1588,
        kDraftPF = 1589,
        kConfirm = 1590,
    };
    static constexpr int kTemplateId = 252;
    static constexpr int kHelpTopic = 6;

    CLeagueDraftDlg();

    // ---- set by the creator before the dialog runs ----
    std::string m_strTeamNames[kTeamTableSize];         // by team number
    TeamController m_controllers[kTeamTableSize] = {};  // by team number
    std::vector<CStaffMember> m_staff;                  // the teams' second staff group, by team number
    CLeagueData m_leagueData;                           // saving stores the drafted rosters here
    int m_nSortMode = 0;                                // 1 in a career league: rank by age-adjusted value
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    std::string m_strOriginalLeagueName;
    int m_nOriginalTeamCount = 0;
    std::vector<CPlayer> m_pool;  // the candidates, entries 1..480 (entry 0 unused)

    // ---- the state ----
    CLeagueDraft m_draft;
    int m_nSerpentine = 1;
    int m_nConfirm = 0;
    fw::ListBox m_listPlayers[6];  // all players, then PG, SG, SF, PF, C
    fw::ListBox m_listOrder;
    fw::ListBox m_listControl;
    fw::ListBox m_listRoster;
    fw::ListBox m_listLog;
    fw::Button m_btnDraft;
    fw::Button m_btnRandom;

    // The pool entry shown in row `row` of a player list (0 for none).
    int EntryOfRow(CLeagueDraft::List list, int row) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    void OnDraft();
    void OnRandomOrder();
    void OnDblClkDraftOrder();
    void ShowTeamRoster();
    void OnToggleControl();
    void OnDraftPlayerPG() { DraftFromList(CLeagueDraft::kPointGuards); }
    void OnDraftPlayerSG() { DraftFromList(CLeagueDraft::kShootingGuards); }
    void OnDraftPlayerSF() { DraftFromList(CLeagueDraft::kSmallForwards); }
    void OnDraftPlayerPF() { DraftFromList(CLeagueDraft::kPowerForwards); }
    void OnDraftPlayerC() { DraftFromList(CLeagueDraft::kCenters); }
    void OnDraftPlayerAll() { DraftFromList(CLeagueDraft::kAllPlayers); }
    // A double click on a player list or the roster: the player's ratings and contract as the
    // scout of the team selected in the order sees him.
    void OnDblClkPlayers(int listId);
    void OnDblClkDraftRoster();

private:
    void DraftFromList(CLeagueDraft::List list);
    // Check boxes into the draft's flags.
    void ReadFlags();
    void RefillPlayerLists();
    void RefillOrderList();
    // Log lines the draft added since the box was last filled; the last one selected.
    void AppendLog();
    void SelectOrderRow(int row);
    void OpenReport(int entry);

    std::vector<int> m_rows[6];  // pool entry of every row of the player lists
    int m_nSwapRow = -1;         // the first row of a pending swap
};
