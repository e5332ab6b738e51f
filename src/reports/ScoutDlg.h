#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "model/Player.h"
#include "model/StaffMember.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

class CLeagueData;

// "Player Ratings" of the player report: the player as one team's scout or coach sees him. His
// game ratings as they are; his statistical ratings, off-court ratings and value through the
// staff member's orderings; and a written scouting report that compares him, so seen, with the
// average player of his position.
class CScoutDlg : public fw::PropertyPage {
public:
    enum Control : int {
        kCareerList = 107,
        kReportList = 108,
        kOtherSkillsList = 116,
        kRatingsList = 1304,
        kShootingList = 1305,
        kScout = 1386
    };
    static constexpr int kTemplateId = 261;
    static constexpr int kHelpTopic = 26;

    // The phrase groups of the scouting report, each indexed by level.
    enum PhraseGroup : int {
        kShotSeeking,
        kScoring,
        kFoulsDrawn,
        kFreeThrows,
        kThreePointers,
        kOffensiveRebounding,
        kDefensiveRebounding,
        kPassing,
        kSteals,
        kTurnovers,
        kShotBlocking,
        kBallHandling,
        kTransition,
        kDefense,
        kCurrentValue,
        kCareerProjection,
        kPhraseGroups
    };
    static constexpr int kReportLines = 33;
    static constexpr int kValueLine = 32;

    CScoutDlg();
    ~CScoutDlg() override;

    // Set by the opener: the player, the reporting staff member (LoadScout or one of the
    // caller's own), his name prefix and the staff kind his profile shows (1 scout, 2 coach).
    CPlayer m_player;
    CStaffMember m_scout;
    std::string m_strPrefix;
    int m_nStaffKind = 1;
    // The open league, read for its position averages and best rates; the modal sheet never
    // outlives it.
    const CLeagueData* m_pLeague = nullptr;

    // Reads staff record `index` of the staff file into m_scout and m_strPrefix.
    void LoadScout(const std::string& path, int index);

    // The scouting report: the phrase table for m_nPosition, the 33 report lines, and what
    // the report list shows (line 32, then 0..31, the empty ones left out).
    int m_nPosition = 0;
    std::vector<std::string> m_phrases[kPhraseGroups];
    std::string m_strLine[kReportLines];
    void FillPhraseTable();
    void ComposeReport();
    std::vector<std::string> ReportLines() const;
    void AddReportLines();

    fw::ListBox m_listReport;
    fw::Button m_btnScout;
    CFullRowListCtrl m_listCareer;
    CFullRowListCtrl m_listShooting;
    CFullRowListCtrl m_listOtherSkills;
    CFullRowListCtrl m_listRatings;
    fw::Font m_font;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitColumns();
    void ShowScoutedRatings();
    void OnScout();

private:
    const CLeagueData& League() const;
};
