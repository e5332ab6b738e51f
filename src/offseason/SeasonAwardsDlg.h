#pragma once
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "offseason/SeasonAwards.h"
#include "view/FullRowListCtrl.h"

#include <map>
#include <string>
#include <vector>

class CKorDoc;

// Season Awards: the award lists the award engine chose, the MVP voting (or the Finals MVP),
// the Defensive Player, Rookie of the Year and Sixth Man votings, the All-League, All-Defense
// and All-Rookie team of the chosen number and the top five of the chosen statistic. It only
// shows; it writes nothing. It holds a league copy: build it on the heap.
class CSeasonAwardsDlg : public fw::Dialog {
public:
    enum Control : int {
        kMvpList = 1725,
        kDefensivePlayerList = 1297,
        kRookieOfTheYearList = 1728,
        kSixthManList = 1743,
        kAllLeagueList = 1747,
        kAllDefenseList = 1745,
        kAllRookieList = 1746,
        kStatLeadersList = 108,
        kSeason = 1726,
        kPlayoff = 1293,
        kAllLeagueFirst = 1748,
        kAllLeagueSecond = 1749,
        kAllLeagueThird = 1750,
        kAllDefenseFirst = 1751,
        kAllDefenseSecond = 1752,
        kAllDefenseThird = 1753,
        kAllRookieFirst = 1754,
        kAllRookieSecond = 1755,
        kAllRookieThird = 1756,
        kPoints = 1730,
        kRebounds = 1731,
        kAssists = 1732,
        kSteals = 1733,
        kBlocks = 1734,
        kLeaderRule = 1735,
    };
    static constexpr int kTemplateId = 346;
    static constexpr int kHelpTopic = 0;  // no topic of its own: F1 opens the help contents
    // The MVP list's modes.
    enum MvpMode : int { kSeasonMvp = 1, kPlayoffMvp = 2 };

    CSeasonAwardsDlg();
    ~CSeasonAwardsDlg() override;

    // Given by the opener before the dialog runs.
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    CAwardTables m_awards;      // the chosen lists, Finals MVP included
    CLeagueData m_league;       // the lists index its players
    CKorDoc* m_pDoc = nullptr;  // the open league, for the player report

    CFullRowListCtrl m_listMvp;
    CFullRowListCtrl m_listDefensivePlayer;
    CFullRowListCtrl m_listRookieOfTheYear;
    CFullRowListCtrl m_listSixthMan;
    CFullRowListCtrl m_listAllLeague;
    CFullRowListCtrl m_listAllDefense;
    CFullRowListCtrl m_listAllRookie;
    CFullRowListCtrl m_listStatLeaders;
    fw::Font m_font;

    // The view selectors: the leaders' statistic (CSeasonAwards::Statistic), the MVP list's
    // mode and the team (1..3) each team list shows.
    int m_nStatistic = CSeasonAwards::kPoints;
    int m_nMvpMode = kSeasonMvp;
    int m_nAllLeagueTeam = 1;
    int m_nAllDefenseTeam = 1;
    int m_nAllRookieTeam = 1;

    // One row of a list: the player shown and the texts of its columns.
    struct CRow {
        int player = 0;
        std::vector<std::string> texts;
    };
    // What list `listId` shows with the selectors as they are.
    std::vector<CRow> RowsOf(int listId) const;
    // The line under the leaders that says who qualifies for the chosen statistic.
    std::string LeaderRuleText() const;
    // The player index that row `row` of list `listId` shows, as last filled; -1 for none.
    int RowPlayer(int listId, int row) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void SetUpLists();
    void FillMvpList();
    void FillDefensivePlayerList();
    void FillRookieOfTheYearList();
    void FillSixthManList();
    void FillAllLeagueList();
    void FillAllDefenseList();
    void FillAllRookieList();
    void FillStatLeadersList();

    void OnDblClkList(int listId);
    void OnPoints();
    void OnRebounds();
    void OnAssists();
    void OnSteals();
    void OnBlocks();
    void OnSeason();
    void OnPlayoff();
    void OnAllLeagueFirst();
    void OnAllLeagueSecond();
    void OnAllLeagueThird();
    void OnAllDefenseFirst();
    void OnAllDefenseSecond();
    void OnAllDefenseThird();
    void OnAllRookieFirst();
    void OnAllRookieSecond();
    void OnAllRookieThird();

private:
    CFullRowListCtrl& ListOf(int listId);
    void Fill(int listId);
    // A radio button: its view selector's new value, then its list again.
    void Show(int& selector, int value, int listId);
    std::string TeamNameOf(int player) const;

    std::map<int, std::vector<int>> m_rowPlayers;  // by list id
};
