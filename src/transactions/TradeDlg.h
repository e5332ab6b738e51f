#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueLimits.h"
#include "model/OffseasonStage.h"
#include "model/StaffMember.h"
#include "transactions/TransactionLog.h"
#include "transactions/UserTrade.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CKorDoc;
class CTransactionEngine;

// Trade, Sign and Release Players: the user builds a trade between two teams from their
// rosters and picks and attempts it, signs free agents and releases players for his teams,
// all on a working copy of the league (a transaction engine). Only the transaction log is
// written while it is open; OK hands the rosters, free agents and picks to the document,
// Cancel removes the log records it wrote.
class CTradeDlg : public fw::Dialog {
public:
    enum Control : int {
        kSide1Team = 1469,
        kSide2Team = 1470,
        kSelectTeam = 1471,
        kSide1Roster = 1779,
        kSide2Roster = 1780,
        kSide1Picks = 1781,
        kSide2Picks = 1782,
        kSide1Trade = 1783,
        kSide2Trade = 1784,
        kSelectRoster = 1786,
        kFreeAgents = 1257,
        kSide1AddPlayer = 1400,
        kSide2AddPlayer = 1401,
        kSide1AddPick = 1682,
        kSide2AddPick = 1683,
        kSide1Salaries = 1685,
        kSide2Salaries = 1686,
        kQualify = 1687,
        kSide1Payroll = 1485,
        kSide2Payroll = 1486,
        kAttemptTrade = 1254,
        kTeamControl = 1132,
        kRecommend = 1714,
        kSign = 1260,
        kRelease = 1259,
    };
    static constexpr int kTemplateId = 251;
    static constexpr int kHelpTopic = 14;

    // The working league: rosters, free agents, pick records, controllers, names, general
    // managers, options and date (value mode 1 in a career league).
    explicit CTradeDlg(std::unique_ptr<CTransactionEngine> engine);
    ~CTradeDlg() override;

    // Set by the opener besides the engine.
    CKorDoc* m_pDoc = nullptr;  // for the player reports; none in a test
    OffseasonStage m_stage = OffseasonStage::InSeason;
    int m_nFirstHumanTeam = 0;
    CStaffMember m_scouts[kTeamTableSize];

    CTransactionEngine& Engine() const { return *m_pEngine; }
    CUserTrade& Trade() const { return *m_pTrade; }
    const CTransactionLogSession& Log() const { return m_log; }

    CFullRowListCtrl m_listRoster[2];
    CFullRowListCtrl m_listPicks[2];
    CFullRowListCtrl m_listTrade[2];
    CFullRowListCtrl m_listSelectRoster;
    CFullRowListCtrl m_listFreeAgents;
    fw::ComboBox m_comboSide[2];
    fw::ComboBox m_comboSelectTeam;
    fw::ListBox m_listControl;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    void OnSideOneTeamChange() { OnSideTeamChange(0); }
    void OnSideTwoTeamChange() { OnSideTeamChange(1); }
    void OnSelectTeamChange();
    void OnAddPlayerSideOne() { OnAddPlayer(0); }
    void OnAddPlayerSideTwo() { OnAddPlayer(1); }
    void OnAddPickSideOne() { OnAddPick(0); }
    void OnAddPickSideTwo() { OnAddPick(1); }
    void OnRemoveSideOneItem() { OnRemoveItem(0); }
    void OnRemoveSideTwoItem() { OnRemoveItem(1); }
    void OnAttemptTrade();
    void OnToggleControl();
    void OnSign();
    void OnRelease();
    void OnRecommendPlayer();
    void OnSideOneRosterDblClk() { OpenRosterReport(m_listRoster[0], Trade().m_side[0].team); }
    void OnSideTwoRosterDblClk() { OpenRosterReport(m_listRoster[1], Trade().m_side[1].team); }
    void OnSelectTeamRosterDblClk() { OpenRosterReport(m_listSelectRoster, m_nSelectTeam); }
    void OnFreeAgentDblClk();

    // Team index of a team combo's row (-1 none): the combos list the named teams only.
    int TeamOfRow(int row) const;
    int RowOfTeam(int team) const;
    // The playoff section exists: no trades then.
    bool PlayoffsUnderWay() const { return m_bPlayoffs; }

private:
    void OnSideTeamChange(int side);
    void OnAddPlayer(int side);
    void OnAddPick(int side);
    void OnRemoveItem(int side);
    void SetUpLists();
    void FillRoster(CFullRowListCtrl& list, int team);
    void FillFreeAgents();
    void FillSide(int side);
    void UpdateAddButtons();
    void ShowSalaries();
    void OpenRosterReport(const CFullRowListCtrl& list, int team);
    // Signs or releases the player of the list's selected row for the Select Team team.
    void SignOrRelease(const CFullRowListCtrl& list, std::string (CTransactionEngine::*move)(int, int, std::string*));

    std::unique_ptr<CTransactionEngine> m_pEngine;
    std::unique_ptr<CUserTrade> m_pTrade;
    CTransactionLogSession m_log;
    std::vector<int> m_comboTeams;  // team index of each combo row
    int m_nSelectTeam = -1;
    bool m_bPlayoffs = false;
    std::string m_strTexts[5];  // salaries in trade 1 and 2, qualification, payrolls 1 and 2
    fw::Font m_font;
};
