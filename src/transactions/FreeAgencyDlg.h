#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "transactions/FreeAgency.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CKorDoc;

// Free Agency Period: the user picks one of his teams, looks through the players and their
// asking contracts, makes offers (Negotiate Contract) and runs the period day by day or to its
// end; Complete saves the signings into the league files. Without the off-season player file
// it is the read-only Free Agent End of Season Preview.
class CFreeAgencyDlg : public fw::Dialog {
public:
    enum Control : int {
        kPlayers = 107,
        kBegin = 1594,
        kNegotiate = 1415,
        kRankings = 1708,
        kNegotiatingTeam = 1765,
        kControl = 1132,
        kCapBox = 1679,
        kSignings = 1595,
        kOffers = 1416,
        kCap = 1701,
        kViewFreeAgents = 1596,
        kViewAll = 1194,
        kViewSigned = 1605,
        kPositionAll = 1603,
        kPositionPG = 1195,
        kPositionSG = 1196,
        kPositionSF = 1197,
        kPositionPF = 1198,
        kPositionC = 1199,
        kViewTeam = 1056,
    };
    static constexpr int kTemplateId = 301;
    static constexpr int kHelpTopic = 42;
    static constexpr int kRankingsColumn = 22;

    CFreeAgencyDlg();
    ~CFreeAgencyDlg() override;

    // Filled by the opener: the period (its league copy, teams, caps and whether it is real).
    std::unique_ptr<CFreeAgency> m_pPeriod;
    CKorDoc* m_pDoc = nullptr;  // for the player reports; none in a test
    int m_nNegotiatingTeam = 0;

    CFreeAgency& Period() const { return *m_pPeriod; }
    bool IsPreview() const { return !m_pPeriod->m_bRealPeriod; }
    // The table entry of each list row.
    const std::vector<int>& RowMap() const { return m_rowMap; }
    bool PeriodOver() const { return m_bPeriodOver; }

    CFullRowListCtrl m_listPlayers;
    fw::ComboBox m_comboTeam;
    fw::ComboBox m_comboViewTeam;
    fw::ListBox m_listControl;
    fw::ListBox m_listCap;
    fw::ListBox m_listSignings;
    fw::ListBox m_listOffers;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    void OnBeginFreeAgency();
    void OnNegotiateContract();
    void OnToggleControl();
    void OnColumnClick(const fw::Notify& n);
    void OnRankings();
    void OnPlayerClick();
    void OnPlayerDoubleClick();
    void OnNegotiatingTeamChange();
    void OnViewFreeAgents() { SetView(1); }
    void OnViewAll() { SetView(2); }
    void OnViewSigned() { SetView(3); }
    void OnPositionAll() { SetPosition(0); }
    void OnPositionPG() { SetPosition(1); }
    void OnPositionSG() { SetPosition(2); }
    void OnPositionSF() { SetPosition(3); }
    void OnPositionPF() { SetPosition(4); }
    void OnPositionC() { SetPosition(5); }
    void FillPlayerList();

private:
    void SetView(int mode);
    void SetPosition(int filter);
    void InitPlayerColumns();
    void ShowTeamControl();
    void UpdateNegotiateButton();
    void ShowCapSummary();
    void ShowDayLines();
    void SortPlayers();
    double RankingValue(const CPlayer& player) const;
    int SelectedEntry() const;
    int TeamOfViewCombo() const;

    std::vector<int> m_order;     // the table entries in the list's sort order
    std::vector<int> m_rowMap;    // list row -> table entry
    std::vector<int> m_teamRows;  // team of each negotiating-team combo row
    int m_nViewMode = 1;
    int m_nPositionFilter = 0;
    int m_nSortColumn = -1;
    bool m_bPeriodOver = false;
    bool m_bContinueCaption = false;
    double m_dCap = 0;
    fw::Font m_font;
};

// The roster size the period fills to: the named players a team less one, 10..15 (10 in a
// league without teams).
int FreeAgencyRosterTarget(int namedPlayers, int teamCount);
