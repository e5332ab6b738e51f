#pragma once
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/StaffMember.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// Staff Member Profile: one scout, coach or general manager, read only. The resume (record,
// loyalty, personality) and the scouting ratings; a general manager adds his drafting by need,
// a coach his development and coaching ratings. The caption names the person, his team and age.
class CStaffProfileDlg : public fw::Dialog {
public:
    enum Control : int {
        kResumeList = 1421,
        kDevelopmentList = 1422,
        kScoutingList = 1425,
        kCoachingList = 1426,
        kHeadline = 1427
    };
    static constexpr int kTemplateId = 294;
    static constexpr int kHelpTopic = 39;
    enum Kind : int { kScout = 1, kCoach = 2, kGeneralManager = 3 };

    CStaffProfileDlg();
    ~CStaffProfileDlg() override;

    // Set by the opener before the dialog runs.
    CStaffMember m_staff;
    int m_nKind = kScout;

    CFullRowListCtrl m_listResume;
    CFullRowListCtrl m_listDevelopment;
    CFullRowListCtrl m_listScouting;
    CFullRowListCtrl m_listCoaching;
    fw::Font m_font;

    using Rows = std::vector<std::vector<std::string>>;
    // What the caption and each list show for this person and kind.
    static std::string Caption(const CStaffMember& staff);
    static Rows ResumeRows(const CStaffMember& staff);
    static Rows ScoutingRows(const CStaffMember& staff, int kind);
    static Rows DevelopmentRows(const CStaffMember& staff);
    static Rows CoachingRows(const CStaffMember& staff);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void SetListLook();
    void FillResume();
    void FillScouting();
    void FillDevelopment();
    void FillCoaching();
};
