#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "reports/CareerSeasons.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// Player Career Stats: a player chosen by the year of his first season (the years of the saved
// rookie drafts), with his seasons, career row, draft selection and awards as his report's Year
// by Year Stats page shows them.
class CCareerStatsDlg : public fw::Dialog {
public:
    enum Control : int {
        kDraftList = 108,
        kSeasonList = 1304,
        kAwardsList = 1724,
        kYear = 1774,
        kPlayer = 1775,
    };
    static constexpr int kTemplateId = 279;
    static constexpr int kHelpTopic = 32;

    struct ListedPlayer {
        std::string name;
        std::string position;
        int id = 0;
    };

    CCareerStatsDlg();
    ~CCareerStatsDlg() override;

    // Set by the opener before the dialog runs.
    std::string m_strLeague;
    std::string m_strFolder;
    std::vector<std::string> m_leagueTeams;  // read once: the rows are filled again at each choice and sort

    fw::ComboBox m_cbYear;
    fw::ComboBox m_cbPlayer;
    fw::ListBox m_lbAwards;
    fw::ListBox m_lbDraft;
    CFullRowListCtrl m_listSeasons;
    fw::Font m_font;
    // The players of the selected year, in the player combo's order.
    std::vector<ListedPlayer> m_players;
    int m_nPlayerCount = 0;  // career blocks in use
    CareerSeasons m_seasons;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitStatsColumns();
    void FillDraftYears();
    void ReadCareerCount();
    void OnSelectYear();
    void SortPlayersByName();
    void OnSelectPlayer();
    void FillStatsRows();
    void ShowAchievements(int id);
    void OnColumnClick(const fw::Notify& n);

private:
    std::string FilePath(const char* extension) const;
    // The first of m_players with a season played; 0 when none has.
    int FirstWhoPlayed() const;
};
