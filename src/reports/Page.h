#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "model/Player.h"
#include "reports/CareerSeasons.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// "Year by Year Stats" of the player report: his seasons from the career file with a career
// row, sortable by any column; his draft selection; and his awards from the contract file's
// award history.
class CPage : public fw::PropertyPage {
public:
    enum Control : int { kDraftList = 107, kSeasonList = 1304, kAwardsList = 1724 };
    static constexpr int kTemplateId = 280;

    CPage();
    ~CPage() override;

    // Set by the opener: the player, or only his id with m_bFromRecord cleared.
    int m_nPlayerId = 0;
    bool m_bFromRecord = true;
    std::string m_strLeague;
    std::string m_strFolder;
    CPlayer m_player;

    fw::ListBox m_listAwards;
    fw::ListBox m_listDraft;
    CFullRowListCtrl m_listSeasons;
    fw::Font m_font;
    CareerSeasons m_seasons;
    std::vector<std::string> m_leagueTeams;  // read once: the rows are filled again at each sort

    int PlayerId() const { return m_bFromRecord ? m_player.id : m_nPlayerId; }

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitStatsColumns();
    void FillDraftInfo();
    void FillStatsRows();
    void FillAwards();
    void OnColumnClick(const fw::Notify& n);
};
