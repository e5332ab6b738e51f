#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "model/TeamController.h"

#include <string>

// Game/Options: who coaches and who manages each team, which of its games keep box scores and
// play-by-play, and the league's rules, staff, trade, finance and salary-cap options. It reads
// its starting values from the staff and front-office file and the league header when it opens
// and writes every option back into them on OK; Cancel writes nothing.
class CGameOptionsDlg : public fw::Dialog {
public:
    enum Control : int {
        kInjuryGames = 1003,
        kTeam = 1056,
        kSavePlayByPlay = 1360,
        kSaveBoxScores = 1361,
        kReceiveTradeOffers = 1362,
        kPlayerCoaches = 1363,
        kUseTeamStaff = 1402,
        kNoStaffs = 1403,
        kThreePointersOff = 1425,
        kThreeFootRuleOff = 1426,
        kScoring = 1575,
        kOffCourt = 1591,
        kComputerTrading = 1592,
        kInjuryNotify = 1632,
        kAssistantGM = 1633,
        kSalaryCap = 1701,
        kFactorSalaries = 1707,
        kShowBoxScore = 1713,
        kFreeAgency = 1722,
        kFinances = 1723,
        kHelp = 1801,
    };
    static constexpr int kTemplateId = 271;
    static constexpr int kHelpTopic = 19;
    // Keeps 100 x cap - 3550 within the five characters of its field.
    static constexpr double kMinSalaryCap = 35.5;
    static constexpr double kMaxSalaryCap = 1035.49;

    CGameOptionsDlg();

    // Set by the opener.
    std::string m_strTeamName[kTeamTableSize];
    std::string m_strFileBase;  // data folder + league name
    double m_dScoringFactor = 0;
    int m_nSelectedTeam = 0;
    int m_nInjuryGames = 0;
    int m_bAssistantGM = 0;
    int m_bFactorSalaries = 0;
    int m_bFinances = 0;
    int m_bFreeAgency = 0;
    double m_dSalaryCap = kMinSalaryCap;

    // Read from the files when the dialog opens, edited, written on OK. Per-team arrays are
    // indexed by the team's index in the league.
    int m_nTeamCount = 0;
    TeamController m_controller[kTeamTableSize] = {};
    TeamController m_previousController[kTeamTableSize] = {};  // as the header held them at opening
    int m_nSavePlayByPlay[kMaxTeams] = {};
    int m_nSaveBoxScore[kMaxTeams] = {};
    int m_nShowBoxScore[kMaxTeams] = {};
    int m_nReceiveTradeOffers[kMaxTeams] = {};
    int m_nStaffFlag[kTeamTableSize] = {};  // entry kMaxTeams: "Do not use staffs"
    int m_nOffCourt[kMaxTeams] = {};
    int m_bThreePointersOff = 0;
    int m_bThreeFootRuleOff = 0;
    int m_bComputerTrading = 0;
    int m_bInjuryNotify = 0;
    int m_nScoringPos = 5;

    fw::ComboBox m_comboTeam;
    fw::SliderCtrl m_sliderScoring;

    // The slider position that shows a scoring factor (5 for 0), and the factor a position stores.
    static int ScoringPosition(double factor);
    static double ScoringFactor(int position);
    // The stored cap field of a cap in millions.
    static int SalaryCapField(double cap);

    // The two league files into the members above, and the members back into them.
    void ReadOptionFiles();
    void WriteOptionFiles();
    // The team whose flags the per-team boxes show; -1 with no selection.
    int SelectedTeam() const;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void OnSelchangeTeam();
    void OnSavePlayByPlay();
    void OnSaveBoxScores();
    void OnReceiveTradeOffers();
    void OnOffCourt();
    void OnShowBoxScore();
    void OnPlayerCoaches();
    void OnUseTeamStaff();
    void OnNoStaffs();
    void OnThreePointersOff();
    void OnInjuryNotify();
    void OnLeagueOption();
    void OnHelp();

private:
    void FlipTeamFlag(int* flags);
    // The check boxes and what they enable, from the members. The number boxes and the slider
    // are left as they are, so a value typed but not yet read survives a click.
    void ShowChecks();
};
