#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"

#include <string>
#include <vector>

// Team Year by Year Results: one team's line of every finished season from the league's
// history file, with its championships, finals and playoff appearances counted from them.
class CTeamHistoryDlg : public fw::Dialog {
public:
    enum Control : int { kTeam = 1056, kSeasons = 108, kTotals = 1410 };
    static constexpr int kTemplateId = 286;
    static constexpr int kHelpTopic = 34;

    struct TeamHistory {
        std::vector<std::string> seasons;
        int championships = 0;
        int finals = 0;
        int playoffs = 0;
    };

    CTeamHistoryDlg();

    // Set by the opener before the dialog runs.
    int m_nTeam = 0;
    std::string m_strTeams[kTeamTableSize];
    std::string m_strLeague;
    std::string m_strFolder;

    fw::ComboBox m_cbTeam;
    fw::ListBox m_lbTotals;
    fw::ListBox m_lbSeasons;

    // The lines of team `team` among a history file's lines, up to the first blank line.
    static TeamHistory ReadTeamHistory(const std::vector<std::string>& lines, const std::string& team);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void FillTeamCombo();
    void OnSelchangeTeam();
    void ShowTeamHistory();
};
