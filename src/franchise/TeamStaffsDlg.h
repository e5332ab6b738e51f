#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "franchise/StaffHiringPeriod.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

// Team Staffs: every team's scout, coach and general manager with the free candidates, and,
// while a hiring period is pending, the period itself: View Firings, the user's job offers,
// the hirings passes and End Hiring Period, which writes the new staffs. Cancel keeps nothing.
// With no period pending it only shows, and Cancel reads "Exit". The work is the
// CStaffHiringPeriod the dialog owns; its inputs are filled by the opener.
class CTeamStaffsDlg : public fw::Dialog {
public:
    enum Control : int {
        kStaffList = 107,
        kScouts = 1412,
        kCoaches = 1413,
        kGeneralManagers = 1414,
        kScoutingView = 1423,
        kCoachingView = 1424,
        kTeamCombo = 1771,
        kControlList = 1132,
        kOffersList = 1416,
        kHiringsList = 1417,
        kFiringsList = 1419,
        kOfferJob = 1415,
        kViewFirings = 1418,
        kViewHirings = 1420,
    };
    static constexpr int kTemplateId = 293;
    static constexpr int kHelpTopic = 38;
    enum Kind : int { kScoutKind = 1, kCoachKind = 2, kGMKind = 3 };
    enum CoachesView : int { kRatingsView = 1, kCoachingRatingsView = 2 };

    CTeamStaffsDlg();
    ~CTeamStaffsDlg() override;

    // Filled by the opener (the period's inputs), read back after OK.
    std::unique_ptr<CStaffHiringPeriod> m_pPeriod;
    int m_nFirstHumanTeam = 0;

    CFullRowListCtrl m_listStaff;
    fw::ComboBox m_comboTeam;
    fw::ListBox m_listControl;
    fw::ListBox m_listOffers;
    fw::ListBox m_listHirings;
    fw::ListBox m_listFirings;
    fw::Font m_font;

    int m_nKind = kScoutKind;
    int m_nCoachesView = kRatingsView;
    int m_nSortColumn = -1;  // none until the first header click
    int m_nSelectedRow = 0;
    bool m_bAutoHighlight = true;

    using Column = fw::ColumnSpec;
    // The list's columns and a person's row for the kind and view shown.
    static std::vector<Column> Columns(int kind, int coachesView);
    static std::vector<std::string> RowTexts(const CStaffMember& person, int kind, int coachesView);
    // The pool position a list row shows; -1 for none.
    int RowPosition(int row) const;
    // The team index the team combo selects; -1 for none.
    int SelectedTeam() const;
    StaffJob JobShown() const { return static_cast<StaffJob>(m_nKind - 1); }

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void OnScouts();
    void OnCoaches();
    void OnGeneralManagers();
    void OnScoutingView();
    void OnCoachingView();
    void OnColumnClick(const fw::Notify& n);
    void OnListClick(const fw::Notify& n);
    void OnListDoubleClick(const fw::Notify& n);
    void OnTeamChange();
    void OnControlToggle();
    void OnOfferJob();
    void OnViewFirings();
    void OnViewHirings();

private:
    void ShowKind(int kind);
    void FillStaffList();
    void UpdateOfferButton();
    void ShowController();
    static void ShowLines(fw::ListBox& list, const std::vector<std::string>& lines);

    std::vector<int> m_rowPositions;
    std::vector<int> m_comboTeams;
};
