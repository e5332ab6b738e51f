#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include "model/LeagueLimits.h"
#include <string>

// The two teams of an exhibition game, who coaches them and whether home court counts. The
// dialog hands the names back as chosen; the caller swaps them when "Swap Home and Visitor" is
// checked.
class CExhibitionTeamsDlg : public fw::Dialog {
public:
    enum Control : int {
        kComputerVisitor = 1098,
        kLeagueName = 1113,
        kComputerHome = 1173,
        kHomeCourtAdvantage = 1200,
        kSwapTeams = 1243,
        kVisitor = 1767,
        kHome = 1768,
    };
    static constexpr int kTemplateId = 134;
    static constexpr int kHelpTopic = 13;
    // OK with the same team in both lists.
    static constexpr const char* kSameTeamText = "Please choose two different teams for an exhibition game.";

    CExhibitionTeamsDlg();

    std::string m_strTeamName[kTeamTableSize];  // team number k at k - 1
    std::string m_strDataFolder;
    std::string m_strVisitorTeam;  // in: the current teams; out: the chosen ones
    std::string m_strHomeTeam;
    fw::ComboBox m_comboVisitor;
    fw::ComboBox m_comboHome;
    std::string m_strLeagueName;
    bool m_bComputerHome = false;
    bool m_bComputerVisitor = false;
    bool m_bHomeCourtAdvantage = false;
    bool m_bSwapTeams = false;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
