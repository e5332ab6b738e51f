#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "franchise/FranchiseProposals.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

// Move Team / Construct Arena: the cities with their ratings, each team's project, and in the
// off-season the proposals of new arenas and moves, the cities' decisions and, on OK, the
// year-end of the stage (CFranchiseProposals does the work). Outside the off-season it only
// shows and Cancel reads "Exit".
class CMoveTeamDlg : public fw::Dialog {
public:
    enum Control : int {
        kCityList = 1720,
        kTeamCombo,
        kControlList,
        kCapacity,
        kClubSeats,
        kSuites,
        kConstructionCost,
        kPublicContribution,
        kTeamCost,
        kSubmit,
        kViewDecisions,
        kStatusList,
        kDecisionsNote,
    };
    static constexpr int kHelpTopic = 45;

    CMoveTeamDlg();
    ~CMoveTeamDlg() override;

    // Filled by the opener (the proposals through CFranchiseProposals::CopyFrom).
    bool m_bOffseason = false;
    int m_nFirstHumanTeam = 0;
    int m_nGamesPerSeason = 0;
    std::unique_ptr<CFranchiseProposals> m_pProposals;

    CFullRowListCtrl m_listCities;
    fw::ComboBox m_comboTeam;
    fw::ListBox m_listControl;
    fw::ListBox m_listStatus;
    fw::Font m_font;

    // The six entry fields, and what the program last put in them.
    struct Entries {
        int capacity = 15000;
        int clubSeats = 2000;
        int suites = 100;
        int constructionCost = 150;
        int publicContribution = 50;
        int teamCost = 0;
    };
    Entries m_entries;
    Entries m_shown;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int SelectedTeam() const;
    int SelectedCity() const;

    void OnSelectTeam();
    void OnCityClick();
    void OnCityDoubleClick(const fw::Notify& n);
    void OnTeamControl();
    void OnSubmitProposal();
    void OnViewFinalDecisions();
    void OnEnterField(int id);
    void OnLeaveField(int id);

private:
    void FillCityList();
    void SelectCity(int row);
    void UpdateSubmitState();
    // Reads the fields back: a bad entry is reported and none of them is taken.
    bool ReadFields();
    void UpdateCosts(bool readFields = true);
    void ShowEntries();
    void ShowProjectStatus();
    void ShowTeamControl();
    void EnableArenaFields(bool enable);
    void AddStatus(const std::vector<std::string>& lines);

    bool m_bReading = false;
};
