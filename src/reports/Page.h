#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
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
    static constexpr int kCareerEntry = kHistorySeasons;  // the career row's entry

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
    // Entries 0..23 the career block's season rows (a season's year in `number`), entry 24
    // the career row, never loaded.
    CPlayer m_seasons[kHistorySeasons + 1];

    int PlayerId() const { return m_bFromRecord ? m_player.id : m_nPlayerId; }

    // What the lists show, computed without a window.
    using Rows = std::vector<std::vector<std::string>>;
    Rows SeasonRows() const;
    // Reads the career block into m_seasons; the draft lines ({} when he was not drafted).
    std::vector<std::string> ReadCareer();
    std::vector<std::string> AwardLines() const;
    // Orders entries 0..23 by column `column` as a click on its heading does.
    void SortSeasons(int column);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitStatsColumns();
    void FillDraftInfo();
    void FillStatsRows();
    void FillAwards();
    void OnColumnClick(const fw::Notify& n);
};
