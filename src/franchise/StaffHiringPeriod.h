#pragma once
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "model/TeamController.h"
#include "model/TeamStanding.h"
#include "transactions/FrontOffice.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CCareerManager;
class CKorDoc;

// One off-season's staff turnover, on copies of the league's staffs: the firing step (teams
// fire, people retire or resign), the offers of the user's and the computer's teams, the passes
// in which free candidates accept offers, and at the end the new staffs, a year of development
// for everybody, the staff file and next year's fire thresholds. The Team Staffs dialog drives
// it; tests run it without a window. It holds whole pools: always build it on the heap.
class CStaffHiringPeriod {
public:
    static constexpr int kPoolSize = 101;  // position 100 is never used
    static constexpr int kPeople = 100;

    CStaffHiringPeriod();
    ~CStaffHiringPeriod();

    // ---- Given by the caller before the period opens ----
    int m_nTeamCount = 0;
    bool m_bHiringPending = false;
    CTeamStanding m_standings[kTeamTableSize];  // by team index
    TeamController m_controller[kTeamTableSize] = {};
    std::string m_strTeamName[kTeamTableSize];
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    CStaffMember m_source[3][kPoolSize];  // by StaffJob: the league's staffs as the period opened
    CFrontOffice m_offices[kPoolSize];    // by team index

    // All of the above from the open league: its 100 scouts, coaches and GMs, the front-office
    // fields, the standings rows, controllers and names of the 33 teams, the files' folder and
    // name, whether a hiring period is pending.
    void CopyFrom(const CKorDoc& doc);

    // ---- Working state ----
    CStaffMember m_pool[3][kPoolSize];  // the hiring pools the list shows and the hirings change
    std::vector<std::string> m_offerLines;
    std::vector<std::string> m_hiringLines;
    std::vector<std::string> m_firingLines;
    bool m_bHiringActive = false;  // the firing step has run (at once when nothing is pending)
    bool m_bReadyToEnd = false;    // a pass found no open job at any point
    bool m_bFiringsDone = false;

    bool IsUserTeam(int team) const { return IsUser(m_controller[team]); }
    CStaffMember* Pool(StaffJob job) { return m_pool[job]; }
    const CStaffMember* Pool(StaffJob job) const { return m_pool[job]; }

    // Opening: job attractiveness and the hiring pools, from the source pools.
    void Open();
    // The firing step (once): decisions and draws team by team, the free candidates' retirement
    // draws, then attractiveness and pools again.
    void ProcessFirings();
    void ComputeJobAttractiveness();
    // Unnamed people of the source pools get the league's first and last name k (k = 1..11,
    // then 1 again) and age 50; then the source pools are copied into the hiring pools.
    void AssignCandidateNames();

    // Every computer team with the job open looks for its best candidate: team by team,
    // coach, scout, GM.
    void MakeComputerOffers();
    // A user team may offer the job to the person at that pool position now.
    bool CanOffer(int team, StaffJob job, int position) const;
    // The user team's offer (the computer teams look first); false, and nothing done, when the
    // offer is not allowed.
    bool OfferJob(int team, StaffJob job, int position);
    // One pass over the pool positions in their current order; true when a job was open at
    // some point of it.
    bool RunHiringsPass();
    // The open jobs of the user's teams ("Ashford coach"): after a pass, each waits for an offer.
    std::vector<std::string> UserJobsOpen() const;
    // Orders pool positions 0..99 of the job by `less`; offers made to them follow the people.
    template <class Less>
    void SortPool(StaffJob job, Less less);

    // The end of the period: replaces retirees, re-packs the staffs (team t's at position t),
    // develops everybody one year and writes the staff file and the prospect file's mark. The
    // names are drawn and everything is computed before a file is touched. Raises
    // CFileException when the name lists or the staff file cannot be used.
    void ApplyHirings();
    // Next year's thresholds from the holders when the period opened.
    void SetFireThresholds();
    // Both, and the period is no longer pending.
    void EndPeriod();

    // The new staffs ApplyHirings wrote (by StaffJob, 100 each).
    const CStaffMember* NewStaff(StaffJob job) const { return m_new[job]; }

    static const char* JobWord(StaffJob job);  // "scout", "coach", "GM"

private:
    void ReorderPool(StaffJob job, const std::vector<int>& order);
    void Hire(StaffJob job, int position, int team, const std::string& text);

    std::unique_ptr<CCareerManager> m_names;  // the name lists of replacements
    CStaffMember m_new[3][kPeople];
};

template <class Less>
void CStaffHiringPeriod::SortPool(StaffJob job, Less less)
{
    std::vector<int> order(kPeople);
    for (int i = 0; i < kPeople; ++i)
        order[i] = i;
    const CStaffMember* pool = m_pool[job];
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(pool[a], pool[b]); });
    ReorderPool(job, order);
}
