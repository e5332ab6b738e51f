#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "offseason/TrainingCamp.h"

#include <memory>
#include <vector>

class CKorDoc;

// Training Camp: each team's camp roster as its coach sees it, the user's releases, then in
// turn Finalize Team Rosters, Hall of Fame Selections and End Training Camp, which writes the
// new season's rosters and the Hall of Fame and closes with OK. Cancel Training Camp writes
// nothing. The caller opens the camp before the dialog runs.
class CTrainingCampDlg : public fw::Dialog {
public:
    enum Control : int {
        kControl = 1132,
        kReleasePlayer = 1259,
        kRoster = 1383,
        kReleased = 1390,
        kHallOfFamers = 1391,
        kHallOfFameSelections = 1392,
        kEndTrainingCamp = 1393,
        kTeam = 1764,
        kOffenseLabel = 1901,
        kDefenseLabel = 1902,
    };
    static constexpr int kTemplateId = 277;
    static constexpr int kHelpTopic = 37;

    CTrainingCampDlg();

    // ---- set by the caller before the dialog runs ----
    std::unique_ptr<CTrainingCamp> m_pCamp = std::make_unique<CTrainingCamp>();
    int m_nInitialTeam = 0;     // team index the roster view opens on
    CKorDoc* m_pDoc = nullptr;  // the open league, for the player reports

    // ---- the controls ----
    fw::ListCtrl m_listRoster;
    fw::ComboBox m_comboTeam;
    fw::ListBox m_listControl;
    fw::ListBox m_listHallOfFamers;
    fw::ListBox m_listReleased;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // Finalize Team Rosters (the default button): the dialog stays open.
    void OnOK() override;

    void OnReleasePlayer();
    void OnHallOfFameSelections();
    void OnEndTrainingCamp();
    void OnSelectTeam();
    void OnToggleTeamControl();
    void OnRosterColumnClick(const fw::Notify& notify);
    void OnRosterDoubleClick();

    // The camp index of each row of the roster list, top to bottom.
    const std::vector<int>& RowSlots() const { return m_rows; }

private:
    int ViewedTeam() const;
    void FillRosterList();
    void ShowTeamControl();
    void ShowReleased();
    void ShowSteps();

    std::vector<int> m_rows;
};
