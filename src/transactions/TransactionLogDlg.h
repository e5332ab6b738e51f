#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "transactions/TransactionLog.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CKorDoc;

// One listed row of the log viewer; playerIndex is the row's player in the league (-1 when
// his id is not among the league's players).
struct CTransactionLogRow {
    std::string date;
    std::string team;
    std::string action;  // "trade", "sign", "release", "injury"
    std::string player;
    std::string last;  // the receiving team of a trade, the games of an injury
    int playerIndex = -1;
};

// Season > Transactions: the season's trades, signings, releases and injuries from the
// league's log, for the whole league or one team. It reads the log once when it opens and
// changes nothing.
class CTransactionLogDlg : public fw::Dialog {
public:
    enum Control : int { kList = 107, kTeam = 1056, kTransactions = 1794, kInjuries = 1795 };
    enum View : int { kViewTransactions = 1, kViewInjuries = 2 };
    static constexpr int kTemplateId = 260;
    static constexpr int kHelpTopic = 22;

    CTransactionLogDlg();

    // Set by the opener.
    std::string m_strLogPath;
    std::unique_ptr<CLeagueData> m_pLeague = std::make_unique<CLeagueData>();
    int m_nFirstHumanTeam = 0;  // team index
    CKorDoc* m_pDoc = nullptr;  // the open league, for the player report
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    std::string m_strTeamNames[kTeamTableSize];  // team number t at t - 1

    std::vector<CTransactionLogEntry> m_entries;  // the log, in file order
    std::vector<CTransactionLogRow> m_rows;       // what the list shows
    int m_nView = kViewInjuries;
    std::vector<int> m_comboTeams;  // combo entry -> team number (0 the whole league)

    CFullRowListCtrl m_list;
    fw::ComboBox m_comboTeam;
    fw::Font m_font;

    // The rows of `entries` in one view for team number `team` (0 every team).
    static std::vector<CTransactionLogRow> ListRows(const std::vector<CTransactionLogEntry>& entries, int view,
                                                    int team, const CLeagueData& league,
                                                    const std::string (&names)[kTeamTableSize]);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void FillList();
    void OnTeamChange();
    void OnTransactions();
    void OnInjuries();
    void OnListDblClk();
};
