#pragma once
#include "draft/RookieDraft.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/DraftPicks.h"

#include <memory>
#include <string>

class CKorDoc;

// Rookie Draft: the yearly draft of a career league's prospects, two rounds in the order of the
// standings, with the lottery and a random order before the first pick, computer picks as each
// team's scout sees the class, and the user's picks for his teams. Save Draft writes the result
// into the league files. Without a draft pool it previews next year's class and only Exit works.
class CRookieDraftDlg : public fw::Dialog {
public:
    enum Control : int {
        kLog = 107,
        kDraftOrder = 109,
        kControl = 1132,
        kDraft = 1267,
        kProspects = 1383,
        kRoster = 1385,
        kRandom = 1387,
        kDraftSelected = 1398,
        kLottery = 1688,
        kTeam = 1770,
        kOffenseLabel = 1901,
        kDefenseLabel = 1902,
    };
    static constexpr int kTemplateId = 273;
    static constexpr int kHelpTopic = 30;
    static constexpr int kColumns = 23;

    CRookieDraftDlg();

    // ---- set by the caller before the dialog runs: the draft's league copy ----
    std::unique_ptr<CRookieDraft> m_pDraft = std::make_unique<CRookieDraft>();
    CDraftPicks m_ownerTable;   // the league-wide pick owners
    int m_nInitialTeam = 0;     // team index selected when the dialog opens
    CKorDoc* m_pDoc = nullptr;  // the open league, for the player reports

    // ---- the controls ----
    fw::ListCtrl m_listProspects;
    fw::ComboBox m_comboTeam;
    fw::ListBox m_listControl;
    fw::ListBox m_listRoster;
    fw::ListBox m_listOrder;
    fw::ListBox m_listLog;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    void OnDraft();
    void OnDraftSelectedPlayer();
    void OnDraftLottery();
    void OnRandomOrder();
    void OnSelectTeam();
    void OnToggleTeamControl();
    void OnProspectColumnClick(const fw::Notify& notify);
    // A prospect's ratings, or a camp player's report, as the selected team's scout sees him.
    void OnScoutingReport();
    void OnRosterPlayerReport();

private:
    int SelectedTeam() const;
    void FillDraftOrderList();
    void FillRosterList();
    void ShowTeamControl();
    void FillProspectList();
    void ShowLog();
    void ShowDraftState();
};
