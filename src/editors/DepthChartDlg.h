#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"

#include <string>

class CKorDoc;

// Rosters/Depth Charts: each team's ranks at the five positions and its active players, for
// roster places 1..14, on a copy of the league. OK hands the copy back, Cancel drops it; the
// dialog itself reads and writes no file. Each row can open the rating editor or the report of
// its player.
class CDepthChartDlg : public fw::Dialog {
public:
    static constexpr int kRows = 14;
    static constexpr int kPositions = 5;  // PG, SG, SF, PF, C
    // The controls of one row, top to bottom.
    struct RowControls {
        int text;
        int rank[kPositions];
        int active;
        int report;
        int ratings;
    };
    static const RowControls kRowControls[kRows];
    enum Control : int { kTeam = 1056 };
    static constexpr int kTemplateId = 295;
    static constexpr int kHelpTopic = 40;

    CDepthChartDlg();

    // Set by the opener; the league copy comes back on OK.
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    CLeagueData m_league;
    int m_nInitialTeam = 0;
    std::string m_strTeamName[kTeamTableSize];
    // The document the player reports read; without one the report buttons do nothing.
    CKorDoc* m_pDoc = nullptr;

    fw::ComboBox m_comboTeam;
    fw::ComboBox m_comboRank[kRows][kPositions];
    fw::ComboBox m_comboActive[kRows];
    std::string m_strRowText[kRows];
    // The team whose rows are on screen; -1 with none.
    int m_nShownTeam = -1;
    // The teams shown since the dialog opened: OK asks about their empty "1st" places.
    bool m_bTeamShown[kTeamTableSize] = {};

    // League player of row `row` (1..14) of team t.
    static int PlayerIndex(int team, int row) { return team * kRosterPlaces + row; }
    // The list entry of a stored rank (ranks outside 0..5 show "no") and of an active flag.
    static int RankEntry(int rank) { return rank >= 0 && rank <= 5 ? rank : 0; }
    static int ActiveEntry(int flag) { return flag == 0 ? 1 : 0; }
    // What row text a player shows.
    static std::string RowText(const CPlayer& p);
    // The row (1..14) of a button of the given family; 0 for another id.
    static int RowOf(int id, int RowControls::*family);

    void FillTeamCombo();
    void LoadTeam();
    void StoreTeam();
    // The warning OK gives when a team has fewer active players than a game needs because
    // players are set inactive, or no active player at a position; empty when none has.
    std::string ShortTeamsText() const;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelchangeTeam();
    void OnEditRatings(int id);
    void OnPlayerReport(int id);
};
