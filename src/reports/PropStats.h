#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "model/Player.h"
#include "view/FullRowListCtrl.h"

#include <functional>
#include <string>
#include <vector>

// "Season Stats" of the player report: his regular season per game, and his injury, which a
// double click on its line lets the user change and save into the season statistics file.
class CPropStats : public fw::PropertyPage {
public:
    enum Control : int { kStatsList = 1304, kSaveInjury = 1393, kInjuryBox = 1631 };
    static constexpr int kTemplateId = 282;
    static constexpr int kMostInjuryGames = 99;

    CPropStats();
    ~CPropStats() override;

    // Set by the opener. Without a path or a line the injury cannot be saved.
    CPlayer m_player;
    std::string m_strStatsFile;  // the league's .sta
    int m_nStatsLine = 0;        // SeasonStatsLine of the player
    // Told the count once it is written, so that the open league keeps it too.
    std::function<void(int)> m_onInjurySaved;

    CFullRowListCtrl m_listStats;
    fw::Edit m_editInjury;
    fw::Button m_btnSave;
    fw::Font m_font;

    // The texts of row 0 (team, games, then per-game figures) and of the injury line.
    static std::vector<std::string> SeasonRow(const CPlayer& player);
    static std::string InjuryLine(int games);
    // Offset in the season statistics file of the injury field of line `line` (from 1).
    static long long InjuryOffset(int line) { return 90LL * line - 73; }

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitColumns();
    void FillRows();
    void OnDblClkList();
    void OnSaveInjury();
};
