#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CKorDoc;

// What a player must meet to be listed. Thresholds of 0 (and an age of 99) test nothing.
struct FindCriteria {
    int lowSalary = -1;  // exclusive; -1 lets a salary of 0 through
    int highSalary = 2000;
    std::string position;  // empty: any
    std::string team;      // empty: any team and the free agents
    int age = 99;
    int grades[kStatRatingCount] = {};  // the scout's grades, at least
    double stats[9] = {};               // per game: min, fg%, 3p%, ft%, reb, ast, stl, blk, pts, at least
};

// Find Players: every player of the league (rosters and free agents) that meets the limits on
// position, team, age, salary, the team scout's grades and the season's per-game figures,
// sortable by column; the highlighted player may be handed to the trade.
class CFindPlayersDlg : public fw::Dialog {
public:
    enum Control : int {
        kList = 1900,
        kListPlayers = 1901,
        kLowSalary = 1902,
        kHighSalary = 1903,
        kPosition = 1904,
        kTeam = 1905,
        kAge = 1906,
        kFirstGrade = 1910,  // twelve: 2ga .. blk
        kFirstStat = 1930,   // nine: min .. pts
    };
    static constexpr int kSortValue = 99;

    CFindPlayersDlg();

    // Set by the opener.
    CKorDoc* m_pDoc = nullptr;
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    std::unique_ptr<CLeagueData> m_pLeague = std::make_unique<CLeagueData>();
    CStaffMember m_scout;
    int m_nTeam = 0;
    std::string m_strTeamNames[kTeamTableSize];
    // The player handed back on OK (league-wide id), 0 none.
    int m_nChosenId = 0;

    fw::ComboBox m_combo[2 + 3 + kStatRatingCount + 9];
    CFullRowListCtrl m_list;

    // The players' scouted grades, values, team names and per-game figures, once.
    void PrepareScoutedPlayers();
    // The limits the drop-down lists hold now.
    FindCriteria ReadCriteria() const;
    static bool Matches(const CPlayer& player, const FindCriteria& criteria);
    // Player indexes of the league copy in list order, those that meet the criteria.
    std::vector<int> ListMatches(const FindCriteria& criteria) const;
    // Orders the players by a column (0..4) or by value (kSortValue).
    void SortPlayers(int column);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnListPlayers();
    void OnColumnClick(const fw::Notify& n);
    void OnPlayerClick();
    void OnPlayerDoubleClick();

private:
    void ShowMatches();
    int SelectedPlayer() const;  // league index of the selected row, -1 none

    std::vector<int> m_order;  // league indexes in sort order
    std::vector<int> m_rows;   // league index of each list row
    int m_nSortColumn = kSortValue;
    fw::Font m_font;
};
